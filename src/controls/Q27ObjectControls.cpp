/*
 * Gives the bound controls their shared look at construction and holds the rules by which the
 * SE-number, date and account-number edits move values between field and object. Field actions
 * arrive as messages: Show fills the field and Store writes it back if it was modified. Text set
 * by code is bracketed with SetShowing, so that it does not count as the user's change. Leaving a
 * field stores its text through UpdateOnExit or TryStoreText, and the date edit goes on to the
 * framework's exit only when that succeeded.
 */
#include "controls/Q27ObjectControls.h"

#include "controls/ComponentUtility.h"
#include "controls/Q27KontoNr.h"
#include "kovtools/KOVClass.h"
#include "kovtools/KOVForretningsKlasse.h"
#include "kovtools/KOVObjectController.h"
#include "kovtools/KOVSENumber.h"
#include "platform/Exception.h"
#include "platform/Variants.h"

namespace {

// White, and an empty popup menu unless the control has one.
void ApplyProductLook(QWidget *Control)
{
    SetQ27FieldColour(Control);
    if (!PopupMenu(Control))
        TQ27ComponentUtility::AddDefaultPopupMenu(Control);
}

// One above the smallest 32-bit int; EditValue turns this value into 0.
constexpr int EmptyInteger = -2147483647;

} // namespace

TQ27Edit::TQ27Edit(QWidget *Parent)
    : TKOVEdit(Parent)
{
    ApplyProductLook(this);
}

TQ27ObjectEdit::TQ27ObjectEdit(QWidget *Parent)
    : TKOVObjectEdit(Parent)
{
    ApplyProductLook(this);
}

TQ27ObjectMemo::TQ27ObjectMemo(QWidget *Parent)
    : TKOVObjectMemo(Parent)
{
    ApplyProductLook(this);
}

TQ27ObjectNumEdit::TQ27ObjectNumEdit(QWidget *Parent)
    : TKOVObjectNumEdit(Parent)
{
    ApplyProductLook(this);
}

// ---------------------------------------------------------------------------------------------------
// TQ27ObjectSENumberEdit

TQ27ObjectSENumberEdit::TQ27ObjectSENumberEdit(QWidget *Parent)
    : TKOVObjectNumEdit(Parent)
    , FSENumber(std::make_unique<TKOVSENumber>(static_cast<QObject *>(nullptr)))
{
    // Eight digits reach 99999999 at most, which fits the int that EditValue returns.
    SetKOVCifre(8);
    SetMaxLength(8);
    ApplyProductLook(this);
}

TQ27ObjectSENumberEdit::~TQ27ObjectSENumberEdit() = default;

int TQ27ObjectSENumberEdit::EditValue() const
{
    const qint64 value = GetValueAsInt64();
    return value == EmptyInteger ? 0 : int(value);
}

// The edit keeps ownership, and each call overwrites the same object, so a pointer from an earlier
// call shows the newer number.
TKOVSENumber *TQ27ObjectSENumberEdit::GetSENumber()
{
    FSENumber->SetAsInteger(EditValue());
    return FSENumber.get();
}

// Returns the property's own number object, which WriteProperty then changes in place. Obj must
// not be null; a property that is empty or of another type raises an error naming the field.
TKOVSENumber *TQ27ObjectSENumberEdit::PropertyValue(TKOVForretningsKlasse *Obj) const
{
    auto *value = dynamic_cast<TKOVSENumber *>(VarToObject(Obj->GetPropertyByName(KOVObjectProperty())));
    if (!value) {
        throw EKOVFrameworkError(QStringLiteral("Property not expected type (TKOVSENumber) for field ") + objectName());
    }
    return value;
}

void TQ27ObjectSENumberEdit::DoExit()
{
    // Calls TKOVCustomEdit directly, passing over the exit handling of the number edits in
    // between, so the update must be started here.
    TKOVCustomEdit::DoExit();
    UpdateOnExit();
}

void TQ27ObjectSENumberEdit::FieldAction(TMessageEvent *Msg, int Action, TKOVForretningsKlasse *Obj)
{
    switch (Action) {
    case KOVFieldAction::Show: {
        const int value = PropertyValue(Obj)->AsInteger();
        SetShowing(true);
        // 0 stands for no number and is shown as an empty field, which EditValue reads back as 0.
        if (value != 0)
            SetKOVValue(value);
        else
            clear();
        SetShowing(false);
        SetFieldModified(false);
        break;
    }
    case KOVFieldAction::Store:
        // An untouched field leaves the property alone. If the write raises, the modified flag
        // stays set, because the line that clears it is not reached.
        if (FieldModified() && Obj)
            WriteProperty(Obj);
        SetFieldModified(false);
        break;
    case KOVFieldAction::Validate:
        // The number is checked as it is written.
        break;
    default:
        TKOVObjectNumEdit::FieldAction(Msg, Action, Obj);
        break;
    }
}

void TQ27ObjectSENumberEdit::WriteProperty(TKOVForretningsKlasse *Obj)
{
    PropertyValue(Obj)->SetAsInteger(EditValue());
}

TQ27ObjectComboBox::TQ27ObjectComboBox(QWidget *Parent)
    : TKOVObjectComboBox(Parent)
{
    ApplyProductLook(this);
}

// ---------------------------------------------------------------------------------------------------
// TQ27ObjectDateEdit

TQ27ObjectDateEdit::TQ27ObjectDateEdit(QWidget *Parent)
    : TKOVObjectDateEdit(Parent)
{
    ApplyProductLook(this);
    SetKOVAutoCompleteDate(false);
}

void TQ27ObjectDateEdit::AutoSkip()
{
    // Text that cannot be stored stops the skip to the next field; DoExit holds back the
    // framework's exit in the same way.
    if (TryStoreText())
        TKOVObjectDateEdit::AutoSkip();
}

void TQ27ObjectDateEdit::DoExit()
{
    if (TryStoreText())
        TKOVObjectDateEdit::DoExit();
}

TQ27ObjectTimeEdit::TQ27ObjectTimeEdit(QWidget *Parent)
    : TKOVObjectTimeEdit(Parent)
{
    ApplyProductLook(this);
}

// ---------------------------------------------------------------------------------------------------
// TQ27ObjectKontoNrEdit

TQ27ObjectKontoNrEdit::TQ27ObjectKontoNrEdit(QWidget *Parent)
    : TQ27KontoNrEdit(Parent)
    , TKOVEmbeddedFieldLink(this)
{ }

void TQ27ObjectKontoNrEdit::ShowPropertyValue(TKOVForretningsKlasse *Obj)
{
    // The base call comes first, so that the compact text is the last one set while the user
    // edits.
    TKOVEmbeddedFieldLink::ShowPropertyValue(Obj);
    if (hasFocus())
        SetText(GetEmbeddedObject()->AsString());
}

bool TQ27ObjectKontoNrEdit::event(QEvent *Event)
{
    // Field actions belong to the link and end here; the check also makes the cast below valid.
    if (IsFieldActionMessage(Event)) {
        HandleFieldAction(static_cast<TMessageEvent *>(Event));
        return true;
    }
    return TQ27KontoNrEdit::event(Event);
}

void TQ27ObjectKontoNrEdit::Change()
{
    // Tells the link of the edit before the control's own change handling runs.
    TextChanged();
    TQ27KontoNrEdit::Change();
}

void TQ27ObjectKontoNrEdit::DoEnter()
{
    // The switch to the compact form is no change of the user's.
    const bool wasShowing = Showing();
    // The earlier state is put back afterwards rather than false, so entering during a show does
    // not end that show.
    SetShowing(true);
    TQ27KontoNrEdit::DoEnter();
    SetShowing(wasShowing);
}

void TQ27ObjectKontoNrEdit::DoExit()
{
    const bool wasShowing = Showing();
    SetShowing(true);
    TQ27KontoNrEdit::DoExit();
    SetShowing(wasShowing);
    // An account number that cannot be read took the focus back and was reported.
    if (!hasFocus())
        UpdateOnExit();
}

void TQ27ObjectKontoNrEdit::UpdateOnExit()
{
    if (TQ27KontoNr::GetIgnorerValidering())
        return;
    TKOVEmbeddedFieldLink::UpdateOnExit();
}

TQ27ObjectCheckBox::TQ27ObjectCheckBox(QWidget *Parent)
    : TKOVObjectCheckBox(Parent)
{ }

TQ27ObjectRadioGroup::TQ27ObjectRadioGroup(QWidget *Parent)
    : TKOVObjectRadioGroup(Parent)
{ }

TQ27ObjectLookupComboBox::TQ27ObjectLookupComboBox(QWidget *Parent)
    : TKOVObjectLookupComboBox(Parent)
{
    ApplyProductLook(this);
}
