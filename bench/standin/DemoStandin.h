#pragma once

// Declares TDemoStandin: the stand-in in process for a benchmark, without its HTTP layer. A database in a
// temporary folder with every module's schema and the demo data, a seed of the benchmark's own, the
// handlers of every module, and a session of the consultant DEMO.

#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>

#include <QTemporaryDir>

#include "DemoData.h"
#include "StandinContext.h"
#include "StandinDatabase.h"
#include "modules/StandinModules.h"
#include "platform/WireCipher.h"

struct sqlite3;

class TDemoStandin
{
public:
    explicit TDemoStandin(const std::function<void(sqlite3 *)> &Seed)
    {
        if (!FFolder.isValid())
            throw std::runtime_error("no temporary folder");
        FDb.emplace(FFolder.filePath(QStringLiteral("standin.db")));
        for (const TStandinModule *module : StandinModules()) {
            if (module->CreateSchema)
                FDb->Transaction([module](sqlite3 *Db) { module->CreateSchema(Db); });
        }
        FContext = std::make_unique<TStandinContext>(
            *FDb, FCipher, QByteArray(), 10, 10, TSessionStore::DefaultLockTakeOverIdle);
        LoadDemoData(*FDb, QStringLiteral("Q27SERVICE"));
        FDb->Transaction(Seed);
        for (const TStandinModule *module : StandinModules())
            module->RegisterHandlers(FContext->Dispatcher);
        FSession = FContext->Sessions.LogOn(
            {}, TSessionUser{QStringLiteral("DEMO"), QStringLiteral("Demo Konsulent"), 10, 4, false}, {});
    }

    TStandinContext &Context() { return *FContext; }
    TStandinDatabase &Db() { return *FDb; }
    const std::string &Session() const { return FSession; }

private:
    QTemporaryDir FFolder;
    std::optional<TStandinDatabase> FDb;
    TWireCipher FCipher{QByteArray(32, 'k'), QByteArray(16, 'i')};
    std::unique_ptr<TStandinContext> FContext;
    std::string FSession;
};
