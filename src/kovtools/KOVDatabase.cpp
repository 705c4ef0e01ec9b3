/*
 * Wraps Qt's SQL connections in a session and database model with aliases, parameters,
 * transactions and table metadata. The session maps alias names to connection settings and keeps a
 * list of the living databases, which enter and leave it in their constructor and destructor. A
 * database connects on demand: whatever needs the connection goes through Connection, which
 * resolves the alias the first time. Driver errors are turned into engine errors whose codes
 * callers can act on, and column types are reduced to one set of field types.
 */
#include "kovtools/KOVDatabase.h"

#include <QSqlDatabase>
#include <QSqlDriver>
#include <QSqlError>
#include <QSqlField>
#include <QSqlIndex>
#include <QSqlQuery>
#include <QSqlRecord>

// Used for drivers whose columns are described by Qt's record. Types not listed become ftUnknown.
TFieldType FieldTypeFromMetaType(QMetaType Type)
{
    switch (Type.id()) {
    case QMetaType::Int:
    case QMetaType::UInt:
        return ftInteger;
    case QMetaType::Short:
    case QMetaType::UShort:
        return ftSmallint;
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
        return ftLargeint;
    case QMetaType::Double:
    case QMetaType::Float:
        return ftFloat;
    case QMetaType::Bool:
        return ftBoolean;
    case QMetaType::QDate:
        return ftDate;
    case QMetaType::QTime:
        return ftTime;
    case QMetaType::QDateTime:
        return ftDateTime;
    case QMetaType::QByteArray:
        return ftBlob;
    case QMetaType::QString:
        return ftString;
    default:
        return ftUnknown;
    }
}

// Drivers report a duplicate key in different ways, so both the native code and the message text
// are examined. The context tells which statement failed and decides whether the result is a key
// violation or a general error.
EDBEngineError EDBEngineError::FromSqlError(const QSqlError &Error, const QString &Context)
{
    const QString native = Error.nativeErrorCode();
    const QString text = Error.text();
    // Unique and primary-key violations of the drivers in use (SQLite 19/1555/2067, ORA-00001, 23505).
    const bool keyViolation = native == QLatin1String("19") || native == QLatin1String("1555")
        || native == QLatin1String("2067") || native == QLatin1String("23505")
        || text.contains(QLatin1String("UNIQUE constraint"), Qt::CaseInsensitive)
        || text.contains(QLatin1String("unique constraint"), Qt::CaseInsensitive);
    // Only inserts yield KEYVIOL: code 19 with a context starting with INSERT does, the same code
    // on an update gives GENERAL. The comparison is case-sensitive, so callers must pass the
    // keyword in capitals.
    if (keyViolation && Context.startsWith(QLatin1String("INSERT")))
        return EDBEngineError(DBIERR::KEYVIOL, QStringLiteral("Key violation. %1").arg(text));
    return EDBEngineError(DBIERR::GENERAL, QStringLiteral("%1 [%2]").arg(text, Context));
}

// Case, surrounding blanks and a length in brackets do not matter: varchar2(30) is looked up as
// VARCHAR2 and gives ftString.
TFieldType FieldTypeFromTypeName(const QString &TypeName)
{
    QString name = TypeName.trimmed().toUpper();
    const int bracket = name.indexOf(QLatin1Char('('));
    if (bracket >= 0)
        name = name.left(bracket).trimmed();
    static const QHash<QString, TFieldType> names = {
        {QStringLiteral("CHAR"), ftString},
        {QStringLiteral("VARCHAR"), ftString},
        {QStringLiteral("VARCHAR2"), ftString},
        {QStringLiteral("NCHAR"), ftString},
        {QStringLiteral("NVARCHAR"), ftString},
        {QStringLiteral("NVARCHAR2"), ftString},
        {QStringLiteral("STRING"), ftString},
        {QStringLiteral("TEXT"), ftMemo},
        {QStringLiteral("CLOB"), ftMemo},
        {QStringLiteral("MEMO"), ftMemo},
        {QStringLiteral("SMALLINT"), ftSmallint},
        {QStringLiteral("TINYINT"), ftSmallint},
        {QStringLiteral("WORD"), ftWord},
        {QStringLiteral("INTEGER"), ftInteger},
        {QStringLiteral("INT"), ftInteger},
        {QStringLiteral("AUTOINC"), ftAutoInc},
        {QStringLiteral("BIGINT"), ftLargeint},
        {QStringLiteral("FLOAT"), ftFloat},
        {QStringLiteral("DOUBLE"), ftFloat},
        {QStringLiteral("REAL"), ftFloat},
        {QStringLiteral("NUMBER"), ftFloat},
        {QStringLiteral("NUMERIC"), ftBCD},
        {QStringLiteral("DECIMAL"), ftBCD},
        {QStringLiteral("MONEY"), ftCurrency},
        {QStringLiteral("BOOLEAN"), ftBoolean},
        {QStringLiteral("BOOL"), ftBoolean},
        {QStringLiteral("BIT"), ftBoolean},
        {QStringLiteral("DATE"), ftDate},
        {QStringLiteral("TIME"), ftTime},
        {QStringLiteral("DATETIME"), ftDateTime},
        {QStringLiteral("TIMESTAMP"), ftDateTime},
        {QStringLiteral("BINARY"), ftBytes},
        {QStringLiteral("VARBINARY"), ftVarBytes},
        {QStringLiteral("RAW"), ftVarBytes},
        {QStringLiteral("BYTES"), ftBytes},
        {QStringLiteral("BLOB"), ftBlob},
        {QStringLiteral("LONGVARBINARY"), ftBlob},
        {QStringLiteral("IMAGE"), ftGraphic},
        {QStringLiteral("GRAPHIC"), ftGraphic},
    };
    // Catches names of more than one word such as DOUBLE PRECISION, which the table does not list.
    if (name.startsWith(QLatin1String("DOUBLE")))
        return ftFloat;
    // A name that is not in the table is treated as a string; only a column declared without any
    // type becomes ftUnknown.
    return names.value(name, name.isEmpty() ? ftUnknown : ftString);
}

// Long texts count as blobs here, whereas the short binary types ftBytes and ftVarBytes do not.
bool IsBlobFieldType(TFieldType Type)
{
    return Type == ftBlob || Type == ftMemo || Type == ftGraphic;
}

// ---------------------------------------------------------------------------------------------------
// Session

TSession::TSession() = default;
TSession::~TSession() = default;

TSession *Session()
{
    static TSession session;
    return &session;
}

// Names are stored in capitals, and the other alias methods convert theirs likewise, so lookups
// ignore case. Adding an existing name replaces its definition.
void TSession::AddAlias(const QString &Name, const TAliasDefinition &Definition)
{
    FAliases.insert(Name.toUpper(), Definition);
}

void TSession::DeleteAlias(const QString &Name)
{
    FAliases.remove(Name.toUpper());
}

bool TSession::IsAlias(const QString &Name) const
{
    return FAliases.contains(Name.toUpper());
}

// The pointer leads into the session's own table, so use it at once and do not keep it across a
// change to the aliases. Null means the alias is unknown.
const TAliasDefinition *TSession::FindAlias(const QString &Name) const
{
    auto it = FAliases.constFind(Name.toUpper());
    return it == FAliases.constEnd() ? nullptr : &it.value();
}

QString TSession::GetAliasDriverName(const QString &Name) const
{
    const TAliasDefinition *alias = FindAlias(Name);
    if (!alias)
        throw EDatabaseError(QStringLiteral("Unknown alias: %1").arg(Name));
    return alias->DriverName;
}

// The list does not own its databases. If several carry the same name, the one created first is
// returned.
TDatabase *TSession::FindDatabase(const QString &DatabaseName) const
{
    for (TDatabase *db : FDatabases) {
        if (db->DatabaseName().compare(DatabaseName, Qt::CaseInsensitive) == 0)
            return db;
    }
    return nullptr;
}

// ---------------------------------------------------------------------------------------------------
// Database

TDatabase::TDatabase()
{
    static int counter = 0;
    // Qt identifies connections by name, so each object gets its own: KOVDatabase_1, KOVDatabase_2
    // and so on. Two databases on the same alias thus stay separate connections with separate
    // transactions.
    FConnectionName = QStringLiteral("KOVDatabase_%1").arg(++counter);
    Session()->FDatabases.append(this);
}

TDatabase::~TDatabase()
{
    // Closing may throw, and an exception must not leave a destructor. Catching it also ensures
    // that the session's list loses this pointer below.
    try {
        SetConnected(false);
    } catch (const Exception &) {
        // A failing rollback on close leaves nothing to undo here.
    }
    Session()->FDatabases.removeOne(this);
}

void TDatabase::SetAliasName(const QString &Value)
{
    // The alias is read only while connecting, so a change on an open connection would have no
    // effect and is refused.
    if (FConnected)
        throw EDatabaseError(QStringLiteral("Cannot perform this operation on an open database"));
    FAliasName = Value;
}

void TDatabase::SetDatabaseName(const QString &Value)
{
    if (FConnected)
        throw EDatabaseError(QStringLiteral("Cannot perform this operation on an open database"));
    FDatabaseName = Value;
}

// Parameters are kept as lines of the form NAME=value. The equals sign is part of the prefix, so
// asking for USER does not hit the line USER NAME=. A missing parameter gives a null string.
QString TDatabase::ParamValue(const QString &Name) const
{
    const QString prefix = Name + QLatin1Char('=');
    for (const QString &line : FParams) {
        if (line.startsWith(prefix, Qt::CaseInsensitive))
            return line.mid(prefix.size());
    }
    return QString();
}

void TDatabase::SetParamValue(const QString &Name, const QString &Value)
{
    const QString prefix = Name + QLatin1Char('=');
    for (QString &line : FParams) {
        if (line.startsWith(prefix, Qt::CaseInsensitive)) {
            line = prefix + Value;
            return;
        }
    }
    FParams.append(prefix + Value);
}

// Setting the present state again does nothing, which lets Connection call this every time.
// Closing rolls back an open transaction instead of committing it.
void TDatabase::SetConnected(bool Value)
{
    if (Value == FConnected)
        return;
    if (Value) {
        const TAliasDefinition *alias = Session()->FindAlias(FAliasName);
        if (!alias)
            throw EDatabaseError(QStringLiteral("Unknown alias: %1").arg(FAliasName));
        // A null string stands for success. The text is copied out so that it outlives the block
        // holding the connection handle.
        QString error;
        {
            QSqlDatabase db = QSqlDatabase::addDatabase(alias->QtDriver, FConnectionName);
            db.setDatabaseName(alias->Database);
            if (!alias->HostName.isEmpty())
                db.setHostName(alias->HostName);
            // A negative port means none was configured, and the driver uses its own default.
            if (alias->Port >= 0)
                db.setPort(alias->Port);
            db.setUserName(ParamValue(QStringLiteral("USER NAME")));
            db.setPassword(ParamValue(QStringLiteral("PASSWORD")));
            if (!db.open())
                error = db.lastError().text();
        }
        if (!error.isNull()) {
            // Qt wants no handle to a connection alive when it is removed, hence the inner block
            // above. Removing the name after a failure lets a later attempt register it afresh.
            QSqlDatabase::removeDatabase(FConnectionName);
            throw EDatabaseError(QStringLiteral("Cannot connect to database %1: %2").arg(FDatabaseName, error));
        }
        FConnected = true;
        return;
    }
    {
        QSqlDatabase db = QSqlDatabase::database(FConnectionName, false);
        if (FInTransaction)
            db.rollback();
        db.close();
    }
    FInTransaction = false;
    FConnected = false;
    // The cached types apply to this connection only; the next one may reach a changed table or,
    // after SetAliasName, a different database.
    FColumnTypeCache.clear();
    QSqlDatabase::removeDatabase(FConnectionName);
}

QSqlDatabase TDatabase::Connection()
{
    SetConnected(true);
    return QSqlDatabase::database(FConnectionName, false);
}

void TDatabase::StartTransaction()
{
    if (FInTransaction)
        throw EDatabaseError(QStringLiteral("A transaction is already active"));
    QSqlDatabase db = Connection();
    if (!db.transaction())
        throw EDBEngineError::FromSqlError(db.lastError(), QStringLiteral("BEGIN"));
    // Set only once the driver has accepted the transaction, so a failed start leaves the object
    // without one.
    FInTransaction = true;
}

void TDatabase::Commit()
{
    if (!FInTransaction)
        throw EDatabaseError(QStringLiteral("No transaction is active"));
    QSqlDatabase db = Connection();
    if (!db.commit())
        throw EDBEngineError::FromSqlError(db.lastError(), QStringLiteral("COMMIT"));
    // Not reached when the driver refuses the commit. The transaction then still counts as active
    // and can be rolled back.
    FInTransaction = false;
}

void TDatabase::Rollback()
{
    if (!FInTransaction)
        throw EDatabaseError(QStringLiteral("No transaction is active"));
    QSqlDatabase db = Connection();
    // Cleared before the driver is called, unlike in Commit: even if the rollback fails, the
    // transaction is over for this object and a new one can be started.
    FInTransaction = false;
    if (!db.rollback())
        throw EDBEngineError::FromSqlError(db.lastError(), QStringLiteral("ROLLBACK"));
}

QStringList TDatabase::GetTableNames(bool SystemTables)
{
    QSqlDatabase db = Connection();
    QStringList names = db.tables(QSql::Tables);
    if (SystemTables)
        names += db.tables(QSql::SystemTables);
    for (QString &name : names) {
        const int dot = name.lastIndexOf(QLatin1Char('.'));
        if (dot > 0)
            name.truncate(dot);
    }
    return names;
}

// Returns the types under column names in capitals, so callers must look them up that way. The
// result is cached per table until the connection closes, including an empty one for a table that
// has no columns to report.
QHash<QString, TFieldType> TDatabase::ColumnTypes(const QString &TableName)
{
    const QString key = TableName.toUpper();
    auto cached = FColumnTypeCache.constFind(key);
    if (cached != FColumnTypeCache.constEnd())
        return cached.value();
    QHash<QString, TFieldType> types;
    QSqlDatabase db = Connection();
    if (db.driverName() == QLatin1String("QSQLITE")) {
        // The declared type names tell GUID bytes from blobs and small integers from integers.
        QSqlQuery q(db);
        // In each row of table_info, field 1 is the column name and field 2 the declared type.
        if (q.exec(QStringLiteral("PRAGMA table_info(%1)")
                       .arg(db.driver()->escapeIdentifier(TableName, QSqlDriver::TableName)))) {
            while (q.next())
                types.insert(q.value(1).toString().toUpper(), FieldTypeFromTypeName(q.value(2).toString()));
        }
    } else {
        const QSqlRecord record = db.record(TableName);
        for (int i = 0; i < record.count(); ++i)
            types.insert(record.fieldName(i).toUpper(), FieldTypeFromMetaType(record.field(i).metaType()));
    }
    FColumnTypeCache.insert(key, types);
    return types;
}

// Lists the primary key first, if there is one, with field names in capitals and in index order.
// Further unique indexes are added for SQLite only; with other drivers the primary key is all that
// is returned.
QList<TIndexDef> TDatabase::UniqueIndexes(const QString &TableName)
{
    QList<TIndexDef> result;
    QSqlDatabase db = Connection();
    const QSqlIndex primary = db.primaryIndex(TableName);
    if (primary.count() > 0) {
        TIndexDef def;
        // Some primary keys come without a name, so a fixed one takes its place.
        def.Name = primary.name().isEmpty() ? QStringLiteral("PRIMARY") : primary.name();
        def.Unique = true;
        for (int i = 0; i < primary.count(); ++i)
            def.Fields.append(primary.fieldName(i).toUpper());
        result.append(def);
    }
    if (db.driverName() == QLatin1String("QSQLITE")) {
        QSqlQuery list(db);
        if (list.exec(QStringLiteral("PRAGMA index_list(%1)")
                          .arg(db.driver()->escapeIdentifier(TableName, QSqlDriver::TableName)))) {
            while (list.next()) {
                // Field 2 of index_list is the unique flag and field 3 the origin. Indexes made
                // for the primary key are skipped, because the key was already added above and
                // would appear twice.
                if (list.value(2).toInt() != 1 || list.value(3).toString() == QLatin1String("pk"))
                    continue;
                TIndexDef def;
                def.Name = list.value(1).toString();
                def.Unique = true;
                QSqlQuery info(db);
                if (info.exec(QStringLiteral("PRAGMA index_info(%1)")
                                  .arg(db.driver()->escapeIdentifier(def.Name, QSqlDriver::TableName)))) {
                    while (info.next())
                        def.Fields.append(info.value(2).toString().toUpper());
                }
                result.append(def);
            }
        }
    }
    return result;
}
