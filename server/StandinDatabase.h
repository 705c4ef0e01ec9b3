#pragma once

// The stand-in's SQLite database: one connection shared by the request threads, used by one thread at a
// time, and read-only ones that threads share one large read with. Every value goes into SQL through a
// bound parameter.

#include <cstdint>
#include <map>
#include <mutex>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include <QByteArray>
#include <QString>

struct sqlite3;
struct sqlite3_stmt;
struct TWireStruct;

// One prepared statement of a connection that the caller holds (inside TStandinDatabase::With).
// Parameters and columns are numbered as SQLite numbers them: parameters from 1, columns from 0.
class TSqlStatement
{
public:
    TSqlStatement(sqlite3 *Db, std::string_view Sql);
    ~TSqlStatement();
    TSqlStatement(const TSqlStatement &) = delete;
    TSqlStatement &operator=(const TSqlStatement &) = delete;

    TSqlStatement &Bind(int Index, const QString &Value);
    TSqlStatement &Bind(int Index, qint64 Value);
    TSqlStatement &Bind(int Index, int Value) { return Bind(Index, qint64(Value)); }
    TSqlStatement &BindBlob(int Index, const QByteArray &Value);
    TSqlStatement &BindNull(int Index);

    // True while a row is there; raises Exception on a failure.
    bool Step();
    // Steps to the end (statements without rows).
    void Run();
    // Makes the statement ready to run again; the bindings stay until they are bound anew.
    void Reset();

    qint64 Int(int Column) const;
    double Real(int Column) const;
    QString Text(int Column) const;
    // The text of a column as SQLite holds it, in UTF-8; valid until the next step.
    std::string_view Utf8(int Column) const;
    // The first character of a text column; a blank for an empty text or none.
    QChar FirstChar(int Column) const;
    QByteArray Blob(int Column) const;
    bool IsNull(int Column) const;
    // The result column of that name (its AS name, else the column's own); -1 when there is none.
    int ColumnIndex(std::string_view Name) const;
    // The result column of each member of Struct by its key (-1 for none), worked out once per statement:
    // a page reads the same structure from every row.
    const std::vector<int> &MemberColumns(const TWireStruct &Struct) const;

private:
    sqlite3 *FDb;
    sqlite3_stmt *FStatement = nullptr;
    // Result column names, read on the first look-up.
    mutable std::map<std::string, int, std::less<>> FColumns;
    mutable bool FColumnsRead = false;
    mutable const TWireStruct *FMappedStruct = nullptr;
    mutable std::vector<int> FMemberColumns;
};

class TStandinDatabase
{
public:
    // Opens the database at Path, creating the file when missing, and brings the shared tables in place.
    // Raises Exception when the file cannot be opened.
    explicit TStandinDatabase(const QString &Path);
    ~TStandinDatabase();
    TStandinDatabase(const TStandinDatabase &) = delete;
    TStandinDatabase &operator=(const TStandinDatabase &) = delete;

    // Runs Work(sqlite3 *) while no other thread uses the connection.
    template<class F>
    decltype(auto) With(F &&Work)
    {
        std::lock_guard guard(FLock);
        return Work(FDb);
    }

    // Up to Count further read-only connections to the file, for one large read that threads share; only
    // inside With, whose lock keeps every writer of this server out, so that each sees what the shared
    // connection sees. They stay open for the next such read. None for a database without a file.
    std::span<sqlite3 *const> Readers(std::size_t Count);

    // Runs Work(sqlite3 *) in one transaction, rolled back when Work raises.
    template<class F>
    decltype(auto) Transaction(F &&Work)
    {
        std::lock_guard guard(FLock);
        Exec(FDb, "BEGIN IMMEDIATE");
        try {
            if constexpr (std::is_void_v<decltype(Work(FDb))>) {
                Work(FDb);
                Exec(FDb, "COMMIT");
            } else {
                auto result = Work(FDb);
                Exec(FDb, "COMMIT");
                return result;
            }
        } catch (...) {
            Exec(FDb, "ROLLBACK", true);
            throw;
        }
    }

    // A step that creates tables, indexes and triggers with idempotent statements.
    using TSchemaStep = void (*)(sqlite3 *Db);

    // Runs Steps in their order, each in a transaction of its own. A table that an earlier stand-in made
    // keeps its rows and first gets the columns added since, as the step creates them on an empty
    // database, so that the step's indexes, the demo data and the queries find them. Raises Exception
    // naming a column that cannot be added to existing rows (a key, or required without a default).
    // Stamped: the steps are the whole set-up of this build. A database that StampSchema marked with its
    // schema unchanged since has every column already, and only the steps run (a fresh copy of a prepared
    // database starts much faster).
    void CreateTables(std::span<const TSchemaStep> Steps, bool Stamped = false);
    // Marks the schema, as the last stamped CreateTables and what came after it have left it, as this
    // build's (kept in the database's user version).
    void StampSchema();

    // Runs SQL text without parameters (schema statements); raises Exception on a failure unless
    // IgnoreErrors.
    static void Exec(sqlite3 *Db, const char *Sql, bool IgnoreErrors = false);

private:
    std::mutex FLock;
    sqlite3 *FDb = nullptr;
    std::vector<sqlite3 *> FReaders;
    // The build of the last CreateTables's steps when they were the whole set-up; 0 otherwise.
    std::uint32_t FBuild = 0;
};
