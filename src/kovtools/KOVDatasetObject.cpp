#include "kovtools/KOVDatasetObject.h"

#include <cmath>

#include <QLoggingCategory>
#include <QScopeGuard>
#include <QUuid>

#include "kovtools/KOVClassBuilder.h"
#include "kovtools/KOVDatabase.h"
#include "kovtools/KOVDate.h"
#include "kovtools/KOVEditSession.h"
#include "kovtools/KOVFieldNames.h"
#include "kovtools/KOVForretningsKlasseError.h"
#include "kovtools/KOVTaskBroker.h"
#include "kovtools/KOVUtils.h"

Q_LOGGING_CATEGORY(lcKOVSql, "kov.sql", QtWarningMsg)

KOV_BEGIN_CLASS(TKOVDatasetObject, TKOVSQLForretningsKlasse);
KOV_END_CLASS

KOV_BEGIN_CLASS(TKOVDatasetHint, TKOVSQLHint);
KOV_END_CLASS

namespace {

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

QString NumberWithoutDecimals(double Value)
{
    return QString::number(qint64(std::floor(Value + 0.5)));
}

} // namespace

// ---------------------------------------------------------------------------------------------------
// Administration object

TKOVDatasetObjectAdm::TKOVDatasetObjectAdm(const TKOVClass *Cls)
    : TKOVSQLForretningsKlasseAdm(Cls)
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

TKOVDatasetObjectAdm *DatasetAdm(const TKOVClass *Cls)
{
    auto *adm = Cls ? dynamic_cast<TKOVDatasetObjectAdm *>(Cls->Adm()) : nullptr;
    if (!adm)
        throw EKOVFrameworkError(
            QStringLiteral("DatasetAdm: %1 is no dataset class").arg(Cls ? Cls->ClassName() : QStringLiteral("nil")));
    return adm;
}

const TKOVDatasetClassFunctions &DatasetFunctions(const TKOVClass *Cls)
{
    auto *functions = Cls ? dynamic_cast<const TKOVDatasetClassFunctions *>(Cls->Functions()) : nullptr;
    if (!functions)
        throw EKOVFrameworkError(QStringLiteral("DatasetFunctions: %1 is no dataset class")
                                     .arg(Cls ? Cls->ClassName() : QStringLiteral("nil")));
    return *functions;
}

// ---------------------------------------------------------------------------------------------------
// GUID bytes

QByteArray GUIDToByteArray(const QString &Text)
{
    const QUuid uuid = QUuid::fromString(Text.trimmed());
    QByteArray bytes(16, '\0');
    auto put32 = [&bytes](int At, quint32 V) {
        for (int i = 0; i < 4; ++i)
            bytes[At + i] = char((V >> (8 * i)) & 0xFF);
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
    auto get32 = [&Bytes](int At) {
        quint32 v = 0;
        for (int i = 3; i >= 0; --i)
            v = (v << 8) | quint8(Bytes[At + i]);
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
    auto column = [&](const QString &Name) -> TField * {
        for (int i = Offset; i < end; ++i) {
            if (Dataset->Fields(i)->FieldName().compare(Name, Qt::CaseInsensitive) == 0)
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
