// The object-bound controls that write back on every change: the combo box, the check box and the
// radio group, with the framework's radio group under the last.

#include <memory>

#include <QButtonGroup>
#include <QGridLayout>
#include <QRadioButton>
#include <QScopeGuard>
#include <QScopedValueRollback>

#include "kovtools/KOVClass.h"
#include "kovtools/KOVForm.h"
#include "kovtools/KOVForretningsKlasse.h"
#include "kovtools/KOVForretningsKlasseError.h"
#include "kovtools/KOVObjectController.h"
#include "kovtools/KOVObjectControls.h"
#include "kovtools/KOVUtils.h"

namespace {

constexpr int UndefinedInteger = -2147483647;

// Looks the property up through the controller's class type, not its current object, so a search
// field with no object still gets an answer. Null when there is no controller or no class; callers
// then treat the property as neither text nor Boolean.
const TKOVPropInfo *PropertyInfoOf(const TKOVRealObjectController *Controller, const QString &PropertyName)
{
    const TKOVClass *cls = Controller ? GetClass(Controller->KOVClassType()) : nullptr;
    return cls ? TKOVForretningsKlasse::GetPropertyTypeInfo(cls, PropertyName) : nullptr;
}

} // namespace

// ---------------------------------------------------------------------------------------------------
// TKOVObjectComboBox

TKOVObjectComboBox::TKOVObjectComboBox(QWidget *Parent)
    : TKOVComboBox(Parent)
    , TKOVFieldLink(this)
{ }

bool TKOVObjectComboBox::event(QEvent *Event)
{
    return FieldActionEvent(Event) || TKOVComboBox::event(Event);
}

bool TKOVObjectComboBox::IsTextProperty() const
{
    const TKOVPropInfo *info = PropertyInfoOf(KOVObjectController(), KOVObjectProperty());
    // A wide-string property is written as an item index.
    return info
        && (info->Kind == TTypeKind::tkString || info->Kind == TTypeKind::tkLString
            || info->Kind == TTypeKind::tkUString);
}

// With UseValues, a selected item whose entry in Values is "20" is stored as "20" in a text
// property and as the number 20 in another. Without UseValues the same item is stored as its text
// or its index.
void TKOVObjectComboBox::WriteValue(TKOVForretningsKlasse *Obj)
{
    const bool textProperty = IsTextProperty();
    QVariant value;
    if (UseValues()) {
        // No selection is settled before StrToInt, which would otherwise be handed the value of an
        // item that is not there.
        if (ItemIndex() < 0)
            value = textProperty ? QVariant(QString()) : QVariant(FKOVUndefinedForBlank ? UndefinedInteger : -1);
        else
            value = textProperty ? QVariant(Value()) : QVariant(StrToInt(Value()));
    } else {
        value = textProperty ? QVariant(text()) : QVariant(ItemIndex());
    }
    Obj->SetPropertyByName(KOVObjectProperty(), value);
}

// While FSuppressChange is set, NotifyChange returns at once, so a selection made by code is not
// taken for the user's. The rollback restores the earlier flag, so calls may nest.
void TKOVObjectComboBox::SelectSilently(int Index)
{
    const QScopedValueRollback suppress(FSuppressChange, true);
    SetItemIndex(Index);
}

void TKOVObjectComboBox::ShowValue(TKOVForretningsKlasse *Obj)
{
    {
        const QScopedValueRollback suppress(FSuppressChange, true);
        const QVariant value = Obj->GetPropertyByName(KOVObjectProperty());
        if (UseValues())
            SetItemIndex(Values()->IndexOf(VarToText(value)));
        else if (!IsTextProperty())
            SetItemIndex(VarIsNull(value) ? -1 : VarToInt(value));
        else if (Style() == csIncSearchEdit)
            SetTextSilently(VarToText(value));
        else
            SetValue(VarToText(value));
    }
    SetFieldModified(false);
    // NotifyChange compares against this text; left stale, the next notification could pass for a
    // change by the user.
    FLastText = text();
    // A Show that arrives while Changed is writing must not overwrite the index, because Changed
    // needs the selection from before the change if the object refuses the new one.
    if (!FInChange)
        FLastItemIndex = ItemIndex();
}

void TKOVObjectComboBox::NotifyChange()
{
    if (FSuppressChange)
        return;
    TKOVComboBox::NotifyChange();
    // A notification that leaves the text as it was does not count as a change and writes nothing.
    if (text() != FLastText)
        Changed();
}

// Handles one change by the user: settles selection and text, marks the field, then validates and
// writes it if the control is enabled, bound, updating in real time and not a search field. A
// refused value either stays with its error pending or gives way to the earlier selection.
void TKOVObjectComboBox::Changed()
{
    // Typing can leave an item selected that the text no longer matches. With "Hansen" selected
    // and "Hans" typed, and no item reading "Hans", the selection goes to -1 and "Hans" is put
    // back. The text is saved first because deselecting may change it.
    if (Style() == csIncSearchEdit && ItemIndex() >= 0) {
        bool isItem = false;
        for (int i = 0; i < Items()->Count() && !isItem; ++i)
            isItem = ItemText(i) == text();
        if (!isItem) {
            const QString typed = text();
            SelectSilently(-1);
            const QScopedValueRollback suppress(FSuppressChange, true);
            SetTextSilently(typed);
        }
    }
    FLastText = text();
    UserChanged();
    const QScopedValueRollback inChange(FInChange, true);
    TKOVForretningsKlasse *obj = CurrentObject();
    if (isEnabled() && !KOVSearchField() && FieldModified() && Bound() && KOVRealTimeUpdating() && obj) {
        std::unique_ptr<TKOVError> error(FireValidate());
        // The validate event comes first; if it reports an error, the object is not touched.
        if (!error)
            error.reset(WriteAndValidate(obj, [this, obj] { WriteValue(obj); }));
        // An error whose Show() is true keeps the new selection and waits for the form. Otherwise
        // the old selection returns silently: with 2 as the last index and 4 refused, the box goes
        // back to 2.
        if (!error) {
            SetFieldModified(false);
        } else if (error->Show()) {
            LeavePending(Named(error.get()));
        } else {
            SelectSilently(FLastItemIndex);
            FLastText = text();
        }
    }
    // The selection now standing is the one a later refusal goes back to.
    FLastItemIndex = ItemIndex();
}

void TKOVObjectComboBox::KeyDown(int &Key, Qt::KeyboardModifiers Shift)
{
    if (Key == Qt::Key_Delete && Style() == csIncSearch && !ReadOnly()) {
        Key = 0;
        // The selection is cleared silently and then reported by one explicit call, after the
        // suppression has ended. If the text was empty already, NotifyChange finds no difference
        // and nothing is written.
        SelectSilently(-1);
        NotifyChange();
        return;
    }
    TKOVComboBox::KeyDown(Key, Shift);
}

void TKOVObjectComboBox::FieldAction(TMessageEvent *Msg, int Action, TKOVForretningsKlasse *Obj)
{
    switch (Action) {
    case KOVFieldAction::Show:
        ShowValue(Obj);
        break;
    case KOVFieldAction::Store:
        // The modified mark is cleared below even when nothing is written, as for a read-only box.
        if (FieldModified() && !ReadOnly() && Obj)
            WriteValue(Obj);
        SetFieldModified(false);
        break;
    case KOVFieldAction::Validate:
        // Runs the validate event without writing the value; an untouched field sets no result.
        if (FieldModified())
            SetFieldActionResult(Msg, Named(FireValidate()));
        break;
    case KOVFieldAction::FillFromHint:
        SelectSilently(-1);
        FLastText = text();
        break;
    case KOVFieldAction::AddToHint: {
        TKOVHint *hint = FieldActionHint(Msg);
        if (!hint)
            break;
        // The stored value takes precedence, then the text, then the index. A box with neither
        // text nor selection adds no condition, so it does not narrow the search.
        if (UseValues() && !text().isEmpty())
            hint->AddCondition(KOVObjectProperty(), Value(), ctEqual);
        else if (IsTextProperty() && !text().isEmpty())
            hint->AddCondition(KOVObjectProperty(), text(), ctEqual);
        else if (ItemIndex() >= 0)
            hint->AddCondition(KOVObjectProperty(), ItemIndex(), ctEqual);
        break;
    }
    default:
        break;
    }
}

void TKOVObjectComboBox::ClearField()
{
    SelectSilently(-1);
    FLastText = text();
    SetFieldModified(false);
}

// ---------------------------------------------------------------------------------------------------
// TKOVCheckValues, TKOVObjectCheckBox

void TKOVCheckValues::SetCheckedValue(const QString &Value)
{
    // BooleanValues must be set to False before this call, or the text is dropped without notice.
    if (!FBooleanValues)
        FCheckedValue = Value;
}

void TKOVCheckValues::SetUncheckedValue(const QString &Value)
{
    if (!FBooleanValues)
        FUncheckedValue = Value;
}

void TKOVCheckValues::Assign(const TKOVCheckValues &Source)
{
    // The flag must be copied first because both setters test it. From a source with Boolean
    // values the texts are not taken over, and this object keeps its own.
    FBooleanValues = Source.FBooleanValues;
    SetCheckedValue(Source.FCheckedValue);
    SetUncheckedValue(Source.FUncheckedValue);
}

TKOVObjectCheckBox::TKOVObjectCheckBox(QWidget *Parent)
    : TKOVCheckBox(Parent)
    , TKOVFieldLink(this)
{ }

bool TKOVObjectCheckBox::event(QEvent *Event)
{
    return FieldActionEvent(Event) || TKOVCheckBox::event(Event);
}

QVariant TKOVObjectCheckBox::Value() const
{
    if (FKOVValues.BooleanValues())
        return QVariant(isChecked());
    return isChecked() ? FKOVValues.CheckedValue() : FKOVValues.UncheckedValue();
}

// Qt calls this for a click, not for setChecked or setCheckState. Showing, clearing and restoring
// the box therefore do not come through here and need no suppress flag.
void TKOVObjectCheckBox::nextCheckState()
{
    // Must be read before the base class moves the state on, since a refused write returns to it.
    const Qt::CheckState before = checkState();
    TKOVCheckBox::nextCheckState();
    UserChanged();
    TKOVForretningsKlasse *obj = CurrentObject();
    if (!isEnabled() || KOVSearchField() || !Bound() || !KOVRealTimeUpdating() || !obj)
        return;
    // An error from the validate event leaves the new state standing; a failed write or validation
    // restores the old one. Either way the error is left pending.
    std::unique_ptr<TKOVError> error(FireValidate());
    if (!error) {
        error.reset(WriteAndValidate(obj, [this, obj] { obj->SetPropertyByName(KOVObjectProperty(), Value()); }));
        // The object refused the new state: the box shows the old one again.
        if (error)
            setCheckState(before);
    }
    if (error)
        LeavePending(Named(error.get()));
    else
        SetFieldModified(false);
}

void TKOVObjectCheckBox::FieldAction(TMessageEvent *Msg, int Action, TKOVForretningsKlasse *Obj)
{
    switch (Action) {
    case KOVFieldAction::Show: {
        const QVariant value = Obj->GetPropertyByName(KOVObjectProperty());
        // A null shows as unchecked. With texts, whatever differs from CheckedValue shows as
        // unchecked, not just UncheckedValue.
        if (FKOVValues.BooleanValues())
            setChecked(!VarIsNull(value) && VarToBoolean(value));
        else
            setChecked(VarToText(value) == FKOVValues.CheckedValue());
        SetFieldModified(false);
        break;
    }
    case KOVFieldAction::Store:
        if (FieldModified() && Obj)
            Obj->SetPropertyByName(KOVObjectProperty(), Value());
        SetFieldModified(false);
        break;
    case KOVFieldAction::Validate:
        if (FieldModified())
            SetFieldActionResult(Msg, Named(FireValidate()));
        break;
    case KOVFieldAction::FillFromHint:
        // A tristate box starts in the middle state, which adds no condition below. A two-state
        // box starts unchecked, which for a Boolean property does add one: equal to 0.
        setCheckState(isTristate() ? Qt::PartiallyChecked : Qt::Unchecked);
        break;
    case KOVFieldAction::AddToHint: {
        TKOVHint *hint = FieldActionHint(Msg);
        if (!hint)
            break;
        const TKOVPropInfo *info = PropertyInfoOf(KOVObjectController(), KOVObjectProperty());
        // A Boolean property is searched for 1 or 0. For another type a checked box looks for
        // KOVSearchRadioValue, say 3, and an unchecked box adds nothing.
        if (info && info->TypeName().compare(QLatin1String("boolean"), Qt::CaseInsensitive) == 0) {
            if (checkState() != Qt::PartiallyChecked)
                hint->AddCondition(KOVObjectProperty(), checkState() == Qt::Checked ? 1 : 0, ctEqual);
        } else if (checkState() == Qt::Checked) {
            hint->AddCondition(KOVObjectProperty(), FKOVSearchRadioValue, ctEqual);
        }
        break;
    }
    default:
        break;
    }
}

void TKOVObjectCheckBox::ClearField()
{
    setChecked(false);
    SetFieldModified(false);
}

// ---------------------------------------------------------------------------------------------------
// TKOVRadioGroup

TKOVRadioGroup::TKOVRadioGroup(QWidget *Parent)
    : QGroupBox(Parent)
    , FGroup(new QButtonGroup(this))
    , FLayout(new QGridLayout(this))
{
    // The button ids are the item indexes given in BuildButtons. Qt sends idClicked for clicks,
    // not for setChecked, and a click on the button already chosen is ignored. The index is set
    // before Click, which reads it.
    connect(FGroup, &QButtonGroup::idClicked, this, [this](int Id) {
        if (Id == FItemIndex)
            return;
        FItemIndex = Id;
        Click();
    });
}

void TKOVRadioGroup::SetItems(const QStringList &Value)
{
    FItems = Value;
    BuildButtons();
}

void TKOVRadioGroup::SetColumns(int Value)
{
    // BuildButtons divides by the column count, so it is kept at 1 or more.
    FColumns = qMax(1, Value);
    BuildButtons();
}

QRadioButton *TKOVRadioGroup::Button(int Index) const
{
    return Index >= 0 && Index < ButtonCount() ? FButtons.at(size_t(Index)) : nullptr;
}

// Rebuilds the buttons from Items and Columns. The selected index survives if the new list still
// reaches it, even though its text may differ, and checking that button again does not call Click.
void TKOVRadioGroup::BuildButtons()
{
    for (QRadioButton *button : FButtons)
        delete button;
    FButtons.clear();
    // Rounded up: 7 items in 3 columns give 3 rows, so item 4 lands in row 1, column 1 and item 6
    // in row 0, column 2.
    const int rows = (int(FItems.size()) + FColumns - 1) / FColumns;
    for (int i = 0; i < FItems.size(); ++i) {
        auto *button = new QRadioButton(FItems.at(i), this);
        FGroup->addButton(button, i);
        // Filled column by column, as the items read top to bottom.
        FLayout->addWidget(button, rows > 0 ? i % rows : 0, rows > 0 ? i / rows : 0);
        FButtons.push_back(button);
    }
    if (FItemIndex >= ButtonCount())
        FItemIndex = -1;
    if (QRadioButton *button = Button(FItemIndex))
        button->setChecked(true);
}

void TKOVRadioGroup::SetItemIndex(int Value)
{
    // Out-of-range values are clamped: with 5 buttons, 9 becomes 4. With no buttons the result is
    // -1, so Items must be set before ItemIndex.
    Value = qBound(-1, Value, ButtonCount() - 1);
    QRadioButton *old = Button(FItemIndex);
    const bool oldFocused = old && old->hasFocus();
    if (Value != FItemIndex) {
        // An exclusive QButtonGroup does not let its checked button be unchecked, so exclusivity
        // is lifted for the switch; without this, going to -1 would leave the old button checked.
        FGroup->setExclusive(false);
        if (old)
            old->setChecked(false);
        FItemIndex = Value;
        if (QRadioButton *button = Button(FItemIndex))
            button->setChecked(true);
        FGroup->setExclusive(true);
    }
    // While the form is loading, or the group is disabled or hidden, the selection changes without
    // moving the focus or calling Click.
    const TKOVForm *form = TKOVForm::OwningForm(this);
    if ((form && form->IsLoading()) || !isEnabled() || !isVisible())
        return;
    QRadioButton *current = Button(FItemIndex);
    if (current && current->isEnabled() && current->isVisible() && oldFocused)
        current->setFocus(Qt::OtherFocusReason);
    else if (oldFocused)
        old->clearFocus();
    // A button that becomes checked clicks, as the user's choice does.
    if (current && current != old)
        Click();
}

void TKOVRadioGroup::Click() { }

// ---------------------------------------------------------------------------------------------------
// TKOVRadioValues, TKOVObjectRadioGroup

void TKOVRadioValues::SetCustomValues(const QStringList &Value)
{
    if (!FStandardValues)
        FCustomValues = Value;
}

void TKOVRadioValues::Assign(const TKOVRadioValues &Source)
{
    FStandardValues = Source.FStandardValues;
    // Copied directly, past the setter's test, so the lines are taken over even when the source
    // uses standard values.
    FCustomValues = Source.FCustomValues;
}

TKOVObjectRadioGroup::TKOVObjectRadioGroup(QWidget *Parent)
    : TKOVRadioGroup(Parent)
    , TKOVFieldLink(this)
{ }

bool TKOVObjectRadioGroup::event(QEvent *Event)
{
    return FieldActionEvent(Event) || TKOVRadioGroup::event(Event);
}

// Tells the controller's owner when the mark is cleared as well as when it is set.
void TKOVObjectRadioGroup::SetModified(bool Value)
{
    SetFieldModified(Value);
    if (Bound())
        KOVObjectController()->NotifyOwnerChanged();
}

QVariant TKOVObjectRadioGroup::Value() const
{
    if (FKOVValues.StandardValues())
        return ItemIndex();
    // An index beyond the last custom line also gives the empty text: with lines "A" and "B",
    // index 1 gives "B" and index 2 gives "".
    return ItemIndex() >= 0 && ItemIndex() < FKOVValues.CustomValues().size()
        ? FKOVValues.CustomValues().at(ItemIndex())
        : QString();
}

// Reached from the user's click and from SetItemIndex when a button becomes checked, so
// FShowingValue keeps a value just read from the object from being written back.
void TKOVObjectRadioGroup::Click()
{
    TKOVRadioGroup::Click();
    SetModified(true);
    const QScopedValueRollback inClick(FInClick, true);
    TKOVForretningsKlasse *obj = CurrentObject();
    if (!FShowingValue && isEnabled() && !KOVSearchField() && FieldModified() && Bound() && KOVRealTimeUpdating()
        && obj) {
        std::unique_ptr<TKOVError> error(FireValidate());
        if (!error) {
            error.reset(WriteAndValidate(obj, [this, obj] { obj->SetPropertyByName(KOVObjectProperty(), Value()); }));
            // The mark is set again in case the object was shown during the write, since Show
            // clears it.
            if (error)
                SetModified(true);
        }
        // A shown error appears at once here and the new choice stays. Otherwise the earlier index
        // returns through SetItemIndex, which can call Click again for the button that becomes
        // checked.
        if (!error)
            SetModified(false);
        else if (error->Show())
            ShowNow(Named(error.get()));
        else
            SetItemIndex(FLastItemIndex);
    }
    FLastItemIndex = ItemIndex();
}

void TKOVObjectRadioGroup::FieldAction(TMessageEvent *Msg, int Action, TKOVForretningsKlasse *Obj)
{
    switch (Action) {
    case KOVFieldAction::Show: {
        const QVariant value = Obj->GetPropertyByName(KOVObjectProperty());
        {
            const QScopedValueRollback showing(FShowingValue, true);
            if (FKOVValues.StandardValues())
                SetItemIndex(VarIsNull(value) ? -1 : VarToInt(value));
            else
                SetItemIndex(int(FKOVValues.CustomValues().indexOf(VarToText(value))));
        }
        // Must follow SetItemIndex, whose Click may have marked the field as modified.
        SetModified(false);
        // During a click the index is left alone, because Click may still have to go back to it.
        if (!FInClick)
            FLastItemIndex = ItemIndex();
        break;
    }
    case KOVFieldAction::Store:
        if (FieldModified() && Obj)
            Obj->SetPropertyByName(KOVObjectProperty(), Value());
        SetModified(false);
        break;
    case KOVFieldAction::Validate:
        if (FieldModified())
            SetFieldActionResult(Msg, Named(FireValidate()));
        break;
    case KOVFieldAction::FillFromHint:
        // With -1 no button becomes checked, so this does not call Click.
        SetItemIndex(-1);
        break;
    case KOVFieldAction::AddToHint:
        if (TKOVHint *hint = FieldActionHint(Msg); hint && ItemIndex() >= 0)
            hint->AddCondition(KOVObjectProperty(), Value(), ctEqual);
        break;
    default:
        break;
    }
}

void TKOVObjectRadioGroup::ClearField()
{
    SetItemIndex(-1);
    SetModified(false);
}
