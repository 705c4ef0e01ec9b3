#include "controls/Q27KontoNrEdit.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QScopedValueRollback>

#include "controls/ComponentUtility.h"
#include "controls/Q27KontoNr.h"
#include "controls/Q27KontoNrTegn.h"
#include "kovtools/KOVForm.h"
#include "kovtools/KOVForretningsKlasseError.h"
#include "kovtools/KOVSystemClass.h"

TQ27KontoNrEdit::TQ27KontoNrEdit(QWidget *Parent)
    : TKOVEmbeddedEdit(Parent)
{
    SetPreferredWidth(60);
    SetEmbeddedObject(new TQ27KontoNr(static_cast<QObject *>(this)));
    SetQ27FieldColour(this);
    TQ27ComponentUtility::AddDefaultPopupMenu(this);
}

TQ27KontoNr *TQ27KontoNrEdit::GetKontoNr()
{
    return static_cast<TQ27KontoNr *>(CommittedValue());
}

void TQ27KontoNrEdit::SetvaliderKontonummer(bool Value)
{
    FValiderKontonummer = Value;
    static_cast<TQ27KontoNr *>(GetEmbeddedObject())->SetvaliderKontonummer(Value);
}

void TQ27KontoNrEdit::ShowValue()
{
    // The text being typed, once stored, stays in the compact form it is typed in.
    const TKOVEmbeddedClass *value = GetEmbeddedObject();
    SetText(FGemmer && hasFocus() ? value->AsString() : value->AsPresentation());
}

void TQ27KontoNrEdit::StoreText()
{
    // Read back, a form the account shows itself could lose it (the hidden account 7999 65 shows
    // empty) or be refused (without autoFill the compact form may have five digits).
    const TKOVEmbeddedClass *value = GetEmbeddedObject();
    const QString shown = Text();
    if (shown == value->AsPresentation() || shown == value->AsString())
        return;
    const QScopedValueRollback gemmer(FGemmer, true);
    TKOVEmbeddedEdit::StoreText();
}

void TQ27KontoNrEdit::DoEnter()
{
    if (!FRefocusing) {
        const bool allSelected = !text().isEmpty() && selectedText() == text();
        try {
            const TKOVEmbeddedClass *value = CommittedValue();
            if (value->AsInteger() != TQ27KontoNr::NullValue)
                SetText(value->AsString());
        } catch (const EKOVInvalidValue &) {
            // A text that cannot be stored stays as typed; leaving the field reports it.
        }
        if (allSelected)
            selectAll();
    }
    TKOVEmbeddedEdit::DoEnter();
}

void TQ27KontoNrEdit::DoExit()
{
    try {
        CommittedValue();
        ShowValue();
    } catch (const EKOVInvalidValue &E) {
        // The user stays in the field with the text as typed and sees why.
        FRefocusing = true;
        setFocus(Qt::OtherFocusReason);
        FRefocusing = false;
        const std::unique_ptr<TKOVError> error(TKOVError::CreateCode(objectName(), E.Code, E.Message()));
        if (TKOVSystemKlasse *system = SystemObject())
            system->ShowError(error.get(), this);
        else
            HandleApplicationException(E);
        return;
    } catch (const std::exception &E) {
        FRefocusing = true;
        setFocus(Qt::OtherFocusReason);
        FRefocusing = false;
        HandleApplicationException(E);
        return;
    }
    TKOVEmbeddedEdit::DoExit();
}

bool TQ27KontoNrEdit::KeyAllowed(int Key, Qt::KeyboardModifiers Modifiers)
{
    const bool keypad = Modifiers & Qt::KeypadModifier;
    if (Key >= Qt::Key_0 && Key <= Qt::Key_9)
        return keypad || !(Modifiers & Qt::ShiftModifier);
    if (keypad && (Key == Qt::Key_Plus || Key == Qt::Key_Slash))
        return true;
    if (Key >= Qt::Key_F1 && Key <= Qt::Key_F24)
        return true;
    switch (Key) {
    // The editing and navigation keys, the modifier keys and space.
    case Qt::Key_Backspace:
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
    case Qt::Key_Clear:
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Shift:
    case Qt::Key_Control:
    case Qt::Key_Alt:
    case Qt::Key_AltGr:
    case Qt::Key_Meta:
    case Qt::Key_Pause:
    case Qt::Key_CapsLock:
    case Qt::Key_Escape:
    case Qt::Key_Space:
    case Qt::Key_PageUp:
    case Qt::Key_PageDown:
    case Qt::Key_End:
    case Qt::Key_Home:
    case Qt::Key_Left:
    case Qt::Key_Up:
    case Qt::Key_Right:
    case Qt::Key_Down:
    case Qt::Key_Select:
    case Qt::Key_Print:
    case Qt::Key_Execute:
    case Qt::Key_Insert:
    case Qt::Key_Delete:
        return true;
    default:
        return false;
    }
}

void TQ27KontoNrEdit::keyPressEvent(QKeyEvent *Event)
{
    if (!(Event->modifiers() & Qt::ControlModifier) && !KeyAllowed(Event->key(), Event->modifiers())) {
        QApplication::beep();
        Event->accept();
        return;
    }
    // Typed, an account number takes its compact or its shown form; a length of the line edit would cut the shown
    // form the edit sets itself.
    const QString tegn = Event->text();
    if (FValiderKontonummer && !(Event->modifiers() & Qt::ControlModifier) && !tegn.isEmpty() && tegn.front().isPrint()
        && !KontoNrTagerEtTegnTil(text(), selectedText().size())) {
        QApplication::beep();
        Event->accept();
        return;
    }
    TKOVEmbeddedEdit::keyPressEvent(Event);
}

void TQ27KontoNrEdit::mouseReleaseEvent(QMouseEvent *Event)
{
    TKOVEmbeddedEdit::mouseReleaseEvent(Event);
    if (Event->button() == Qt::LeftButton && (text().isEmpty() || text().startsWith(u' ')))
        setCursorPosition(0);
}
