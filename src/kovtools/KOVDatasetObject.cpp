#include "kovtools/KOVDatasetObject.h"

#include <cmath>

#include <QLoggingCategory>
#include <QScopeGuard>
#include <QUuid>

#include "kovtools/KOVAssociationBroker.h"
#include "kovtools/KOVDatabase.h"
#include "kovtools/KOVDate.h"
#include "kovtools/KOVEditSession.h"
#include "kovtools/KOVForretningsKlasseAssociation.h"
#include "kovtools/KOVForretningsKlasseError.h"
#include "kovtools/KOVTaskBroker.h"
#include "kovtools/KOVUtils.h"

Q_LOGGING_CATEGORY(lcKOVSql, "kov.sql", QtWarningMsg)

KOV_BEGIN_CLASS(TKOVDatasetObject, TKOVSQLForretningsKlasse);
KOV_END_CLASS

KOV_BEGIN_CLASS(TKOVDatasetHint, TKOVSQLHint);
KOV_END_CLASS

namespace {

const QString kObjectID = QStringLiteral("ObjectID");
const QString kKOVClass = QStringLiteral("KOVClass");
const QString kKOVVersion = QStringLiteral("KOVVersion");
const QString kUserKeys = QString::fromLatin1(TKOVDatasetObject::UserKeysPrefix);
const QString kDeletedPrefix = QStringLiteral("[DELETED");

bool IsNumberField(TFieldType Type)
{
    switch (Type) {
    case ftSmallint:
    case ftInteger:
    case ftWord:
    case ftFloat:
    case ftCurrency:
    case ftBCD:
    case ftAutoInc:
    case ftLargeint:
        return true;
    default:
        return false;
    }
}

bool IsBytesField(TFieldType Type)
{
    return Type == ftBytes || Type == ftVarBytes;
}

bool IsTextField(TFieldType Type)
{
    return Type == ftString || Type == ftMemo;
}

bool IsSQLHint(TKOVHint *Hint)
{
    return dynamic_cast<TKOVSQLHint *>(Hint) != nullptr;
}

TKOVTableNode *OwnTableNode(TKOVHint *Hint)
{
    auto *sql = dynamic_cast<TKOVSQLHint *>(Hint);
    return sql && !sql->Tables.isEmpty() ? sql->Tables.first() : nullptr;
}

bool IsListProperty(const TKOVPropInfo *Prop)
{
    return Prop && Prop->Kind == TTypeKind::tkClass
        && (Prop->TypeName() == QLatin1String("TKOVObjectList")
            || (Prop->PropClass() && Prop->PropClass()->InheritsFromName(u"TKOVObjectList")));
}

// Column ranges of the tables whose columns a statement selects, in the order of its columns.
void PrepareColumns(TKOVHint *Hint, int FieldCount)
{
    auto *sql = dynamic_cast<TKOVSQLHint *>(Hint);
    if (!sql)
        return;
    int offset = 0;
    for (int i = 0; i < sql->Tables.size(); ++i) {
        TKOVTableNode *node = sql->Tables[i];
        if (i > 0 && (!node->LoadAssociation || node->NotExists))
            continue;
        int count = -1;
        if (node->LoadList) {
            count = int(node->LoadList->size());
        } else if (const QStringList *fields
            = node->Class ? SQLFunctions(node->Class).GetFieldList(node->Class) : nullptr) {
            count = int(fields->size());
        }
        node->ColumnOffset = offset;
        node->ColumnCount = count < 0 ? FieldCount - offset : count;
        offset += node->ColumnCount;
    }
}

QString NumberWithoutDecimals(double Value)
{
    return QString::number(qint64(std::floor(Value + 0.5)));
}

// A delete of the rows of a listed class, run at the outermost commit.
class TSQLDeleteAction : public TActionLog
{
public:
    TSQLDeleteAction(QString SQL, const TKOVClass *Class, TKOVObjectList *Objects)
        : FSQL(std::move(SQL))
        , FClass(Class)
        , FObjects(Objects)
    { }
    ~TSQLDeleteAction() override { FreeAndNilObjectList(FObjects); }

    void Execute() override
    {
        if (FSQL.isEmpty())
            return;
        const TKOVDatasetClassFunctions &f = DatasetFunctions(FClass);
        std::unique_ptr<TDataSet> result(f.OpenSQL(FClass, FSQL, false, true, f.GetClassDatabase(FClass)));
    }
    void Undo() override
    {
        for (int i = 0; i < FObjects->Count(); ++i) {
            if (auto *obj = dynamic_cast<TKOVDatasetObject *>(FObjects->Objects(i)))
                obj->SetDeletedBySQL(false);
        }
    }

private:
    QString FSQL;
    const TKOVClass *FClass;
    TKOVObjectList *FObjects;
};

} // namespace

// ---------------------------------------------------------------------------------------------------
// Administration object

TKOVDatasetObjectAdm::TKOVDatasetObjectAdm(const TKOVClass *cls)
    : TKOVSQLForretningsKlasseAdm(cls)
{ }

TKOVDatasetObjectAdm::~TKOVDatasetObjectAdm() = default;

QString TKOVDatasetObjectAdm::GetAliasName()
{
    return AliasName;
}

void TKOVDatasetObjectAdm::SetAliasName(const QString &Alias)
{
    AliasName = Alias;
}

// Transactions belong to the database layer.
void TKOVDatasetObjectAdm::CommitTransaction(TDatabase *)
{
    throw EKOVFrameworkError(QStringLiteral("TKOVDatasetObjectAdm.CommitTransaction: no database layer"));
}

bool TKOVDatasetObjectAdm::InTransaction(TDatabase *)
{
    return false;
}

void TKOVDatasetObjectAdm::RollbackTransaction(TDatabase *)
{
    throw EKOVFrameworkError(QStringLiteral("TKOVDatasetObjectAdm.RollbackTransaction: no database layer"));
}

void TKOVDatasetObjectAdm::StartTransaction(TDatabase *)
{
    throw EKOVFrameworkError(QStringLiteral("TKOVDatasetObjectAdm.StartTransaction: no database layer"));
}

const QStringList *TKOVDatasetObjectAdm::FindAssociationFields(const QString &PropertyName) const
{
    for (auto it = AssociationFields.cbegin(); it != AssociationFields.cend(); ++it) {
        if (it.key().compare(PropertyName, Qt::CaseInsensitive) == 0)
            return &it.value();
    }
    return nullptr;
}

TKOVDatasetObjectAdm *DatasetAdm(const TKOVClass *cls)
{
    auto *adm = cls ? dynamic_cast<TKOVDatasetObjectAdm *>(cls->Adm()) : nullptr;
    if (!adm)
        throw EKOVFrameworkError(
            QStringLiteral("DatasetAdm: %1 is no dataset class").arg(cls ? cls->ClassName() : QStringLiteral("nil")));
    return adm;
}

const TKOVDatasetClassFunctions &DatasetFunctions(const TKOVClass *cls)
{
    auto *functions = cls ? dynamic_cast<const TKOVDatasetClassFunctions *>(cls->Functions()) : nullptr;
    if (!functions)
        throw EKOVFrameworkError(QStringLiteral("DatasetFunctions: %1 is no dataset class")
                                     .arg(cls ? cls->ClassName() : QStringLiteral("nil")));
    return *functions;
}

// ---------------------------------------------------------------------------------------------------
// GUID bytes

QByteArray GUIDToByteArray(const QString &Text)
{
    const QUuid uuid = QUuid::fromString(Text.trimmed());
    QByteArray bytes(16, '\0');
    auto put32 = [&bytes](int at, quint32 v) {
        for (int i = 0; i < 4; ++i)
            bytes[at + i] = char((v >> (8 * i)) & 0xFF);
    };
    put32(0, uuid.data1);
    put32(4, quint32(uuid.data2) | (quint32(uuid.data3) << 16));
    for (int i = 0; i < 8; ++i)
        bytes[8 + i] = char(uuid.data4[i]);
    return bytes;
}

QString ByteArrayToGUID(const QByteArray &Bytes)
{
    if (Bytes.size() != 16)
        throw EKOVFrameworkError(QStringLiteral("[ByteArrayToGUID] Input har ikke den forventede længde (16 bytes)"));
    auto get32 = [&Bytes](int at) {
        quint32 v = 0;
        for (int i = 3; i >= 0; --i)
            v = (v << 8) | quint8(Bytes[at + i]);
        return v;
    };
    const quint32 d1 = get32(0);
    const quint32 d23 = get32(4);
    uchar d4[8];
    for (int i = 0; i < 8; ++i)
        d4[i] = uchar(Bytes[8 + i]);
    const QUuid uuid(
        d1, ushort(d23 & 0xFFFF), ushort(d23 >> 16), d4[0], d4[1], d4[2], d4[3], d4[4], d4[5], d4[6], d4[7]);
    return uuid.toString(QUuid::WithBraces).toUpper();
}

// ---------------------------------------------------------------------------------------------------
// Field accessor

TKOVField::TKOVField(TKOVDatasetObject *Owner)
    : FOwner(Owner)
{ }

bool TKOVField::GetAsBoolean()
{
    if (!FField)
        return false;
    if (IsNumberField(FField->DataType()))
        return FField->AsInteger() == 1;
    return FField->AsBoolean();
}

void TKOVField::SetAsBoolean(bool Value)
{
    if (!FField)
        return;
    if (IsNumberField(FField->DataType()))
        FField->SetAsInteger(Value ? 1 : 0);
    else
        FField->SetAsBoolean(Value);
}

int TKOVField::GetAsInteger()
{
    return FField ? FField->AsInteger() : 0;
}

void TKOVField::SetAsInteger(int Value)
{
    if (FField)
        FField->SetAsInteger(Value);
}

QString TKOVField::GetAsString()
{
    if (!FField)
        return QString();
    if (IsBytesField(FField->DataType())) {
        const QByteArray bytes = FField->AsBytes();
        if (bytes.size() != 16)
            return QString();
        return ByteArrayToGUID(bytes);
    }
    QString text = FField->AsString();
    if (IsTextField(FField->DataType())) {
        int end = int(text.size());
        while (end > 0 && text.at(end - 1) == QLatin1Char(' '))
            --end;
        text.truncate(end);
    }
    return text;
}

void TKOVField::SetAsString(const QString &Value)
{
    if (!FField)
        return;
    if (IsBytesField(FField->DataType())) {
        if (Value.isEmpty())
            FField->Clear();
        else
            FField->SetAsBytes(GUIDToByteArray(Value));
        return;
    }
    FField->SetAsString(Value);
}

double TKOVField::GetAsFloat()
{
    return FField ? FField->AsFloat() : 0.0;
}

void TKOVField::SetAsFloat(double Value)
{
    if (FField)
        FField->SetAsFloat(Value);
}

QVariant TKOVField::GetAsVariant()
{
    if (!FField)
        return QVariant(QString());
    return FField->Value();
}

void TKOVField::SetAsVariant(const QVariant &Value)
{
    if (!FField)
        return;
    const TFieldType type = FField->DataType();
    const bool empty = VarIsNull(Value) || (VarIsText(Value) && Value.toString().isEmpty());
    if (IsTextField(type)) {
        if (empty)
            FField->Clear();
        else
            FField->SetAsString(Value.toString());
    } else if (IsBytesField(type)) {
        if (empty)
            FField->Clear();
        else
            FField->SetAsBytes(GUIDToByteArray(Value.toString()));
    } else if (empty) {
        // No related object: NULL where 0 is a valid id, else 0.
        if (FOwner && FOwner->ClassType()->AcceptsZeroID())
            FField->Clear();
        else
            FField->SetAsInteger(0);
    } else {
        FField->SetValue(Value.toLongLong());
    }
}

double TKOVField::GetAsDate()
{
    if (!FField)
        return 0;
    if (!IsNumberField(FField->DataType()))
        return FField->AsDateTime();
    const int v = int(std::llround(FField->AsFloat()));
    double date = 0;
    if (v == 0 || !TryEncodeDate(v / 10000, (v / 100) % 100, v % 100, date))
        return 0;
    return date;
}

void TKOVField::SetAsDate(double Value)
{
    if (!FField)
        return;
    if (!IsNumberField(FField->DataType())) {
        FField->SetAsDateTime(Value);
        return;
    }
    if (Value == 0) {
        FField->SetAsInteger(0);
        return;
    }
    int year = 0;
    int month = 0;
    int day = 0;
    DecodeDate(Value, year, month, day);
    FField->SetAsInteger(year * 10000 + month * 100 + day);
}

double TKOVField::GetAsTime()
{
    if (!FField)
        return -1;
    if (!IsNumberField(FField->DataType()))
        return FField->AsDateTime();
    const int v = int(std::llround(FField->AsFloat()));
    if (v == -1)
        return -1;
    double time = 0;
    if (!TryEncodeTime(v / 10000, (v / 100) % 100, v % 100, 0, time))
        return -1;
    return time;
}

void TKOVField::SetAsTime(double Value)
{
    if (!FField)
        return;
    if (!IsNumberField(FField->DataType())) {
        FField->SetAsDateTime(Value);
        return;
    }
    if (Value == -1) {
        FField->SetAsInteger(-1);
        return;
    }
    int hour = 0;
    int minute = 0;
    int second = 0;
    int msec = 0;
    DecodeTime(Value, hour, minute, second, msec);
    FField->SetAsInteger(hour * 10000 + minute * 100 + second);
}

// ---------------------------------------------------------------------------------------------------
// List loads in progress

TListInfoStack::TListInfoStack() = default;

TListInfoStack::~TListInfoStack()
{
    while (!FFrames.isEmpty())
        Pop();
}

void TListInfoStack::Push(int ColumnCount, TKOVObjectList *Objects)
{
    auto *frame = new TListInfo;
    frame->ColumnCount = ColumnCount;
    frame->Objects.reset(Objects);
    FFrames.append(frame);
}

void TListInfoStack::Pop()
{
    if (FFrames.isEmpty())
        return;
    std::unique_ptr<TListInfo> frame(FFrames.takeLast());
    if (!frame->Objects)
        return;
    for (int i = 0; i < frame->Objects->Count(); ++i) {
        if (auto *obj = dynamic_cast<TKOVDatasetObject *>(frame->Objects->Objects(i)))
            obj->ClearPartlyLoadedRelations();
    }
    frame->Objects->ClearItems();
}

TListInfo *TListInfoStack::Top() const
{
    return FFrames.isEmpty() ? nullptr : FFrames.last();
}

TListInfoStack *ListInfoStack()
{
    static TListInfoStack stack;
    return &stack;
}

TPartlyLoadedManyRelation::TPartlyLoadedManyRelation(const QString &PropertyName, TKOVObjectList *List)
    : PropertyName(PropertyName)
    , List(List)
{ }

TPartlyLoadedManyRelation::~TPartlyLoadedManyRelation()
{
    FreeAndNilObjectList(List);
}

// ---------------------------------------------------------------------------------------------------
// Dataset object

TKOVDatasetObject::TKOVDatasetObject() = default;

TKOVDatasetObject::~TKOVDatasetObject()
{
    ClearPartlyLoadedRelations();
}

TKOVForretningsKlasseAdm *TKOVDatasetObject::CreateAdm(const TKOVClass *Self)
{
    return new TKOVDatasetObjectAdm(Self);
}

TKOVHint *TKOVDatasetObject::CreateHint(const TKOVClass *Self)
{
    return new TKOVDatasetHint(Self);
}

void TKOVDatasetObject::SetKeyFields(const TKOVClass *Self, const QStringList &Names)
{
    DatasetAdm(Self)->KeyFields += Names;
}

void TKOVDatasetObject::SetAssociationFields(
    const TKOVClass *Self, const QString &PropertyName, const QStringList &Names)
{
    TKOVDatasetObjectAdm *adm = DatasetAdm(Self);
    for (auto it = adm->AssociationFields.begin(); it != adm->AssociationFields.end(); ++it) {
        if (it.key().compare(PropertyName, Qt::CaseInsensitive) == 0) {
            it.value() = Names;
            return;
        }
    }
    adm->AssociationFields.insert(PropertyName, Names);
}

void TKOVDatasetObject::SetAliasName(const TKOVClass *Self, const QString &Alias)
{
    DatasetAdm(Self)->SetAliasName(Alias);
}

void TKOVDatasetObject::SetIDHighLow(const TKOVClass *Self, int HighDigits, int LowDigits)
{
    SQLFunctions(Self).SetIDMode(Self, 2);
    TKOVDatasetObjectAdm *adm = DatasetAdm(Self);
    adm->HighDigits = HighDigits;
    adm->LowDigits = LowDigits;
}

void TKOVDatasetObject::TraceSQL(const TKOVClass *Self, const QString &SQL)
{
    qCDebug(lcKOVSql).noquote() << Self->ClassName() << SQL;
}

TDataSet *TKOVDatasetObject::OpenClassSQL(const TKOVClass *Self, const QString &, bool)
{
    throw EKOVFrameworkError(QStringLiteral("%1.OpenClassSQL: no database layer").arg(Self->ClassName()));
}

TDataSet *TKOVDatasetObject::OpenSQL(const TKOVClass *Self, const QString &, bool, bool, TDatabase *)
{
    throw EKOVFrameworkError(QStringLiteral("%1.OpenSQL: no database layer").arg(Self->ClassName()));
}

TDatabase *TKOVDatasetObject::GetClassDatabase(const TKOVClass *)
{
    return nullptr;
}

// User keys ------------------------------------------------------------------------------------------

QString TKOVDatasetObject::EncodeUserKeys(const TKOVClass *, const QStringList &Values)
{
    bool allEmpty = true;
    for (const QString &value : Values)
        allEmpty = allEmpty && value.isEmpty();
    if (allEmpty)
        return QString();
    QString text;
    for (const QString &value : Values)
        text += QString::number(value.size()).rightJustified(3, QLatin1Char('0')) + value;
    return text;
}

QString TKOVDatasetObject::DecodeUserKey(const TKOVClass *Self, const QString &Text, int N)
{
    if (Text.startsWith(kUserKeys)) {
        // The object referred to was never saved, so it has no key yet.
        Self->Adm()->ClassError.reset(TKOVError::CreateCode(QString(), 12, QString()));
        throw EKOVSaveException(nullptr);
    }
    int pos = 0;
    for (int i = 0; pos + 3 <= Text.size(); ++i) {
        bool ok = false;
        const int length = Text.mid(pos, 3).toInt(&ok);
        if (!ok || length < 0)
            break;
        if (i == N)
            return Text.mid(pos + 3, length);
        pos += 3 + length;
    }
    return QString();
}

QString TKOVDatasetObject::FindAssociationProperty(const TKOVClass *Self, const QString &Column)
{
    TKOVDatasetObjectAdm *adm = DatasetAdm(Self);
    for (auto it = adm->AssociationFields.cbegin(); it != adm->AssociationFields.cend(); ++it) {
        if (it.value().contains(Column, Qt::CaseInsensitive))
            return it.key();
    }
    // Columns are named after their properties; the edit log knows the property's own spelling.
    if (const TKOVPropInfo *prop = Self->FindProperty(Column))
        return prop->Name;
    const TKOVSQLClassFunctions &f = SQLFunctions(Self);
    for (const TKOVPropInfo *prop : Self->Properties()) {
        if (f.GetColumnName(Self, prop->Name).compare(Column, Qt::CaseInsensitive) == 0)
            return prop->Name;
    }
    return Column;
}

QString TKOVDatasetObject::GetColumnName(const TKOVClass *Self, const QString &PropertyName)
{
    if (const QStringList *columns = DatasetAdm(Self)->FindAssociationFields(PropertyName);
        columns && !columns->isEmpty())
        return SQLFunctions(Self).MapColumnName(Self, columns->first());
    return inherited::GetColumnName(Self, PropertyName);
}

QString TKOVDatasetObject::GetJoinCondition(const TKOVClass *Self, const TKOVClass *ClassA, const TKOVClass *ClassB,
    const QString &Op, const QString &RelationName, const QString &AliasB, const QString &AliasA)
{
    auto *admB = dynamic_cast<TKOVDatasetObjectAdm *>(ClassB->Adm());
    auto *admA = dynamic_cast<TKOVDatasetObjectAdm *>(ClassA->Adm());
    const QStringList *columnsA = admA ? admA->FindAssociationFields(RelationName) : nullptr;
    if (!admB || admB->KeyFields.isEmpty() || !columnsA)
        return inherited::GetJoinCondition(Self, ClassA, ClassB, Op, RelationName, AliasB, AliasA);
    QStringList pairs;
    for (int i = 0; i < admB->KeyFields.size() && i < columnsA->size(); ++i) {
        pairs.append(AliasB + QLatin1Char('.') + SQLFunctions(ClassB).MapColumnName(ClassB, admB->KeyFields[i]) + Op
            + AliasA + QLatin1Char('.') + SQLFunctions(ClassA).MapColumnName(ClassA, columnsA->at(i)));
    }
    return pairs.join(QStringLiteral(" AND "));
}

QString TKOVDatasetObject::BuildCondition(const TKOVClass *Self, const QString &PropertyName, const QString &Column,
    bool CaseSensitive, TTypeKind Kind, TCompareTypes CompareType, const QVariant &Value, const QString &Alias)
{
    TKOVDatasetObjectAdm *adm = DatasetAdm(Self);
    if (adm->KeyFields.isEmpty() || PropertyName.compare(kObjectID, Qt::CaseInsensitive) != 0)
        return inherited::BuildCondition(Self, PropertyName, Column, CaseSensitive, Kind, CompareType, Value, Alias);
    const TKOVDatasetClassFunctions &f = DatasetFunctions(Self);
    const QString id = VarIsNull(Value) ? QString() : Value.toString();
    QStringList parts;
    for (int i = 0; i < adm->KeyFields.size(); ++i) {
        const QString key = adm->KeyFields[i];
        const QString value = f.DecodeUserKey(Self, id, i);
        const TKOVPropInfo *prop = Self->FindProperty(key);
        // A key column without a property of its own is compared as text, never written unquoted.
        const bool plain = prop && prop->Kind != TTypeKind::tkClass;
        parts.append(f.BuildCondition(Self, plain ? prop->Name : QString(), f.MapColumnName(Self, key), CaseSensitive,
            plain ? prop->Kind : TTypeKind::tkUString, CompareType, value, Alias));
    }
    return parts.join(QStringLiteral(" AND "));
}

void TKOVDatasetObject::BuildUserKeyID()
{
    const TKOVClass *cls = ClassType();
    TKOVDatasetObjectAdm *adm = DatasetAdm(cls);
    if (!ObjectID().startsWith(kUserKeys) || adm->KeyFields.isEmpty())
        return;
    const TKOVSQLClassFunctions &f = SQLFunctions(cls);
    QStringList values;
    for (const QString &key : adm->KeyFields) {
        QString value;
        bool found = false;
        for (auto it = adm->AssociationFields.cbegin(); it != adm->AssociationFields.cend() && !found; ++it) {
            int index = -1;
            for (int i = 0; i < it.value().size() && index < 0; ++i) {
                if (it.value().at(i).compare(key, Qt::CaseInsensitive) == 0)
                    index = i;
            }
            if (index < 0)
                continue;
            found = true;
            auto *related = dynamic_cast<TKOVForretningsKlasse *>(VarToObject(GetPropertyByName(it.key())));
            auto *relatedAdm = related ? dynamic_cast<TKOVDatasetObjectAdm *>(related->Adm()) : nullptr;
            if (!related || !relatedAdm)
                continue;
            const QString relatedKey = index < relatedAdm->KeyFields.size() ? relatedAdm->KeyFields[index] : kObjectID;
            const TKOVClass *relatedClass = related->ClassType();
            const TKOVPropInfo *prop = relatedClass->FindProperty(relatedKey);
            value = SQLFunctions(relatedClass)
                        .FormatSQLValue(relatedClass, prop ? prop->Name : QString(),
                            related->GetPropertyByName(prop ? prop->Name : relatedKey),
                            prop ? prop->Kind : TTypeKind::tkUString, ctEqual);
        }
        if (!found) {
            const TKOVPropInfo *prop = cls->FindProperty(key);
            if (prop)
                value = f.FormatSQLValue(cls, prop->Name, GetPropertyByName(prop->Name), prop->Kind, ctEqual);
        }
        value.remove(QLatin1Char('\''));
        values.append(value);
    }
    const QString encoded = DatasetFunctions(cls).EncodeUserKeys(cls, values);
    if (encoded.isEmpty()) {
        SetErrorText(QString(), 12, QString());
        throw EKOVSaveException(this);
    }
    if (encoded != ObjectID())
        TaskBroker()->ChangeObjectID(this, encoded);
}

QString TKOVDatasetObject::RowObjectID(const TKOVClass *Self, TDataSet *Dataset, int Offset)
{
    if (!Dataset)
        return QString();
    const TListInfo *frame = ListInfoStack()->Top();
    const int end = frame && frame->ColumnCount >= 0 ? qMin(Offset + frame->ColumnCount, Dataset->FieldCount())
                                                     : Dataset->FieldCount();
    auto column = [&](const QString &name) -> TField * {
        for (int i = Offset; i < end; ++i) {
            if (Dataset->Fields(i)->FieldName().compare(name, Qt::CaseInsensitive) == 0)
                return Dataset->Fields(i);
        }
        return nullptr;
    };
    TKOVDatasetObjectAdm *adm = DatasetAdm(Self);
    const TKOVDatasetClassFunctions &f = DatasetFunctions(Self);
    if (adm->KeyFields.isEmpty()) {
        TField *field = column(f.GetColumnName(Self, kObjectID));
        return field ? field->AsString() : QString();
    }
    QStringList values;
    for (const QString &key : adm->KeyFields) {
        TField *field = column(f.MapColumnName(Self, key));
        values.append(field ? field->AsString().trimmed() : QString());
    }
    return f.EncodeUserKeys(Self, values);
}

// Rows to objects ----------------------------------------------------------------------------------

TKOVForretningsKlasse *TKOVDatasetObject::LoadFromRow(const TKOVClass *Self, TDataSet *Dataset, int Offset,
    const QStringList *LoadList, const QString &Id, TDataSet *RowSource, bool CheckClass)
{
    TObject *made = Self->Create();
    auto *obj = dynamic_cast<TKOVDatasetObject *>(made);
    if (!obj) {
        if (auto *other = dynamic_cast<TKOVForretningsKlasse *>(made))
            other->DestroyUnregistered();
        else
            delete made;
        throw EKOVFrameworkError(
            QStringLiteral("TKOVDatasetObject.CreateFromRow: %1 is no dataset class").arg(Self->ClassName()));
    }
    if (LoadList)
        obj->SetLoadedProperties(std::make_unique<QStringList>(*LoadList));
    obj->SetObjectID(Id.isEmpty() ? DatasetFunctions(Self).RowObjectID(Self, Dataset, Offset) : Id);
    try {
        obj->ReloadFromRow(Dataset, Offset, RowSource);
    } catch (...) {
        obj->DestroyUnregistered();
        throw;
    }
    if (CheckClass && !obj->KOVClass().isEmpty() && obj->KOVClass() != Self->ClassName()) {
        // The row belongs to a subclass: load it as one, or not at all.
        const TKOVClass *stored = GetClass(obj->KOVClass());
        const QString id = obj->ObjectID();
        obj->DestroyUnregistered();
        if (!stored || !stored->InheritsFrom(Self))
            return nullptr;
        return LoadFromRow(stored, Dataset, Offset, LoadList, id, RowSource, false);
    }
    if (LoadList && obj->ColumnsRead() == LoadList->size())
        obj->SetLoadedProperties(nullptr);
    return obj;
}

void TKOVDatasetObject::ReloadFromRow(TDataSet *Dataset, int Offset, TDataSet *RowSource)
{
    const bool tracking = Tracking();
    SetTracking(false);
    FCurrentDataset = Dataset;
    FRowSource = RowSource;
    FRowOffset = Offset;
    FColumnsRead = 1;
    auto unbind = qScopeGuard([this, tracking] {
        FCurrentDataset = nullptr;
        FRowSource = nullptr;
        if (FField)
            FField->Bind(nullptr);
        SetTracking(tracking);
    });
    RunCopyState(false);
}

TKOVForretningsKlasse *TKOVDatasetObject::CreateFromRow(
    const TKOVClass *Self, TDataSet *Dataset, int Offset, int, const QStringList *LoadList, const QString &Id)
{
    return LoadFromRow(Self, Dataset, Offset, LoadList, Id, nullptr, true);
}

TKOVForretningsKlasse *TKOVDatasetObject::ObjectFromRow(
    const TKOVClass *Self, TDataSet *Dataset, int Offset, TKOVHint *Hint, int Count)
{
    ListInfoStack()->Push(Count, nullptr);
    auto pop = qScopeGuard([] { ListInfoStack()->Pop(); });
    const TKOVDatasetClassFunctions &f = DatasetFunctions(Self);
    const QString id = f.RowObjectID(Self, Dataset, Offset);
    if (id.isEmpty())
        return nullptr;
    TKOVForretningsKlasse *obj = TaskBroker()->FindObject(id, Self, true);
    if (!obj) {
        obj = f.CreateFromRow(Self, Dataset, Offset, Count, Hint ? Hint->LoadList() : nullptr, id);
        if (obj)
            TaskBroker()->AddObject(obj);
        return obj;
    }
    auto *persistentHint = dynamic_cast<TKOVPersistentHint *>(Hint);
    auto *live = dynamic_cast<TKOVDatasetObject *>(obj);
    if (persistentHint && persistentHint->Refresh() && live) {
        live->ReloadFromRow(Dataset, Offset, nullptr);
        live->Notify(nullptr, KOVNotice::Changed, nullptr);
    }
    return obj;
}

void TKOVDatasetObject::ListObjects(const TKOVClass *Self, TKOVHint *Hint, TKOVObjectList *List)
{
    inherited::ListObjects(Self, Hint, List);
    if (!IsSQLHint(Hint))
        return;
    const bool locked = TaskBroker()->IsLocked(Self);
    if (locked && !Hint->IgnoreLockInMemory())
        return;
    LoadList(Self, BuildSelect(Self, Hint), Hint, List);
    if (locked)
        AssociationBroker()->RecountLocked();
}

void TKOVDatasetObject::LoadList(const TKOVClass *Self, const QString &SQL, TKOVHint *Hint, TKOVObjectList *List)
{
    const TKOVDatasetClassFunctions &f = DatasetFunctions(Self);
    auto *sql = dynamic_cast<TKOVSQLHint *>(Hint);
    std::unique_ptr<TDataSet> dataset(
        sql && sql->CrossDatabase ? f.OpenSQL(Self, SQL, false, false, nullptr) : f.OpenClassSQL(Self, SQL, false));
    if (!dataset)
        return;
    PrepareColumns(Hint, dataset->FieldCount());
    const TKOVTableNode *first = OwnTableNode(Hint);
    const int count = first ? first->ColumnCount : -1;

    ListInfoStack()->Push(-1, new TKOVObjectList);
    auto pop = qScopeGuard([] { ListInfoStack()->Pop(); });
    for (dataset->First(); !dataset->Eof(); dataset->Next()) {
        TKOVForretningsKlasse *obj = f.ObjectFromRow(Self, dataset.get(), 0, Hint, count);
        if (!obj)
            continue;
        if (List->IndexOf(obj) >= 0 || obj->IsDeleting()) {
            if (!obj->IsDeleting())
                LoadRelations(obj, Hint, dataset.get());
            Free(obj);
        } else if (TaskBroker()->CurrentEditSession() && obj->IsChanged() && !obj->MatchesHint(Hint)) {
            // Changed in memory so that it no longer belongs to this list.
            Free(obj);
        } else {
            List->Add(obj);
            LoadRelations(obj, Hint, dataset.get());
        }
    }
    dataset.reset();
    ResolveRelations();
}

void TKOVDatasetObject::LoadRelations(TKOVForretningsKlasse *Object, TKOVHint *Hint, TDataSet *Dataset)
{
    if (!Hint)
        return;
    auto *owner = dynamic_cast<TKOVDatasetObject *>(Object);
    for (TObject *item : *Hint->Nodes()) {
        auto *condition = dynamic_cast<TKOVPropertySearchNode *>(item);
        if (!condition || !condition->LoadAssociation() || !condition->Hint())
            continue;
        TKOVHint *subHint = condition->Hint();
        const TKOVTableNode *node = OwnTableNode(subHint);
        if (!node || !node->Class || node->NotExists)
            continue;
        const QString name = condition->PropertyName();
        const bool isList = IsListProperty(Object->ClassType()->FindProperty(name));
        if (isList && owner && !owner->PartlyLoadedRelation(name, false)) {
            TPartlyLoadedManyRelation *relation = owner->PartlyLoadedRelation(name, true);
            auto *datasetHint = dynamic_cast<TKOVDatasetHint *>(subHint);
            if (subHint->IncludeMemObjects() && datasetHint) {
                const QString inverse = condition->RelationName();
                TKOVObjectList *fresh = datasetHint->NewObjects();
                for (int i = 0; i < fresh->Count(); ++i) {
                    TKOVForretningsKlasse *candidate = fresh->Objects(i);
                    if (!inverse.isEmpty() && VarToObject(candidate->GetPropertyByName(inverse)) == Object) {
                        candidate->IncRefCount();
                        relation->List->Add(candidate);
                    }
                }
            }
            if (TListInfo *frame = ListInfoStack()->Top();
                frame && frame->Objects && frame->Objects->IndexOf(Object) < 0) {
                Object->IncRefCount();
                frame->Objects->Add(Object);
            }
        }
        TKOVForretningsKlasse *related
            = DatasetFunctions(node->Class)
                  .ObjectFromRow(node->Class, Dataset, node->ColumnOffset, subHint, node->ColumnCount);
        if (!related)
            continue;
        auto release = qScopeGuard([related] { Free(related); });
        LoadRelations(related, subHint, Dataset);
        if (!isList) {
            TKOVAssociation *association = Object->FindAssociation(name);
            if (association && association->AsID() == related->ObjectID()) {
                AssociationBroker()->SetOneRelation(Object, name, association, related);
            } else {
                const bool tracking = Object->Tracking();
                Object->SetTracking(false);
                auto restore = qScopeGuard([Object, tracking] { Object->SetTracking(tracking); });
                Object->SetPropertyByName(name, VarFromObject(related));
            }
        } else if (owner) {
            const QString inverse = condition->RelationName();
            TPartlyLoadedManyRelation *relation = owner->PartlyLoadedRelation(name, true);
            if (!inverse.isEmpty() && VarToObject(related->GetPropertyByName(inverse)) == Object
                && relation->List->IndexOf(related) < 0) {
                related->IncRefCount();
                relation->List->Add(related);
            }
        }
    }
}

void TKOVDatasetObject::ResolveRelations()
{
    TListInfo *frame = ListInfoStack()->Top();
    if (!frame || !frame->Objects)
        return;
    for (int i = 0; i < frame->Objects->Count(); ++i) {
        auto *obj = dynamic_cast<TKOVDatasetObject *>(frame->Objects->Objects(i));
        if (!obj || !obj->FPartlyLoadedRelations)
            continue;
        for (TObject *item : *obj->FPartlyLoadedRelations) {
            auto *relation = static_cast<TPartlyLoadedManyRelation *>(item);
            if (!relation->List || AssociationBroker()->FindManyList(obj, relation->PropertyName))
                continue;
            // The broker owns the list from here and takes over its references.
            AssociationBroker()->RegisterManyList(obj, relation->PropertyName, relation->List);
            relation->List = nullptr;
        }
    }
}

TPartlyLoadedManyRelation *TKOVDatasetObject::PartlyLoadedRelation(const QString &PropertyName, bool Create)
{
    if (FPartlyLoadedRelations) {
        for (TObject *item : *FPartlyLoadedRelations) {
            auto *relation = static_cast<TPartlyLoadedManyRelation *>(item);
            if (relation->PropertyName == PropertyName)
                return relation;
        }
    }
    if (!Create)
        return nullptr;
    if (!FPartlyLoadedRelations)
        FPartlyLoadedRelations = std::make_unique<TKOVList>();
    auto *relation = new TPartlyLoadedManyRelation(PropertyName, new TKOVObjectList);
    FPartlyLoadedRelations->Add(relation);
    return relation;
}

void TKOVDatasetObject::ClearPartlyLoadedRelations()
{
    if (FPartlyLoadedRelations) {
        FPartlyLoadedRelations->ClearItems();
        FPartlyLoadedRelations.reset();
    }
}

// Columns of the current row --------------------------------------------------------------------------

TKOVField *TKOVDatasetObject::CreateField()
{
    return new TKOVField(this);
}

void TKOVDatasetObject::ColumnRange(int &First, int &End) const
{
    First = FRowOffset;
    End = FCurrentDataset ? FCurrentDataset->FieldCount() : 0;
    if (const TListInfo *frame = ListInfoStack()->Top(); frame && frame->ColumnCount >= 0)
        End = qMin(End, FRowOffset + frame->ColumnCount);
}

TField *TKOVDatasetObject::FindColumn(const QString &Column)
{
    if (!FCurrentDataset)
        return nullptr;
    int first = 0;
    int end = 0;
    ColumnRange(first, end);
    const int start = FColumnCursor >= first && FColumnCursor < end ? FColumnCursor : first;
    for (int pass = 0; pass < 2; ++pass) {
        const int from = pass == 0 ? start : first;
        const int to = pass == 0 ? end : start;
        for (int i = from; i < to; ++i) {
            TField *field = FCurrentDataset->Fields(i);
            if (field->FieldName().compare(Column, Qt::CaseInsensitive) == 0) {
                FColumnCursor = i + 1;
                return field;
            }
        }
    }
    FColumnCursor = -1;
    return nullptr;
}

bool TKOVDatasetObject::HasColumn(const QString &Column) const
{
    if (FRowSource)
        return FRowSource->FindField(Column) != nullptr;
    if (!FCurrentDataset)
        return false;
    int first = 0;
    int end = 0;
    ColumnRange(first, end);
    for (int i = first; i < end; ++i) {
        if (FCurrentDataset->Fields(i)->FieldName().compare(Column, Qt::CaseInsensitive) == 0)
            return true;
    }
    return false;
}

TKOVField *TKOVDatasetObject::FieldByName(const QString &Column)
{
    if (!FField)
        FField.reset(CreateField());
    if (IsSavingInSession() && !FIsNew) {
        // Only changed columns are written back when a session saves a stored object.
        auto *session = dynamic_cast<TKOVRealEditSession *>(SaveSession());
        const QString property = DatasetFunctions(ClassType()).FindAssociationProperty(ClassType(), Column);
        if (session && !session->IsPropertyChanged(this, property)) {
            FField->Bind(nullptr);
            return FField.get();
        }
    }
    if (FRowSource) {
        FField->Bind(FRowSource->FindField(Column));
        return FField.get();
    }
    FField->Bind(FindColumn(Column));
    ++FColumnsRead;
    return FField.get();
}

void TKOVDatasetObject::SetOwnStatement(TDataSet *Statement)
{
    FOwnStatement.reset(Statement);
    FCurrentDataset = Statement;
}

void TKOVDatasetObject::CloseObjectSQL()
{
    if (FCurrentDataset == FOwnStatement.get())
        FCurrentDataset = nullptr;
    if (FField)
        FField->Bind(nullptr);
    FOwnStatement.reset();
}

// Persistence of one object -----------------------------------------------------------------------------

void TKOVDatasetObject::CopyState(bool Save)
{
    FIsNew = !Stored();
    inherited::CopyState(Save);
    FColumnCursor = -1;
    const TKOVClass *cls = ClassType();
    if (Save) {
        FieldByName(DatasetFunctions(cls).GetColumnName(cls, kObjectID))->SetAsString(ObjectID());
        if (HasColumn(kKOVClass))
            FieldByName(kKOVClass)->SetAsString(cls->ClassName());
        if (HasColumn(kKOVVersion))
            FieldByName(kKOVVersion)->SetAsInteger(Version());
        return;
    }
    if (HasColumn(kKOVClass))
        SetKOVClass(FieldByName(kKOVClass)->GetAsString());
    if (HasColumn(kKOVVersion))
        SetVersion(FieldByName(kKOVVersion)->GetAsInteger());
}

bool TKOVDatasetObject::IsVersionCurrent()
{
    TField *field = FCurrentDataset ? FCurrentDataset->FindField(kKOVVersion) : nullptr;
    return !field || field->AsInteger() == Version();
}

void TKOVDatasetObject::BeforeStore()
{
    if (TField *field = FCurrentDataset ? FCurrentDataset->FindField(kKOVVersion) : nullptr)
        field->SetAsInteger(Version());
}

bool TKOVDatasetObject::LoadObject()
{
    ListInfoStack()->Push(-1, nullptr);
    auto done = qScopeGuard([this] {
        CloseObjectSQL();
        ListInfoStack()->Pop();
    });
    ExecObjectSQL(GetReadObjectSQL(), true);
    if (!FCurrentDataset || FCurrentDataset->IsEmpty())
        return false;
    FRowOffset = 0;
    FColumnsRead = 1;
    try {
        inherited::LoadObject();
    } catch (const Exception &) {
        FColumnCursor = -1;
        inherited::LoadObject();
    }
    return true;
}

void TKOVDatasetObject::DeleteFromStore()
{
    ExecObjectSQL(GetDeleteSQL(), false);
    CloseObjectSQL();
}

void TKOVDatasetObject::DeleteObject(QObject *Sender)
{
    if (Stored() && PhysicalDelete())
        DeleteFromStore();
    inherited::DeleteObject(Sender);
}

bool TKOVDatasetObject::PhysicalDelete()
{
    return FDeletedBySQL ? false : inherited::PhysicalDelete();
}

void TKOVDatasetObject::DoDeleteObject(QObject *Sender)
{
    inherited::DoDeleteObject(Sender);
    TKOVDatasetObjectAdm *adm = DatasetAdm(ClassType());
    if (adm->KeyFields.isEmpty() || !IsLive() || !IsRegistered())
        return;
    // The key may be used again by a new object while this one waits for its delete.
    TaskBroker()->ChangeObjectID(
        this, kDeletedPrefix + QString::number(++adm->UserKeyCounter) + QLatin1Char(']') + ObjectID());
}

void TKOVDatasetObject::UndoDelete()
{
    if (ObjectID().startsWith(kDeletedPrefix)) {
        const QString restored = ObjectID().mid(ObjectID().indexOf(QLatin1Char(']')) + 1);
        TKOVForretningsKlasse *other = TaskBroker()->FindObject(restored, ClassType(), false);
        QString id = restored;
        if (other) {
            Free(other);
            id = kUserKeys + QString::number(++DatasetAdm(ClassType())->UserKeyCounter);
        }
        TaskBroker()->ChangeObjectID(this, id);
    }
    inherited::UndoDelete();
}

// Class-level queries ------------------------------------------------------------------------------------

TKOVForretningsKlasse *TKOVDatasetObject::Find(const TKOVClass *Self, const QString &ObjectID)
{
    if (DatasetAdm(Self)->KeyFields.isEmpty())
        return inherited::Find(Self, ObjectID);
    if (ObjectID.isEmpty())
        return nullptr;
    std::unique_ptr<TKOVHint> hint(Self->CreateHint());
    hint->SetIncludeMemObjects(true);
    hint->AddCondition(kObjectID, ObjectID, ctEqual);
    TKOVObjectList *list = Self->List(hint.get());
    TKOVForretningsKlasse *first = list->IsEmpty() ? nullptr : list->Objects(0);
    if (first)
        first->IncRefCount();
    FreeAndNilObjectList(list);
    return first;
}

TKOVObjectList *TKOVDatasetObject::List(const TKOVClass *Self, TKOVHint *Hint)
{
    return inherited::List(Self, Hint);
}

TKOVForretningsKlasse *TKOVDatasetObject::FindByProcedure(const TKOVClass *Self, TDataSet *Row)
{
    if (!Row)
        return nullptr;
    TField *idField = Row->FindField(QStringLiteral("ID"));
    const QString id = idField ? idField->AsString() : QString();
    if (id.isEmpty())
        return nullptr;
    if (TKOVForretningsKlasse *live = TaskBroker()->FindObject(id, Self, true)) {
        auto *obj = dynamic_cast<TKOVDatasetObject *>(live);
        // A deleting object keeps its id registered; a second object under it would be a duplicate.
        if (!obj || live->IsDeleting()) {
            Free(live);
            return nullptr;
        }
        obj->ReloadFromRow(nullptr, 0, Row);
        return obj;
    }
    TKOVForretningsKlasse *obj = LoadFromRow(Self, nullptr, 0, nullptr, id, Row, true);
    if (obj)
        TaskBroker()->AddObject(obj);
    return obj;
}

int TKOVDatasetObject::ObjectCount(const TKOVClass *Self, TKOVHint *Hint)
{
    auto *sql = dynamic_cast<TKOVSQLHint *>(Hint);
    if (!sql || Hint->IncludeMemObjects())
        return inherited::ObjectCount(Self, Hint);
    Self->BeforeList(Hint);
    // COUNT(*) is right only when every condition became SQL and no list relation multiplies rows.
    if (sql->ManyRelation || sql->MemoryCheck || !sql->Complete()) {
        Hint->Reset();
        return inherited::ObjectCount(Self, Hint);
    }
    const TKOVDatasetClassFunctions &f = DatasetFunctions(Self);
    const QString statement = f.GetCountSQL(Self, Hint);
    auto reset = qScopeGuard([Hint] { Hint->Reset(); });
    std::unique_ptr<TDataSet> dataset(f.OpenClassSQL(Self, statement, false));
    if (!dataset || dataset->IsEmpty() || dataset->FieldCount() == 0)
        return 0;
    return dataset->Fields(0)->AsInteger();
}

TKOVForretningsKlasse *TKOVDatasetObject::FindTopicalObject(const TKOVClass *Self, TKOVAssociation *Association)
{
    TKOVForretningsKlasse *found = inherited::FindTopicalObject(Self, Association);
    if (found || TaskBroker()->IsLocked(Self) || !Association || !Association->Owner())
        return found;
    const TKOVDatasetClassFunctions &f = DatasetFunctions(Self);
    const QString statement = f.GetRelationSQL(Self, Association);
    if (statement.isEmpty())
        return nullptr;
    std::unique_ptr<TDataSet> dataset(f.OpenSQL(Self, statement, false, false, f.GetClassDatabase(Self)));
    if (!dataset || dataset->IsEmpty())
        return nullptr;
    TKOVForretningsKlasse *obj = f.ObjectFromRow(Self, dataset.get(), 0, nullptr, -1);
    auto *definition = dynamic_cast<TTopicalObjectAssociationNode *>(
        AssociationBroker()->FindDefinition(Association->Owner()->ClassType(), Association->PropertyName()));
    if (obj && definition && !definition->Matches(obj, Association)) {
        Free(obj);
        return nullptr;
    }
    return obj;
}

TKOVForretningsKlasse *TKOVDatasetObject::FindExtreme(
    const TKOVClass *Self, const QString &PropertyName, TKOVHint *Hint, bool Minimum)
{
    const TKOVDatasetClassFunctions &f = DatasetFunctions(Self);
    auto *sql = dynamic_cast<TKOVSQLHint *>(Hint);
    const QStringList *fields = f.GetFieldList(Self);
    const QString column = f.GetColumnName(Self, PropertyName);
    bool byList = fields && !fields->contains(column, Qt::CaseInsensitive);
    if (!byList && sql && !TaskBroker()->IsLocked(Self)) {
        Self->BeforeList(Hint);
        // Conditions left to the test in memory would be missing from the statement.
        byList = sql->MemoryCheck || !sql->Complete();
        if (byList)
            Hint->Reset();
    }
    if (byList) {
        std::unique_ptr<TKOVHint> copy(Self->CreateHint());
        if (Hint)
            copy->Assign(Hint);
        copy->ClearSortProperties();
        copy->AddSortProperty(PropertyName, !Minimum);
        return Self->FindFirstElement(copy.get());
    }

    TKOVForretningsKlasse *best = Minimum ? inherited::FindMinObject(Self, PropertyName, Hint)
                                          : inherited::FindMaxObject(Self, PropertyName, Hint);
    if (!sql || TaskBroker()->IsLocked(Self))
        return best;
    auto reset = qScopeGuard([Hint] { Hint->Reset(); });
    const QString statement = f.GetExtremeSQL(Self, PropertyName, Hint, Minimum);
    std::unique_ptr<TDataSet> dataset(sql->CrossDatabase ? f.OpenSQL(Self, statement, false, false, nullptr)
                                                         : f.OpenClassSQL(Self, statement, false));
    if (!dataset || dataset->IsEmpty())
        return best;
    PrepareColumns(Hint, dataset->FieldCount());
    const TKOVTableNode *first = OwnTableNode(Hint);
    ListInfoStack()->Push(-1, new TKOVObjectList);
    auto pop = qScopeGuard([] { ListInfoStack()->Pop(); });
    TKOVForretningsKlasse *row = f.ObjectFromRow(Self, dataset.get(), 0, Hint, first ? first->ColumnCount : -1);
    if (!row)
        return best;
    if (!best
        || row->CompareProperty(PropertyName, best->GetPropertyByName(PropertyName), Minimum ? ctLess : ctGreater)) {
        Free(best);
        best = row;
        LoadRelations(best, Hint, dataset.get());
        ResolveRelations();
    } else {
        Free(row);
    }
    return best;
}

TKOVForretningsKlasse *TKOVDatasetObject::FindMinObject(
    const TKOVClass *Self, const QString &PropertyName, TKOVHint *Hint)
{
    return FindExtreme(Self, PropertyName, Hint, true);
}

TKOVForretningsKlasse *TKOVDatasetObject::FindMaxObject(
    const TKOVClass *Self, const QString &PropertyName, TKOVHint *Hint)
{
    return FindExtreme(Self, PropertyName, Hint, false);
}

TKOVObjectList *TKOVDatasetObject::SQLList(const TKOVClass *Self, const QString &SQL, TKOVHint *Hint)
{
    if (Hint && !Hint->HasNoSearchCriteria())
        throw EKOVFrameworkError(QStringLiteral("TKOVDatasetObject.SQLList: Hint must not contain search-criteria"));
    auto *list = new TKOVObjectList;
    try {
        LoadList(Self, SQL, Hint, list);
    } catch (const Exception &) {
        FreeAndNilObjectList(list);
        throw EKOVFrameworkError(QStringLiteral("TKOVDatasetObject.SQLList: SQL cannot be interpreted"));
    }
    if (Hint) {
        Hint->Reset();
        list->SortByHint(Hint);
    }
    TaskBroker()->AddObjectList(list, Self);
    list->SetListClass(Self);
    return list;
}

void TKOVDatasetObject::DeleteObjects(const TKOVClass *Self, TKOVHint *Hint, TKOVObjectList *List)
{
    if (!Hint) {
        inherited::DeleteObjects(Self, Hint, List);
        return;
    }
    // Checked before anything is deleted, so that a refused call leaves no object half deleted.
    auto *sql = dynamic_cast<TKOVSQLHint *>(Hint);
    if (!sql)
        throw EKOVFrameworkError(QStringLiteral("TKOVDatasetObject.DeleteObjects: Hint must be TKOVSQLHint"));
    TKOVObjectList *objects = Self->List(Hint);
    TaskBroker()->RemoveObjectList(objects, Self);
    auto guard = qScopeGuard([&objects] {
        if (objects)
            FreeAndNilObjectList(objects);
    });
    for (int i = 0; i < objects->Count(); ++i) {
        if (!dynamic_cast<TKOVDatasetObject *>(objects->Objects(i)))
            throw EKOVFrameworkError(
                QStringLiteral("TKOVDatasetObject.DeleteObjects: Objectlist contains none-DB object"));
    }

    // The hint is translated again after the list reset it. A statement that lost conditions to the
    // test in memory, or that joins other tables, deletes by the ids of the listed objects instead.
    Self->BeforeList(Hint);
    const TKOVDatasetClassFunctions &f = DatasetFunctions(Self);
    QString statement;
    if (sql->Tables.size() == 1 && sql->Complete() && !sql->MemoryCheck) {
        statement = f.GetDeleteListSQL(Self, Hint);
    } else if (objects->Count() > 0) {
        const QString table = GetTableName(Self);
        const TKOVPropInfo *idProp = Self->FindProperty(kObjectID);
        QStringList conditions;
        for (int i = 0; i < objects->Count(); ++i) {
            conditions.append(QLatin1Char('(')
                + f.BuildCondition(Self, kObjectID, f.GetColumnName(Self, kObjectID), true,
                    idProp ? idProp->Kind : TTypeKind::tkUString, ctEqual, objects->Objects(i)->ObjectID(), table)
                + QLatin1Char(')'));
        }
        statement = QStringLiteral("DELETE FROM ") + table + QStringLiteral(" WHERE ")
            + conditions.join(QStringLiteral(" OR "));
    }
    Hint->Reset();

    for (int i = 0; i < objects->Count(); ++i) {
        auto *obj = static_cast<TKOVDatasetObject *>(objects->Objects(i));
        obj->SetDeletedBySQL(true);
        obj->DeleteObject(nullptr);
    }
    if (TKOVRealEditSession *session = TaskBroker()->CurrentEditSession()) {
        TKOVObjectList *held = objects;
        objects = nullptr;
        session->LogAction(std::make_unique<TSQLDeleteAction>(statement, Self, held));
        return;
    }
    if (!statement.isEmpty())
        std::unique_ptr<TDataSet> result(f.OpenSQL(Self, statement, false, true, f.GetClassDatabase(Self)));
}

void TKOVDatasetObject::BeginSave(const TKOVClass *Self)
{
    if (TDatabase *db = DatasetFunctions(Self).GetClassDatabase(Self))
        DatasetAdm(Self)->StartTransaction(db);
}

void TKOVDatasetObject::EndSave(const TKOVClass *Self)
{
    if (TDatabase *db = DatasetFunctions(Self).GetClassDatabase(Self))
        DatasetAdm(Self)->CommitTransaction(db);
}

void TKOVDatasetObject::AbortSave(const TKOVClass *Self)
{
    if (TDatabase *db = DatasetFunctions(Self).GetClassDatabase(Self))
        DatasetAdm(Self)->RollbackTransaction(db);
}

// ---------------------------------------------------------------------------------------------------
// Dataset hint

TKOVDatasetHint::TKOVDatasetHint(const TKOVClass *Class)
    : TKOVSQLHint(Class)
{ }

TKOVDatasetHint::~TKOVDatasetHint()
{
    if (FNewObjects)
        FNewObjects->ClearItems();
}

void TKOVDatasetHint::AddObjectIDToLoadList()
{
    inherited::AddObjectIDToLoadList();
    auto *adm = HintClass() ? dynamic_cast<TKOVDatasetObjectAdm *>(HintClass()->Adm()) : nullptr;
    if (!adm || !LoadList())
        return;
    for (const QString &key : adm->KeyFields) {
        if (!LoadList()->contains(key, Qt::CaseInsensitive))
            LoadList()->append(key);
    }
}

TKOVObjectList *TKOVDatasetHint::NewObjects()
{
    if (!FNewObjects) {
        FNewObjects = std::make_unique<TKOVObjectList>();
        if (HintClass()) {
            auto all = std::make_unique<TKOVObjectList>();
            TaskBroker()->AddMemoryObjectsToList(HintClass(), all.get(), nullptr);
            for (int i = 0; i < all->Count(); ++i) {
                TKOVForretningsKlasse *obj = all->Objects(i);
                auto *persistent = dynamic_cast<TKOVPersistentForretningsKlasse *>(obj);
                if (persistent && !persistent->Stored()) {
                    obj->IncRefCount();
                    FNewObjects->Add(obj);
                }
            }
            all->ClearItems();
        }
    }
    return FNewObjects.get();
}

// ---------------------------------------------------------------------------------------------------
// Object ids

TObjectIDFactory::TObjectIDFactory() = default;
TObjectIDFactory::~TObjectIDFactory() = default;

QString TObjectIDFactory::GetNextID(const TKOVClass *Class)
{
    int mode = DatasetAdm(Class)->IDMode;
    if (mode == -1)
        mode = DetermineIDMode(Class);
    switch (mode) {
    case 0:
        return GetMaxID(Class);
    case 1:
        return GetTableID(Class);
    case 2:
        return GetHighLowID(Class);
    default:
        throw EKOVFrameworkError(QStringLiteral("TObjectIDFactory.GetNextID: unknown id mode %1").arg(mode));
    }
}

QString TObjectIDFactory::GetMaxID(const TKOVClass *Class)
{
    const TKOVClass *counting = Class;
    while (counting->NotifyAncestorClassViews() && counting->ClassParent()
        && dynamic_cast<TKOVDatasetObjectAdm *>(counting->ClassParent()->Adm()))
        counting = counting->ClassParent();
    TKOVDatasetObjectAdm *adm = DatasetAdm(counting);
    if (!DatasetAdm(Class)->KeyFields.isEmpty())
        return QString::fromLatin1(TKOVDatasetObject::UserKeysPrefix) + QString::number(++adm->UserKeyCounter);
    if (adm->UserKeyCounter != 0)
        return QString::number(++adm->UserKeyCounter);
    const TKOVDatasetClassFunctions &f = DatasetFunctions(Class);
    QString id = QStringLiteral("1");
    std::unique_ptr<TDataSet> dataset(f.OpenClassSQL(Class, f.GetIDSQL(Class), false));
    if (dataset && !dataset->IsEmpty() && dataset->FieldCount() > 0 && !dataset->Fields(0)->IsNull())
        id = NumberWithoutDecimals(dataset->Fields(0)->AsFloat() + 1);
    id = TaskBroker()->AdjustObjectID(id, counting);
    adm->UserKeyCounter = id.toInt();
    return id;
}

QString TObjectIDFactory::GetTableID(const TKOVClass *Class)
{
    return NumberWithoutDecimals(GetNextHigh(Class));
}

QString TObjectIDFactory::GetHighLowID(const TKOVClass *Class)
{
    TKOVDatasetObjectAdm *adm = DatasetAdm(Class);
    if (adm->IDMode != 2)
        throw EKOVFrameworkError(QStringLiteral("TObjectIDFactory.GetHighLowID: HighLow strategy not working"));
    if (adm->LowDigits > 0 && (adm->LowDigits != FLowDigits || adm->HighDigits != FHighDigits)) {
        FLowDigits = adm->LowDigits;
        FHighDigits = adm->HighDigits;
        FLowRange = std::pow(10.0, FLowDigits);
    }
    TKOVDatasetObjectAdm *shared = DatasetAdm(TKOVDatasetObject::StaticClass());
    double low = 0;
    if (FCurrentHigh >= 0 && shared->LastLow + 1 < FLowRange) {
        low = shared->LastLow + 1;
    } else {
        const double high = GetNextHigh(Class);
        if (high >= std::pow(10.0, FHighDigits))
            throw EKOVMultiuserException(QStringLiteral("Unable to create unique object-ID"));
        FCurrentHigh = high;
        low = 0;
    }
    shared->LastLow = low;
    return NumberWithoutDecimals(FCurrentHigh)
        + NumberWithoutDecimals(low).rightJustified(FLowDigits, QLatin1Char('0'));
}
