/*
 * Each call opens its own connection, hands all the statements to a single sqlite3_exec and closes
 * again before it raises an error.
 */
#include "BenchSql.h"

#include <stdexcept>
#include <string>

#include <sqlite3.h>

namespace StandinBench {

void KoerSql(const QString &Database, const QString &Sql)
{
    sqlite3 *db = nullptr;
    if (sqlite3_open(Database.toUtf8().constData(), &db) != SQLITE_OK) {
        sqlite3_close(db);
        throw std::runtime_error("the stand-in's database does not open");
    }
    // The server may hold the database for a moment.
    sqlite3_busy_timeout(db, 10000);
    char *fejl = nullptr;
    const int rc = sqlite3_exec(db, Sql.toUtf8().constData(), nullptr, nullptr, &fejl);
    // Copied before sqlite3_free releases SQLite's buffer; the pointer stays null when nothing
    // failed.
    const std::string tekst = fejl ? fejl : "";
    sqlite3_free(fejl);
    sqlite3_close(db);
    if (rc != SQLITE_OK)
        throw std::runtime_error("the benchmark's rows were not written: " + tekst);
}

} // namespace StandinBench
