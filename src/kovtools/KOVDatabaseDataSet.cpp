// The data-set classes of the database layer: fields of the current row, datasets that hold their
// rows in memory and write edits back, queries and tables.

#include "kovtools/KOVDatabase.h"

#include <cmath>

#include <QDate>
#include <QDateTime>
#include <QRegularExpression>
#include <QSqlDatabase>
#include <QSqlDriver>
#include <QSqlError>
#include <QSqlField>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTime>

#include "platform/Variants.h"

namespace {

const QDate DateTimeBase(1899, 12, 30);

// Table names are written into statements as they stand, so they must be plain identifiers.
void CheckTableName(const QString &Name)
{
    // One optional qualifier is allowed: "OWNER.ITEMS" passes, while "A.B.C", "MY ITEMS" and an
    // empty name raise.
    static const QRegularExpression identifier(
        QStringLiteral("^[A-Za-z_][A-Za-z0-9_$#]*(\\.[A-Za-z_][A-Za-z0-9_$#]*)?$"));
    if (!identifier.match(Name).hasMatch())
        throw EDatabaseError(QStringLiteral("Invalid table name: %1").arg(Name));
}

// Equality for searching rows in memory, used by Locate, Refresh and FindKey. Two nulls count as
// equal here, unlike in SQL, so a row can be found by a null value. Numbers compare by value
// whatever their types, so integer 5 matches 5.0. Text compares exactly, including case.
bool SameValue(const QVariant &A, const QVariant &B)
{
    if (VarIsNull(A) || VarIsNull(B))
        return VarIsNull(A) && VarIsNull(B);
    if (VarIsNumeric(A) && VarIsNumeric(B))
        return A.toDouble() == B.toDouble();
    // One byte array is enough to compare as bytes, so the other side is converted and binary data
    // isn't decoded as text.
    if (A.typeId() == QMetaType::QByteArray || B.typeId() == QMetaType::QByteArray)
        return A.toByteArray() == B.toByteArray();
    return A.toString() == B.toString();
}

// Turns a null that still carries a column type into a plain empty QVariant, so that nulls read
// from the database and nulls of a fresh edit buffer have the same form.
QVariant Normalised(const QVariant &V)
{
    return V.isNull() ? QVariant() : V;
}

} // namespace

// ---------------------------------------------------------------------------------------------------
// Field

TField::TField(TDataSet *DataSet, int Index, QString FieldName, TFieldType DataType)
    : FDataSet(DataSet)
    , FIndex(Index)
    , FFieldName(std::move(FieldName))
    , FDataType(DataType)
{ }

// The field holds no value of its own. It asks the dataset by index, so the same TField follows
// the current row and shows the edit buffer during an edit.
QVariant TField::Value() const
{
    return FDataSet->FieldValue(FIndex);
}

// Raises unless the dataset is in edit or insert mode; the setters of all types end up here.
void TField::SetValue(const QVariant &Value)
{
    FDataSet->SetFieldValue(FIndex, Value);
}

bool TField::IsNull() const
{
    return VarIsNull(Value());
}

QString TField::AsString() const
{
    const QVariant v = Value();
    return VarIsNull(v) ? QString() : v.toString();
}

int TField::AsInteger() const
{
    const QVariant v = Value();
    if (VarIsNull(v))
        return 0;
    // The cast cuts the fraction, so 2.7 gives 2. QVariant::toInt would round a double and give 3.
    if (v.typeId() == QMetaType::Double)
        return int(v.toDouble());
    return v.toInt();
}

double TField::AsFloat() const
{
    const QVariant v = Value();
    return VarIsNull(v) ? 0.0 : v.toDouble();
}

bool TField::AsBoolean() const
{
    const QVariant v = Value();
    if (VarIsNull(v))
        return false;
    // Booleans may be stored as text. "TRUE" and "T" in any case and "1" are true, and any other
    // text, such as "YES", is false. Non-text values are true when they are not zero.
    if (VarIsText(v)) {
        const QString t = v.toString().trimmed();
        return t.compare(QLatin1String("TRUE"), Qt::CaseInsensitive) == 0 || t == QLatin1String("1")
            || t.compare(QLatin1String("T"), Qt::CaseInsensitive) == 0;
    }
    return v.toDouble() != 0;
}

void TField::SetAsBoolean(bool Value)
{
    SetValue(Value);
}

QByteArray TField::AsBytes() const
{
    const QVariant v = Value();
    return VarIsNull(v) ? QByteArray() : v.toByteArray();
}

// Noon on 1 January 1900 gives 2.5: two days after the base date plus half a day. Null gives 0,
// the same result as midnight on the base date, so callers who must tell them apart need IsNull.
double TField::AsDateTime() const
{
    const QVariant v = Value();
    if (VarIsNull(v))
        return 0;
    QDateTime dt;
    switch (v.typeId()) {
    case QMetaType::QDate:
        dt = QDateTime(v.toDate(), QTime(0, 0));
        break;
    // A time alone has no day part, so 18:00 gives 0.75.
    case QMetaType::QTime:
        return QTime(0, 0).msecsTo(v.toTime()) / 86400000.0;
    case QMetaType::QDateTime:
        dt = v.toDateTime();
        break;
    default:
        // A number is taken to be a day number already. Text is tried as an ISO date-time, then as
        // a date at midnight, then as a time alone; text that fits none of them gives 0.
        if (VarIsNumeric(v))
            return v.toDouble();
        dt = QDateTime::fromString(v.toString(), Qt::ISODateWithMs);
        if (!dt.isValid())
            dt = QDateTime(QDate::fromString(v.toString(), Qt::ISODate), QTime(0, 0));
        if (!dt.isValid()) {
            const QTime t = QTime::fromString(v.toString(), Qt::ISODateWithMs);
            return t.isValid() ? QTime(0, 0).msecsTo(t) / 86400000.0 : 0;
        }
    }
    return DateTimeBase.daysTo(dt.date()) + QTime(0, 0).msecsTo(dt.time()) / 86400000.0;
}

void TField::SetAsDateTime(double Value)
{
    // Rounding down rather than towards zero keeps the time part positive before the base date:
    // -0.75 becomes day -1 and 06:00, which AsDateTime turns back into -1 + 0.25.
    const qint64 days = qint64(std::floor(Value));
    const int msecs = int(std::llround((Value - double(days)) * 86400000.0));
    const QDate date = DateTimeBase.addDays(days);
    const QTime time = QTime(0, 0).addMSecs(msecs);
    // The column type decides what is kept: a date column loses the time and a time column loses
    // the day.
    switch (FDataType) {
    case ftDate:
        SetValue(date);
        break;
    case ftTime:
        SetValue(time);
        break;
    default:
        SetValue(QDateTime(date, time));
    }
}

// ---------------------------------------------------------------------------------------------------
// Dataset

TDataSet::TDataSet() = default;
TDataSet::~TDataSet() = default;

void TDataSet::SetDatabaseName(const QString &Value)
{
    CheckInactive("SetDatabaseName");
    FDatabaseName = Value;
}

void TDataSet::CheckInactive(const char *Operation) const
{
    if (Active())
        throw EDatabaseError(
            QStringLiteral("%1: Cannot perform this operation on an open dataset").arg(QLatin1String(Operation)));
}

// Looked up by name on each call instead of keeping a pointer, so the connection may be created
// after the dataset and need only exist when it is used.
TDatabase *TDataSet::Database() const
{
    TDatabase *db = Session()->FindDatabase(FDatabaseName);
    if (!db)
        throw EDatabaseError(QStringLiteral("Database not found: '%1'").arg(FDatabaseName));
    return db;
}

// With no key columns, upWhereKeyOnly falls back to comparing all non-blob values, and Refresh
// returns to the first row.
QStringList TDataSet::KeyColumns() const
{
    return QStringList();
}

// Replaces the rows with a fresh result but leaves state and position alone, so Open and Refresh
// call First afterwards. A statement that fails raises before the old rows and fields are touched.
void TDataSet::ReadRows()
{
    TDatabase *db = Database();
    QSqlQuery q(db->Connection());
    // Each row is copied into FRows in a single pass, so the driver need not support moving
    // backwards.
    q.setForwardOnly(true);
    const QString statement = SelectStatement();
    if (!q.exec(statement))
        throw EDBEngineError::FromSqlError(q.lastError(), statement);
    const QSqlRecord record = q.record();
    // The TField objects are kept when the column names and their order are unchanged. Pointers
    // that callers got from FieldByName thus survive a Refresh, though not a Close.
    bool sameFields = int(FFields.size()) == record.count();
    for (int i = 0; sameFields && i < record.count(); ++i)
        sameFields = FFields[i]->FieldName() == record.fieldName(i);
    if (!sameFields) {
        FFields.clear();
        for (int i = 0; i < record.count(); ++i) {
            const QSqlField field = record.field(i);
            TFieldType type = ftUnknown;
            // The declared type of the table column comes first. A column without a table name,
            // such as a computed one, or one with an unknown declared type gets the type Qt
            // reports.
            if (!field.tableName().isEmpty())
                type = db->ColumnTypes(field.tableName()).value(field.name().toUpper(), ftUnknown);
            if (type == ftUnknown)
                type = FieldTypeFromMetaType(field.metaType());
            FFields.push_back(std::make_unique<TField>(this, i, field.name(), type));
        }
    }
    FRows.clear();
    while (q.next()) {
        QVariantList row;
        row.reserve(record.count());
        for (int i = 0; i < record.count(); ++i)
            row.append(Normalised(q.value(i)));
        FRows.push_back(std::move(row));
    }
}

// The state changes only after the rows are read and the update table is known, so a failure in
// either leaves the dataset inactive.
void TDataSet::Open()
{
    if (Active())
        return;
    ReadRows();
    FUpdateTable = DetermineUpdateTable();
    FState = dsBrowse;
    First();
}

// Drops an unfinished edit without writing it and destroys the TField objects, so field pointers
// must be fetched again after reopening.
void TDataSet::Close()
{
    FState = dsInactive;
    FRows.clear();
    FFields.clear();
    FEditBuffer.clear();
    FRecNo = -1;
    FEof = true;
}

TField *TDataSet::FindField(const QString &Name) const
{
    for (const auto &field : FFields) {
        if (field->FieldName().compare(Name, Qt::CaseInsensitive) == 0)
            return field.get();
    }
    return nullptr;
}

TField *TDataSet::FieldByName(const QString &Name) const
{
    TField *field = FindField(Name);
    if (!field)
        throw EDatabaseError(QStringLiteral("Field '%1' not found").arg(Name));
    return field;
}

QStringList TDataSet::GetFieldNames() const
{
    QStringList names;
    for (const auto &field : FFields)
        names.append(field->FieldName());
    return names;
}

void TDataSet::First()
{
    FRecNo = FRows.empty() ? -1 : 0;
    FEof = FRows.empty();
}

// With two rows, the first call moves from row 0 to row 1. The second stays on row 1 and sets
// FEof, so the last row's values can still be read at the end.
void TDataSet::Next()
{
    if (FRecNo + 1 < int(FRows.size()))
        ++FRecNo;
    else
        FEof = true;
}

// Searches from the first row, not from the current one, so repeated calls find the same row. An
// unknown field name raises instead of returning false.
bool TDataSet::Locate(const QString &FieldName, const QVariant &Value)
{
    const TField *field = FieldByName(FieldName);
    for (int i = 0; i < int(FRows.size()); ++i) {
        if (SameValue(FRows[i][field->Index()], Value)) {
            FRecNo = i;
            FEof = false;
            return true;
        }
    }
    return false;
}

// Without a current row, as in an empty dataset, the result is null rather than an error.
QVariant TDataSet::FieldValue(int Index) const
{
    if (FState == dsEdit || FState == dsInsert)
        return FEditBuffer.value(Index);
    if (FRecNo < 0 || FRecNo >= int(FRows.size()))
        return QVariant();
    return FRows[FRecNo].value(Index);
}

// Changes go to the buffer only; FRows keeps the old values until Post succeeds. The flag marks
// the column as modified even when the new value equals the old one, so Post will write it.
void TDataSet::SetFieldValue(int Index, const QVariant &Value)
{
    if (FState != dsEdit && FState != dsInsert)
        throw EDatabaseError(QStringLiteral("Dataset not in edit or insert mode"));
    FEditBuffer[Index] = Value;
    FModified[Index] = true;
}

void TDataSet::Append()
{
    if (!CanModify())
        throw EDatabaseError(QStringLiteral("Cannot modify a read-only dataset"));
    // A pending edit is written first. If that write fails, the exception leaves the earlier edit
    // in place and no new row is started.
    if (FState != dsBrowse)
        Post();
    // The new row exists only in the buffer and FRecNo does not move, so Cancel leads back to the
    // row that was current before.
    FEditBuffer = QVariantList(FieldCount());
    FModified.assign(FieldCount(), false);
    FState = dsInsert;
}

void TDataSet::Edit()
{
    if (!CanModify())
        throw EDatabaseError(QStringLiteral("Cannot modify a read-only dataset"));
    // A second call must not take the copies again, as that would discard changes already made in
    // the buffer.
    if (FState == dsEdit || FState == dsInsert)
        return;
    if (FRecNo < 0)
        throw EDatabaseError(QStringLiteral("Cannot perform this operation on an empty dataset"));
    // This copy of the row as read supplies the old values for the WHERE clause, which is how a
    // change by another connection is noticed.
    FOriginal = FRows[FRecNo];
    FEditBuffer = FOriginal;
    FModified.assign(FieldCount(), false);
    FState = dsEdit;
}

void TDataSet::Cancel()
{
    if (FState == dsEdit || FState == dsInsert)
        FState = dsBrowse;
    FEditBuffer.clear();
}

// Builds the condition that finds the row by its old values and appends those values to Binds in
// the order of their placeholders. Columns that are not in the result are skipped.
QString TDataSet::WhereClause(const QVariantList &Original, QVariantList &Binds) const
{
    QSqlDatabase db = Database()->Connection();
    QStringList columns;
    if (FUpdateMode == upWhereKeyOnly || FUpdateMode == upWhereChanged)
        columns = KeyColumns();
    if (FUpdateMode == upWhereChanged) {
        for (int i = 0; i < FieldCount(); ++i) {
            if (i < int(FModified.size()) && FModified[i])
                columns.append(FFields[i]->FieldName());
        }
    }
    // Without key columns a row is identified by all its values.
    if (columns.isEmpty()) {
        // Blob columns are left out of the comparison, so a change made elsewhere to a blob alone
        // is not noticed.
        for (const auto &field : FFields) {
            if (!field->IsBlob())
                columns.append(field->FieldName());
        }
    }
    QStringList parts;
    for (const QString &column : columns) {
        const TField *field = FindField(column);
        if (!field)
            continue;
        const QString name = db.driver()->escapeIdentifier(field->FieldName(), QSqlDriver::FieldName);
        const QVariant value = Original.value(field->Index());
        // In SQL "= NULL" is never true, so a null needs IS NULL. It has no placeholder and
        // therefore adds no bind. For ID 7 and a null NAME the result is ID = ? AND NAME IS NULL,
        // with 7 as the only value.
        if (VarIsNull(value)) {
            parts.append(name + QLatin1String(" IS NULL"));
        } else {
            parts.append(name + QLatin1String(" = ?"));
            Binds.append(value);
        }
    }
    return parts.join(QLatin1String(" AND "));
}

void TDataSet::ExecWrite(const QString &Sql, const QVariantList &Binds, bool RequireRow)
{
    QSqlQuery q(Database()->Connection());
    if (!q.prepare(Sql))
        throw EDBEngineError::FromSqlError(q.lastError(), Sql);
    for (const QVariant &bind : Binds)
        q.addBindValue(bind);
    if (!q.exec())
        throw EDBEngineError::FromSqlError(q.lastError(), Sql);
    // No row matched the old values, so the row was changed or removed since it was read. The
    // statement's first word selects the error code, which relies on Delete building its SQL with
    // "DELETE" in front. Inserts pass RequireRow as false.
    if (RequireRow && q.numRowsAffected() == 0) {
        if (Sql.startsWith(QLatin1String("DELETE")))
            throw EDBEngineError(DBIERR::KEYORRECDELETED, QStringLiteral("Record/Key deleted."));
        throw EDBEngineError(DBIERR::OPTRECLOCKFAILED,
            QStringLiteral("Couldn't perform the edit because another user changed the record."));
    }
}

// The database is written first, and memory and state follow only on success. After a failed write
// the dataset is still in edit or insert mode with its buffer intact, so the caller can correct
// the values and post again, or cancel.
void TDataSet::Post()
{
    if (FState != dsEdit && FState != dsInsert)
        throw EDatabaseError(QStringLiteral("Dataset not in edit or insert mode"));
    QSqlDatabase db = Database()->Connection();
    QStringList columns;
    QVariantList binds;
    if (FState == dsInsert) {
        for (int i = 0; i < FieldCount(); ++i) {
            // A column set to null on purpose is sent as null. An untouched one is left out, so
            // the database can apply its default.
            if (FModified[i] || !VarIsNull(FEditBuffer[i])) {
                columns.append(db.driver()->escapeIdentifier(FFields[i]->FieldName(), QSqlDriver::FieldName));
                binds.append(FEditBuffer[i]);
            }
        }
        QStringList marks;
        for (int i = 0; i < columns.size(); ++i)
            marks.append(QStringLiteral("?"));
        ExecWrite(QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                      .arg(FUpdateTable, columns.join(QLatin1String(", ")), marks.join(QLatin1String(", "))),
            binds, false);
        // The row is kept as it was sent, at the end of FRows. Values filled in by the database,
        // and the place given by an ORDER BY, appear only after the rows are read again.
        FRows.push_back(FEditBuffer);
        FRecNo = int(FRows.size()) - 1;
        FEof = false;
    } else {
        for (int i = 0; i < FieldCount(); ++i) {
            if (FModified[i]) {
                columns.append(db.driver()->escapeIdentifier(FFields[i]->FieldName(), QSqlDriver::FieldName)
                    + QLatin1String(" = ?"));
                binds.append(FEditBuffer[i]);
            }
        }
        // An edit that set no field sends no statement. Otherwise binds already holds the new
        // values and WhereClause adds the old ones behind them, matching the order of the
        // placeholders: changing NAME where ID is 7 binds the new name, then 7.
        if (!columns.isEmpty()) {
            const QString where = WhereClause(FOriginal, binds);
            ExecWrite(
                QStringLiteral("UPDATE %1 SET %2 WHERE %3").arg(FUpdateTable, columns.join(QLatin1String(", ")), where),
                binds, true);
        }
        FRows[FRecNo] = FEditBuffer;
    }
    FState = dsBrowse;
    FEditBuffer.clear();
}

void TDataSet::Delete()
{
    if (!CanModify())
        throw EDatabaseError(QStringLiteral("Cannot modify a read-only dataset"));
    // A row still being inserted is not in the database yet, so dropping the buffer is all that is
    // needed.
    if (FState == dsInsert) {
        Cancel();
        return;
    }
    if (FRecNo < 0)
        throw EDatabaseError(QStringLiteral("Cannot perform this operation on an empty dataset"));
    FState = dsBrowse;
    // Under upWhereChanged, flags left from an earlier edit would add their columns to the WHERE
    // clause.
    FModified.assign(FieldCount(), false);
    QVariantList binds;
    const QString where = WhereClause(FRows[FRecNo], binds);
    ExecWrite(QStringLiteral("DELETE FROM %1 WHERE %2").arg(FUpdateTable, where), binds, true);
    FRows.erase(FRows.begin() + FRecNo);
    // The following row moves into the freed place and becomes current, so a loop that deletes
    // must not also call Next. Deleting row 2 of rows 0 to 2 moves to row 1, and deleting the only
    // row gives -1.
    if (FRecNo >= int(FRows.size()))
        FRecNo = int(FRows.size()) - 1;
    FEof = FRows.empty();
}

void TDataSet::Refresh()
{
    if (!Active())
        return;
    if (FState != dsBrowse)
        Cancel();
    // The key values must be saved before ReadRows replaces the rows. An unfinished edit has been
    // dropped by then, so they are the stored values.
    QStringList keys = KeyColumns();
    QVariantList values;
    if (FRecNo >= 0) {
        for (const QString &key : keys) {
            if (const TField *field = FindField(key))
                values.append(FRows[FRecNo][field->Index()]);
        }
    }
    ReadRows();
    First();
    // Without a complete key, for example when the query does not select one of its columns, the
    // dataset stays on the first row. The same happens when the row no longer exists.
    if (values.isEmpty() || values.size() != keys.size())
        return;
    for (int i = 0; i < int(FRows.size()); ++i) {
        bool match = true;
        for (int k = 0; match && k < keys.size(); ++k)
            match = SameValue(FRows[i][FindField(keys[k])->Index()], values[k]);
        if (match) {
            FRecNo = i;
            return;
        }
    }
}

// ---------------------------------------------------------------------------------------------------
// Query

void TQuery::SetSQL(const QString &Value)
{
    Close();
    FSQL = Value;
}

// Closes the dataset first, so rows and fields from an earlier Open are gone even when the command
// fails.
void TQuery::ExecSQL()
{
    Close();
    QSqlQuery q(Database()->Connection());
    if (!q.exec(FSQL))
        throw EDBEngineError::FromSqlError(q.lastError(), FSQL);
}

QString TQuery::DetermineUpdateTable() const
{
    if (!FRequestLive)
        return QString();
    // A live result needs one table and plain columns.
    static const QRegularExpression single(
        QStringLiteral("^\\s*SELECT\\s+(.*?)\\s+FROM\\s+([A-Za-z_][A-Za-z0-9_$#.]*)(\\s+[A-Za-z_][A-Za-z0-9_$#]*)?\\s*("
                       "WHERE\\b.*|ORDER\\s+BY\\b.*)?$"),
        QRegularExpression::CaseInsensitiveOption | QRegularExpression::DotMatchesEverythingOption);
    const QRegularExpressionMatch match = single.match(FSQL);
    if (!match.hasMatch())
        return QString();
    const QString columns = match.captured(1);
    // A parenthesis in the column list means a function or subquery, such as COUNT(*), and
    // DISTINCT merges rows; neither leads back to one stored row.
    if (columns.contains(QLatin1Char('(')) || columns.startsWith(QLatin1String("DISTINCT"), Qt::CaseInsensitive))
        return QString();
    const QString alias = match.captured(3).trimmed().toUpper();
    if (alias == QLatin1String("WHERE") || alias == QLatin1String("ORDER") || alias == QLatin1String("GROUP"))
        return QString();
    return match.captured(2);
}

QStringList TQuery::KeyColumns() const
{
    const QString table = DetermineUpdateTable();
    if (table.isEmpty())
        return QStringList();
    // UniqueIndexes puts the primary key first, so another unique index is used only when there is
    // no primary key.
    const QList<TIndexDef> indexes = Database()->UniqueIndexes(table);
    return indexes.isEmpty() ? QStringList() : indexes.first().Fields;
}

// ---------------------------------------------------------------------------------------------------
// Table

void TTable::SetTableName(const QString &Value)
{
    // The name must not change under loaded rows, since they would then be written to another
    // table.
    CheckInactive("SetTableName");
    CheckTableName(Value);
    FTableName = Value;
}

void TTable::UpdateIndexDefs()
{
    FIndexDefs = Database()->UniqueIndexes(FTableName);
}

void TTable::SetIndexFields(const QStringList &Fields)
{
    FIndexFields.clear();
    for (const QString &field : Fields)
        FIndexFields.append(field.toUpper());
    // The order is part of the SELECT, so the rows must be read again. This ends on the first row
    // and discards an unfinished edit.
    if (Active()) {
        Close();
        Open();
    }
}

QString TTable::SelectStatement() const
{
    // The name goes in unquoted, which relies on the check in SetTableName.
    QString sql = QStringLiteral("SELECT * FROM ") + FTableName;
    if (!FIndexFields.isEmpty()) {
        QSqlDatabase db = Database()->Connection();
        QStringList order;
        for (const QString &field : FIndexFields)
            order.append(db.driver()->escapeIdentifier(field, QSqlDriver::FieldName));
        sql += QStringLiteral(" ORDER BY ") + order.join(QLatin1String(", "));
    }
    return sql;
}

QStringList TTable::KeyColumns() const
{
    // The chosen index fields take precedence over the unique indexes. Under upWhereKeyOnly they
    // alone identify the row to write, so together they need to be unique.
    if (!FIndexFields.isEmpty())
        return FIndexFields;
    const QList<TIndexDef> indexes = Database()->UniqueIndexes(FTableName);
    return indexes.isEmpty() ? QStringList() : indexes.first().Fields;
}

// Compares row by row in memory and does not depend on the sort order. Fewer values than index
// fields search by the leading fields: with fields A and B, a single value 5 finds the first row
// where A is 5. When no row matches, the position stays as it was.
bool TTable::FindKey(const QVariantList &Values)
{
    if (FIndexFields.isEmpty())
        throw EDatabaseError(QStringLiteral("%1: no index set").arg(FTableName));
    QList<int> indexes;
    for (const QString &field : FIndexFields)
        indexes.append(FieldByName(field)->Index());
    for (int i = 0; i < int(FRows.size()); ++i) {
        bool match = true;
        for (int k = 0; match && k < indexes.size() && k < Values.size(); ++k)
            match = SameValue(FRows[i][indexes[k]], Values[k]);
        if (match) {
            FRecNo = i;
            FEof = false;
            return true;
        }
    }
    return false;
}
