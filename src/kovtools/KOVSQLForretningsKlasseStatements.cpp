// Statement building of the SQL persistence: the statements of one object, of a class's rows and of
// relations, column names and SQL values, conditions, and the translation of a hint into tables, joins,
// conditions and sort order.

#include "kovtools/KOVSQLForretningsKlasse.h"

#include <cmath>

#include "kovtools/KOVAssociationBroker.h"
#include "kovtools/KOVDate.h"
#include "kovtools/KOVEmbeddedClass.h"
#include "kovtools/KOVFieldNames.h"
#include "kovtools/KOVForretningsKlasseAssociation.h"
#include "kovtools/KOVTime.h"
#include "kovtools/KOVUtils.h"

namespace {

// The match ignores case, so "ObjectID" and "OBJECTID" both count as the id property.
bool IsObjectID(const QString &Name)
{
    return Name.compare(kObjectID, Qt::CaseInsensitive) == 0;
}

// What a class-kind property holds, as far as SQL cares.
enum class TClassValue { None, BusinessObject, DateOrTime, Embedded };

// FormatSQLValue and BuildCondition both branch on this result. A null property, or one without a
// class, gives None, for which both return an empty text.
TClassValue ClassValueOf(const TKOVPropInfo *Prop)
{
    const TKOVClass *cls = Prop ? Prop->PropClass() : nullptr;
    if (!cls)
        return TClassValue::None;
    // Business objects are recognised before the registry is consulted, so a reference property
    // gets its SQL value even when its class is not registered.
    if (cls->InheritsFrom(TKOVForretningsKlasse::StaticClass()))
        return TClassValue::BusinessObject;
    // Typed values are written only for classes known to the run-time registry.
    if (!GetClass(cls->ClassName()))
        return TClassValue::None;
    // Dates and times are tested before embedded classes because FormatSQLValue reads them through
    // TKOVEmbeddedClass as well. In the other order they could be taken for Embedded, where an
    // empty value drops its condition.
    if (cls->InheritsFrom(TKOVDate::StaticClass()) || cls->InheritsFrom(TKOVTime::StaticClass()))
        return TClassValue::DateOrTime;
    if (cls->InheritsFrom(TKOVEmbeddedClass::StaticClass()))
        return TClassValue::Embedded;
    return TClassValue::None;
}

// The class whose ids a reference property holds: the declared class, or the relation's target when
// the property is typed only as a business object.
const TKOVClass *ReferencedClass(const TKOVClass *Owner, const TKOVPropInfo *Prop)
{
    const TKOVClass *cls = Prop->PropClass();
    if (cls == TKOVForretningsKlasse::StaticClass()) {
        // The association is asked only when the declared type is the common base class, which
        // says nothing about the kind of id. If no target is known the base class itself is
        // returned.
        if (const TKOVClass *target = AssociationBroker()->TargetClassOf(Owner, Prop->Name))
            return target;
    }
    return cls;
}

bool ClassObjectIDIsText(const TKOVClass *Cls)
{
    // A null class, or one whose functions are not SQL functions, counts as having numeric ids, so
    // the caller then writes the id unquoted and insists on a number.
    auto *functions = Cls ? dynamic_cast<const TKOVSQLClassFunctions *>(Cls->Functions()) : nullptr;
    return functions && functions->ObjectIDIsText(Cls);
}

// General format with 15 significant digits; scientific notation below 0.00001 or beyond 15 integer
// digits, with an exponent of at least four digits.
QString FormatGeneralFloat(double Value)
{
    if (Value == 0)
        return QStringLiteral("0");
    if (!std::isfinite(Value))
        return QString::number(Value);
    // One digit before the point and 14 after it make 15 significant digits. The exponent is read
    // back from this text, so it already includes rounding: a value that rounds up to the next
    // power of ten gets the higher exponent.
    const QString scientific = QString::number(Value, 'e', 14);
    const int e = scientific.indexOf(QLatin1Char('e'));
    const int exponent = scientific.mid(e + 1).toInt();
    QString result;
    if (exponent < 15 && std::fabs(Value) >= 0.00001) {
        // The decimals fill up to 15 significant digits. For 1234.5 the exponent is 3, which
        // leaves 11 decimals: 1234.50000000000, trimmed to 1234.5.
        result = QString::number(Value, 'f', qMax(0, 14 - exponent));
        // Zeros are stripped only behind a decimal point. Without this test a whole number of 15
        // digits, which has no decimals here, would lose its trailing zeros and change its value.
        if (result.contains(QLatin1Char('.'))) {
            while (result.endsWith(QLatin1Char('0')))
                result.chop(1);
            if (result.endsWith(QLatin1Char('.')))
                result.chop(1);
        }
    } else {
        QString mantissa = scientific.left(e);
        if (mantissa.contains(QLatin1Char('.'))) {
            while (mantissa.endsWith(QLatin1Char('0')))
                mantissa.chop(1);
            if (mantissa.endsWith(QLatin1Char('.')))
                mantissa.chop(1);
        }
        // The exponent is written without a plus sign and padded to four digits: 1e20 becomes
        // 1E0020 and 0.000001 becomes 1E-0006.
        result = mantissa + QLatin1Char('E') + (exponent < 0 ? QStringLiteral("-") : QString())
            + QString::number(std::abs(exponent)).rightJustified(4, QLatin1Char('0'));
    }
    // The result carries the separator of the current format settings. FormatSQLValue turns a
    // comma back into a point where the statement needs one.
    result.replace(QLatin1Char('.'), FormatSettings().DecimalSeparator);
    return result;
}

// Makes the conditions of the hint and of its nested hints open again, so that the test in memory
// looks at them although BuildTables had already written some of them as SQL.
void ClearDoneFlags(TKOVHint *Hint)
{
    for (TObject *item : *Hint->Nodes()) {
        if (auto *condition = dynamic_cast<TKOVPropertySearchNode *>(item)) {
            condition->SetDone(false);
            if (condition->Hint())
                ClearDoneFlags(condition->Hint());
        }
    }
}

bool EndsWithOpenBracket(const QString &Text)
{
    return Text.trimmed().endsWith(QLatin1Char('('));
}

} // namespace

// ---------------------------------------------------------------------------------------------------
// Statements and conditions

QString TKOVSQLForretningsKlasse::IDCondition(const QString &Alias)
{
    const TKOVClass *cls = ClassType();
    const TKOVSQLClassFunctions &f = SQLFunctions(cls);
    const TKOVPropInfo *prop = cls->FindProperty(kObjectID);
    // The table functions decide on column name and quoting, so a class can replace either. If the
    // id is not a declared property it is treated as text, and FormatSQLValue still checks or
    // quotes it according to the class's id type.
    return f.BuildCondition(cls, kObjectID, f.GetColumnName(cls, kObjectID), true,
        prop ? prop->Kind : TTypeKind::tkUString, ctEqual, ObjectID(), Alias);
}

QString TKOVSQLForretningsKlasse::GetDeleteSQL()
{
    const QString table = GetTableName(ClassType());
    // The statement gives the table no alias, so the table name itself qualifies the id column.
    return QStringLiteral("DELETE FROM ") + table + QStringLiteral(" WHERE ") + IDCondition(table);
}

QString TKOVSQLForretningsKlasse::GetLoadSQL()
{
    const QString table = GetTableName(ClassType());
    return QStringLiteral("SELECT * FROM ") + table + QStringLiteral(" WHERE ") + IDCondition(table);
}

QString TKOVSQLForretningsKlasse::GetReadObjectSQL()
{
    // The read table is asked for separately from the table used by GetLoadSQL and GetDeleteSQL,
    // so a class may read its objects from another source than the one it writes to.
    const QString table = GetReadObjectTableName(ClassType());
    return QStringLiteral("SELECT * FROM ") + table + QStringLiteral(" WHERE ") + IDCondition(table);
}

// Deletes the rows of one table that match the hint's translated conditions. BuildTables runs only
// while the hint has no tables; a hint that is already translated keeps its condition text and is
// not translated twice.
QString TKOVSQLForretningsKlasse::GetDeleteListSQL(const TKOVClass *Self, TKOVHint *Hint)
{
    auto *sql = dynamic_cast<TKOVSQLHint *>(Hint);
    // A hint whose tables were reset (List resets it) is translated again, so that its conditions
    // restrict the delete.
    if (sql && sql->Tables.isEmpty())
        BuildTables(Self, Hint, Hint);
    if (sql && !sql->WhereText.isEmpty() && !sql->Tables.isEmpty()) {
        // A DELETE names its table without an alias, so the alias is taken out of a copy of the
        // conditions: (Customer0.Name = 'x') becomes (Name = 'x'). The hint keeps its own text for
        // later selects.
        QString where = sql->WhereText;
        where.remove(sql->Tables.first()->Alias + QLatin1Char('.'), Qt::CaseInsensitive);
        return QStringLiteral("DELETE FROM ") + sql->Tables.first()->TableName + QStringLiteral(" WHERE ") + where;
    }
    // A null hint, a hint of another type or one without condition text ends here, and the
    // statement then covers all rows of the table.
    return QStringLiteral("DELETE FROM ") + GetTableName(Self);
}

// The hint must have been translated by BuildTables first; without tables BuildSelect returns an
// empty text. Count stays set on the hint, so a later BuildSelect on it counts rows again until
// the flag is cleared.
QString TKOVSQLForretningsKlasse::GetCountSQL(const TKOVClass *Self, TKOVHint *Hint)
{
    if (auto *sql = dynamic_cast<TKOVSQLHint *>(Hint))
        sql->Count = true;
    return BuildSelect(Self, Hint);
}

// ClassA holds the reference and ClassB is the class referred to: the id of B is compared with the
// relation column of A. Op stands directly behind B's id column, which lets BuildTables pass an
// outer join mark together with the equals sign.
QString TKOVSQLForretningsKlasse::GetJoinCondition(const TKOVClass *, const TKOVClass *ClassA, const TKOVClass *ClassB,
    const QString &Op, const QString &RelationName, const QString &AliasB, const QString &AliasA)
{
    return AliasB + QLatin1Char('.') + SQLFunctions(ClassB).GetColumnName(ClassB, kObjectID) + Op + AliasA
        + QLatin1Char('.') + SQLFunctions(ClassA).GetColumnName(ClassA, RelationName);
}

// Selects the rows of Self that belong to the association's owner: the link column must hold the
// owner's id and the fixed conditions of the definition must match. It returns an empty text when
// there is no association, no owner or no topical definition for the property.
QString TKOVSQLForretningsKlasse::GetRelationSQL(const TKOVClass *Self, TKOVAssociation *Association)
{
    if (!Association || !Association->Owner())
        return QString();
    auto *definition = dynamic_cast<TTopicalObjectAssociationNode *>(
        AssociationBroker()->FindDefinition(Association->Owner()->ClassType(), Association->PropertyName()));
    if (!definition)
        return QString();
    const TKOVSQLClassFunctions &f = SQLFunctions(Self);
    const QString table = GetTableName(Self);
    QString ownerID = Association->Owner()->ObjectID();
    // A numeric id goes into the statement as it is, while a text id needs quotes to be a valid
    // literal.
    if (f.ObjectIDIsText(Self))
        ownerID = QuoteText(ownerID);
    QString sql = QStringLiteral("SELECT * FROM ") + table + QStringLiteral(" WHERE ")
        + f.GetColumnName(Self, definition->OwnerPropertyName) + QStringLiteral(" = ") + ownerID;
    QStringList conditions;
    for (const auto &condition : definition->Conditions) {
        const TKOVPropInfo *prop = Self->FindProperty(condition.first);
        const QString text = f.BuildCondition(Self, condition.first, f.GetColumnName(Self, condition.first), true,
            prop ? prop->Kind : TTypeKind::tkUnknown, ctEqual, condition.second, table);
        // BuildCondition returns an empty text for a value it cannot express, such as an empty
        // embedded value. Joining that in would leave an AND without an operand.
        if (!text.isEmpty())
            conditions.append(text);
    }
    if (!conditions.isEmpty())
        sql += QStringLiteral(" AND (") + conditions.join(QStringLiteral(" AND ")) + QLatin1Char(')');
    return sql;
}

// Three steps give the column: ObjectID becomes id, a reference to a business object gets the
// class's reference suffix, and other names stay as they are. MapColumnName comes last, so a
// class's mapping sees the finished name. With a suffix of _ID, property Customer is mapped as
// Customer_ID.
QString TKOVSQLForretningsKlasse::GetColumnName(const TKOVClass *Self, const QString &PropertyName)
{
    const TKOVSQLClassFunctions &f = SQLFunctions(Self);
    QString column = PropertyName;
    if (IsObjectID(PropertyName)) {
        column = QStringLiteral("id");
    } else if (PropertyName.compare(QLatin1String("KOVVersion"), Qt::CaseInsensitive) != 0) {
        const TKOVPropInfo *prop = Self->FindProperty(PropertyName);
        if (prop && prop->Kind == TTypeKind::tkClass && ClassValueOf(prop) == TClassValue::BusinessObject)
            column = PropertyName + SQLAdm(Self)->ReferenceSuffix;
    }
    return f.MapColumnName(Self, column);
}

QString TKOVSQLForretningsKlasse::FormatSQLValue(const TKOVClass *Self, const QString &PropertyName,
    const QVariant &Value, TTypeKind Kind, TCompareTypes CompareType)
{
    const TKOVSQLClassFunctions &f = SQLFunctions(Self);
    const TKOVPropInfo *prop = PropertyName.isEmpty() ? nullptr : Self->FindProperty(PropertyName);
    // The declared kind wins over the one passed in. The caller's kind counts only for names that
    // are not properties of the class.
    if (prop)
        Kind = prop->Kind;

    if (IsTextKind(Kind)) {
        QString text = VarIsNull(Value) ? QString() : Value.toString();
        if (CompareType == ctLike) {
            // Both wildcard styles are accepted and turned into the one the database understands.
            // A pattern with a wildcard is also left open at its end: for the percent style, a?c
            // becomes a_c and then a_c%. Text without a wildcard is not extended, so it stays an
            // exact comparison.
            if (f.UseAccessWildcards(Self)) {
                text.replace(QLatin1Char('%'), QLatin1Char('*'));
                text.replace(QLatin1Char('_'), QLatin1Char('?'));
                if ((text.contains(QLatin1Char('*')) || text.contains(QLatin1Char('?')))
                    && !text.endsWith(QLatin1Char('*')))
                    text += QLatin1Char('*');
            } else {
                text.replace(QLatin1Char('*'), QLatin1Char('%'));
                text.replace(QLatin1Char('?'), QLatin1Char('_'));
                if ((text.contains(QLatin1Char('%')) || text.contains(QLatin1Char('_')))
                    && !text.endsWith(QLatin1Char('%')))
                    text += QLatin1Char('%');
            }
        }
        if (IsObjectID(PropertyName) && !f.ObjectIDIsText(Self)) {
            // An id written unquoted must be a number, or the literal would become SQL.
            bool numeric = false;
            // An empty text and a number too large for 64 bits fail this conversion too, so they
            // raise the error and do not reach the statement.
            text.toLongLong(&numeric);
            if (!numeric)
                throw EKOVFrameworkError(
                    QStringLiteral("TKOVSQLForretningsKlasse.FormatSQLValue: ObjectID is not numeric: %1").arg(text));
            return text;
        }
        return QuoteText(text);
    }

    switch (Kind) {
    case TTypeKind::tkEnumeration:
        // Booleans arrive as enumerations and are recognised by type name. They are written as 1
        // or 0, other enumerations as their ordinal number.
        if (prop && prop->TypeName().compare(QLatin1String("boolean"), Qt::CaseInsensitive) == 0)
            return Value.toBool() ? QStringLiteral("1") : QStringLiteral("0");
        return QString::number(Value.toInt());
    case TTypeKind::tkInteger:
        return QString::number(Value.toInt());
    case TTypeKind::tkInt64:
        return QString::number(Value.toLongLong());
    case TTypeKind::tkFloat: {
        QString text = FormatGeneralFloat(Value.toDouble());
        // A decimal comma would split the number in two inside an SQL statement, so it becomes a
        // point. Drivers whose name contains KV7 get the number with the local separator.
        if (!SQLAdm(Self)->GetDriverName().contains(QLatin1String("KV7")))
            text.replace(QLatin1Char(','), QLatin1Char('.'));
        return text;
    }
    case TTypeKind::tkClass:
        break;
    default:
        return VarIsNull(Value) ? QString() : Value.toString();
    }

    switch (ClassValueOf(prop)) {
    case TClassValue::BusinessObject: {
        // Quoting follows the id type of the referenced class and not of Self, since the column
        // holds the other class's ids.
        const bool quote = ClassObjectIDIsText(ReferencedClass(Self, prop));
        QString id;
        // The value may be an id given as text or the object itself. If it is neither, the empty
        // result tells BuildCondition to compare with an unset reference.
        if (VarIsText(Value)) {
            id = Value.toString();
        } else if (auto *obj = dynamic_cast<TKOVForretningsKlasse *>(VarToObject(Value))) {
            id = obj->ObjectID();
        } else {
            return QString();
        }
        if (quote)
            return QuoteText(id);
        bool numeric = false;
        id.toLongLong(&numeric);
        if (!numeric)
            throw EKOVFrameworkError(
                QStringLiteral("TKOVSQLForretningsKlasse.FormatSQLValue: ObjectID is not numeric: %1").arg(id));
        return id;
    }
    case TClassValue::DateOrTime: {
        // Text is taken to be in the stored form already and is passed on unquoted. An object is
        // written as its integer value.
        if (VarIsText(Value))
            return Value.toString();
        if (auto *embedded = dynamic_cast<TKOVEmbeddedClass *>(VarToObject(Value)))
            return QString::number(embedded->AsInteger());
        return VarIsNull(Value) ? QString() : QString::number(Value.toInt());
    }
    case TClassValue::Embedded: {
        auto *embedded = dynamic_cast<TKOVEmbeddedClass *>(VarToObject(Value));
        if (!embedded)
            return VarIsText(Value) ? QuoteText(Value.toString()) : QString();
        // The empty result makes BuildCondition drop the condition, so an empty embedded value
        // does not restrict the rows.
        if (embedded->IsEmpty())
            return QString();
        // A value whose variant form is text is compared as text.
        if (VarIsText(embedded->AsVariant()))
            return QuoteText(embedded->AsString());
        return QString::number(embedded->AsInteger());
    }
    case TClassValue::None:
        break;
    }
    return QString();
}

QString TKOVSQLForretningsKlasse::BuildCondition(const TKOVClass *Self, const QString &PropertyName,
    const QString &Column, bool CaseSensitive, TTypeKind Kind, TCompareTypes CompareType, const QVariant &Value,
    const QString &Alias)
{
    const TKOVSQLClassFunctions &f = SQLFunctions(Self);
    const TKOVPropInfo *prop = PropertyName.isEmpty() ? nullptr : Self->FindProperty(PropertyName);
    // The kind is settled here in the same way as in FormatSQLValue, so that the branches below
    // fit the form of the value that comes back.
    if (prop)
        Kind = prop->Kind;
    QString col = Alias.isEmpty() ? Column : Alias + QLatin1Char('.') + Column;
    QString op;
    switch (CompareType) {
    case ctLess:
        op = QStringLiteral(" < ");
        break;
    case ctLessOrEqual:
        op = QStringLiteral(" <= ");
        break;
    case ctGreater:
        op = QStringLiteral(" > ");
        break;
    case ctGreaterOrEqual:
        op = QStringLiteral(" >= ");
        break;
    case ctNotEqual:
        op = QStringLiteral(" <> ");
        break;
    // ctLike ends up here as well. It keeps the equals sign unless the text branch below finds a
    // wildcard and chooses LIKE.
    default:
        op = QStringLiteral(" = ");
    }
    QString value = f.FormatSQLValue(Self, PropertyName, Value, Kind, CompareType);

    if (IsTextKind(Kind)) {
        // Wildcards are looked for in the original value, in either style, because the formatted
        // value already has quotes and translated wildcards.
        const QString raw = VarIsNull(Value) ? QString() : Value.toString();
        static const QString wildcards = QStringLiteral("%_*?");
        bool hasWildcard = false;
        for (QChar c : wildcards)
            hasWildcard = hasWildcard || raw.contains(c);
        // LIKE needs three things: a wildcard, ctLike and a property other than the id. Thus
        // ctLike with Smith gives = 'Smith', and with Sm* on a percent style database LIKE 'Sm%'.
        const bool like = hasWildcard && CompareType == ctLike && !IsObjectID(PropertyName);
        // Only join style 1 gets the explicit UPPER. It must wrap both sides, or a lower case
        // value would not match the raised column. With other styles case sensitivity is left to
        // the database.
        if (!CaseSensitive && f.GetJoinStyle(Self) == 1) {
            col = QStringLiteral("UPPER(") + col + QLatin1Char(')');
            value = QStringLiteral("UPPER(") + value + QLatin1Char(')');
        }
        return like ? col + QStringLiteral(" LIKE ") + value : col + op + value;
    }
    if (Kind != TTypeKind::tkClass)
        return col + op + value;

    switch (ClassValueOf(prop)) {
    case TClassValue::BusinessObject: {
        // An unset reference is stored in one of two ways. Where ids are text, or zero is a valid
        // id, it is tested as NULL; otherwise it is tested as 0.
        const bool nullable = f.ObjectIDIsText(Self) || Self->AcceptsZeroID();
        if (CompareType == ctNotEqual) {
            if (!value.isEmpty())
                return col + QStringLiteral(" <> ") + value;
            return nullable ? col + QStringLiteral(" IS NOT NULL") : col + QStringLiteral(" <> 0");
        }
        // For references, compare types other than ctNotEqual mean equality, as an order between
        // ids has no use here. A missing value asks for rows whose reference is unset.
        if (!value.isEmpty())
            return col + QStringLiteral(" = ") + value;
        return nullable ? col + QStringLiteral(" IS NULL") : col + QStringLiteral(" = 0");
    }
    case TClassValue::DateOrTime:
        return col + op + value;
    case TClassValue::Embedded:
        // Without this test an empty value would leave an operator with nothing behind it. Callers
        // treat the empty text as a condition that has no SQL form.
        return value.isEmpty() ? QString() : col + op + value;
    case TClassValue::None:
        break;
    }
    return QString();
}

// Selects the rows that hold the smallest or largest value of a property among the rows of the
// hint. The same select is built twice, once for the rows and once as an aggregate inside
// brackets: SELECT T0.* FROM T T0 WHERE T0.Price = (SELECT MIN(T0.Price) FROM T T0).
QString TKOVSQLForretningsKlasse::GetExtremeSQL(
    const TKOVClass *Self, const QString &PropertyName, TKOVHint *Hint, bool Minimum)
{
    auto *sql = dynamic_cast<TKOVSQLHint *>(Hint);
    if (!sql || sql->Tables.isEmpty())
        throw EKOVFrameworkError(
            QStringLiteral("TKOVSQLForretningsKlasse.GetExtremeSQL: Hint must be translated first"));
    QString s = BuildSelect(Self, Hint);
    // The hint may have produced a WHERE of its own, in which case the comparison has to be added
    // to it with AND.
    s += s.contains(QLatin1String("WHERE")) ? QStringLiteral(" AND ") : QStringLiteral(" WHERE ");
    const QString column
        = sql->Tables.first()->Alias + QLatin1Char('.') + SQLFunctions(Self).GetColumnName(Self, PropertyName);
    // The extreme is set only for the inner statement; a later list of the same hint selects rows again.
    QString &extreme = Minimum ? sql->MinimumProperty : sql->MaximumProperty;
    const QString previous = extreme;
    // BuildSelect switches from rows to MIN or MAX as soon as one of these texts is set, so the
    // outer select had to be built before this line.
    extreme = column;
    const QString inner = BuildSelect(Self, Hint);
    extreme = previous;
    return s + column + QStringLiteral(" = (") + inner + QLatin1Char(')');
}

// ---------------------------------------------------------------------------------------------------
// Statement building

TKOVTableNode *TKOVSQLForretningsKlasse::BuildTables(const TKOVClass *Self, TKOVHint *TopHint, TKOVHint *Hint)
{
    // Translates one hint into a table node and condition text, and calls itself for nested hints.
    // TopHint collects the tables of the whole statement, while each hint keeps its own condition
    // text and flags. The node for Self is returned so that the caller can add the join condition.
    auto *sql = dynamic_cast<TKOVSQLHint *>(Hint);
    auto *top = dynamic_cast<TKOVSQLHint *>(TopHint);
    if (!sql || !top)
        return nullptr;
    const TKOVSQLClassFunctions &f = SQLFunctions(Self);

    auto *node = new TKOVTableNode;
    // The node is listed before nested hints are handled, so a table stands in front of those
    // joined to it. BuildSelect relies on this order, and on the first entry being the main table.
    top->Tables.append(node);
    if (Hint != TopHint)
        sql->Tables.append(node);
    node->TableName = GetReadObjectTableName(Self);
    // The counter belongs to the top hint, so a table that occurs twice in a statement gets two
    // aliases. Since an alias cannot contain a point, the part up to the first one is cut off:
    // dbo.Customer becomes Customer0 when the counter is 0.
    node->Alias = node->TableName + QString::number(top->TableCounter++);
    if (const int dot = node->Alias.indexOf(QLatin1Char('.')); dot >= 0)
        node->Alias = node->Alias.mid(dot + 1);
    node->DatabaseName = GetDatabaseName(Self);
    node->LoadAssociation = Hint->LoadAssociation();
    node->Class = Self;
    node->OuterJoin = Hint->LoadFlag();
    if (Hint->LoadList())
        node->LoadList = std::make_unique<QStringList>(*Hint->LoadList());

    const QStringList *fieldList = f.GetFieldList(Self);
    // These variables carry the state of the text being built. connector is the operator waiting
    // for the next part, afterOperator says that no connector is needed, at the start or behind a
    // bracket, and incomplete records a condition that could not be written as SQL.
    QString connector = QStringLiteral(" AND ");
    bool afterOperator = true;
    bool incomplete = false;
    QString text;

    // An OR holds for one part only; afterwards the connector falls back to AND, which is what two
    // neighbouring conditions without an operator mean.
    auto append = [&](const QString &Part) {
        if (!afterOperator)
            text += connector;
        connector = QStringLiteral(" AND ");
        text += Part;
        afterOperator = false;
    };

    for (TObject *item : *Hint->Nodes()) {
        if (auto *op = dynamic_cast<TKOVOperatorNode *>(item)) {
            switch (op->Kind()) {
            case TKOVOperatorNode::okAnd:
                break;
            case TKOVOperatorNode::okOr:
                // The OR is held back until a part follows, so an OR whose next condition yields
                // no text leaves no dangling operator. HasOr is noted at once, because it decides
                // at the end whether a partial translation can be used.
                connector = QStringLiteral(" OR ");
                sql->HasOr = true;
                break;
            case TKOVOperatorNode::okOpen:
                if (!afterOperator && !EndsWithOpenBracket(text))
                    text += connector;
                connector = QStringLiteral(" AND ");
                // The bracket is exactly three characters long, and the removal of an empty pair
                // below counts on that.
                text += QStringLiteral(" ( ");
                afterOperator = true;
                break;
            case TKOVOperatorNode::okClose:
                // A pair becomes empty when its conditions gave no SQL text. Left in place it
                // would be a syntax error.
                if (EndsWithOpenBracket(text)) {
                    // An empty pair goes together with the operator that introduced it.
                    text.chop(3);
                    if (text.endsWith(QLatin1String(" AND ")))
                        text.chop(5);
                    else if (text.endsWith(QLatin1String(" OR ")))
                        text.chop(4);
                    // After the removal the text may end in a complete condition, which needs a
                    // connector, or in an outer bracket or nothing, which does not.
                    afterOperator = text.isEmpty() || EndsWithOpenBracket(text);
                } else {
                    text += QStringLiteral(" ) ");
                    afterOperator = false;
                }
                break;
            }
            continue;
        }
        auto *condition = dynamic_cast<TKOVPropertySearchNode *>(item);
        if (!condition || condition->Done())
            continue;
        const QString name = condition->PropertyName();
        const QString column = f.GetColumnName(Self, name);
        // Without a field list the columns are assumed to exist. With one, a property that has no
        // column, for instance a calculated one, is left out of the SQL.
        const bool inTable = IsObjectID(name) || !fieldList || fieldList->contains(column, Qt::CaseInsensitive);
        const TKOVPropInfo *prop = Self->FindProperty(name);
        TKOVHint *subHint = condition->Hint();

        if (!subHint) {
            const QString part = inTable
                ? f.BuildCondition(Self, name, column, condition->CaseSensitive(),
                    prop ? prop->Kind : TTypeKind::tkUnknown, condition->CompareType(), condition->Value(), node->Alias)
                : QString();
            // A condition without SQL text is left to the test in memory.
            if (part.isEmpty()) {
                incomplete = true;
                continue;
            }
            // Each condition gets its own brackets so that the AND and OR around it cannot regroup
            // it. Marking it as done tells the later test in memory that the database has taken
            // care of it.
            append(QLatin1Char('(') + part + QLatin1Char(')'));
            condition->SetDone(true);
            continue;
        }

        if (!prop || prop->Kind != TTypeKind::tkClass)
            continue;
        const QString typeName = prop->TypeName();
        const bool isList = typeName == QLatin1String("TKOVObjectList")
            || (prop->PropClass() && prop->PropClass()->InheritsFromName(u"TKOVObjectList"));
        // A list can bring several related rows for one owner, which the top hint has to know.
        if (isList)
            top->ManyRelation = true;
        // A class set on the nested hint takes precedence over the target of the association, so a
        // hint can narrow the relation to a particular class.
        const TKOVClass *related = subHint->HintClass();
        if (!related)
            related = AssociationBroker()->TargetClassOf(Self, name);
        if (!related || !dynamic_cast<const TKOVSQLClassFunctions *>(related->Functions()))
            continue;
        auto *subSql = dynamic_cast<TKOVSQLHint *>(subHint);
        if (!subSql)
            continue;

        // Join style 1 lists its tables with commas and has no JOIN clause, so an outer join must
        // be marked in the condition itself with (+), on the side of the related table.
        const bool oracleOuter = f.GetJoinStyle(Self) == 1 && subHint->LoadFlag();
        TKOVTableNode *newNode = nullptr;
        // The nested hint acts as its own top hint here, so its tables go into the inner statement
        // and not into the outer one.
        if (subHint->SubSelect()) {
            // The related rows become a nested SELECT used as a table; its conditions go with it.
            TKOVTableNode *inner = BuildTables(related, subHint, subHint);
            const QString nested = BuildSelect(related, subHint);
            newNode = new TKOVTableNode;
            top->Tables.append(newNode);
            newNode->TableName = QLatin1Char('(') + nested + QLatin1Char(')');
            newNode->Alias
                = inner ? inner->Alias : GetReadObjectTableName(related) + QString::number(top->TableCounter);
            // The inner statement numbers its tables with its own counter, so its alias could
            // equal one outside. The outer counter keeps them apart: Order0 becomes Order0_1.
            newNode->Alias += QLatin1Char('_') + QString::number(top->TableCounter++);
            newNode->DatabaseName = GetDatabaseName(related);
            newNode->LoadAssociation = subHint->LoadAssociation();
            newNode->Class = related;
            newNode->OuterJoin = false;
            // The inner nodes have served their purpose once the nested text exists. The condition
            // text is cleared too, because it is already inside the nested SELECT and names
            // aliases that cannot be seen from outside.
            qDeleteAll(subSql->Tables);
            subSql->Tables.clear();
            subSql->WhereText.clear();
        } else {
            newNode = BuildTables(related, TopHint, subHint);
        }
        if (!newNode)
            continue;

        TAssociationNode *definition = AssociationBroker()->FindDefinition(Self, name);
        auto *topical = dynamic_cast<TTopicalObjectAssociationNode *>(definition);
        const TKOVSQLClassFunctions &rf = SQLFunctions(related);
        // Here the reference column is in Self's own table, so the related id is compared with it.
        // A list, or a property typed only as a business object, is linked from the other side in
        // the branches below.
        if (!isList && prop->PropClass() && prop->PropClass() != TKOVForretningsKlasse::StaticClass()) {
            const QString op = oracleOuter ? QStringLiteral("(+) = ") : QStringLiteral("= ");
            newNode->JoinCondition = f.GetJoinCondition(Self, Self, related, op, name, newNode->Alias, node->Alias);
        } else if (topical) {
            // In a topical association the related rows hold the owner's id in a link column. The
            // mark for an outer join follows that column, since it belongs to the related table.
            const QString linkColumn = rf.GetColumnName(related, topical->OwnerPropertyName);
            newNode->JoinCondition = node->Alias + QLatin1Char('.') + f.GetColumnName(Self, kObjectID)
                + QStringLiteral(" = ") + newNode->Alias + QLatin1Char('.') + linkColumn
                + (oracleOuter ? QStringLiteral("(+)") : QString());
            QStringList conditions;
            for (const auto &c : topical->Conditions) {
                const TKOVPropInfo *cp = related->FindProperty(c.first);
                const QString part = rf.BuildCondition(related, c.first, rf.GetColumnName(related, c.first), true,
                    cp ? cp->Kind : TTypeKind::tkUnknown, ctEqual, c.second, newNode->Alias);
                if (!part.isEmpty())
                    conditions.append(part);
            }
            // The IS NULL alternative keeps owners without a related row. An outer join fills the
            // related columns with NULL for them, and the fixed conditions alone would filter
            // those owners out again.
            QString where = subSql->WhereText.isEmpty()
                ? QString()
                : QLatin1Char('(') + subSql->WhereText + QStringLiteral(") AND ");
            where += QStringLiteral("((") + conditions.join(QStringLiteral(" AND ")) + QStringLiteral(") OR ")
                + newNode->Alias + QLatin1Char('.') + linkColumn + QStringLiteral(" IS NULL)");
            subSql->WhereText = where;
        } else {
            // The related class holds the reference, so the roles are swapped: Self's id is
            // compared with the inverse property's column. Without a definition the relation name
            // given on the condition is used.
            const QString inverse = definition ? definition->InversePropertyName : condition->RelationName();
            newNode->JoinCondition
                = f.GetJoinCondition(Self, related, Self, QStringLiteral(" = "), inverse, node->Alias, newNode->Alias)
                + (oracleOuter ? QStringLiteral("(+)") : QString());
        }

        // The conditions of the nested hint are not merged into this text. BuildSelect writes them
        // inside a NOT EXISTS sub-select, for which the node keeps its hint.
        if (subHint->NotExists()) {
            newNode->NotExists = true;
            newNode->ParentNode = node;
            newNode->SubHint = subHint;
        } else if (!subSql->WhereText.isEmpty()) {
            // The nested conditions enter at the place of the relation in the hint, so the
            // operators and brackets around it apply to them as a whole.
            append(QLatin1Char('(') + subSql->WhereText + QLatin1Char(')'));
        } else if (connector == QLatin1String(" OR ")) {
            newNode->OrJoined = true;
        }
        // Only a nested hint that was translated in full counts as done; otherwise the relation
        // still has to be tested in memory.
        if (subHint->Complete())
            condition->SetDone(true);
    }

    // With AND alone, a condition left out only yields too many rows, which the test in memory can
    // sort out. With OR it would lose rows: for A or B with only A in SQL, rows that match just B
    // would not be read. So the text is dropped and the conditions are opened again.
    if (incomplete && sql->HasOr) {
        sql->MemoryCheck = true;
        ClearDoneFlags(Hint);
        return node;
    }
    if (!incomplete)
        sql->SetComplete(true);
    if (!text.isEmpty())
        sql->WhereText += (sql->WhereText.isEmpty() ? QString() : QStringLiteral(" AND ")) + text.trimmed();
    return node;
}

// Turns the tables and texts gathered by BuildTables into one SELECT. ParentNode is given only for
// a NOT EXISTS sub-select and is the node that this sub-select stands for. A hint without tables
// gives an empty text.
QString TKOVSQLForretningsKlasse::BuildSelect(const TKOVClass *Self, TKOVHint *Hint, TKOVTableNode *ParentNode)
{
    auto *sql = dynamic_cast<TKOVSQLHint *>(Hint);
    if (!sql || sql->Tables.isEmpty())
        return QString();
    const QList<TKOVTableNode *> &tables = sql->Tables;

    QString columns;
    bool noDistinct = false;
    const bool aggregate = sql->Count || !sql->MinimumProperty.isEmpty() || !sql->MaximumProperty.isEmpty();
    if (sql->Count) {
        columns = QStringLiteral("COUNT(*)");
    } else if (!sql->MinimumProperty.isEmpty()) {
        columns = QStringLiteral("MIN(") + sql->MinimumProperty + QLatin1Char(')');
    } else if (!sql->MaximumProperty.isEmpty()) {
        columns = QStringLiteral("MAX(") + sql->MaximumProperty + QLatin1Char(')');
    } else {
        QStringList parts;
        for (int i = 0; i < tables.size(); ++i) {
            TKOVTableNode *node = tables[i];
            // The main table's columns are selected in any case. A joined table adds its own only
            // when its association is to be loaded, otherwise it serves just to restrict the rows.
            if (i > 0 && (!node->LoadAssociation || node->NotExists))
                continue;
            if (node->LoadList) {
                QStringList names;
                for (const QString &property : *node->LoadList)
                    names.append(node->Alias + QLatin1Char('.')
                        + SQLFunctions(node->Class).GetColumnName(node->Class, property));
                parts.append(names.join(QStringLiteral(", ")));
            } else {
                parts.append(node->Alias + QStringLiteral(".*"));
            }
            // Many databases refuse DISTINCT over blob columns, so one selected table with such
            // fields switches it off for the whole statement.
            if (node->Class && SQLAdm(node->Class)->HasBlobFields() == 1)
                noDistinct = true;
        }
        columns = parts.join(QStringLiteral(", "));
    }
    for (int i = 1; i < tables.size(); ++i) {
        // Comparing neighbours is enough: if two tables anywhere in the list differ in database,
        // some neighbouring pair differs as well. The flag must be settled before tableText is
        // used, as it changes the form of all table names.
        if (tables[i]->DatabaseName != tables[i - 1]->DatabaseName)
            sql->CrossDatabase = true;
    }
    auto tableText = [sql](const TKOVTableNode *Node) {
        return sql->CrossDatabase
            ? QuoteText(QLatin1Char(':') + Node->DatabaseName + QLatin1Char(':') + Node->TableName)
            : Node->TableName;
    };

    QString where = sql->WhereText;
    QString from;
    int joined = 0;
    if (SQLFunctions(Self).GetJoinStyle(Self) == 1) {
        QStringList names{tableText(tables.first()) + QLatin1Char(' ') + tables.first()->Alias};
        QStringList joins;
        for (int i = 1; i < tables.size() && !tables[i]->NotExists; ++i) {
            names.append(tableText(tables[i]) + QLatin1Char(' ') + tables[i]->Alias);
            joins.append(QLatin1Char('(') + tables[i]->JoinCondition + QLatin1Char(')'));
            ++joined;
        }
        from = names.join(QStringLiteral(", "));
        if (!joins.isEmpty()) {
            // This style has no ON clause, so the join conditions move into WHERE. Without them
            // the comma list would combine each row with all rows of the other tables.
            const QString joinText = joins.join(QStringLiteral(" AND "));
            where = where.isEmpty() ? joinText : QLatin1Char('(') + joinText + QStringLiteral(") AND ") + where;
        }
    } else {
        QString opening;
        QString joins;
        // Going backwards lets each join be put in front of the ones already built, with one
        // opening bracket per join. Tables A, B and C give ((A a INNER JOIN B b ON ..) INNER JOIN
        // C c ON ..), so joins nest in pairs as some databases demand.
        for (int i = tables.size() - 1; i >= 1; --i) {
            const TKOVTableNode *node = tables[i];
            if (node->NotExists)
                continue;
            joins = (node->OuterJoin ? QStringLiteral(" LEFT OUTER JOIN ") : QStringLiteral(" INNER JOIN "))
                + tableText(node) + QLatin1Char(' ') + node->Alias + QStringLiteral(" ON ") + node->JoinCondition
                + QLatin1Char(')') + joins;
            opening += QLatin1Char('(');
            ++joined;
        }
        from = opening + tableText(tables.first()) + QLatin1Char(' ') + tables.first()->Alias + joins;
    }

    QString select = QStringLiteral("SELECT ");
    const QString prefix = sql->SelectPrefix.trimmed();
    if (!prefix.isEmpty())
        select += prefix + QLatin1Char(' ');
    // A join repeats a main row for each related row that matches, and DISTINCT removes those
    // repeats. An aggregate returns a single value and a single table has nothing to repeat.
    if (joined > 0 && !noDistinct && !aggregate)
        select += QStringLiteral("DISTINCT ");
    select += columns + QStringLiteral(" FROM ") + from;

    bool orJoinedBefore = false;
    for (TKOVTableNode *node : tables) {
        if (node->OrJoined)
            orJoinedBefore = true;
        // A sub-select lists its own NOT EXISTS node first; that node is the sub-select itself.
        if (!node->NotExists || !node->SubHint || node == ParentNode)
            continue;
        if (orJoinedBefore)
            where += QStringLiteral(" OR ");
        else if (!where.isEmpty())
            where += QStringLiteral(" AND ");
        where += QStringLiteral("(NOT EXISTS (") + BuildSelect(Self, node->SubHint, node) + QStringLiteral("))");
    }
    // The sub-select starts with ParentNode as its main table, so its join condition has not been
    // written in the FROM part. Added here, it ties the sub-select to the current row of the outer
    // statement; without it NOT EXISTS would ask about the whole table.
    if (ParentNode) {
        if (!where.isEmpty())
            where += QStringLiteral(" AND ");
        where += QLatin1Char('(') + ParentNode->JoinCondition + QLatin1Char(')');
    }
    if (!where.isEmpty())
        select += QStringLiteral(" WHERE ") + where;
    if (!sql->OrderText.isEmpty())
        select += QStringLiteral(" ORDER BY ") + sql->OrderText;
    return select;
}
