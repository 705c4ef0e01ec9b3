/*
 * Ties edit widgets to one named property of the object that a controller currently holds, so
 * values can be shown, written back, validated and used as search conditions. A widget's event()
 * hands field action messages to the shared link, which sorts out detaching, enabling and missing
 * objects before FieldAction runs the virtual show, write and hint methods of the concrete edit.
 * Typing goes through TextChanged, which sets the modified mark; leaving the field goes through
 * UpdateOnExit, which writes and validates a marked value. The showing, updating and error-shown
 * flags keep these two paths apart, so text set by the program is not taken for typing and a
 * refused value is not reported twice in a row.
 */
#include "kovtools/KOVObjectControls.h"

#include <QFocusEvent>
#include <QScopeGuard>
#include <QScopedValueRollback>

#include "kovtools/KOVClass.h"
#include "kovtools/KOVEditSession.h"
#include "kovtools/KOVEmbeddedClass.h"
#include "kovtools/KOVForm.h"
#include "kovtools/KOVForretningsKlasse.h"
#include "kovtools/KOVForretningsKlasseError.h"
#include "kovtools/KOVObjectController.h"
#include "kovtools/KOVPersistentForretningsKlasse.h"
#include "kovtools/KOVSystemClass.h"
#include "kovtools/KOVUtils.h"
#include "platform/Variants.h"

namespace {

// Runs Start on the session (when there is one) and Stop when the scope ends, also on failure.

} // namespace

// ---------------------------------------------------------------------------------------------------
// TKOVFieldLink

TKOVFieldLink::TKOVFieldLink(QWidget *Control)
    : FControl(Control)
{ }

TKOVFieldLink::~TKOVFieldLink()
{
    // The flag goes up first because Register does nothing while it is set, so nothing that runs
    // during the removal can enrol the dying control again.
    FDestroying = true;
    Unregister();
}

// Changing to another controller drops the property name, except while the owning form is loading,
// when properties may arrive in either order. In code, set the controller first and the property
// second; the other way round leaves the property empty.
void TKOVFieldLink::SetKOVObjectController(TKOVRealObjectController *Value)
{
    // Must come before the pointer changes, since Unregister removes the control from whichever
    // controller the field holds at that moment.
    Unregister();
    if (Value != FKOVObjectController && !TKOVForm::IsOwnerLoading(FControl))
        FKOVObjectProperty.clear();
    FKOVObjectController = Value;
    BindingChanged();
    Register();
}

void TKOVFieldLink::SetKOVObjectProperty(const QString &Value)
{
    Unregister();
    FKOVObjectProperty = Value;
    BindingChanged();
    Register();
}

void TKOVFieldLink::SetKOVSearchField(bool Value)
{
    // RemoveField is given the search flag the control was added with, so the removal has to
    // happen before the flag takes its new value.
    Unregister();
    FKOVSearchField = Value;
    Register();
}

void TKOVFieldLink::Register()
{
    if (FKOVObjectController && !FDestroying)
        FKOVObjectController->AddField(FControl, FKOVObjectProperty, FKOVSearchField);
}

void TKOVFieldLink::Unregister()
{
    if (FKOVObjectController)
        FKOVObjectController->RemoveField(FControl, FKOVSearchField);
}

TKOVForretningsKlasse *TKOVFieldLink::CurrentObject() const
{
    return FKOVObjectController ? FKOVObjectController->CurrentObject() : nullptr;
}

// Filters a message before it reaches the concrete edit. Without a current object an ordinary
// field is just cleared, whatever the action was, while a search field goes on with a null object
// because its contents come from the user or a hint.
void TKOVFieldLink::HandleFieldAction(TMessageEvent *Msg)
{
    const int action = FieldActionOf(Msg);
    if (action == KOVFieldAction::Detach) {
        // The mark stays set after a detach, so a controller assigned later is stored but the
        // control is not registered with it.
        FDestroying = true;
        SetKOVObjectController(nullptr);
        return;
    }
    // Handled before the property check, so a control that has a controller but no property name
    // still follows enabling and disabling.
    if (action == KOVFieldAction::Disable || action == KOVFieldAction::Enable)
        FControl->setEnabled(action == KOVFieldAction::Enable);
    if (FKOVObjectProperty.isEmpty())
        return;
    TKOVForretningsKlasse *obj = CurrentObject();
    if (!obj && !FKOVSearchField) {
        ClearField();
        return;
    }
    FieldAction(Msg, action, obj);
}

bool TKOVFieldLink::FieldActionEvent(QEvent *Event)
{
    if (!IsFieldActionMessage(Event))
        return false;
    HandleFieldAction(static_cast<TMessageEvent *>(Event));
    return true;
}

// Lets the handler refuse a value in two ways, by filling in the error or by throwing
// EKOVInvalidValue. A throw wins, and an error already filled in is deleted. The caller owns the
// result; null means no objection or no handler.
TKOVError *TKOVFieldLink::FireValidate()
{
    TKOVError *error = nullptr;
    if (!FOnKOVValidate)
        return nullptr;
    try {
        FOnKOVValidate(FControl, error);
    } catch (const EKOVInvalidValue &E) {
        delete error;
        error = TKOVError::CreateCode(FKOVObjectProperty, E.Code, E.Message());
    }
    return error;
}

TKOVError *TKOVFieldLink::Named(TKOVError *Error) const
{
    // Only an unnamed error gets this field's property, so an error that points to another
    // property keeps its own name.
    if (Error && Error->PropertyName().isEmpty())
        Error->SetPropertyName(FKOVObjectProperty);
    return Error;
}

TKOVError *TKOVFieldLink::ObjectErrorCopy(TKOVForretningsKlasse *Obj) const
{
    return Obj->Error() ? Obj->Error()->Clone() : nullptr;
}

// Returns null when the object accepts the value, otherwise an error the caller must delete. Only
// EKOVInvalidValue becomes an error; other exceptions pass through. A controller must be set,
// which holds when Obj came from CurrentObject.
TKOVError *TKOVFieldLink::WriteAndValidate(TKOVForretningsKlasse *Obj, const std::function<void()> &Write)
{
    try {
        // The scope closes with the try block, so the session has been stopped before
        // ValidateProperty runs and also before a refused write is turned into an error.
        TKOVSessionScope session(FKOVObjectController->GetKOVEditSession());
        Write();
    } catch (const EKOVInvalidValue &E) {
        return TKOVError::CreateCode(FKOVObjectProperty, E.Code, E.Message());
    }
    if (!Obj->ValidateProperty(FKOVObjectProperty))
        return ObjectErrorCopy(Obj);
    return nullptr;
}

void TKOVFieldLink::ShowNow(TKOVError *Error) const
{
    if (TKOVSystemKlasse *system = SystemObject())
        system->ShowError(Error, FControl);
}

void TKOVFieldLink::LeavePending(TKOVError *Error) const
{
    if (TKOVForm *form = TKOVForm::OwningForm(FControl))
        form->SetPendingError(Error, FControl);
}

void TKOVFieldLink::UserChanged()
{
    FModified = true;
    if (FKOVObjectController)
        FKOVObjectController->NotifyOwnerChanged();
}

// ---------------------------------------------------------------------------------------------------
// TKOVTextFieldLink

TKOVTextFieldLink::TKOVTextFieldLink(QWidget *Control, TCompareTypes CompareType)
    : TKOVFieldLink(Control)
    , FKOVSearchCompareType(CompareType)
{ }

void TKOVTextFieldLink::FieldAction(TMessageEvent *Msg, int Action, TKOVForretningsKlasse *Obj)
{
    switch (Action) {
    case KOVFieldAction::Show: {
        SetShowing(true);
        // The guard lowers the flag even when reading the property throws; left up, it would make
        // TextChanged ignore everything the user types afterwards.
        const auto done = qScopeGuard([this] { SetShowing(false); });
        ShowProperty(Obj);
        // The echo of the control's own write keeps the mark: a refused value stays modified.
        if (!FUpdating)
            SetFieldModified(false);
        break;
    }
    case KOVFieldAction::Store:
        // A value accepted during Validate has already been written and its mark cleared, so a
        // Store that follows does not write it again.
        if (!FieldReadOnly() && FieldModified() && Obj)
            WriteProperty(Obj);
        SetFieldModified(false);
        break;
    case KOVFieldAction::Validate:
        if (FieldModified())
            SetFieldActionResult(Msg, ValidateField());
        break;
    case KOVFieldAction::FillFromHint: {
        SetShowing(true);
        const auto done = qScopeGuard([this] { SetShowing(false); });
        FillFromHint(FieldActionHint(Msg));
        break;
    }
    case KOVFieldAction::AddToHint:
        if (TKOVHint *hint = FieldActionHint(Msg))
            AddToHint(hint);
        break;
    default:
        break;
    }
}

// For a search field only the handler is asked, since there is no object to write to. For other
// fields a successful validation also means that the object now holds the value.
TKOVError *TKOVTextFieldLink::ValidateField()
{
    TKOVError *error = FireValidate();
    if (!error && !KOVSearchField())
        error = UpdateProperty();
    if (error) {
        Named(error);
        // Makes the next UpdateOnExit pass without another write, so losing the focus after a
        // refusal does not bring up the same error again.
        FErrorShown = true;
    }
    return error;
}

// Runs the handler, then the write, then the object's own validation, stopping at the first error.
// The error has been shown by the time it is returned, but the caller still has to delete it. On
// an error the modified mark is not touched here, so the value can be tried again.
TKOVError *TKOVTextFieldLink::UpdateProperty()
{
    TKOVForretningsKlasse *obj = CurrentObject();
    if (!obj)
        return nullptr;
    // While this is set, a Show caused by the write keeps the modified mark, and a loss of focus
    // caused by showing the error does not start a second update.
    const QScopedValueRollback updating(FUpdating, true);
    TKOVError *error = FireValidate();
    if (!error)
        error = WriteAndValidate(obj, [this, obj] { WriteProperty(obj); });
    if (error) {
        Named(error);
        ShowNow(error);
    } else {
        SetFieldModified(false);
    }
    return error;
}

// Skips one exit after a reported error. For example, Validate refuses a text and sets the flag;
// the first exit only clears it, and a second exit with the text still marked writes and validates
// again. Typing in between clears the flag too, so the corrected text is tried at the first exit.
void TKOVTextFieldLink::UpdateOnExit()
{
    if (FUpdating || FErrorShown) {
        FErrorShown = false;
        return;
    }
    // The error was shown inside UpdateProperty, so only its memory is left to release; deleting
    // null is harmless.
    if (!FieldReadOnly() && !KOVSearchField() && FieldModified() && Bound() && KOVRealTimeUpdating())
        delete UpdateProperty();
}

void TKOVTextFieldLink::TextChanged()
{
    if (Showing())
        return;
    if (!FieldReadOnly())
        UserChanged();
    FErrorShown = false;
}

// ---------------------------------------------------------------------------------------------------
// TKOVMemo, TKOVObjectEdit, TKOVObjectMemo, TKOVObjectNumEdit

TKOVMemo::TKOVMemo(QWidget *Parent)
    : QPlainTextEdit(Parent)
{ }

TKOVObjectEdit::TKOVObjectEdit(QWidget *Parent)
    : TKOVEdit(Parent)
    , TKOVTextFieldLink(this, ctLike)
{ }

bool TKOVObjectEdit::event(QEvent *Event)
{
    // Field action messages are consumed here and do not reach the base class; all other events
    // do.
    return FieldActionEvent(Event) || TKOVEdit::event(Event);
}

void TKOVObjectEdit::Change()
{
    // The mark is set before the base class's Change, so code reached from there already finds a
    // typed field modified.
    TextChanged();
    TKOVEdit::Change();
}

void TKOVObjectEdit::DoExit()
{
    TKOVEdit::DoExit();
    UpdateOnExit();
}

void TKOVObjectEdit::ClearField()
{
    // clear() raises a change like typing does; with the flag up, TextChanged ignores it and the
    // controller is not told of a user change.
    SetShowing(true);
    clear();
    SetShowing(false);
    SetFieldModified(false);
}

void TKOVObjectEdit::ShowProperty(TKOVForretningsKlasse *Obj)
{
    setText(VarToText(Obj->GetPropertyByName(KOVObjectProperty())));
}

void TKOVObjectEdit::WriteProperty(TKOVForretningsKlasse *Obj)
{
    Obj->SetPropertyByName(KOVObjectProperty(), text());
}

void TKOVObjectEdit::FillFromHint(TKOVHint *Hint)
{
    // A missing hint, a missing condition and a condition whose value is not text all end in an
    // empty field.
    const TKOVPropertySearchNode *condition = Hint ? Hint->FindCondition(KOVObjectProperty()) : nullptr;
    if (condition && VarIsText(condition->Value()))
        setText(condition->Value().toString());
    else
        clear();
}

void TKOVObjectEdit::AddToHint(TKOVHint *Hint)
{
    // An empty field adds no condition, so it does not narrow the search.
    if (text().isEmpty())
        return;
    TKOVPropertySearchNode *condition = Hint->AddCondition(KOVObjectProperty(), text(), KOVSearchCompareType());
    condition->SetCaseSensitive(FKOVSearchCaseSensitive);
}

TKOVObjectMemo::TKOVObjectMemo(QWidget *Parent)
    : TKOVMemo(Parent)
    , TKOVTextFieldLink(this, ctEqual)
{
    // Qt emits this signal for setPlainText and clear as well as for typing, so program changes to
    // the memo must be made with the showing flag up.
    connect(this, &QPlainTextEdit::textChanged, this, [this] { TextChanged(); });
}

bool TKOVObjectMemo::event(QEvent *Event)
{
    return FieldActionEvent(Event) || TKOVMemo::event(Event);
}

void TKOVObjectMemo::focusOutEvent(QFocusEvent *Event)
{
    TKOVMemo::focusOutEvent(Event);
    // Another window or a popup taking the focus is no leaving of the field.
    if (Event->reason() != Qt::ActiveWindowFocusReason && Event->reason() != Qt::PopupFocusReason)
        UpdateOnExit();
}

void TKOVObjectMemo::ClearField()
{
    SetShowing(true);
    clear();
    SetShowing(false);
    SetFieldModified(false);
}

void TKOVObjectMemo::ShowProperty(TKOVForretningsKlasse *Obj)
{
    setPlainText(VarToText(Obj->GetPropertyByName(KOVObjectProperty())));
}

void TKOVObjectMemo::WriteProperty(TKOVForretningsKlasse *Obj)
{
    Obj->SetPropertyByName(KOVObjectProperty(), toPlainText());
}

void TKOVObjectMemo::FillFromHint(TKOVHint *)
{
    clear();
}

void TKOVObjectMemo::AddToHint(TKOVHint *Hint)
{
    if (!toPlainText().isEmpty())
        Hint->AddCondition(KOVObjectProperty(), toPlainText(), ctEqual);
}

TKOVObjectNumEdit::TKOVObjectNumEdit(QWidget *Parent)
    : TKOVNumEdit(Parent)
    , TKOVTextFieldLink(this, ctEqual)
{ }

double TKOVObjectNumEdit::GetKOVValue() const
{
    // An empty search field reads as 0 without asking the base class. AddToHint tests the text
    // itself, so this 0 does not become a search condition.
    if (KOVSearchField() && text().isEmpty())
        return 0;
    return TKOVNumEdit::GetKOVValue();
}

bool TKOVObjectNumEdit::event(QEvent *Event)
{
    return FieldActionEvent(Event) || TKOVNumEdit::event(Event);
}

void TKOVObjectNumEdit::Change()
{
    // The edit's own formatting is no change of the user's.
    if (!Formatting())
        TextChanged();
    TKOVNumEdit::Change();
}

void TKOVObjectNumEdit::DoExit()
{
    TKOVNumEdit::DoExit();
    UpdateOnExit();
}

// Derives the number type from the bound property: a float property gives NT_Double, any other
// kind NT_Integer. The setters call it between Unregister and Register, so the type is in place
// before the controller gets the control. An incomplete binding leaves the type as it was.
void TKOVObjectNumEdit::BindingChanged()
{
    if (Destroying() || !KOVObjectController() || KOVObjectProperty().isEmpty())
        return;
    const TKOVClass *cls = GetClass(KOVObjectController()->KOVClassType());
    if (!cls)
        return;
    const bool isFloat = TKOVForretningsKlasse::GetPropertyKind(cls, KOVObjectProperty()) == TTypeKind::tkFloat;
    SetKOVDataType(isFloat ? NT_Double : NT_Integer);
}

void TKOVObjectNumEdit::ClearField()
{
    SetShowing(true);
    clear();
    SetShowing(false);
    SetFieldModified(false);
}

void TKOVObjectNumEdit::ShowProperty(TKOVForretningsKlasse *Obj)
{
    const QVariant value = Obj->GetPropertyByName(KOVObjectProperty());
    // Null is passed on as NullValue() and not converted, which keeps a missing figure apart from
    // a real 0.
    SetKOVValue(VarIsNull(value) ? NullValue() : VarToFloat(value));
}

// If the check refuses the figure, the object's value is put back and the mark cleared before the
// exception goes on. WriteAndValidate turns it into an error, and since the mark is gone, the next
// exit does not try the refused figure again.
void TKOVObjectNumEdit::WriteProperty(TKOVForretningsKlasse *Obj)
{
    try {
        KontrollerHeleTal();
    } catch (const EKOVInvalidValue &) {
        // The field shows the figure the object holds.
        SetShowing(true);
        ShowProperty(Obj);
        SetShowing(false);
        SetFieldModified(false);
        throw;
    }
    Obj->SetPropertyByName(KOVObjectProperty(), QVariant(GetKOVValue()));
}

void TKOVObjectNumEdit::FillFromHint(TKOVHint *)
{
    clear();
}

void TKOVObjectNumEdit::AddToHint(TKOVHint *Hint)
{
    if (!text().isEmpty())
        Hint->AddCondition(KOVObjectProperty(), GetKOVValue(), KOVSearchCompareType());
}

// ---------------------------------------------------------------------------------------------------
// The edits of typed values

TKOVEmbeddedFieldLink::TKOVEmbeddedFieldLink(TKOVEmbeddedEdit *Edit)
    : TKOVTextFieldLink(Edit, ctEqual)
    , FEdit(Edit)
{ }

// Checks the declared class of the property before casting its value. A property of another class,
// an unknown property and a null value all throw, so callers can use the result without a null
// check.
TKOVEmbeddedClass *TKOVEmbeddedFieldLink::PropertyValue(TKOVForretningsKlasse *Obj) const
{
    const TKOVPropInfo *info = Obj->GetPropertyTypeInfo(KOVObjectProperty());
    const TKOVClass *cls = info ? info->PropClass() : nullptr;
    auto *value = cls && cls->InheritsFrom(TKOVEmbeddedClass::StaticClass())
        ? dynamic_cast<TKOVEmbeddedClass *>(VarToObject(Obj->GetPropertyByName(KOVObjectProperty())))
        : nullptr;
    if (!value) {
        throw EKOVFrameworkError(
            QStringLiteral("Property not expected type (TKOVEmbeddedClass) for field ") + FEdit->objectName());
    }
    return value;
}

void TKOVEmbeddedFieldLink::ShowPropertyValue(TKOVForretningsKlasse *Obj)
{
    // The edit works on an embedded object of its own, so typing does not touch the bound object
    // until WriteProperty runs.
    FEdit->GetEmbeddedObject()->Assign(PropertyValue(Obj));
    FEdit->ShowValue();
    SetFieldModified(false);
}

void TKOVEmbeddedFieldLink::ClearField()
{
    SetShowing(true);
    FEdit->SetText(QString());
    SetShowing(false);
    SetFieldModified(false);
}

void TKOVEmbeddedFieldLink::WriteProperty(TKOVForretningsKlasse *Obj)
{
    // Assigns into the embedded value the property yields instead of replacing it through
    // SetPropertyByName.
    PropertyValue(Obj)->Assign(FEdit->CommittedValue());
}

void TKOVEmbeddedFieldLink::FillFromHint(TKOVHint *)
{
    const std::unique_ptr<TKOVEmbeddedClass> empty(
        TKOVEmbeddedClass::CreateEmbedded(FEdit->GetEmbeddedObject()->ClassType(), nullptr, nullptr, QString()));
    try {
        FEdit->GetEmbeddedObject()->Assign(empty.get());
        FEdit->ShowValue();
    } catch (const EKOVInvalidValue &) {
        // An empty value the edit's kind refuses leaves the edit as it was.
    }
}

void TKOVEmbeddedFieldLink::AddToHint(TKOVHint *Hint)
{
    TKOVEmbeddedClass *value = FEdit->GetEmbeddedObject();
    if (!value->AsString().isEmpty())
        Hint->AddCondition(KOVObjectProperty(), VarFromObject(value), KOVSearchCompareType());
}

// Converts the text into a throwaway value first, so unreadable input is refused before the
// handler runs or the object is touched. In a search field the error is only returned, not shown
// here.
TKOVError *TKOVEmbeddedFieldLink::ValidateField()
{
    const std::unique_ptr<TKOVEmbeddedClass> parsed(
        TKOVEmbeddedClass::CreateEmbedded(FEdit->GetEmbeddedObject()->ClassType(), nullptr, nullptr, QString()));
    try {
        parsed->Assign(FEdit->CommittedValue());
    } catch (const EKOVInvalidValue &E) {
        TKOVError *error = TKOVError::CreateCode(KOVObjectProperty(), E.Code, E.Message());
        SetErrorShown(true);
        if (!KOVSearchField())
            ShowNow(error);
        return error;
    }
    return TKOVTextFieldLink::ValidateField();
}

TKOVObjectEmbeddedEdit::TKOVObjectEmbeddedEdit(QWidget *Parent)
    : TKOVEmbeddedEdit(Parent)
    , TKOVEmbeddedFieldLink(this)
{ }

bool TKOVObjectEmbeddedEdit::event(QEvent *Event)
{
    return FieldActionEvent(Event) || TKOVEmbeddedEdit::event(Event);
}

void TKOVObjectEmbeddedEdit::Change()
{
    TextChanged();
    TKOVEmbeddedEdit::Change();
}

void TKOVObjectEmbeddedEdit::DoExit()
{
    TKOVEmbeddedEdit::DoExit();
    UpdateOnExit();
}

TKOVObjectDateEdit::TKOVObjectDateEdit(QWidget *Parent)
    : TKOVDateEdit(Parent)
    , TKOVEmbeddedFieldLink(this)
{ }

// Turns any conversion failure into EKOVInvalidValue, the type the link's write and validation
// code catches, and notes it for UpdateOnExit.
void TKOVObjectDateEdit::StoreText()
{
    try {
        TKOVDateEdit::StoreText();
    } catch (const std::exception &) {
        FConversionFailed = true;
        throw EKOVInvalidValue(QStringLiteral("Error in date-conversion"), KOVInvalidValueCode::Date);
    }
}

void TKOVObjectDateEdit::ShowPropertyValue(TKOVForretningsKlasse *Obj)
{
    // Has to run first, because the defaults are filled into the text it has just shown.
    TKOVEmbeddedFieldLink::ShowPropertyValue(Obj);
    // A new object's date starts from the default values.
    if (auto *persistent = dynamic_cast<TKOVPersistentForretningsKlasse *>(Obj); persistent && !persistent->Stored())
        SetText(FillDefaults(this, Text()));
}

bool TKOVObjectDateEdit::event(QEvent *Event)
{
    return FieldActionEvent(Event) || TKOVDateEdit::event(Event);
}

void TKOVObjectDateEdit::Change()
{
    TextChanged();
    TKOVDateEdit::Change();
}

void TKOVObjectDateEdit::DoExit()
{
    // Past the date edit's own storing on exit: the object validates what the user typed.
    TKOVEmbeddedEdit::DoExit();
    UpdateOnExit();
}

// Adds search field handling to the inherited exit, which writes nothing for search fields: text
// that the handler accepts is converted and shown again in the edit's own form. If a conversion
// had already failed on entry, the text stays as typed, and the flag is cleared at the end so the
// next exit tries again.
void TKOVObjectDateEdit::UpdateOnExit()
{
    // Taken before the inherited call, since a write in there can fail to convert and set the flag
    // anew.
    FFailedAtExit = FConversionFailed;
    TKOVEmbeddedFieldLink::UpdateOnExit();
    if (KOVSearchField() && FieldModified() && !isReadOnly() && !FFailedAtExit) {
        const std::unique_ptr<TKOVError> error(FireValidate());
        if (!error) {
            try {
                StoreText();
                ShowValue();
            } catch (const std::exception &) {
                // The search field keeps the text as typed; the search reports it.
            }
        }
    }
    FConversionFailed = false;
}

TKOVObjectTimeEdit::TKOVObjectTimeEdit(QWidget *Parent)
    : TKOVTimeEdit(Parent)
    , TKOVEmbeddedFieldLink(this)
{ }

bool TKOVObjectTimeEdit::event(QEvent *Event)
{
    return FieldActionEvent(Event) || TKOVTimeEdit::event(Event);
}

void TKOVObjectTimeEdit::Change()
{
    TextChanged();
    TKOVTimeEdit::Change();
}

void TKOVObjectTimeEdit::DoExit()
{
    // Unlike the date edit, this one keeps its direct base's exit work, which is done before the
    // link writes the value.
    TKOVTimeEdit::DoExit();
    UpdateOnExit();
}
