/*
 * Keeps the SQL settings of each class and the query-hint state from which statements are built.
 * Settings live in the class's administration object, reached through SQLAdm. Overridable
 * behaviour goes through the function table from SQLFunctions, so a subclass's MapTableName or
 * SetIDMode takes effect even when a base-class function calls it. A listing passes through
 * BeforeList, which resets a used hint and then builds its tables. Sub-hints only borrow the table
 * nodes of the top hint, so they are detached before nodes are deleted.
 */
#include "kovtools/KOVSQLForretningsKlasse.h"

#include "kovtools/KOVClassBuilder.h"
#include "kovtools/KOVFieldNames.h"

KOV_BEGIN_CLASS(TKOVSQLForretningsKlasse, TKOVPersistentForretningsKlasse);
KOV_END_CLASS

KOV_BEGIN_CLASS(TKOVSQLHint, TKOVPersistentHint);
KOV_END_CLASS

namespace { } // namespace

// ---------------------------------------------------------------------------------------------------
// Administration object

TKOVSQLForretningsKlasseAdm::TKOVSQLForretningsKlasseAdm(const TKOVClass *Cls)
    : TKOVForretningsKlasseAdm(Cls)
{ }

TKOVSQLForretningsKlasseAdm::~TKOVSQLForretningsKlasseAdm() = default;

QString TKOVSQLForretningsKlasseAdm::GetDriverName()
{
    return QString();
}

int TKOVSQLForretningsKlasseAdm::HasBlobFields()
{
    // Turns the unknown state into 0 at the first call; a BlobState already set to 1 is returned
    // as it stands.
    if (BlobState == -1)
        BlobState = 0;
    return BlobState;
}

const TKOVSQLClassFunctions &SQLFunctions(const TKOVClass *Cls)
{
    // A null class and a class with another kind of function table end in the same exception, so
    // callers use the reference without a test.
    auto *functions = Cls ? dynamic_cast<const TKOVSQLClassFunctions *>(Cls->Functions()) : nullptr;
    if (!functions)
        throw EKOVFrameworkError(
            QStringLiteral("SQLFunctions: %1 is no SQL class").arg(Cls ? Cls->ClassName() : QStringLiteral("nil")));
    return *functions;
}

// Callers change the settings through the returned pointer. It is never null, because a class
// without SQL settings raises instead.
TKOVSQLForretningsKlasseAdm *SQLAdm(const TKOVClass *Cls)
{
    auto *adm = Cls ? dynamic_cast<TKOVSQLForretningsKlasseAdm *>(Cls->Adm()) : nullptr;
    if (!adm)
        throw EKOVFrameworkError(
            QStringLiteral("SQLAdm: %1 is no SQL class").arg(Cls ? Cls->ClassName() : QStringLiteral("nil")));
    return adm;
}

// ---------------------------------------------------------------------------------------------------
// Business object

TKOVSQLForretningsKlasse::TKOVSQLForretningsKlasse() = default;
TKOVSQLForretningsKlasse::~TKOVSQLForretningsKlasse() = default;

TKOVForretningsKlasseAdm *TKOVSQLForretningsKlasse::CreateAdm(const TKOVClass *Self)
{
    return new TKOVSQLForretningsKlasseAdm(Self);
}

void TKOVSQLForretningsKlasse::BeforeList(const TKOVClass *Self, TKOVHint *Hint)
{
    // A hint listed again without a reset must not gain a second set of tables.
    if (auto *sql = dynamic_cast<TKOVSQLHint *>(Hint); sql && !sql->Tables.isEmpty())
        sql->Reset();
    // The hint is passed twice because a listing starts at the top hint.
    BuildTables(Self, Hint, Hint);
}

TKOVHint *TKOVSQLForretningsKlasse::CreateHint(const TKOVClass *Self)
{
    return new TKOVSQLHint(Self);
}

TKOVObjectList *TKOVSQLForretningsKlasse::List(const TKOVClass *Self, TKOVHint *Hint)
{
    return TKOVForretningsKlasse::List(Self, Hint);
}

void TKOVSQLForretningsKlasse::CheckPartialLoad(const QString &Name)
{
    // The test comes from the object's actual class, so a subclass can let chosen properties
    // through. An empty name goes straight to the inherited check.
    if (!Name.isEmpty() && SQLFunctions(ClassType()).PartialLoadTest(ClassType(), Name))
        return;
    inherited::CheckPartialLoad(Name);
}

bool TKOVSQLForretningsKlasse::PartialLoadTest(const TKOVClass *, const QString &)
{
    return false;
}

QString TKOVSQLForretningsKlasse::GetIDSQL(const TKOVClass *Self)
{
    return SQLAdm(Self)->IDStatement;
}

bool TKOVSQLForretningsKlasse::UseAccessWildcards(const TKOVClass *)
{
    return false;
}

int TKOVSQLForretningsKlasse::GetJoinStyle(const TKOVClass *)
{
    return 0;
}

// The read flag is ignored here, so GetTableName and GetReadObjectTableName agree until a subclass
// maps them apart.
QString TKOVSQLForretningsKlasse::MapTableName(const TKOVClass *, const QString &Name, bool)
{
    return Name.toUpper();
}

QString TKOVSQLForretningsKlasse::MapColumnName(const TKOVClass *, const QString &Name)
{
    return Name.toUpper();
}

QStringList *TKOVSQLForretningsKlasse::GetFieldList(const TKOVClass *Self)
{
    // Null until a field list has been set; the administration object keeps ownership.
    return SQLAdm(Self)->FieldList.get();
}

bool TKOVSQLForretningsKlasse::ObjectIDIsText(const TKOVClass *)
{
    return false;
}

void TKOVSQLForretningsKlasse::SetIDMode(const TKOVClass *Self, int Mode)
{
    TKOVSQLForretningsKlasseAdm *adm = SQLAdm(Self);
    const TKOVSQLClassFunctions &f = SQLFunctions(Self);
    adm->IDMode = qint16(Mode);
    // Modes 1 and 2 share one statement. Mode 0 fixes the table name at this moment, so a table
    // set as "Orders" ends the text with "FROM ORDERS" under the default mapping. Another mode is
    // stored but leaves IDStatement as it was.
    if (Mode == 1 || Mode == 2)
        adm->IDStatement = QStringLiteral("SELECT * FROM ") + f.MapTableName(Self, QStringLiteral("KOVIdTable"), false);
    else if (Mode == 0)
        adm->IDStatement = QStringLiteral("SELECT Max(") + f.GetColumnName(Self, kObjectID) + QStringLiteral(") FROM ")
            + GetTableName(Self);
}

QString TKOVSQLForretningsKlasse::GetDatabaseName(const TKOVClass *Self)
{
    return SQLAdm(Self)->DatabaseName;
}

void TKOVSQLForretningsKlasse::SetDatabaseName(const TKOVClass *Self, const QString &Name)
{
    SQLAdm(Self)->DatabaseName = Name;
}

QString TKOVSQLForretningsKlasse::GetTableName(const TKOVClass *Self)
{
    return SQLFunctions(Self).MapTableName(Self, SQLAdm(Self)->TableName, false);
}

QString TKOVSQLForretningsKlasse::GetReadObjectTableName(const TKOVClass *Self)
{
    return SQLFunctions(Self).MapTableName(Self, SQLAdm(Self)->TableName, true);
}

void TKOVSQLForretningsKlasse::SetTableName(const TKOVClass *Self, const QString &Name)
{
    TKOVSQLForretningsKlasseAdm *adm = SQLAdm(Self);
    // Must be stored first, since SetIDMode reads the name back through GetTableName.
    adm->TableName = Name;
    // Only the maximum-plus-one statement names the class's table; the id-table statement stays.
    if (adm->IDMode == 0)
        SQLFunctions(Self).SetIDMode(Self, 0);
}

// ---------------------------------------------------------------------------------------------------
// Table nodes and the SQL hint

TKOVTableNode::TKOVTableNode() = default;
TKOVTableNode::~TKOVTableNode() = default;

TKOVSQLHint::TKOVSQLHint(const TKOVClass *Class)
    : TKOVPersistentHint(Class)
{ }

TKOVSQLHint::~TKOVSQLHint()
{
    // Sub-hints list the same nodes; one destroyed later with a filled list would delete them a
    // second time.
    ClearSubHintTables();
    qDeleteAll(Tables);
}

void TKOVSQLHint::ClearSubHintTables()
{
    // Works depth first and empties the lists without deleting nodes. This hint's own Tables is
    // left to the caller.
    for (TObject *item : *Nodes()) {
        auto *condition = dynamic_cast<TKOVPropertySearchNode *>(item);
        if (auto *sub = condition ? dynamic_cast<TKOVSQLHint *>(condition->Hint()) : nullptr) {
            sub->ClearSubHintTables();
            sub->Tables.clear();
        }
    }
}

void TKOVSQLHint::AddObjectIDToLoadList()
{
    inherited::AddObjectIDToLoadList();
    const TKOVClass *cls = HintClass();
    auto *functions = cls ? dynamic_cast<const TKOVSQLClassFunctions *>(cls->Functions()) : nullptr;
    const QStringList *fields = functions ? functions->GetFieldList(cls) : nullptr;
    if (!fields || !LoadList())
        return;
    // A name is added only when the class's field list holds it, in any letter case.
    for (const QString &name : {QStringLiteral("KOVVersion"), QStringLiteral("KOVClass")}) {
        if (fields->contains(name, Qt::CaseInsensitive))
            LoadList()->append(name);
    }
}

void TKOVSQLHint::Assign(TObject *Source)
{
    inherited::Assign(Source);
    // Tables is left out of the copy, because both hints would then delete the same nodes. A
    // source of another type gets only the inherited copy.
    if (auto *source = dynamic_cast<TKOVSQLHint *>(Source)) {
        SelectPrefix = source->SelectPrefix;
        ExtraText = source->ExtraText;
        WhereText = source->WhereText;
        OrderText = source->OrderText;
        SetLoadFlag(source->LoadFlag());
    }
}

void TKOVSQLHint::AddLoadAttribute(const QString &Path, bool Flag)
{
    const int bang = Path.indexOf(QLatin1Char('!'));
    // "Name!" is accepted and looked up as "Name", while "Na!me" and "Name!!" raise, since the
    // first mark found must be the last character.
    if (bang >= 0 && bang != Path.size() - 1)
        throw EKOVFrameworkError(QStringLiteral("TKOVSQLHint.AddLoadAttribute: \"!\" can only be last character"));
    const QString path = bang >= 0 ? Path.left(bang) : Path;
    const TKOVPropInfo *prop = nullptr;
    if (HintClass()) {
        try {
            prop = TKOVForretningsKlasse::GetPropertyTypeInfo(HintClass(), path);
        } catch (const Exception &) {
            // An unknown path does not raise; it counts as read-only below.
            prop = nullptr;
        }
    }
    // Read-only properties have no column to load.
    const bool readOnly = !prop || prop->IsReadOnly();
    if (bang >= 0) {
        // With the mark, a read-only property is dropped whatever its type.
        if (!readOnly)
            inherited::AddLoadAttribute(Path, Flag);
        return;
    }
    const QString typeName = prop ? prop->TypeName() : QString();
    // Read-only properties of these two types still pass. The type name must match exactly, so a
    // read-only property declared with another class is dropped, as is an unknown path, whose type
    // name is empty.
    if (typeName != QLatin1String("TKOVForretningsKlasse") && typeName != QLatin1String("TKOVObjectList") && readOnly)
        return;
    inherited::AddLoadAttribute(Path, Flag);
}

void TKOVSQLHint::Reset()
{
    // The sub-hints let go of the shared nodes before these are deleted below.
    ClearSubHintTables();
    inherited::Reset();
    WhereText.clear();
    OrderText.clear();
    ExtraText.clear();
    ExtraText2.clear();
    MemoryCheck = false;
    CrossDatabase = false;
    ManyRelation = false;
    HasOr = false;
    Count = false;
    TableCounter = 1;
    qDeleteAll(Tables);
    // qDeleteAll leaves the dangling pointers in the list, and BeforeList takes a filled list as a
    // sign of earlier use.
    Tables.clear();
}
