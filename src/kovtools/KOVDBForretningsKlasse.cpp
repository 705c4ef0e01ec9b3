/*
 * Loads, saves and deletes business objects through a database and hands out the high part of
 * their ids. The class-level functions resolve a connection and pick, by driver, between a cached
 * table positioned on the id index and SQL run as queries. SaveObject ties these together: it
 * finds or appends the row, checks the version, posts and then notifies. The administration object
 * holds what is kept per class, such as driver name, table and field list, while the id table and
 * the list of ACCESS transactions are shared by all classes.
 */
#include "kovtools/KOVDBForretningsKlasse.h"

#include <QScopeGuard>

#include "kovtools/KOVClassBuilder.h"
#include "kovtools/KOVDatabase.h"
#include "kovtools/KOVFieldNames.h"
#include "kovtools/KOVForretningsKlasseError.h"
#include "kovtools/KOVSystemClass.h"
#include "kovtools/KOVTaskBroker.h"

KOV_BEGIN_CLASS(TKOVDBForretningsKlasse, TKOVDatasetObject);
KOV_END_CLASS

KOV_BEGIN_CLASS(TKOVDBHint, TKOVDatasetHint);
KOV_END_CLASS

namespace {

const QString kIDTable = QStringLiteral("KOVIDTable");
const QString kMdbDriver = QStringLiteral("Microsoft Access Driver (*.mdb)");

// Holds the one shared id table as a function-local static, so it exists from the first call on.
// GetNextHigh fills it, IDTable lends it out and ReleaseIDTable empties it.
std::unique_ptr<TTable> &IDTableSlot()
{
    static std::unique_ptr<TTable> table;
    return table;
}

} // namespace

QStringList &AccessTransactionList()
{
    static QStringList list;
    return list;
}

TTable *IDTable()
{
    return IDTableSlot().get();
}

// Does nothing when no id table was opened. Pointers obtained earlier from IDTable dangle
// afterwards; the next GetNextHigh on the table path creates a new table.
void ReleaseIDTable()
{
    if (IDTableSlot())
        IDTableSlot()->Close();
    IDTableSlot().reset();
}

TObjectIDFactory *IDFactory()
{
    static TBDEIDFactory factory;
    return &factory;
}

// ---------------------------------------------------------------------------------------------------
// Administration object

TKOVDBForretningsKlasseAdm::TKOVDBForretningsKlasseAdm(const TKOVClass *Cls)
    : TKOVDatasetObjectAdm(Cls)
{ }

TKOVDBForretningsKlasseAdm::~TKOVDBForretningsKlasseAdm()
{
    if (ObjectTable)
        ObjectTable->Close();
}

// Never returns null: a null class or one whose administration object is of another kind raises
// EKOVFrameworkError. Callers here therefore use the result without testing it.
TKOVDBForretningsKlasseAdm *DBAdm(const TKOVClass *Cls)
{
    auto *adm = Cls ? dynamic_cast<TKOVDBForretningsKlasseAdm *>(Cls->Adm()) : nullptr;
    if (!adm)
        throw EKOVFrameworkError(
            QStringLiteral("DBAdm: %1 is no database class").arg(Cls ? Cls->ClassName() : QStringLiteral("nil")));
    return adm;
}

const TKOVDBClassFunctions &DBFunctions(const TKOVClass *Cls)
{
    auto *functions = Cls ? dynamic_cast<const TKOVDBClassFunctions *>(Cls->Functions()) : nullptr;
    if (!functions)
        throw EKOVFrameworkError(
            QStringLiteral("DBFunctions: %1 is no database class").arg(Cls ? Cls->ClassName() : QStringLiteral("nil")));
    return *functions;
}

// The driver name is looked up through the alias on first use and cached. An unknown alias makes
// the session throw, which ends here as an empty name; since empty means not yet known, the next
// call asks again.
QString TKOVDBForretningsKlasseAdm::GetDriverName()
{
    if (DriverName.isEmpty() && !AliasName.isEmpty()) {
        try {
            DriverName = Session()->GetAliasDriverName(AliasName);
        } catch (const Exception &) {
            DriverName.clear();
        }
    }
    return DriverName;
}

// BlobState is -1 until the first call, then 0 or 1, so the columns are examined once. With no
// database, no table name or a failing lookup the answer is 0, and that is remembered too.
int TKOVDBForretningsKlasseAdm::HasBlobFields()
{
    if (BlobState != -1)
        return BlobState;
    BlobState = 0;
    try {
        TDatabase *db = DBFunctions(Class).GetClassDatabase(Class);
        const QString table = TKOVSQLForretningsKlasse::GetReadObjectTableName(Class);
        if (db && !table.isEmpty()) {
            const QHash<QString, TFieldType> types = db->ColumnTypes(table);
            for (TFieldType type : types) {
                if (IsBlobFieldType(type))
                    BlobState = 1;
            }
        }
    } catch (const Exception &) {
        BlobState = 0;
    }
    return BlobState;
}

void TKOVDBForretningsKlasseAdm::SetAliasName(const QString &Alias)
{
    TKOVDatasetObjectAdm::SetAliasName(Alias);
    // The cached name belongs to the previous alias. Without clearing it GetDriverName would
    // return it unchanged and both flags below would follow the wrong driver.
    DriverName.clear();
    const QString driver = GetDriverName();
    AccessDriver = driver == QLatin1String("ACCESS");
    AccessFamily = driver == kMdbDriver || driver == QLatin1String("ODA") || driver == QLatin1String("ACCESS")
        || driver == QLatin1String("MSACCESS");
    // The connection name is the alias with an X in front, so alias SALES gives XSALES. IDMode
    // goes back to -1, meaning undetermined, because the new database may or may not have an id
    // table.
    DatabaseName = QStringLiteral("X") + Alias;
    IDMode = -1;
}

// For the ACCESS driver the shared list of database names decides, for the others the connection
// itself. A null database counts as having no transaction.
bool TKOVDBForretningsKlasseAdm::InTransaction(TDatabase *Database)
{
    if (!Database)
        return false;
    if (AccessDriver)
        return AccessTransactionList().contains(Database->DatabaseName());
    return Database->InTransaction();
}

// Starting twice is allowed: only the first call reaches the connection. With ACCESS each call
// adds the name again, so two starts leave two entries but one real transaction.
void TKOVDBForretningsKlasseAdm::StartTransaction(TDatabase *Database)
{
    if (!Database)
        return;
    if (!InTransaction(Database))
        Database->StartTransaction();
    if (AccessDriver)
        AccessTransactionList().append(Database->DatabaseName());
}

void TKOVDBForretningsKlasseAdm::CommitTransaction(TDatabase *Database)
{
    if (!Database)
        return;
    // The first test may be answered by the ACCESS list alone, so the connection is asked as well;
    // TDatabase::Commit throws when it has no active transaction.
    if (InTransaction(Database) && Database->InTransaction())
        Database->Commit();
    // Removes every entry at once, so a single commit ends all nested starts. When Commit throws,
    // this line is not reached and the name stays listed, which lets a following rollback still go
    // through.
    if (AccessDriver)
        AccessTransactionList().removeAll(Database->DatabaseName());
}

void TKOVDBForretningsKlasseAdm::RollbackTransaction(TDatabase *Database)
{
    if (!Database)
        return;
    if (InTransaction(Database) && Database->InTransaction())
        Database->Rollback();
    if (AccessDriver)
        AccessTransactionList().removeAll(Database->DatabaseName());
}

// The cached table is reused only while it is open and still names the same database and table;
// otherwise it is closed and set up anew. It stays owned by this object, so callers must not free
// it, and its cursor is shared by all objects of the class.
TTable *TKOVDBForretningsKlasseAdm::GetObjectTable()
{
    TDatabase *db = DBFunctions(Class).GetClassDatabase(Class);
    const QString databaseName = db ? db->DatabaseName() : QString();
    const QString tableName = TKOVSQLForretningsKlasse::GetTableName(Class);
    if (ObjectTable && ObjectTable->Active() && ObjectTable->DatabaseName() == databaseName
        && ObjectTable->TableName() == tableName)
        return ObjectTable.get();
    if (!ObjectTable)
        ObjectTable = std::make_unique<TTable>();
    ObjectTable->Close();
    ObjectTable->SetDatabaseName(databaseName);
    ObjectTable->SetTableName(tableName);
    ObjectTable->SetUpdateMode(AccessFamily ? upWhereKeyOnly : upWhereAll);
    ObjectTable->UpdateIndexDefs();
    const QString column = SQLFunctions(Class).GetColumnName(Class, kObjectID).toUpper();
    const TIndexDef *index = nullptr;
    for (const TIndexDef &def : ObjectTable->IndexDefs()) {
        // The whole field list must equal the id column, so an index on ID matches but one on
        // ID;VERSION does not. FindKey is later called with the object id as its single key value.
        if (def.Fields.join(QLatin1Char(';')).toUpper() == column) {
            index = &def;
            break;
        }
    }
    if (!index)
        throw Exception(QStringLiteral("TKOVDBForretningsKlasseAdm.GetObjectTable: There must be an unique index on ")
            + column + QStringLiteral(" on table ") + tableName);
    ObjectTable->SetIndexFields(index->Fields);
    ObjectTable->Open();
    return ObjectTable.get();
}

// ---------------------------------------------------------------------------------------------------
// Business object

TKOVDBForretningsKlasse::TKOVDBForretningsKlasse() = default;
TKOVDBForretningsKlasse::~TKOVDBForretningsKlasse() = default;

QString TKOVDBForretningsKlasse::NewObjectID(const TKOVClass *Self)
{
    return IDFactory()->GetNextID(Self);
}

TKOVForretningsKlasseAdm *TKOVDBForretningsKlasse::CreateAdm(const TKOVClass *Self)
{
    return new TKOVDBForretningsKlasseAdm(Self);
}

TKOVHint *TKOVDBForretningsKlasse::CreateHint(const TKOVClass *Self)
{
    return new TKOVDBHint(Self);
}

// A connection set on the class wins over the alias. Null is a normal result, when there is no
// system object or no alias, and callers have to test for it.
TDatabase *TKOVDBForretningsKlasse::GetDatabase(const TKOVClass *Self)
{
    TKOVDBForretningsKlasseAdm *adm = DBAdm(Self);
    if (adm->ExplicitDatabase)
        return adm->ExplicitDatabase;
    if (!SystemObject() || adm->AliasName.isEmpty())
        return nullptr;
    return SystemObject()->OpenAliasDatabase(adm->AliasName, GetDatabaseName(Self));
}

void TKOVDBForretningsKlasse::SetDatabase(const TKOVClass *Self, TDatabase *Database)
{
    DBAdm(Self)->ExplicitDatabase = Database;
}

TDatabase *TKOVDBForretningsKlasse::GetClassDatabase(const TKOVClass *Self)
{
    return GetDatabase(Self);
}

void TKOVDBForretningsKlasse::SetAliasName(const TKOVClass *Self, const QString &Alias)
{
    DBAdm(Self)->SetAliasName(Alias);
}

// Called on this base class, the digits go to the administration object of TKOVDatasetObject with
// IDMode 2. DetermineIDMode looks there first and copies them to each class it is asked about; a
// call on any other class is left to the inherited method.
void TKOVDBForretningsKlasse::SetIDHighLow(const TKOVClass *Self, int HighDigits, int LowDigits)
{
    if (Self != StaticClass()) {
        inherited::SetIDHighLow(Self, HighDigits, LowDigits);
        return;
    }
    // On the base class it is the default of every class.
    TKOVDatasetObjectAdm *defaults = DatasetAdm(TKOVDatasetObject::StaticClass());
    defaults->IDMode = 2;
    defaults->HighDigits = HighDigits;
    defaults->LowDigits = LowDigits;
}

bool TKOVDBForretningsKlasse::UseAccessWildcards(const TKOVClass *Self)
{
    const QString driver = DBAdm(Self)->GetDriverName();
    if (driver == QLatin1String("ODA") || driver == QLatin1String("ACCESS") || driver == QLatin1String("MSACCESS"))
        return true;
    return inherited::UseAccessWildcards(Self);
}

int TKOVDBForretningsKlasse::GetJoinStyle(const TKOVClass *Self)
{
    const QString driver = DBAdm(Self)->GetDriverName();
    if (driver == QLatin1String("ORACLE") || driver == QLatin1String("Oracle ODBC Driver"))
        return 1;
    return inherited::GetJoinStyle(Self);
}

// Drivers outside the Access family always use SQL. Within it, deleting ignores KeyFields while
// the other kinds require it to be empty. MSACCESS, for example, deletes through the table but
// loads by SQL, and the mdb driver does the reverse.
bool TKOVDBForretningsKlasse::UseTableAccess(const TKOVClass *Self, int Kind)
{
    TKOVDBForretningsKlasseAdm *adm = DBAdm(Self);
    const QString driver = adm->GetDriverName();
    if (Kind == taDelete)
        return adm->AccessFamily && driver != kMdbDriver;
    return adm->KeyFields.isEmpty() && driver != QLatin1String("MSACCESS") && adm->AccessFamily;
}

// Uses the inherited list if there is one, otherwise asks the database and caches the answer in
// the administration object, which owns the returned list. Null means no database or no table to
// read from.
QStringList *TKOVDBForretningsKlasse::GetFieldList(const TKOVClass *Self)
{
    if (QStringList *fields = inherited::GetFieldList(Self))
        return fields;
    TDatabase *db = DBFunctions(Self).GetClassDatabase(Self);
    const QString table = GetReadObjectTableName(Self);
    if (!db || table.isEmpty())
        return nullptr;
    TQuery query;
    query.SetDatabaseName(db->DatabaseName());
    // The condition is never true, so the query delivers the column names and types without
    // fetching a row.
    query.SetSQL(QStringLiteral("SELECT * FROM ") + table + QStringLiteral(" WHERE 1 = 0"));
    query.Open();
    auto fields = std::make_unique<QStringList>();
    QList<int> types;
    for (int i = 0; i < query.FieldCount(); ++i) {
        fields->append(query.Fields(i)->FieldName());
        types.append(query.Fields(i)->DataType());
    }
    TKOVDBForretningsKlasseAdm *adm = DBAdm(Self);
    // Both lists are stored only after the query has been read completely, so an exception leaves
    // no partial list behind. They run in parallel: type i belongs to field i.
    adm->FieldTypes = types;
    adm->FieldList = std::move(fields);
    return adm->FieldList.get();
}

// Returns null instead of throwing when the class has no database or no table name. A dataset that
// does come back belongs to the caller.
TDataSet *TKOVDBForretningsKlasse::OpenClassSQL(const TKOVClass *Self, const QString &SQL, bool RequestLive)
{
    const TKOVDBClassFunctions &f = DBFunctions(Self);
    TDatabase *db = f.GetClassDatabase(Self);
    if (!db || GetTableName(Self).isEmpty())
        return nullptr;
    return f.OpenSQL(Self, SQL, RequestLive, false, db);
}

TDataSet *TKOVDBForretningsKlasse::OpenSQL(
    const TKOVClass *Self, const QString &SQL, bool RequestLive, bool Execute, TDatabase *Database)
{
    auto query = std::make_unique<TQuery>();
    query->SetDatabaseName(Database ? Database->DatabaseName() : QString());
    query->SetSQL(SQL);
    // Traced before it runs, so a statement that fails still shows up in the trace. The unique_ptr
    // frees the query if opening or executing throws.
    DBFunctions(Self).TraceSQL(Self, SQL);
    query->SetRequestLive(RequestLive);
    if (RequestLive)
        query->SetUpdateMode(upWhereAll);
    if (Execute)
        query->ExecSQL();
    else
        query->Open();
    return query.release();
}

// Without a database or table name it returns silently and sets no statement; SaveObject notices
// this by the missing current dataset. With RequestLive the query is left open for editing,
// otherwise the statement is just executed.
void TKOVDBForretningsKlasse::ExecObjectSQL(const QString &SQL, bool RequestLive)
{
    const TKOVClass *cls = ClassType();
    const TKOVDBClassFunctions &f = DBFunctions(cls);
    TDatabase *db = f.GetClassDatabase(cls);
    if (!db || GetTableName(cls).isEmpty())
        return;
    auto *query = new TQuery;
    SetOwnStatement(query);
    query->SetDatabaseName(db->DatabaseName());
    query->SetSQL(SQL);
    f.TraceSQL(cls, SQL);
    if (RequestLive) {
        query->SetUpdateMode(DBAdm(cls)->AccessFamily ? upWhereKeyOnly : upWhereAll);
        query->SetRequestLive(true);
        query->Open();
    } else {
        query->ExecSQL();
    }
}

void TKOVDBForretningsKlasse::DeleteFromStore()
{
    const TKOVClass *cls = ClassType();
    if (!DBFunctions(cls).UseTableAccess(cls, taDelete)) {
        inherited::DeleteFromStore();
        return;
    }
    TTable *table = DBAdm(cls)->GetObjectTable();
    // The table is cached between calls, so it is refreshed before the key is looked up. A row
    // that is already gone is not an error.
    table->Refresh();
    if (table->FindKey({ObjectID()}))
        table->Delete();
}

bool TKOVDBForretningsKlasse::LoadObject()
{
    const TKOVClass *cls = ClassType();
    const TKOVDBClassFunctions &f = DBFunctions(cls);
    if (!f.UseTableAccess(cls, taLoad))
        return inherited::LoadObject();
    TTable *table = DBAdm(cls)->GetObjectTable();
    SetCurrentDataset(table);
    // This text is for the trace only; on the table path the row is located by FindKey on the id
    // index.
    f.TraceSQL(cls,
        QStringLiteral("SELECT * FROM ") + table->TableName() + QStringLiteral(" WHERE ")
            + f.GetColumnName(cls, kObjectID) + QStringLiteral(" = ") + ObjectID());
    table->Refresh();
    const bool found = table->FindKey({ObjectID()});
    SetCurrentDataset(nullptr);
    if (!found)
        return false;
    SetRowOffset(0);
    return inherited::LoadObject();
}

bool TKOVDBForretningsKlasse::RefreshObject()
{
    const TKOVClass *cls = ClassType();
    if (Stored() && DBFunctions(cls).UseTableAccess(cls, taLoad))
        DBAdm(cls)->GetObjectTable()->Refresh();
    return inherited::RefreshObject();
}

// The row is first put into edit or append state, then the version is raised, the fields are
// written and the row is posted. An object with its own serialization skips the dataset work
// altogether. The Saved notice goes out only after the write has succeeded.
void TKOVDBForretningsKlasse::SaveObject()
{
    const TKOVClass *cls = ClassType();
    const TKOVDBClassFunctions &f = DBFunctions(cls);
    SetRowOffset(0);
    if (UserSerialization()) {
        SetVersion(Version() + 1);
        TKOVPersistentForretningsKlasse::SaveObject();
        Notify(nullptr, KOVNotice::Saved, nullptr);
        return;
    }
    BuildUserKeyID();

    // Remembered before anything is written, because the failure branch must put back exactly this
    // state.
    const bool wasStored = Stored();
    const bool tablePath = f.UseTableAccess(cls, wasStored ? taSaveStored : taSaveNew);
    TDataSet *dataset = nullptr;
    if (tablePath) {
        TTable *table = DBAdm(cls)->GetObjectTable();
        SetCurrentDataset(table);
        dataset = table;
        if (wasStored) {
            table->Refresh();
            // A stored object whose row cannot be found was deleted meanwhile. Appending it here
            // would bring it back, so the save is refused.
            if (!table->FindKey({ObjectID()}))
                throw EKOVMultiuserException(QStringLiteral("Object deleted by another user"));
            if (!IsVersionCurrent())
                throw EKOVMultiuserException(QStringLiteral("Wrong version-number"));
            table->Edit();
        } else {
            table->Append();
        }
    } else {
        ExecObjectSQL(GetLoadSQL(), true);
        dataset = CurrentDataset();
        if (!dataset)
            throw EKOVFrameworkError(
                QStringLiteral("TKOVDBForretningsKlasse.SaveObject: No database for class %1").arg(cls->ClassName()));
        bool appended = false;
        // On the SQL path the load statement decides: no row means append, an existing row is
        // edited after its version has been checked.
        if (dataset->IsEmpty()) {
            try {
                dataset->Append();
                appended = true;
            } catch (const EDatabaseError &) {
                appended = false;
            }
        }
        if (!appended) {
            if (!IsVersionCurrent()) {
                CloseObjectSQL();
                throw EKOVMultiuserException(QStringLiteral("Wrong version-number"));
            }
            dataset->Edit();
        }
    }

    // Raised only after IsVersionCurrent has run, since that check needs the number the object was
    // loaded with. Version 4 is written as 5, and a failed post sets it back to 4.
    SetVersion(Version() + 1);
    try {
        TKOVPersistentForretningsKlasse::SaveObject();
        BeforeStore();
        dataset->Post();
    } catch (...) {
        // Nothing was written: the object keeps its version and, when new, stays unsaved.
        SetVersion(Version() - 1);
        SetStored(wasStored);
        if (tablePath) {
            dataset->Cancel();
            SetCurrentDataset(nullptr);
        } else {
            CloseObjectSQL();
        }
        // Rethrowing inside a nested try lets the handler look at the error type after the cleanup
        // is done. Only a lost optimistic lock becomes a multiuser exception; every other error
        // passes on unchanged.
        try {
            throw;
        } catch (const EDBEngineError &e) {
            if (e.ErrorCode() == DBIERR::OPTRECLOCKFAILED)
                throw EKOVMultiuserException(QStringLiteral("Object changed by another user"));
            throw;
        }
    }
    if (tablePath)
        SetCurrentDataset(nullptr);
    else
        CloseObjectSQL();
    Notify(nullptr, KOVNotice::Saved, nullptr);
}

// ---------------------------------------------------------------------------------------------------
// Hint and id factory

TKOVDBHint::TKOVDBHint(const TKOVClass *Class)
    : TKOVDatasetHint(Class)
{ }

// Stores the chosen mode on the class and returns it. A default of 0 or more wins and brings its
// digits along; otherwise the mode is 1 if the class has no KeyFields and its database contains
// the id table, else 0.
int TBDEIDFactory::DetermineIDMode(const TKOVClass *Class)
{
    const TKOVDBClassFunctions &f = DBFunctions(Class);
    TKOVDatasetObjectAdm *adm = DatasetAdm(Class);
    TKOVDatasetObjectAdm *defaults = DatasetAdm(TKOVDatasetObject::StaticClass());
    if (defaults->IDMode >= 0) {
        f.SetIDMode(Class, defaults->IDMode);
        adm->HighDigits = defaults->HighDigits;
        adm->LowDigits = defaults->LowDigits;
        return defaults->IDMode;
    }
    int mode = 0;
    if (adm->KeyFields.isEmpty()) {
        TDatabase *db = f.GetClassDatabase(Class);
        const QStringList tables = db ? db->GetTableNames(false) : QStringList();
        if (tables.contains(f.MapTableName(Class, kIDTable, true), Qt::CaseInsensitive))
            mode = 1;
    }
    f.SetIDMode(Class, mode);
    return mode;
}

// Reads the counter in the first field, writes it back one higher and returns the new value: 41 in
// the table gives 42. An empty id table gets its first row with 1.
double TBDEIDFactory::GetNextHigh(const TKOVClass *Class)
{
    const TKOVDBClassFunctions &f = DBFunctions(Class);
    const QString sql = f.GetIDSQL(Class);
    f.TraceSQL(Class, sql);

    TDataSet *dataset = nullptr;
    std::unique_ptr<TDataSet> owned;
    if (f.UseTableAccess(Class, TKOVDBForretningsKlasse::taIDTable)) {
        TDatabase *db = f.GetClassDatabase(Class);
        const QString databaseName = db ? db->DatabaseName() : QString();
        if (!IDTableSlot()) {
            IDTableSlot() = std::make_unique<TTable>();
            IDTableSlot()->SetTableName(f.MapTableName(Class, kIDTable, true));
        }
        TTable *table = IDTableSlot().get();
        // The table is shared by all classes, so a class on another database has to move it. It is
        // closed before the name changes and opened again below.
        if (table->DatabaseName() != databaseName) {
            table->Close();
            table->SetDatabaseName(databaseName);
        }
        table->Open();
        dataset = table;
    } else {
        owned.reset(f.OpenClassSQL(Class, sql, true));
        dataset = owned.get();
    }
    if (!dataset)
        throw EKOVFrameworkError(
            QStringLiteral("TBDEIDFactory.GetNextHigh: No database for class %1").arg(Class->ClassName()));

    for (int attempt = 0; attempt < 20; ++attempt) {
        const bool empty = dataset->IsEmpty();
        try {
            double high = 1;
            if (empty) {
                dataset->Append();
                dataset->Fields(0)->SetValue(1);
            } else {
                dataset->First();
                dataset->Edit();
                high = dataset->Fields(0)->AsFloat() + 1;
                dataset->Fields(0)->SetValue(qint64(high));
            }
            dataset->Post();
            return high;
        } catch (const EDBEngineError &e) {
            dataset->Cancel();
            // Which error signals a collision depends on the operation: a key violation when two
            // programs insert the first row, a lost optimistic lock when both update it. Anything
            // else is passed on, and after 20 collisions the method gives up.
            const int expected = empty ? DBIERR::KEYVIOL : DBIERR::OPTRECLOCKFAILED;
            if (e.ErrorCode() != expected)
                throw;
            // Another program copy took the value meanwhile: read again and retry.
            dataset->Close();
            dataset->Open();
        }
    }
    throw EKOVMultiuserException(QStringLiteral("Unable to create unique object-ID"));
}
