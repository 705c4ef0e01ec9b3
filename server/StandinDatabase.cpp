#include "StandinDatabase.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <memory>
#include <mutex>
#include <set>

#include <elf.h>
#include <link.h>

#include <QFile>

#include <sqlite3.h>

#include "interfaces/runtime/WireTypes.h"
#include "platform/Exception.h"

namespace {

[[noreturn]] void Fail(sqlite3 *Db, const char *What)
{
    throw Exception(QStringLiteral("SQLite: %1: %2").arg(QLatin1String(What), QString::fromUtf8(sqlite3_errmsg(Db))));
}

// The tables every module shares: users, districts, charts of accounts, properties, the server
// settings and the client's failure reports. Statements are idempotent; a database of an earlier run
// gets the columns added since (TStandinDatabase::CreateTables).
constexpr const char *kSchema[] = {
    R"(CREATE TABLE IF NOT EXISTS bruger (
        bruger_id TEXT PRIMARY KEY,
        navn TEXT NOT NULL,
        bruger_type INTEGER NOT NULL,
        kreds_nr INTEGER,
        email TEXT NOT NULL DEFAULT '',
        administrator INTEGER NOT NULL DEFAULT 0,
        password_salt BLOB NOT NULL,
        password_hash BLOB NOT NULL,
        password_iterationer INTEGER NOT NULL))",
    R"(CREATE TABLE IF NOT EXISTS kreds (
        kreds_nr INTEGER PRIMARY KEY,
        navn TEXT NOT NULL))",
    R"(CREATE TABLE IF NOT EXISTS kontoplan (
        kontoplan_nr INTEGER PRIMARY KEY,
        navn TEXT NOT NULL))",
    R"(CREATE TABLE IF NOT EXISTS konto (
        kontoplan_nr INTEGER NOT NULL REFERENCES kontoplan,
        grundkonto INTEGER NOT NULL,
        specifikation INTEGER NOT NULL DEFAULT 0,
        navn TEXT NOT NULL,
        PRIMARY KEY (kontoplan_nr, grundkonto, specifikation)))",
    R"(CREATE TABLE IF NOT EXISTS ejendom (
        system_nummer INTEGER PRIMARY KEY,
        kreds_nr INTEGER NOT NULL REFERENCES kreds,
        ejendoms_nummer INTEGER NOT NULL,
        navn TEXT NOT NULL,
        kontoplan_nr INTEGER NOT NULL REFERENCES kontoplan,
        UNIQUE (kreds_nr, ejendoms_nummer)))",
    R"(CREATE TABLE IF NOT EXISTS legalisering (
        bruger_id TEXT NOT NULL REFERENCES bruger,
        system_nummer INTEGER NOT NULL REFERENCES ejendom,
        bruger_type INTEGER NOT NULL,
        PRIMARY KEY (bruger_id, system_nummer)))",
    // Server settings by key; "{base}" in a value stands for the server's own address.
    R"(CREATE TABLE IF NOT EXISTS indstilling (
        noegle TEXT PRIMARY KEY,
        vaerdi TEXT NOT NULL))",
    R"(INSERT OR IGNORE INTO indstilling (noegle, vaerdi) VALUES
        ('q27.client.mirta.timeoutms', '50000'),
        ('q27.nimbid.clientAuthEndpoint', '{base}/nimbid/login'),
        ('q27.efaktura.web.URL', '{base}/efaktura'),
        ('q27.efaktura.web.afvistfaktura.URL', '/afviste'))",
    R"(CREATE TABLE IF NOT EXISTS klient_fejl (
        id INTEGER PRIMARY KEY,
        tidspunkt TEXT NOT NULL,
        bruger_id TEXT NOT NULL,
        tekst TEXT NOT NULL))",
};

} // namespace

// -- TSqlStatement ---------------------------------------------------------------------------------------

TSqlStatement::TSqlStatement(sqlite3 *Db, std::string_view Sql)
    : FDb(Db)
{
    if (sqlite3_prepare_v2(Db, Sql.data(), int(Sql.size()), &FStatement, nullptr) != SQLITE_OK)
        Fail(Db, "prepare");
}

TSqlStatement::~TSqlStatement()
{
    sqlite3_finalize(FStatement);
}

TSqlStatement &TSqlStatement::Bind(int Index, const QString &Value)
{
    const QByteArray utf8 = Value.toUtf8();
    if (sqlite3_bind_text(FStatement, Index, utf8.constData(), int(utf8.size()), SQLITE_TRANSIENT) != SQLITE_OK)
        Fail(FDb, "bind");
    return *this;
}

TSqlStatement &TSqlStatement::Bind(int Index, qint64 Value)
{
    if (sqlite3_bind_int64(FStatement, Index, Value) != SQLITE_OK)
        Fail(FDb, "bind");
    return *this;
}

TSqlStatement &TSqlStatement::BindBlob(int Index, const QByteArray &Value)
{
    if (sqlite3_bind_blob(FStatement, Index, Value.constData(), int(Value.size()), SQLITE_TRANSIENT) != SQLITE_OK)
        Fail(FDb, "bind");
    return *this;
}

TSqlStatement &TSqlStatement::BindNull(int Index)
{
    if (sqlite3_bind_null(FStatement, Index) != SQLITE_OK)
        Fail(FDb, "bind");
    return *this;
}

void TSqlStatement::Reset()
{
    sqlite3_reset(FStatement);
}

bool TSqlStatement::Step()
{
    const int rc = sqlite3_step(FStatement);
    if (rc == SQLITE_ROW)
        return true;
    if (rc == SQLITE_DONE)
        return false;
    Fail(FDb, "step");
}

void TSqlStatement::Run()
{
    while (Step()) { }
}

qint64 TSqlStatement::Int(int Column) const
{
    return sqlite3_column_int64(FStatement, Column);
}

double TSqlStatement::Real(int Column) const
{
    return sqlite3_column_double(FStatement, Column);
}

int TSqlStatement::ColumnIndex(std::string_view Name) const
{
    if (!FColumnsRead) {
        const int count = sqlite3_column_count(FStatement);
        for (int i = 0; i < count; ++i)
            FColumns.emplace(sqlite3_column_name(FStatement, i), i);
        FColumnsRead = true;
    }
    const auto found = FColumns.find(Name);
    return found == FColumns.end() ? -1 : found->second;
}

const std::vector<int> &TSqlStatement::MemberColumns(const TWireStruct &Struct) const
{
    if (FMappedStruct != &Struct) {
        FMemberColumns.clear();
        for (std::size_t i = 0; i < Struct.MemberCount; ++i)
            FMemberColumns.push_back(ColumnIndex(Struct.Members[i].Key));
        FMappedStruct = &Struct;
    }
    return FMemberColumns;
}

QString TSqlStatement::Text(int Column) const
{
    const auto *text = reinterpret_cast<const char *>(sqlite3_column_text(FStatement, Column));
    return QString::fromUtf8(text, sqlite3_column_bytes(FStatement, Column));
}

std::string_view TSqlStatement::Utf8(int Column) const
{
    const auto *text = reinterpret_cast<const char *>(sqlite3_column_text(FStatement, Column));
    return text ? std::string_view(text, std::size_t(sqlite3_column_bytes(FStatement, Column))) : std::string_view();
}

QChar TSqlStatement::FirstChar(int Column) const
{
    const auto *text = sqlite3_column_text(FStatement, Column);
    const int size = sqlite3_column_bytes(FStatement, Column);
    if (size == 0)
        return QChar(u' ');
    if (text[0] < 0x80)
        return QChar(char16_t(text[0]));
    return QString::fromUtf8(reinterpret_cast<const char *>(text), size).front();
}

QByteArray TSqlStatement::Blob(int Column) const
{
    const void *blob = sqlite3_column_blob(FStatement, Column);
    return QByteArray(static_cast<const char *>(blob), sqlite3_column_bytes(FStatement, Column));
}

bool TSqlStatement::IsNull(int Column) const
{
    return sqlite3_column_type(FStatement, Column) == SQLITE_NULL;
}

namespace {

void CreateSharedTables(sqlite3 *Db)
{
    for (const char *statement : kSchema)
        TStandinDatabase::Exec(Db, statement);
}

std::string Identifier(const std::string &Name)
{
    std::string quoted = "\"";
    for (const char c : Name) {
        quoted += c;
        if (c == '"')
            quoted += '"';
    }
    return quoted + '"';
}

std::set<std::string> TableNames(sqlite3 *Db)
{
    std::set<std::string> names;
    TSqlStatement q(Db, "SELECT name FROM sqlite_master WHERE type = 'table' AND name NOT LIKE 'sqlite_%'");
    while (q.Step())
        names.insert(q.Text(0).toStdString());
    return names;
}

struct TTableColumn
{
    std::string Name;
    std::string Type;
    std::string Default;
    bool Required = false;
    bool Key = false;
};

std::vector<TTableColumn> TableColumns(sqlite3 *Db, const std::string &Table)
{
    std::vector<TTableColumn> columns;
    TSqlStatement q(Db, ("PRAGMA table_info(" + Identifier(Table) + ")").c_str());
    while (q.Step()) {
        columns.push_back({q.Text(1).toStdString(), q.Text(2).toStdString(),
            q.IsNull(4) ? std::string() : q.Text(4).toStdString(), q.Int(3) != 0, q.Int(5) != 0});
    }
    return columns;
}

// Adds to Db's table the columns that the same table of Reference has and it lacks. The added columns
// carry their type, NOT NULL and default; a reference to another table is not added with them.
void AddMissingColumns(sqlite3 *Db, sqlite3 *Reference, const std::string &Table)
{
    const std::vector<TTableColumn> present = TableColumns(Db, Table);
    if (present.empty())
        return;
    for (const TTableColumn &column : TableColumns(Reference, Table)) {
        if (std::ranges::any_of(present, [&](const TTableColumn &Present) { return Present.Name == column.Name; }))
            continue;
        if (column.Key || (column.Required && column.Default.empty())) {
            throw Exception(QStringLiteral("the database was made by an earlier stand-in: the table %1 lacks the "
                                           "column %2, which cannot be added to its rows; start with a new database")
                                .arg(QString::fromStdString(Table), QString::fromStdString(column.Name)));
        }
        std::string sql
            = "ALTER TABLE " + Identifier(Table) + " ADD COLUMN " + Identifier(column.Name) + ' ' + column.Type;
        if (column.Required)
            sql += " NOT NULL";
        if (!column.Default.empty())
            sql += " DEFAULT " + column.Default;
        TStandinDatabase::Exec(Db, sql.c_str());
    }
}

// FNV-1a over Size bytes, continuing from Hash.
std::uint32_t StampHash(std::uint32_t Hash, const void *Data, std::size_t Size)
{
    const auto *bytes = static_cast<const unsigned char *>(Data);
    for (std::size_t i = 0; i < Size; ++i)
        Hash = (Hash ^ bytes[i]) * 16777619u;
    return Hash;
}

struct TBuildIdSearch
{
    const char *Address = nullptr;
    std::uint32_t Hash = 0;
};

// The linker's build id of the loaded object holding Search's address, hashed into Search.
int FindBuildId(dl_phdr_info *Info, std::size_t, void *Data)
{
    TBuildIdSearch &search = *static_cast<TBuildIdSearch *>(Data);
    const auto holds = [&](const ElfW(Phdr) & Segment) {
        const char *start = reinterpret_cast<const char *>(Info->dlpi_addr + Segment.p_vaddr);
        return Segment.p_type == PT_LOAD && search.Address >= start && search.Address < start + Segment.p_memsz;
    };
    if (std::none_of(Info->dlpi_phdr, Info->dlpi_phdr + Info->dlpi_phnum, holds))
        return 0;
    for (int i = 0; i < Info->dlpi_phnum; ++i) {
        const ElfW(Phdr) &segment = Info->dlpi_phdr[i];
        if (segment.p_type != PT_NOTE)
            continue;
        const char *note = reinterpret_cast<const char *>(Info->dlpi_addr + segment.p_vaddr);
        const char *end = note + segment.p_memsz;
        while (note + sizeof(ElfW(Nhdr)) <= end) {
            ElfW(Nhdr) header;
            std::memcpy(&header, note, sizeof header);
            const char *name = note + sizeof header;
            const char *description = name + ((header.n_namesz + 3) & ~3u);
            if (header.n_type == NT_GNU_BUILD_ID && header.n_namesz == 4 && std::memcmp(name, "GNU", 4) == 0) {
                search.Hash = StampHash(2166136261u, description, header.n_descsz);
                return 1;
            }
            note = description + ((header.n_descsz + 3) & ~3u);
        }
    }
    return 1;
}

// The hashed build id of the loaded object holding Address; 0 when the linker gave it none.
std::uint32_t BuildIdHash(const void *Address)
{
    TBuildIdSearch search;
    search.Address = static_cast<const char *>(Address);
    dl_iterate_phdr(&FindBuildId, &search);
    return search.Hash;
}

// The build of Steps and of the comparison that completes their tables, from the build ids of the code
// holding them; 0 when some of it has no id.
std::uint32_t BuildStamp(std::span<const TStandinDatabase::TSchemaStep> Steps)
{
    std::uint32_t stamp = BuildIdHash(reinterpret_cast<const void *>(&AddMissingColumns));
    for (const TStandinDatabase::TSchemaStep step : Steps) {
        const std::uint32_t build = BuildIdHash(reinterpret_cast<const void *>(step));
        if (stamp == 0 || build == 0)
            return 0;
        stamp = StampHash(stamp, &build, sizeof build);
    }
    return stamp;
}

qint64 PragmaValue(sqlite3 *Db, const char *Pragma)
{
    TSqlStatement statement(Db, Pragma);
    return statement.Step() ? statement.Int(0) : 0;
}

// The stamp of a database that Build has set up, its schema as it is now; 0 without a build.
std::int32_t SchemaStamp(sqlite3 *Db, std::uint32_t Build)
{
    if (Build == 0)
        return 0;
    const qint64 version = PragmaValue(Db, "PRAGMA schema_version");
    const std::int32_t stamp = std::int32_t(StampHash(Build, &version, sizeof version));
    return stamp == 0 ? 1 : stamp;
}

} // namespace

// -- TStandinDatabase ------------------------------------------------------------------------------------

TStandinDatabase::TStandinDatabase(const QString &Path)
{
    // SQLite's memory statistics take one lock of the whole process around each allocation, which
    // threads reading one card together would queue on; nothing reads them. Only possible before SQLite's
    // first use in the process, so a later database leaves the setting as it is.
    static std::once_flag uden;
    std::call_once(uden, [] { sqlite3_config(SQLITE_CONFIG_MEMSTATUS, 0); });
    const QByteArray path = QFile::encodeName(Path);
    if (sqlite3_open_v2(
            path.constData(), &FDb, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX, nullptr)
        != SQLITE_OK) {
        const QString reason = FDb ? QString::fromUtf8(sqlite3_errmsg(FDb)) : QStringLiteral("out of memory");
        sqlite3_close(FDb);
        FDb = nullptr;
        throw Exception(QStringLiteral("cannot open the database %1: %2").arg(Path, reason));
    }
    try {
        sqlite3_busy_timeout(FDb, 5000);
        // Readers (tests, a shell) may look at the file while the server writes.
        Exec(FDb, "PRAGMA journal_mode=WAL");
        Exec(FDb, "PRAGMA synchronous=NORMAL");
        Exec(FDb, "PRAGMA foreign_keys=ON");
        // Large reads (an account card of tens of thousands of postings spread over the table) read the
        // file's pages in place and keep them, rather than copying each page in again per request.
        Exec(FDb, "PRAGMA mmap_size=4294967296");
        Exec(FDb, "PRAGMA cache_size=-262144");
        const TSchemaStep shared[] = {&CreateSharedTables};
        CreateTables(shared);
    } catch (...) {
        sqlite3_close(FDb);
        FDb = nullptr;
        throw;
    }
}

TStandinDatabase::~TStandinDatabase()
{
    for (sqlite3 *reader : FReaders)
        sqlite3_close(reader);
    sqlite3_close(FDb);
}

std::span<sqlite3 *const> TStandinDatabase::Readers(std::size_t Count)
{
    const char *file = sqlite3_db_filename(FDb, "main");
    if (!file || !*file)
        return {};
    while (FReaders.size() < Count) {
        sqlite3 *reader = nullptr;
        if (sqlite3_open_v2(file, &reader, SQLITE_OPEN_READONLY | SQLITE_OPEN_NOMUTEX, nullptr) != SQLITE_OK) {
            // Fewer readers, not a failed read: the shared connection reads the rest.
            sqlite3_close(reader);
            break;
        }
        sqlite3_busy_timeout(reader, 5000);
        // A row's values (its tens of columns) come from the connection's own memory, not the C library's
        // arenas that the threads would take turns at.
        sqlite3_db_config(reader, SQLITE_DBCONFIG_LOOKASIDE, nullptr, 256, 1024);
        Exec(reader, "PRAGMA mmap_size=4294967296");
        Exec(reader, "PRAGMA cache_size=-16384");
        FReaders.push_back(reader);
    }
    return std::span<sqlite3 *const>(FReaders).first(std::min(Count, FReaders.size()));
}

void TStandinDatabase::CreateTables(std::span<const TSchemaStep> Steps, bool Stamped)
{
    std::lock_guard guard(FLock);
    // No table can lack a column when this build has set up the schema as it stands: the comparison
    // with a reference database (half the set-up's time) is left out then.
    FBuild = Stamped ? BuildStamp(Steps) : 0;
    const std::int32_t stamp = SchemaStamp(FDb, FBuild);
    const bool current = stamp != 0 && PragmaValue(FDb, "PRAGMA user_version") == stamp;
    // The same steps on an empty database show the columns each table has now.
    sqlite3 *reference = nullptr;
    if (!current && sqlite3_open(":memory:", &reference) != SQLITE_OK) {
        sqlite3_close(reference);
        throw Exception(QStringLiteral("SQLite: cannot open a database in memory"));
    }
    const std::unique_ptr<sqlite3, int (*)(sqlite3 *)> closeReference(reference, &sqlite3_close);
    for (const TSchemaStep step : Steps) {
        std::set<std::string> before;
        if (!current) {
            before = TableNames(reference);
            step(reference);
        }
        Exec(FDb, "BEGIN IMMEDIATE");
        try {
            if (!current) {
                for (const std::string &table : TableNames(reference)) {
                    if (!before.contains(table))
                        AddMissingColumns(FDb, reference, table);
                }
            }
            step(FDb);
            Exec(FDb, "COMMIT");
        } catch (...) {
            Exec(FDb, "ROLLBACK", true);
            throw;
        }
    }
}

void TStandinDatabase::StampSchema()
{
    std::lock_guard guard(FLock);
    const std::int32_t stamp = SchemaStamp(FDb, FBuild);
    if (stamp != 0 && PragmaValue(FDb, "PRAGMA user_version") != stamp)
        Exec(FDb, ("PRAGMA user_version = " + std::to_string(stamp)).c_str());
}

void TStandinDatabase::Exec(sqlite3 *Db, const char *Sql, bool IgnoreErrors)
{
    char *error = nullptr;
    if (sqlite3_exec(Db, Sql, nullptr, nullptr, &error) != SQLITE_OK && !IgnoreErrors) {
        const QString message = QString::fromUtf8(error ? error : "unknown error");
        sqlite3_free(error);
        throw Exception(QStringLiteral("SQLite: %1").arg(message));
    }
    sqlite3_free(error);
}
