/*
 * Binds a select box to an object controller: the controller's current object is shown as text or
 * a typed value, and the user's choice goes back to the controller through SetObjectValue. Typing
 * marks the box dirty in Changed, and a dirty entry is resolved when the focus leaves (DoExit,
 * SearchTypedValue) or when the list is opened (OpenList). Both build their search from BuildHint.
 * The controller drives the box the other way with field action messages, which event passes to
 * HandleFieldAction. FDirty decides whether there is anything to search for, and FAutoskipEnabled
 * suppresses focus jumps while the box itself changes the object.
 */
#include "kovtools/KOVObjectSelectBox.h"

#include <memory>

#include <QApplication>
#include <QScopeGuard>

#include "kovtools/KOVClass.h"
#include "kovtools/KOVCprNr.h"
#include "kovtools/KOVDate.h"
#include "kovtools/KOVEmbeddedClass.h"
#include "kovtools/KOVForm.h"
#include "kovtools/KOVForretningsKlasse.h"
#include "kovtools/KOVForretningsKlasseError.h"
#include "kovtools/KOVList.h"
#include "kovtools/KOVSENumber.h"
#include "kovtools/KOVSystemClass.h"
#include "kovtools/KOVTime.h"
#include "kovtools/KOVUtils.h"
#include "kovtools/WinUtils.h"

namespace {

// The entry type that shows a property of Cls.
TEntryType EntryTypeOf(const TKOVClass *Cls, const QString &PropertyName)
{
    switch (TKOVForretningsKlasse::GetPropertyKind(Cls, PropertyName)) {
    case TTypeKind::tkInteger:
    case TTypeKind::tkInt64:
        return TKOVCustomSelectBox::etInteger;
    case TTypeKind::tkFloat:
        return TKOVCustomSelectBox::etDouble;
    case TTypeKind::tkClass: {
        const TKOVPropInfo *info = TKOVForretningsKlasse::GetPropertyTypeInfo(Cls, PropertyName);
        const TKOVClass *valueClass = info ? info->PropClass() : nullptr;
        // A class property without type information is edited as plain text.
        if (!valueClass)
            return TKOVCustomSelectBox::etString;
        if (valueClass->InheritsFrom(TKOVDate::StaticClass()))
            return TKOVCustomSelectBox::etDate;
        if (valueClass->InheritsFrom(TKOVTime::StaticClass()))
            return TKOVCustomSelectBox::etTime;
        if (valueClass->InheritsFrom(TKOVCprNr::StaticClass()))
            return TKOVCustomSelectBox::etCprNr;
        if (valueClass->InheritsFrom(TKOVSENumber::StaticClass()))
            return TKOVCustomSelectBox::etSENumber;
        // Tested after the four specific classes, so that one of them that is also an embedded
        // class keeps its own entry type.
        if (valueClass->InheritsFrom(TKOVEmbeddedClass::StaticClass()))
            return TKOVCustomSelectBox::etEmbedded;
        return TKOVCustomSelectBox::etString;
    }
    default:
        return TKOVCustomSelectBox::etString;
    }
}

// An embedded object is written by its own AsString; a variant that holds no such object goes
// through VarToText.
QString ValueText(const QVariant &V)
{
    if (auto *value = dynamic_cast<TKOVEmbeddedClass *>(VarToObject(V)))
        return value->AsString();
    return VarToText(V);
}

} // namespace

TKOVObjectSelectBox::TKOVObjectSelectBox(QWidget *Parent)
    : TKOVSelectBox(Parent)
{ }

TKOVObjectSelectBox::~TKOVObjectSelectBox()
{
    FDestroying = true;
    // With FDetaching set, neither setter registers the box again, whatever the removal below sets
    // off.
    FDetaching = true;
    if (FKOVObjectController)
        FKOVObjectController->RemoveField(this, false);
    // The list form may outlive the box, so its link back to the box is cut here.
    ForgetListForm();
}

void TKOVObjectSelectBox::SetKOVObjectController(TKOVRealObjectController *Value)
{
    if (Value != FKOVObjectController) {
        // While the form is loading, the property name is kept, because it may have been set
        // before the controller.
        if (!TKOVForm::IsOwnerLoading(this))
            FKOVLookupObjectProperty.clear();
        if (FKOVObjectController)
            FKOVObjectController->RemoveField(this, false);
    }
    FKOVObjectController = Value;
    // The entry type is settled before the controller shows its object in the box.
    UpdateEntryType();
    if (FKOVObjectController && !FDetaching)
        FKOVObjectController->AddField(this, FKOVLookupObjectProperty, false);
}

// The controller learns the property name in AddField, so the box is taken out under the old name
// and added again under the new one. The entry type is updated in between, before the controller
// sees the box again.
void TKOVObjectSelectBox::SetKOVLookupObjectProperty(const QString &Value)
{
    if (FKOVObjectController)
        FKOVObjectController->RemoveField(this, false);
    FKOVLookupObjectProperty = Value;
    UpdateEntryType();
    if (FKOVObjectController && !FDetaching)
        FKOVObjectController->AddField(this, FKOVLookupObjectProperty, false);
}

// The flag is kept here as well as in the edit control, because SetEditControlClass must hand it
// to a control created later.
void TKOVObjectSelectBox::SetKOVAutoskip(bool Value)
{
    FKOVAutoskip = Value;
    if (auto *edit = qobject_cast<TKOVCustomEdit *>(EditControl()))
        edit->SetKOVAutoskip(Value);
}

void TKOVObjectSelectBox::Clear()
{
    const bool autoskip = FAutoskipEnabled;
    FAutoskipEnabled = false;
    // The earlier value is restored rather than true, since Clear also runs inside DoExit by way
    // of SearchTypedValue, where auto-skip must stay off until DoExit ends.
    const auto restore = qScopeGuard([this, autoskip] { FAutoskipEnabled = autoskip; });
    SetObjectValue(nullptr);
    auto *embedded = qobject_cast<TKOVEmbeddedEdit *>(EditControl());
    // Entries built on an embedded object are reset through that object, with a value that depends
    // on the kind: 0 for a date, -1 for a time. Other entries are cleared as line edits.
    switch (KOVEntryType()) {
    case etDate:
        embedded->GetEmbeddedObject()->SetAsVariant(0);
        break;
    case etTime:
        embedded->GetEmbeddedObject()->SetAsVariant(-1);
        break;
    case etCprNr:
    case etSENumber:
        embedded->GetEmbeddedObject()->SetAsVariant(QString());
        break;
    default:
        if (auto *edit = qobject_cast<QLineEdit *>(EditControl()))
            edit->clear();
        break;
    }
    UpdateEditColor();
}

void TKOVObjectSelectBox::OpenList()
{
    if (HasOnKOVOpenList()) {
        TKOVSelectBox::OpenList();
        return;
    }
    TKOVSystemKlasse *system = SystemObject();
    if (!system)
        return;
    // Read before the form is shown, because afterwards the new form itself would count as open.
    const bool wasOpen = IsListFormOpen();
    QWidget *form = nullptr;
    if (KOVEditable() && FDirty) {
        if (FKOVObjectController) {
            // Text that can't be parsed is reported and no list opens; the box stays dirty, so the
            // user can correct the entry.
            const std::unique_ptr<TKOVError> error(ParseValue());
            if (error) {
                system->ShowError(error.get(), this);
                return;
            }
        }
        const std::unique_ptr<TKOVHint> hint(BuildHint());
        if (hint) {
            form = system->ShowListForm(ClassName(), hint.get(), nullptr);
            FListForm = form;
            // Puts the current object's text back in place of the typed value. This normally
            // resets FDirty too, so leaving the box does not search for the same text again.
            ShowObject(FKOVObjectController ? FKOVObjectController->CurrentObject() : nullptr);
        }
    } else if (FKOVObjectController) {
        // Nothing was typed, or the box is not editable, so the form opens without a search hint.
        form = system->ShowListForm(ClassName(), nullptr, nullptr);
        FListForm = form;
    }
    if (form)
        ServeListForm(form, wasOpen);
}

void TKOVObjectSelectBox::AutoSkip()
{
    // A box that is its own window has no surrounding controls to move to.
    QWidget *owner = window();
    if (owner && owner != this)
        FocusNextControl(owner, EditControl(), true, true);
}

void TKOVObjectSelectBox::ShowObject(TKOVForretningsKlasse *Obj)
{
    try {
        QVariant value;
        const bool hasProperty = !FKOVLookupObjectProperty.isEmpty();
        if (Obj && hasProperty) {
            // The value is read back from the entry, so that the text handler below works on the
            // value as the entry holds it.
            SetVariantValue(Obj->GetPropertyByName(FKOVLookupObjectProperty));
            GetVariantValue(value);
        }
        // The text handler takes part only for string entries or when no property is named. A date
        // entry with a property, for example, shows its value directly and the handler is not
        // called.
        if ((KOVEntryType() == etString || !hasProperty) && FOnKOVEditText) {
            QString text = value.isValid() ? ValueText(value) : QString();
            FOnKOVEditText(Obj, text);
            SetText(text);
        } else if (!(Obj && hasProperty)) {
            if (Obj)
                SetText(Obj->ObjectID());
            else
                Clear();
        }
        // Reset after the text is set, so that a change notice caused by setting it does not leave
        // the box dirty.
        FDirty = false;
    } catch (const EKOVPartialLoadException &) {
        // The object could not be read in full, so its ID is shown instead: ID 42 gives "<læs-fejl
        // - ID: 42>" when the prefix is untranslated.
        const QString prefix = QStringLiteral("<læs-fejl - ID: ");
        SetText((SystemObject() ? SystemObject()->TranslateText(prefix) : prefix) + Obj->ObjectID() + QLatin1Char('>'));
    }
}

// Without a controller nothing happens, not even the auto-skip. A partial load error is shown to
// the user, and the auto-skip still follows it.
void TKOVObjectSelectBox::SetObjectValue(TKOVForretningsKlasse *Obj)
{
    if (!FKOVObjectController)
        return;
    try {
        FKOVObjectController->SetObject(Obj);
    } catch (const EKOVPartialLoadException &E) {
        if (SystemObject())
            SystemObject()->ShowError(E.Error(), nullptr);
    }
    if (FAutoskipEnabled && FKOVAutoskip)
        AutoSkip();
}

void TKOVObjectSelectBox::Changed()
{
    if (IsReadOnly())
        return;
    FDirty = true;
    if (FKOVObjectController)
        FKOVObjectController->NotifyOwnerChanged();
}

void TKOVObjectSelectBox::SetEditControlClass(const QMetaObject *EditClass)
{
    TKOVSelectBox::SetEditControlClass(EditClass);
    if (auto *edit = qobject_cast<TKOVCustomEdit *>(EditControl()))
        edit->SetKOVAutoskip(FKOVAutoskip);
}

void TKOVObjectSelectBox::DoExit()
{
    TKOVSelectBox::DoExit();
    // An entry that failed to parse is not searched; it stays as typed and dirty.
    if (ParseFailed())
        return;
    const bool autoskip = FAutoskipEnabled;
    // The focus is already moving, so a single match found by the search must not move it once
    // more through SetObjectValue.
    FAutoskipEnabled = false;
    const auto restore = qScopeGuard([this, autoskip] { FAutoskipEnabled = autoskip; });
    const bool typed = !IsReadOnly() && FDirty && FKOVObjectController;
    // With an open-list handler assigned, the handler takes the place of the search by hint.
    if (HasOnKOVOpenList()) {
        if (typed)
            TKOVSelectBox::OpenList();
        return;
    }
    if (typed)
        SearchTypedValue();
}

bool TKOVObjectSelectBox::event(QEvent *Event)
{
    if (IsFieldActionMessage(Event)) {
        HandleFieldAction(static_cast<TMessageEvent *>(Event));
        return true;
    }
    return TKOVSelectBox::event(Event);
}

void TKOVObjectSelectBox::UpdateEntryType()
{
    if (!FKOVObjectController)
        return;
    // A type set explicitly is left alone. If an integer property gave etInteger and the box still
    // has it, a new date property changes it to etDate; had someone set etString in between,
    // etString would stay.
    if (KOVEntryType() != etAutomatic && !(FEntryTypeResolved && KOVEntryType() == FResolvedEntryType))
        return;
    // An unknown class name or an empty property name gives a string entry.
    const TKOVClass *cls = GetClass(FKOVObjectController->KOVClassType());
    const TEntryType type
        = cls && !FKOVLookupObjectProperty.isEmpty() ? EntryTypeOf(cls, FKOVLookupObjectProperty) : etString;
    SetKOVEntryType(type);
    FEntryTypeResolved = true;
    FResolvedEntryType = type;
}

TKOVHint *TKOVObjectSelectBox::BuildHint()
{
    if (IsReadOnly() || !FDirty || !FKOVObjectController)
        return nullptr;
    TKOVHint *hint = nullptr;
    // The controller may have created a hint even though it returns false, so it is deleted before
    // giving up. When it returns true without a hint, the result is null and the callers search
    // nothing.
    if (!FKOVObjectController->GetSearchHint(hint, false)) {
        delete hint;
        return nullptr;
    }
    if (hint)
        AddEntryCondition(hint);
    return hint;
}

// Adds the typed value in the form its entry type calls for. The casts are unchecked and rely on
// the edit control matching the entry type. Types not listed add no condition, which leaves only
// the controller's own search fields.
void TKOVObjectSelectBox::AddEntryCondition(TKOVHint *Hint)
{
    switch (KOVEntryType()) {
    case etString:
        Hint->AddCondition(FKOVLookupObjectProperty, Text(), FKOVSearchCompareType);
        break;
    case etNumeric:
    case etDouble:
    case etInteger:
        Hint->AddCondition(
            FKOVLookupObjectProperty, static_cast<TKOVNumEdit *>(EditControl())->GetKOVValue(), FKOVSearchCompareType);
        break;
    case etDate:
    case etTime:
    case etCprNr:
    case etSENumber:
    case etEmbedded: {
        // This null object remains the value when CommittedValue throws below.
        QVariant value = VarFromObject(nullptr);
        try {
            value = VarFromObject(static_cast<TKOVEmbeddedEdit *>(EditControl())->CommittedValue());
        } catch (const EKOVInvalidValue &) {
            // An invalid typed value searches for no value.
        }
        Hint->AddCondition(FKOVLookupObjectProperty, value, FKOVSearchCompareType);
        break;
    }
    default:
        break;
    }
}

void TKOVObjectSelectBox::HandleFieldAction(TMessageEvent *Msg)
{
    switch (FieldActionOf(Msg)) {
    case KOVFieldAction::Detach:
        FDetaching = true;
        SetKOVObjectController(nullptr);
        break;
    case KOVFieldAction::Disable:
        setEnabled(false);
        break;
    case KOVFieldAction::Enable:
        setEnabled(true);
        break;
    case KOVFieldAction::Show:
        ShowObject(FKOVObjectController ? FKOVObjectController->CurrentObject() : nullptr);
        // ShowObject leaves FDirty unchanged when the object is only partially readable, so it is
        // reset here for that case too.
        FDirty = false;
        break;
    case KOVFieldAction::Store:
        if (FDirty) {
            // The focus may still be in the box when the controller stores, so the leaving logic
            // is run now to resolve the typed value first.
            if (KOVEditable())
                DoExit();
            FDirty = false;
        }
        break;
    case KOVFieldAction::Validate:
        if (FDirty && FOnKOVValidate) {
            TKOVError *error = nullptr;
            FOnKOVValidate(this, error);
            // The handler's error goes back to the sender in the message; null means that it
            // reported none.
            SetFieldActionResult(Msg, error);
        }
        break;
    default:
        break;
    }
}

// Searches the controller's class with the typed value. No match empties the box, one match
// becomes the current object, and several are offered in the list form. Without a hint nothing is
// searched and the box stays dirty.
void TKOVObjectSelectBox::SearchTypedValue()
{
    const std::unique_ptr<TKOVHint> hint(BuildHint());
    if (!hint || !FKOVObjectController || !FKOVObjectController->ObjectClass())
        return;
    TKOVObjectList *list = FKOVObjectController->ObjectClass()->List(hint.get());
    // Freeing the list releases its objects.
    const auto freeList = qScopeGuard([&list] { FreeAndNilObjectList(list); });
    ForgetListForm();
    const int count = list->Count();
    if (count == 0) {
        // The box is emptied before the handler runs, so the handler finds it already cleared.
        Clear();
        if (FOnKOVNoObjectMatch)
            FOnKOVNoObjectMatch(this);
    } else if (count == 1) {
        SetObjectValue(list->Objects(0));
        // The controller is asked for its current object instead of using the list's, since
        // SetObject may have failed with a partial load error.
        ShowObject(FKOVObjectController ? FKOVObjectController->CurrentObject() : nullptr);
    } else if (TKOVSystemKlasse *system = SystemObject()) {
        const bool wasOpen = IsListFormOpen();
        FListForm = system->ShowListFormWithList(ClassName(), list, nullptr, hint.get());
        if (auto *form = qobject_cast<IKOVSelectBoxListForm *>(FListForm)) {
            form->SetSelectBox(this);
            form->SetCloseAfterChoice(!wasOpen);
        }
        // Until the user picks from the list, the box shows the object that is still current.
        ShowObject(FKOVObjectController ? FKOVObjectController->CurrentObject() : nullptr);
    }
    FDirty = false;
}

void TKOVObjectSelectBox::ServeListForm(QWidget *Form, bool WasOpen)
{
    auto *listForm = qobject_cast<IKOVSelectBoxListForm *>(Form);
    if (!listForm)
        return;
    // A form already serving this box keeps its setting. On the first opening WasOpen is false and
    // the form closes after the choice; on a second opening WasOpen is true, and without this test
    // the form would then stay open.
    if (listForm->SelectBox() != this)
        listForm->SetCloseAfterChoice(!WasOpen);
    listForm->SetSelectBox(this);
}

void TKOVObjectSelectBox::ForgetListForm()
{
    // Another box may have taken over the form since, and its link must not be cut.
    if (auto *form = qobject_cast<IKOVSelectBoxListForm *>(FListForm); form && form->SelectBox() == this)
        form->SetSelectBox(nullptr);
    FListForm = nullptr;
}

bool TKOVObjectSelectBox::IsListFormOpen() const
{
    const TKOVSystemKlasse *system = SystemObject();
    const TKOVObjectListFormClass *formClass = system ? system->GetListFormClass(ClassName()) : nullptr;
    if (!formClass)
        return false;
    for (QWidget *top : QApplication::topLevelWidgets()) {
        if (formClass->IsFormOf(top))
            return true;
        // Child widgets are searched as well, because a list form may be embedded in another
        // window.
        for (QWidget *child : top->findChildren<QWidget *>()) {
            if (formClass->IsFormOf(child))
                return true;
        }
    }
    return false;
}

QString TKOVObjectSelectBox::ClassName() const
{
    return FKOVObjectController ? FKOVObjectController->KOVClassType() : QString();
}
