/*
 * Implements a combo box that lists business objects and makes the chosen one the controller's
 * current object. It has two states: lazy, with one row for the current object, and loaded, where
 * FObjectList and Items() run in parallel so that an item index is also an object index. LoadList
 * fetches the objects and hands them to FillFromList, which takes its own references, sorts,
 * builds each row through RowText and reselects the current object. User choices flow back through
 * ItemMatched and StoreValue, while event() routes the controller's field actions and the class
 * notices in. FInternalUpdate separates the control's own selection changes from the user's, and
 * FReloadAllowed decides whether ResetList may go back to the lazy state.
 */
#include "kovtools/KOVObjectLookupComboBox.h"

#include <algorithm>

#include <QCollator>
#include <QScopeGuard>

#include "kovtools/KOVAssociationBroker.h"
#include "kovtools/KOVDate.h"
#include "kovtools/KOVForretningsKlasse.h"
#include "kovtools/KOVForretningsKlasseHint.h"
#include "kovtools/KOVList.h"
#include "kovtools/KOVNumEdit.h"
#include "kovtools/KOVObjectController.h"
#include "kovtools/KOVTaskBroker.h"
#include "kovtools/KOVTime.h"
#include "kovtools/KOVUtils.h"
#include "platform/Variants.h"

namespace {

// These two values stand for "no value" in a number property; FormatNumber compares exactly and
// shows them as an empty cell.
constexpr double NullDouble = -1e125;
constexpr int NullInteger = -2147483647;

QString FormatNumber(double Value, const TComboColumn &Column)
{
    // The column type picks which null value applies, so a ctDouble column holding -2147483647 is
    // still printed as a number.
    if ((Column.ColType == ctDouble && Value == NullDouble) || (Column.ColType == ctInteger && Value == NullInteger))
        return {};
    return TKOVNumEdit::NumberText(Value, Column.Decimals, Column.ThousandSep);
}

QString FormatDate(const TKOVDate *Date, const TComboColumn &Column)
{
    // A null pointer and a date whose integer value is 0 both show as empty.
    if (!Date || Date->AsInteger() == 0)
        return {};
    // The short form cuts by position and expects the year at characters 6 to 9: 31.12.2024
    // becomes "31.12." plus "24", giving 31.12.24.
    const QString text = Date->AsPresentation();
    // A four-digit year shown with two digits.
    return Column.FourDigitsYear ? text : text.left(6) + text.mid(8, 2);
}

QString FormatTime(const TKOVTime *Time, const TComboColumn &Column)
{
    // Zero is a real time here, unlike in FormatDate; only negative values count as empty.
    if (!Time || Time->AsInteger() < 0)
        return {};
    const QString text = Time->AsPresentation();
    // The first five characters hold hours and minutes, so 08:15:30 is cut to 08:15.
    return Column.IncludeSeconds ? text : text.left(5);
}

QString FormatMemo(const QString &Text)
{
    // Only a carriage return counts as a line end. Text before the first one is kept and marked as
    // having more lines; a text with bare line feeds comes through whole.
    const qsizetype cr = Text.indexOf(QLatin1Char('\r'));
    return cr < 0 ? Text : Text.left(cr) + KOVTranslateText(QStringLiteral(" ..(flere linier).."));
}

// A scoped mark that the control changes its own selection.
class TInternalUpdateScope
{
public:
    // The old value is remembered rather than assumed false, so scopes can nest: when an inner one
    // ends inside an outer one, the flag stays true. The destructor also restores it when an
    // exception passes through.
    explicit TInternalUpdateScope(bool &Flag)
        : FFlag(Flag)
        , FOld(Flag)
    {
        FFlag = true;
    }
    ~TInternalUpdateScope() { FFlag = FOld; }
    TInternalUpdateScope(const TInternalUpdateScope &) = delete;
    TInternalUpdateScope &operator=(const TInternalUpdateScope &) = delete;

private:
    bool &FFlag;
    bool FOld;
};

} // namespace

// TKOVComboColumns

TKOVComboColumns::TKOVComboColumns(TKOVObjectLookupComboBox *Combo)
    : FCombo(Combo)
{ }

// The container keeps ownership. Since each column is allocated on its own, the returned pointer
// stays valid as more are added, until Clear or Assign destroys it. The drop-down shows the change
// only after ApplyColumns.
TComboColumn *TKOVComboColumns::Add()
{
    FItems.push_back(std::make_unique<TComboColumn>());
    return FItems.back().get();
}

void TKOVComboColumns::Clear()
{
    FItems.clear();
}

void TKOVComboColumns::Assign(const TKOVComboColumns &Source)
{
    // Without this test, assigning to itself would clear the source before it is copied.
    if (&Source == this)
        return;
    FItems.clear();
    // Copies the columns' contents into new objects; FCombo stays that of the receiving container.
    for (int i = 0; i < Source.Count(); ++i)
        Add()->Assign(*Source.Items(i));
}

// TKOVObjectLookupComboBox

TKOVObjectLookupComboBox::TKOVObjectLookupComboBox(QWidget *Parent)
    : TCustomIncListBoxCombo(Parent)
    , FKOVColumns(std::make_unique<TKOVComboColumns>(this))
    , FKOVOptions(std::make_unique<TComboOptions>())
{
    SetAllowEmpty(true);
    resize(width(), 21);
    // The inherited drop-down settings are read into FKOVOptions first, because ApplyColumns
    // writes them all back and would otherwise replace them with TComboOptions' own defaults.
    // ColLines and RowLines are not read, so those defaults do apply to them.
    FKOVOptions->MaxRows = DropDownOptions()->MaxRows();
    FKOVOptions->AlignHorizontally = DropDownOptions()->AlignHorizontally();
    FKOVOptions->AlignVertically = DropDownOptions()->AlignVertically();
    ApplyColumns();
}

TKOVObjectLookupComboBox::~TKOVObjectLookupComboBox()
{
    // Both marks are set before the controller is let go, so a Detach action handled during that
    // call leaves the columns alone.
    FDetaching = true;
    SetDestroying();
    SetKOVObjectController(nullptr);
    ReleaseObjectList();
}

// Moves the control from one controller to another, undoing both registrations, as a field and as
// a class view, before making the new ones.
void TKOVObjectLookupComboBox::SetKOVObjectController(TKOVRealObjectController *Value)
{
    if (Value == FKOVObjectController)
        return;
    // The property name belongs to the old controller's class, so it must be set again after a
    // change of controller. Assigning the same controller returns above and keeps it.
    FKOVLookupObjectProperty.clear();
    if (TKOVRealObjectController *old = FKOVObjectController) {
        old->RemoveField(this, false);
        if (old->ObjectClass())
            TaskBroker()->DetachClassView(old->ObjectClass(), this);
    }
    FKOVObjectController = Value;
    if (Value && !FDetaching) {
        Value->AddField(this, QString(), false);
        // Notices about every object of the class reach the control.
        if (Value->ObjectClass())
            TaskBroker()->AttachClassView(Value->ObjectClass(), this);
    }
}

void TKOVObjectLookupComboBox::ApplyColumns()
{
    // Without columns the drop-down is a single untitled list. With columns, widths and translated
    // titles are passed as semicolon-separated lists in column order, such as 10;25 for two
    // columns.
    TListBoxOptions *options = DropDownOptions();
    if (FKOVColumns->Count() == 0) {
        options->SetColCount(1);
        options->SetTitles(false);
    } else {
        options->SetTitles(true);
        options->SetColCount(FKOVColumns->Count());
        QStringList widths, titles;
        for (int i = 0; i < FKOVColumns->Count(); ++i) {
            widths << QString::number(FKOVColumns->Items(i)->ColWidth);
            titles << KOVTranslateText(FKOVColumns->Items(i)->ColName);
        }
        options->SetColWidths(widths.join(QLatin1Char(';')));
        options->SetTitleText(titles.join(QLatin1Char(';')));
    }
    options->SetAlignHorizontally(FKOVOptions->AlignHorizontally);
    options->SetAlignVertically(FKOVOptions->AlignVertically);
    options->SetColLines(FKOVOptions->ColLines);
    options->SetRowLines(FKOVOptions->RowLines);
    options->SetMaxRows(FKOVOptions->MaxRows);
}

// Makes the text of one cell. A column without a property path gets its text from the edit-text
// handler; otherwise the value is read and formatted by the column's type, which ctAutomatic
// derives from the property's type information.
QString TKOVObjectLookupComboBox::CellText(TKOVForretningsKlasse *Obj, int Col, const TComboColumn &Column)
{
    QString cell;
    if (Column.PropertyName.isEmpty()) {
        if (FOnKOVEditText)
            FOnKOVEditText(Obj, Col, cell);
        return cell;
    }
    QString path = Column.PropertyName;
    // For a dotted path both the value and the type information come from the related object. If
    // there is none, the cell stays empty.
    TKOVForretningsKlasse *owner = path.contains(QLatin1Char('.')) ? Obj->GetRelatedObject(path) : Obj;
    if (!owner)
        return cell;
    const QVariant value = owner->GetPropertyByName(path);
    TComboColType type = Column.ColType;
    // Automatic typing yields date, time, embedded, numeric or string. Boolean and memo formatting
    // apply only when the column asks for them by ColType.
    if (type == ctAutomatic) {
        const TKOVPropInfo *info = owner->GetPropertyTypeInfo(path);
        const TTypeKind kind = info ? info->Kind : TTypeKind::tkUnknown;
        if (kind == TTypeKind::tkClass) {
            const TKOVClass *cls = info->PropClass();
            if (cls && cls->InheritsFrom(TKOVDate::StaticClass()))
                type = ctDate;
            else if (cls && cls->InheritsFrom(TKOVTime::StaticClass()))
                type = ctTime;
            else if (cls && cls->InheritsFrom(TKOVEmbeddedClass::StaticClass()))
                type = ctEmbedded;
            else
                type = ctString;
        } else if (kind == TTypeKind::tkInteger || kind == TTypeKind::tkInt64 || kind == TTypeKind::tkFloat) {
            type = ctNumeric;
        } else {
            type = ctString;
        }
    }
    switch (type) {
    case ctNumeric:
    case ctDouble:
    case ctInteger: {
        // FormatNumber reads the type from the column, so it gets a copy carrying the resolved
        // type, and the caller's definition stays ctAutomatic.
        TComboColumn column = Column;
        column.ColType = type;
        return FormatNumber(value.toDouble(), column);
    }
    case ctBoolean:
        return value.toBool() ? QStringLiteral("1") : QStringLiteral("0");
    case ctDate:
        return FormatDate(dynamic_cast<TKOVDate *>(VarToObject(value)), Column);
    case ctTime:
        return FormatTime(dynamic_cast<TKOVTime *>(VarToObject(value)), Column);
    case ctMemo:
        return FormatMemo(VarToText(value));
    case ctEmbedded: {
        const auto *embedded = dynamic_cast<TKOVEmbeddedClass *>(VarToObject(value));
        return embedded ? embedded->AsPresentation() : QString();
    }
    default:
        return VarToText(value);
    }
}

// Builds the item string for one object. With columns, each cell is written into its own field by
// SetField, and DisplayText later reads field 0 back.
void TKOVObjectLookupComboBox::RowText(TKOVForretningsKlasse *Obj, QString &Text)
{
    Text.clear();
    if (FKOVColumns->Count() == 0) {
        bool applied = false;
        if (Obj && !FKOVLookupObjectProperty.isEmpty()) {
            Text = VarToText(Obj->GetPropertyByName(FKOVLookupObjectProperty));
            applied = true;
        }
        // The handler receives the property's text and may keep, extend or replace it. The object
        // ID is the last resort, used only with neither a lookup property nor a handler.
        if (FOnKOVEditText) {
            FOnKOVEditText(Obj, 0, Text);
            applied = true;
        }
        if (!applied && Obj)
            Text = Obj->ObjectID();
        return;
    }
    // The smaller of the two counts limits the loop, since column definitions can change before
    // ApplyColumns brings the drop-down into line.
    const int columns = DropDownOptions()->EffectiveColCount();
    for (int i = 0; i < columns && i < FKOVColumns->Count(); ++i)
        SetField(Text, i, CellText(Obj, i, *FKOVColumns->Items(i)));
}

QString TKOVObjectLookupComboBox::DisplayText(int Index)
{
    // A custom text handler takes over completely: Index is ignored and the text is made for the
    // controller's current object.
    if (FOnKOVCustomText) {
        QString text;
        FOnKOVCustomText(FKOVObjectController ? FKOVObjectController->CurrentObject() : nullptr, text);
        return text;
    }
    if (Index < 0 || Index >= Items()->Count())
        return {};
    const QString &item = Items()->Strings(Index);
    QString text;
    // An item that has no field 0 to give is shown as it stands.
    return GetField(item, 0, text) ? text : item;
}

int TKOVObjectLookupComboBox::IndexOfObject(TKOVForretningsKlasse *Obj) const
{
    return FObjectList && Obj ? FObjectList->IndexOf(Obj) : -1;
}

// The scope makes ItemMatched return at once if the change triggers it, so a selection that
// follows the controller is not stored back into it.
void TKOVObjectLookupComboBox::SelectInternally(int Index)
{
    const TInternalUpdateScope scope(FInternalUpdate);
    SetItemIndex(Index);
}

void TKOVObjectLookupComboBox::ShowSelection()
{
    // With nothing selected the edit's text is left untouched, not cleared.
    if (ItemIndex() >= 0)
        SetTextSilently(DisplayText(ItemIndex()));
}

void TKOVObjectLookupComboBox::ReleaseObjectList()
{
    if (FObjectList)
        FreeAndNilObjectList(FObjectList);
}

void TKOVObjectLookupComboBox::Loaded()
{
    ApplyColumns();
    // ResetList does nothing unless reloading is allowed, so permission is given just for this
    // call.
    FReloadAllowed = true;
    ResetList();
    FReloadAllowed = false;
}

// Drops the loaded objects and leaves one row: the current object's, selected, or a placeholder
// with no selection. DropDown, KeyDown and StoreValue see FNotLoaded and load the list when it is
// needed.
void TKOVObjectLookupComboBox::ResetList()
{
    if (!FReloadAllowed)
        return;
    FNotLoaded = true;
    ReleaseObjectList();
    TKOVForretningsKlasse *current = FKOVObjectController ? FKOVObjectController->CurrentObject() : nullptr;
    QString row = QStringLiteral("<dummy>");
    if (current)
        RowText(current, row);
    Items()->BeginUpdate();
    Items()->Clear();
    Items()->Add(row);
    Items()->EndUpdate();
    SelectInternally(current ? 0 : -1);
    if (current)
        SetTextSilently(DisplayText(0));
}

// Adds to the search hint what the columns will read, so that it is fetched with the list. Without
// either option the hint is left as the controller made it.
void TKOVObjectLookupComboBox::AddLoadAttributes(TKOVHint *Hint)
{
    if (!FKOVAutoLoadAssociations && !FKOVPartialLoad)
        return;
    for (int i = 0; i < FKOVColumns->Count(); ++i) {
        const TComboColumn *column = FKOVColumns->Items(i);
        const QString &path = column->PropertyName;
        if (path.isEmpty())
            continue;
        // The last dot splits off the property: for A.B.C a partial load adds "A.B!" and "A.B.C",
        // while plain association loading adds only "A.B". An undotted path is added for a partial
        // load alone.
        const qsizetype dot = path.lastIndexOf(QLatin1Char('.'));
        if (dot >= 0) {
            if (FKOVPartialLoad) {
                // The related object itself as a plain value, then the path to its property.
                Hint->AddLoadAttribute(path.left(dot) + QStringLiteral("!"), column->OuterJoin);
                Hint->AddLoadAttribute(path, column->OuterJoin);
            } else
                Hint->AddLoadAttribute(path.left(dot), column->OuterJoin);
        } else if (FKOVPartialLoad) {
            Hint->AddLoadAttribute(path, column->OuterJoin);
        }
    }
}

void TKOVObjectLookupComboBox::LoadList()
{
    TKOVObjectList *list = nullptr;
    {
        TKOVHint *hint = nullptr;
        // The guard holds the variable by reference because GetSearchHint fills it in later; the
        // hint is deleted however the block is left.
        const auto deleteHint = qScopeGuard([&hint] { delete hint; });
        // Lasts for this block only, so it has ended by the time FillFromList builds the rows.
        const TAssociationsSuspended suspended(FKOVAutoLoadAssociations);
        TKOVRealObjectController *controller = FKOVObjectController;
        if (controller && controller->GetSearchHint(hint, true) && hint && controller->ObjectClass()) {
            AddLoadAttributes(hint);
            list = controller->ObjectClass()->List(hint);
        }
    }
    try {
        // A null list, as when there is no controller or search hint, still leads to a loaded but
        // empty combo. FillFromList takes its own references, so this method frees the list both
        // on success and on failure.
        FillFromList(list);
    } catch (...) {
        if (list)
            FreeAndNilObjectList(list);
        throw;
    }
    // Must follow FillFromList, which clears the flag. A list fetched here can be fetched again,
    // so Saved notices may reset it.
    FReloadAllowed = true;
    if (list)
        FreeAndNilObjectList(list);
}

// Compares the texts of two objects by the locale's collation, ignoring case; a descending order
// swaps the operands. Without columns the handler may alter the property's text before it is
// compared, just as RowText does for display.
int TKOVObjectLookupComboBox::CompareRows(
    TKOVForretningsKlasse *A, TKOVForretningsKlasse *B, const QString &Key, bool Descending)
{
    QString textA, textB;
    if (FKOVColumns->Count() == 0) {
        if (!Key.isEmpty()) {
            textA = VarToText(A->GetPropertyByName(Key));
            textB = VarToText(B->GetPropertyByName(Key));
        }
        if (FOnKOVEditText) {
            FOnKOVEditText(A, 0, textA);
            FOnKOVEditText(B, 0, textB);
        }
    } else {
        bool isNumber = false;
        // A numeric key is the index of a column without a property path, whose text comes from
        // the handler.
        const int column = Key.toInt(&isNumber);
        if (isNumber && FOnKOVEditText) {
            FOnKOVEditText(A, column, textA);
            FOnKOVEditText(B, column, textB);
        }
    }
    // Built once, at the first comparison, and then shared by all combos, so a later change of
    // FormatLocale has no effect on it.
    static const QCollator collator = [] {
        QCollator c(FormatLocale());
        c.setCaseSensitivity(Qt::CaseInsensitive);
        return c;
    }();
    return Descending ? collator.compare(textB, textA) : collator.compare(textA, textB);
}

void TKOVObjectLookupComboBox::SortObjectList()
{
    QStringList keys;
    if (FKOVColumns->Count() == 0) {
        keys << FKOVLookupObjectProperty;
    } else {
        for (int i = 0; i < FKOVColumns->Count(); ++i) {
            const QString &name = FKOVColumns->Items(i)->PropertyName;
            // A column without a path is represented by its index: a column on Name followed by a
            // pathless one gives the keys "Name" and "1".
            keys << (name.isEmpty() ? QString::number(i) : name);
        }
    }
    std::vector<TKOVForretningsKlasse *> objects;
    objects.reserve(size_t(FObjectList->Count()));
    for (int i = 0; i < FObjectList->Count(); ++i)
        objects.push_back(FObjectList->Objects(i));
    // Later keys are tried only when earlier ones tie. Objects equal under all keys keep the order
    // in which they were delivered.
    std::stable_sort(objects.begin(), objects.end(), [&](TKOVForretningsKlasse *A, TKOVForretningsKlasse *B) {
        for (const QString &key : keys) {
            const int c = CompareRows(A, B, key, false);
            if (c != 0)
                return c < 0;
        }
        return false;
    });
    FObjectList->Clear();
    for (TKOVForretningsKlasse *obj : objects)
        FObjectList->Add(obj);
}

// Replaces the contents with List, which stays the caller's. Items() must be filled from the
// sorted FObjectList, as StoreValue and HandleNotice use one index for both.
void TKOVObjectLookupComboBox::FillFromList(TKOVObjectList *List)
{
    TKOVForretningsKlasse *current = FKOVObjectController ? FKOVObjectController->CurrentObject() : nullptr;
    // The old list may hold a reference to the current object, so an extra one keeps it alive
    // while that list is released; both ways out give it back.
    if (current)
        current->IncRefCount();
    try {
        ReleaseObjectList();
        FObjectList = new TKOVObjectList;
        if (List) {
            FObjectList->SetListClass(List->ListClass());
            for (int i = 0; i < List->Count(); ++i) {
                TKOVForretningsKlasse *obj = List->Objects(i);
                obj->IncRefCount();
                FObjectList->Add(obj);
            }
        }
        if (FKOVSorted)
            SortObjectList();
        QStringList rows;
        rows.reserve(FObjectList->Count());
        for (int i = 0; i < FObjectList->Count(); ++i) {
            QString row;
            RowText(FObjectList->Objects(i), row);
            rows << row;
        }
        Items()->Assign(rows);
        if (current) {
            const int index = IndexOfObject(current);
            // If the current object is not in the new list the index is -1: nothing is selected
            // and ShowSelection leaves the text alone.
            SelectInternally(index);
            const TInternalUpdateScope scope(FInternalUpdate);
            ShowSelection();
        }
    } catch (...) {
        TKOVForretningsKlasse::Free(current);
        throw;
    }
    TKOVForretningsKlasse::Free(current);
    // Reached only on success; after an exception FNotLoaded keeps its earlier value.
    FNotLoaded = false;
    // A list handed in directly is thus not thrown away by the next Saved notice, unless the
    // caller allows it through SetReloadAllowed.
    FReloadAllowed = false;
}

void TKOVObjectLookupComboBox::StoreValue()
{
    TKOVRealObjectController *controller = FKOVObjectController;
    if (!controller)
        return;
    // In the lazy state the item index refers to the single row and not to an object, so the list
    // has to be there first.
    if (FNotLoaded)
        LoadList();
    // An emptied edit means "no object". The selection is dropped, and the index of -1 makes
    // SetObject receive null below.
    if (text().isEmpty())
        SelectInternally(-1);
    const int index = ItemIndex();
    controller->SetObject(
        FObjectList && index >= 0 && index < FObjectList->Count() ? FObjectList->Objects(index) : nullptr);
}

void TKOVObjectLookupComboBox::SelectObject(TKOVForretningsKlasse *Obj)
{
    if (!FObjectList || FNotLoaded)
        return;
    // An object that is not in the list gives -1, just like null, so StoreValue then clears the
    // controller's object.
    SelectInternally(IndexOfObject(Obj));
    ShowSelection();
    StoreValue();
}

void TKOVObjectLookupComboBox::ItemMatched()
{
    if (FInternalUpdate)
        return;
    TCustomIncListBoxCombo::ItemMatched();
    StoreValue();
    if (FKOVObjectController)
        FKOVObjectController->NotifyOwnerChanged();
    // Set last, because a Show action handled during the calls above would clear it. The next
    // Store action acts only when it is set.
    FDirty = true;
}

void TKOVObjectLookupComboBox::DropDown(TDropDownState State)
{
    if (FNotLoaded && !FObjectList)
        LoadList();
    TCustomIncListBoxCombo::DropDown(State);
}

void TKOVObjectLookupComboBox::KeyDown(int &Key, Qt::KeyboardModifiers Shift)
{
    // Loading comes before the inherited handling so that the search for the typed text sees all
    // rows.
    if (FNotLoaded)
        LoadList();
    // The inherited handler takes Key by reference and may change it, so the pressed key is kept
    // for the test below.
    const int key = Key;
    TCustomIncListBoxCombo::KeyDown(Key, Shift);
    // Delete always clears the controller's object, whatever part of the text is selected.
    if (key == Qt::Key_Delete && Style() == csIncSearch && CanEdit())
        SelectObject(nullptr);
}

// Carries out the controller's requests. Detach, Enable and Disable work without a current object;
// the others need one.
void TKOVObjectLookupComboBox::HandleFieldAction(TMessageEvent *Msg)
{
    const int action = FieldActionOf(Msg);
    if (action == KOVFieldAction::Detach) {
        FDetaching = true;
        SetKOVObjectController(nullptr);
        if (!IsDestroying()) {
            FKOVColumns->Clear();
            ApplyColumns();
        }
        return;
    }
    if (action == KOVFieldAction::Disable || action == KOVFieldAction::Enable) {
        setEnabled(action == KOVFieldAction::Enable);
        return;
    }
    TKOVForretningsKlasse *current = FKOVObjectController ? FKOVObjectController->CurrentObject() : nullptr;
    // With no current object, Show, Store and Validate all end here: the selection is cleared and
    // any pending change is dropped.
    if (!current) {
        SelectInternally(-1);
        FDirty = false;
        return;
    }
    switch (action) {
    case KOVFieldAction::Show: {
        const TInternalUpdateScope scope(FInternalUpdate);
        // In the lazy state row 0 is rewritten for the new current object, so moving between
        // objects does not load the list.
        if (FNotLoaded) {
            QString row;
            RowText(current, row);
            if (Items()->Count() == 0)
                Items()->Add(row);
            else
                Items()->SetStrings(0, row);
            SetItemIndex(0);
            SetTextSilently(DisplayText(0));
        } else {
            SetItemIndex(IndexOfObject(current));
            ShowSelection();
        }
        FDirty = false;
        break;
    }
    case KOVFieldAction::Store:
        // Only a user's choice is written back. This also spares an untouched combo the load that
        // StoreValue would cause.
        if (FDirty)
            StoreValue();
        FDirty = false;
        break;
    case KOVFieldAction::Validate:
        if (FOnKOVValidate) {
            // Stays null unless the handler sets it, and is returned as the action's result either
            // way.
            TKOVError *error = nullptr;
            FOnKOVValidate(this, error);
            SetFieldActionResult(Msg, error);
        }
        break;
    default:
        break;
    }
}

void TKOVObjectLookupComboBox::HandleNotice(int Kind, TKOVForretningsKlasse *Obj)
{
    switch (Kind) {
    case KOVNotice::Changed: {
        // The lazy row shows only the current object, so changes to others are of no interest.
        if (FNotLoaded) {
            if (!FKOVObjectController || Obj != FKOVObjectController->CurrentObject())
                return;
            QString row;
            RowText(Obj, row);
            if (Items()->Count() == 0)
                Items()->Add(row);
            else
                Items()->SetStrings(0, row);
            SelectInternally(0);
            SetTextSilently(DisplayText(0));
            return;
        }
        const int index = IndexOfObject(Obj);
        if (index < 0)
            return;
        QString row;
        RowText(Obj, row);
        Items()->SetStrings(index, row);
        // The row is rewritten in place without sorting again. Selecting the same index and
        // showing it refreshes the edit if the changed object is the chosen one.
        SelectInternally(ItemIndex());
        ShowSelection();
        break;
    }
    case KOVNotice::Saved:
    case KOVNotice::DeleteUndone:
        // The loaded rows are not patched; the list is dropped and fetched again at the next use.
        // If reloading is not allowed, it stays as it is.
        ResetList();
        break;
    case KOVNotice::Deleted: {
        if (FNotLoaded) {
            if (FKOVObjectController && Obj == FKOVObjectController->CurrentObject())
                SelectInternally(-1);
            return;
        }
        const int index = IndexOfObject(Obj);
        if (index < 0)
            return;
        // The object, its reference taken in FillFromList and its item go together, which keeps
        // the later indexes aligned.
        FObjectList->Delete(index);
        TKOVForretningsKlasse::Free(Obj);
        Items()->Delete(index);
        break;
    }
    default:
        break;
    }
}

bool TKOVObjectLookupComboBox::event(QEvent *Event)
{
    if (IsFieldActionMessage(Event)) {
        HandleFieldAction(static_cast<TMessageEvent *>(Event));
        return true;
    }
    // WParam carries the kind of notice and LParam points to its data; without data the notice is
    // handled with a null object. Messages handled here do not reach the base class.
    if (IsKOVMessage(Event, KOVMsg::Notify)) {
        auto *msg = static_cast<TMessageEvent *>(Event);
        const auto *notice = reinterpret_cast<const TNotifyMessage *>(msg->LParam);
        HandleNotice(int(msg->WParam), notice ? notice->Object : nullptr);
        return true;
    }
    return TCustomIncListBoxCombo::event(Event);
}
