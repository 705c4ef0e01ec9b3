// The business-object grid's cell texts: which column a cell uses, how each value becomes text.

#include <cmath>

#include "kovtools/KOVDate.h"
#include "kovtools/KOVForretningsKlasse.h"
#include "kovtools/KOVNumEdit.h"
#include "kovtools/KOVObjectListCtrl.h"
#include "kovtools/KOVSystemClass.h"
#include "kovtools/KOVTime.h"
#include "kovtools/KOVUtils.h"

namespace {

// Without a system object the text comes back untranslated, so cells can still be drawn when none
// exists.
QString Translate(const QString &Text)
{
    TKOVSystemKlasse *system = SystemObject();
    return system ? system->TranslateText(Text) : Text;
}

double NumberOf(const QVariant &Value)
{
    if (VarIsText(Value)) {
        const QString text = Value.toString().trimmed();
        bool ok = false;
        const double number = FormatLocale().toDouble(text, &ok);
        return ok ? number : text.toDouble();
    }
    return Value.toDouble();
}

} // namespace

// Unbound columns have no property name to report, so handlers get the DesignIndex as text
// instead, for example "3". It stays the same when the column is moved in the grid.
QString TKOVObjectListCtrl::ColPropName(const TObjectColumn *Column) const
{
    return Column->IsUnbound() ? QString::number(Column->DesignIndex) : Column->PropertyName;
}

// Gives the column settings to use for one cell. An ordinary cell gets the grid's own column
// without copying. When a customize handler is set for an object, or the object is logically
// deleted, the cell gets a private copy, so that changes for this cell do not reach the other
// rows. An empty result means there is no column at GridCol, and callers must test for it.
TCellColumn TKOVObjectListCtrl::GetCellColumn(TObj *Obj, int GridCol)
{
    if (GridCol >= FKOVColumns->Count())
        return TCellColumn();
    TObjectColumn *column = GetColumnByGridCol(GridCol);
    if (!column)
        return TCellColumn();
    const bool customize = FOnKOVCustomizeCell && Obj;
    const bool deleted = Obj && Obj->LogicallyDeleted();
    if (!customize && !deleted)
        return TCellColumn(column);
    auto copy = std::make_unique<TObjectColumn>();
    copy->Assign(*column);
    if (customize) {
        // ColType, Decimals and the combo settings are not among the fields put back below, so a
        // handler can change how this one cell's value is formatted. A new column field that a
        // handler must not change has to be added to this list.
        FOnKOVCustomizeCell(Obj, ColPropName(column), copy.get());
        // The handler may change how the cell looks, not what the column is.
        copy->AllRowsTheSame = column->AllRowsTheSame;
        copy->ColName = column->ColName;
        copy->ColWidth = column->ColWidth;
        copy->DisplaySorted = column->DisplaySorted;
        copy->DisplayProperty = column->DisplayProperty;
        copy->Editable = column->Editable;
        copy->Editor = column->Editor;
        copy->OuterJoin = column->OuterJoin;
        copy->PropertyName = column->PropertyName;
        copy->ReadOnly = column->ReadOnly;
        copy->RelatedClassName = column->RelatedClassName;
        copy->SubCaption = column->SubCaption;
        copy->SubCaptionText = column->SubCaptionText;
        copy->SubTitleAlignment = column->SubTitleAlignment;
        copy->TitleAlignment = column->TitleAlignment;
        copy->EventBased = column->EventBased;
    }
    // Set after the handler has run, so the red of a deleted object wins over any colour the
    // handler chose.
    if (deleted)
        copy->ColColor = QColor(255, 0, 0);
    return TCellColumn(std::move(copy));
}

// With neither PropertyName nor RelatedObj given, every cell of the row is written. The pending
// mark is then simply dropped, which spares writing the same texts twice. A partial redraw leaves
// some cells alone, so those need their texts from PrepareRow first.
void TKOVObjectListCtrl::RedrawRowCells(TObj *Obj, int ARow, const QString *PropertyName, TObj *RelatedObj)
{
    // Pending rows are counted from the first row below the titles: with two fixed rows, grid row
    // 5 is entry 3. Title rows give a negative index and are skipped.
    const int index = ARow - FixedRows();
    if (index >= 0 && size_t(index) < FPendingRows.size() && FPendingRows[size_t(index)]) {
        // A row still waiting for its texts gets them first, unless this redraw writes them all.
        if (!PropertyName && !RelatedObj && FPendingRows[size_t(index)] == Obj)
            FPendingRows[size_t(index)] = nullptr;
        else
            PrepareRow(ARow);
    }
    const int cols = ColCount();
    for (int col = 0; col < cols; ++col)
        UpdateCell(Obj, ARow, PropertyName, RelatedObj, col);
}

// Works out the text of one cell and stores it with SetCells. Unbound columns take their value
// from GetUnboundValue, bound ones from a property of the object or of an object reached through a
// dotted path. The column's ColType then picks the Format method. With a PropertyName, bound
// columns that do not refer to it are left as they are.
void TKOVObjectListCtrl::UpdateCell(TObj *Obj, int ARow, const QString *PropertyName, TObj *RelatedObj, int GridCol)
{
    // A grid without defined columns has Count() 0, so column 0 already lands here and shows the
    // object's ID.
    if (GridCol >= FKOVColumns->Count()) {
        SetCells(0, ARow, Obj->ObjectID());
        return;
    }
    const TCellColumn column = GetCellColumn(Obj, GridCol);
    if (!column)
        return;
    // Unbound columns are not filtered, since nothing here tells which properties their value is
    // built from.
    if (!column->IsUnbound() && PropertyName && !column->RefersToProperty(*PropertyName))
        return;
    // If the cell being redrawn holds the editor, the editor is shown again with the new value.
    // This is skipped while the column's own property is being stored, because that change came
    // from the editing itself, and while rows are being redrawn, added or filled.
    if (ARow == FEditorRow && GridCol == FEditorCol && column->Editor && column->PropertyName != FPropertyBeingStored
        && !FRedrawingRow && !FAddingRows && !FFillingPendingRow)
        ShowCellEditor(column.get(), Obj, ARow, GridCol);

    QString text;
    if (column->IsUnbound()) {
        // The value may come from code outside the grid, so an exception while getting or
        // formatting it is turned into an error text in this cell. The rest of the row is still
        // drawn.
        try {
            const QVariant value = GetUnboundValue(Obj, GridCol);
            // A null value leaves the text empty. Without this test a null would reach
            // FormatBoolean and show as "0".
            if (!VarIsNull(value)) {
                switch (column->ColType) {
                case tyNumeric:
                case tyDouble:
                case tyInteger:
                    text = FormatNumber(Obj, value, column.get());
                    break;
                case tyBoolean:
                    text = FormatBoolean(value, column.get());
                    break;
                case tyDate:
                    text = FormatDate(value, column.get());
                    break;
                case tyTime:
                    text = FormatTime(value, column.get());
                    break;
                case tyMemo:
                    text = FormatMemo(value, column.get());
                    break;
                case tyCprNr:
                case tyEmbedded:
                    text = FormatEmbedded(value, column.get());
                    break;
                case tyRelation:
                    text = FormatRelation(value, column.get());
                    break;
                default:
                    text = FormatText(value, column.get());
                    break;
                }
            }
        } catch (const std::exception &) {
            text = Translate(QStringLiteral("<fejl>"));
        }
        SetCells(GridCol, ARow, text);
        return;
    }

    const TKOVClass *cls = FKOVLookupObjectController ? FKOVLookupObjectController->ObjectClass() : nullptr;
    // An object that is not of the lookup controller's class, or a grid without a controller, gets
    // an empty text in the bound columns.
    if (cls && Obj->ClassType()->InheritsFrom(cls)) {
        QString property = column->PropertyName;
        TObj *target = Obj;
        if (property.contains(QLatin1Char('.'))) {
            // The value is read from the object at the end of the path, not from the row's object.
            // AddReferrer is told that this row depends on the target. When the path leads to no
            // object, the cell becomes blank.
            target = ResolvePath(Obj, property);
            if (target)
                AddReferrer(target, Obj);
        }
        // A cell whose target is RelatedObj itself is written blank instead of being read from
        // that object.
        if (target && target != RelatedObj) {
            switch (column->ColType) {
            case tyAutomatic:
                text = FormatByKind(Obj, target, property, column.get());
                break;
            case tyNumeric:
            case tyDouble:
            case tyInteger:
                text = FormatNumber(Obj, ReadProperty(target, property), column.get());
                break;
            case tyBoolean:
                text = FormatBoolean(ReadProperty(target, property), column.get());
                break;
            case tyDate:
                text = FormatDate(ReadProperty(target, property), column.get());
                break;
            case tyTime:
                text = FormatTime(ReadProperty(target, property), column.get());
                break;
            case tyMemo:
                text = FormatMemo(ReadProperty(target, property), column.get());
                break;
            case tyCprNr:
            case tyEmbedded:
                text = FormatEmbedded(ReadProperty(target, property), column.get());
                break;
            case tyRelation:
                text = FormatRelation(ReadProperty(target, property), column.get());
                break;
            default:
                text = FormatText(ReadProperty(target, property), column.get());
                // Called only for column types without a case of their own, so automatic, numeric,
                // date and similar columns do not pass here. The handler gets the row's object,
                // even when the value was read from a related one.
                if (FOnKOVTextPresentation)
                    FOnKOVTextPresentation(Obj, property, text);
                break;
            }
        }
    }
    SetCells(GridCol, ARow, text);
}

QVariant TKOVObjectListCtrl::ReadProperty(TObj *Obj, const QString &PropertyName) const
{
    return Obj->GetPropertyByName(PropertyName);
}

// Serves columns of type tyAutomatic: the declared kind of the property, not the value at hand,
// decides which Format method is used. A property the class does not know is formatted as plain
// text.
QString TKOVObjectListCtrl::FormatByKind(TObj *Obj, TObj *Target, const QString &Property, const TObjectColumn *Column)
{
    const TKOVPropInfo *prop = Target->ClassType()->FindProperty(Property);
    const QVariant value = ReadProperty(Target, Property);
    if (!prop)
        return FormatText(value, Column);
    switch (prop->Kind) {
    case TTypeKind::tkClass: {
        const TKOVClass *propClass = prop->PropClass();
        // Only registered classes are told apart; others show their plain text.
        if (!propClass || GetClass(propClass->ClassName()) != propClass)
            return FormatText(value, Column);
        // Date and time are tested before the embedded class they derive from. In the opposite
        // order they would be caught by the general test, and FourDigitsYear and IncludeSeconds
        // would have no effect.
        if (propClass->InheritsFrom(TKOVDate::StaticClass()))
            return FormatDate(value, Column);
        if (propClass->InheritsFrom(TKOVTime::StaticClass()))
            return FormatTime(value, Column);
        if (propClass->InheritsFrom(TKOVEmbeddedClass::StaticClass()))
            return FormatEmbedded(value, Column);
        if (propClass->InheritsFrom(TKOVForretningsKlasse::StaticClass()))
            return FormatRelation(value, Column);
        return FormatText(value, Column);
    }
    case TTypeKind::tkInteger:
    case TTypeKind::tkInt64:
    case TTypeKind::tkFloat:
        return FormatNumber(Obj, value, Column);
    default:
        return FormatText(value, Column);
    }
}

void TKOVObjectListCtrl::FindDecimalRange(
    const TObjectColumn *Column, double Value, int &Decimals, TRoundingStyle &Rounding) const
{
    const TDecimalConfigurationCollection &ranges = Column->SpecialConfig();
    for (int i = 0; i < ranges.Count(); ++i) {
        const TDecimalConfigurationItem *item = ranges.GetItem(i);
        // A range includes its lower bound but not its upper, and an upper bound equal to the
        // empty double means no upper limit. With 0 to 10 at 3 decimals and 10 upwards at 1
        // decimal, the value 10 gets 1 decimal. The first range that fits wins, so the order of
        // overlapping ranges matters.
        if (item->fromValue <= Value && (Value < item->toValue || item->toValue == KOVEmptyValue::Double)) {
            Decimals = item->numberOfDecimals;
            Rounding = item->roundingStyle;
            return;
        }
    }
    // Outside all ranges the column's own number of decimals applies, with ordinary rounding.
    Decimals = Column->Decimals;
    Rounding = rsRound;
}

QString TKOVObjectListCtrl::FormatText(const QVariant &Value, const TObjectColumn *Column) const
{
    if (Column->ColButtonStyle == cbsCombo) {
        const QString text = VarToText(Value);
        if (Column->ComboValues.isEmpty())
            return text;
        // ComboValues and ComboItems are paired by position. With values "A", "B" and items
        // "Open", "Closed", a stored "B" is found at 1 and shows "Closed". A value not in the
        // list, or one without a matching item, gives an empty text.
        const int index = int(Column->ComboValues.indexOf(text));
        return index >= 0 && index < Column->ComboItems.size() ? Column->ComboItems.at(index) : QString();
    }
    return VarToText(Value);
}

// Turns a number into text in a fixed order: combo lookup, decimals from the value's range, the
// decimals event, truncation, zero padding and last the presentation event. Combo cells return
// early and raise neither event.
QString TKOVObjectListCtrl::FormatNumber(TObj *Obj, const QVariant &Value, const TObjectColumn *Column)
{
    if (Column->ColButtonStyle == cbsCombo) {
        if (Column->ComboValues.isEmpty()) {
            // Without ComboValues the number is itself the position in ComboItems. The bounds are
            // checked on the double, before the conversion to int, so a very large number gives an
            // empty text instead of an overflow.
            const double index = NumberOf(Value);
            return index >= 0 && index < Column->ComboItems.size() ? Column->ComboItems.at(int(index)) : QString();
        }
        const int index = int(Column->ComboValues.indexOf(VarToText(Value)));
        return index >= 0 && index < Column->ComboItems.size() ? Column->ComboItems.at(index) : QString();
    }
    const QString propName = ColPropName(Column);
    double number = NumberOf(Value);
    int decimals = 0;
    TRoundingStyle rounding = rsRound;
    FindDecimalRange(Column, number, decimals, rounding);
    QString text;
    // Only tyDouble and tyInteger have a value that stands for empty, each its own. For the other
    // types the same number is shown as a number.
    const bool empty = (Column->ColType == tyDouble && number == KOVEmptyValue::Double)
        || (Column->ColType == tyInteger && number == double(KOVEmptyValue::Integer));
    if (!empty) {
        // The handler is called before decimals and rounding are used for the text, and not at all
        // for an empty value.
        if (FOnKOVNumberDecimals)
            FOnKOVNumberDecimals(Obj, propName, number, decimals, rounding);
        // Cuts towards zero: 2.789 with 2 decimals becomes 278.9, then 278, then 2.78, where
        // rounding would give 2.79.
        if (rounding == rsTrunc) {
            const double scale = std::pow(10.0, decimals);
            number = double(qint64(number * scale)) / scale;
        }
        text = TKOVNumEdit::NumberText(number, decimals, Column->ThousandSep);
        // With Digits 6, 42 becomes "000042". Grouped numbers are left out, as the added zeros
        // would have no separators.
        if (Column->ColType == tyInteger && Column->PrependZeroes && !Column->ThousandSep
            && text.size() < Column->Digits)
            text.prepend(QString(Column->Digits - text.size(), QLatin1Char('0')));
    }
    // Also called for an empty value, with an empty text, so a handler can show something of its
    // own there.
    if (FOnKOVNumberPresentation)
        FOnKOVNumberPresentation(Obj, propName, number, text);
    return text;
}

QString TKOVObjectListCtrl::FormatBoolean(const QVariant &Value, const TObjectColumn *Column) const
{
    Q_UNUSED(Column);
    // The cell text is a flag, not a word. A null property value converts to false and gives "0".
    return Value.toBool() ? QStringLiteral("1") : QStringLiteral("0");
}

QString TKOVObjectListCtrl::FormatDate(const QVariant &Value, const TObjectColumn *Column) const
{
    const TKOVDate *date = VarToObjectOf<TKOVDate>(Value);
    // An integer value of 0 means no date and shows as blank.
    if (!date || date->AsInteger() == 0)
        return QString();
    return date->FormatDate(Column->FourDigitsYear);
}

QString TKOVObjectListCtrl::FormatTime(const QVariant &Value, const TObjectColumn *Column) const
{
    const TKOVTime *time = VarToObjectOf<TKOVTime>(Value);
    // Only negative values are blank here, unlike in FormatDate, so a time whose integer value is
    // 0 is still shown.
    if (!time || time->AsInteger() < 0)
        return QString();
    const QString text = time->AsPresentation();
    // Without seconds the first five characters are kept, such as "13:45" from "13:45:30".
    return Column->IncludeSeconds ? text : text.left(5);
}

QString TKOVObjectListCtrl::FormatMemo(const QVariant &Value, const TObjectColumn *Column) const
{
    Q_UNUSED(Column);
    const QString text = VarToText(Value);
    // Only the text before the first carriage return fits the cell, so "One\r\nTwo" shows as "One"
    // followed by the translated note that there are more lines.
    const int cr = int(text.indexOf(QLatin1Char('\r')));
    if (cr < 0)
        return text;
    return text.left(cr) + Translate(QStringLiteral(" ..(flere linier).."));
}

QString TKOVObjectListCtrl::FormatEmbedded(const QVariant &Value, const TObjectColumn *Column) const
{
    Q_UNUSED(Column);
    const TKOVEmbeddedClass *value = VarToObjectOf<TKOVEmbeddedClass>(Value);
    return value ? value->AsPresentation() : QString();
}

// Shows a related object by its DisplayProperty, or by its ID when none is set. Only ellipsis
// columns go on to format that value by the select box's entry type; others keep its plain text.
QString TKOVObjectListCtrl::FormatRelation(const QVariant &Value, const TObjectColumn *Column)
{
    TObj *related = VarToObjectOf<TKOVForretningsKlasse>(Value);
    if (!related)
        return QString();
    QString text;
    const QString &display = Column->DisplayProperty;
    if (display.isEmpty()) {
        text = related->ObjectID();
    } else {
        const QVariant value = related->GetPropertyByName(display);
        text = VarToText(value);
        if (Column->ColButtonStyle == cbsEllipsis) {
            const TEditFieldOptions *options = Column->SelBoxOptions();
            // The entry type decides which empty value gives a blank; etNumeric has none. Decimals
            // and separators come from the select box options, not from the column.
            auto number = [&](TEntryType Type) {
                const double n = NumberOf(value);
                if ((Type == TKOVCustomSelectBox::etDouble && n == KOVEmptyValue::Double)
                    || (Type == TKOVCustomSelectBox::etInteger && n == double(KOVEmptyValue::Integer)))
                    return QString();
                return TKOVNumEdit::NumberText(n, options->Decimaler(), options->ThousandSeparator());
            };
            auto presentation = [&]() {
                const TKOVEmbeddedClass *embedded = VarToObjectOf<TKOVEmbeddedClass>(value);
                // A value that is not an embedded object keeps the plain text found above.
                return embedded ? embedded->AsPresentation() : text;
            };
            switch (Column->SelBoxEntryType) {
            case TKOVCustomSelectBox::etNumeric:
            case TKOVCustomSelectBox::etDouble:
            case TKOVCustomSelectBox::etInteger:
                text = number(Column->SelBoxEntryType);
                break;
            case TKOVCustomSelectBox::etDate:
            case TKOVCustomSelectBox::etTime:
            case TKOVCustomSelectBox::etCprNr:
            case TKOVCustomSelectBox::etSENumber:
            case TKOVCustomSelectBox::etEmbedded:
                text = presentation();
                break;
            // The entry type is worked out from the property itself. If the class is registered
            // and declares the property as a class, an embedded value uses its presentation and
            // any other keeps its plain text. Otherwise the kind reported by the object decides,
            // which also covers objects whose class is not registered.
            case TKOVCustomSelectBox::etAutomatic: {
                const TKOVClass *registered = GetClass(related->KOVClass());
                const TKOVPropInfo *prop = registered ? registered->FindProperty(display) : nullptr;
                if (prop && prop->Kind == TTypeKind::tkClass) {
                    const TKOVClass *propClass = prop->PropClass();
                    if (propClass && propClass->InheritsFrom(TKOVEmbeddedClass::StaticClass()))
                        text = presentation();
                    break;
                }
                const TTypeKind kind = related->GetPropertyKind(display);
                if (kind == TTypeKind::tkFloat)
                    text = number(TKOVCustomSelectBox::etDouble);
                else if (kind == TTypeKind::tkInteger || kind == TTypeKind::tkInt64)
                    text = number(TKOVCustomSelectBox::etInteger);
                break;
            }
            default:
                break;
            }
        }
    }
    if (FOnKOVRelationEditText)
        FOnKOVRelationEditText(GetCurrentObject(), related, ColPropName(Column), text);
    return text;
}
