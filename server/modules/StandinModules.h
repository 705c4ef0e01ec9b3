#pragma once

// The server modules of the stand-in. Each one registers its interfaces and handlers, may add tables of
// its own and may load demo data; a module that the client gains later adds its entry to the list.

#include <span>

struct sqlite3;
class TDispatcher;

struct TStandinModule
{
    const char *Name;
    // Sets, on the generated skeletons of its interfaces, the handlers of the operations it serves.
    void (*RegisterHandlers)(TDispatcher &Dispatcher);
    // Creates the module's own tables (idempotent statements); null when it has none.
    void (*CreateSchema)(sqlite3 *Db);
    // Loads the module's demo data into an empty database, after the shared demo data; null when none.
    void (*SeedDemo)(sqlite3 *Db);
};

// In load order: a module's tables and demo data may refer to those of the modules before it.
std::span<const TStandinModule *const> StandinModules();
