#pragma once

// The account-number edit: shows the account as "0100 05", lets the user edit the compact form
// "010005", takes only digits and editing keys, and keeps the focus while the typed text is no
// valid account number.

#include "kovtools/KOVEmbeddedEdit.h"

class QKeyEvent;
class QMouseEvent;
class TQ27KontoNr;

class TQ27KontoNrEdit : public TKOVEmbeddedEdit
{
    Q_OBJECT
    Q_PROPERTY(bool validerKontonummer READ validerKontonummer WRITE SetvaliderKontonummer)

public:
    explicit TQ27KontoNrEdit(QWidget *Parent = nullptr);

    // The account after storing the text (raises what StoreText raises).
    TQ27KontoNr *GetKontoNr();
    // Passed on to the account number.
    bool validerKontonummer() const { return FValiderKontonummer; }
    void SetvaliderKontonummer(bool Value);

    // The text = the account's shown form (empty for no account); the compact form when the focused
    // edit stores its own text.
    void ShowValue() override;
    // Stores the text unless it is the account's own shown or compact form.
    void StoreText() override;

    // Keys that reach the text without Ctrl: editing and navigation keys, space, digits (not with
    // Shift), the keypad's digits, + and /, and the function keys.
    static bool KeyAllowed(int Key, Qt::KeyboardModifiers Modifiers);

protected:
    void DoEnter() override;
    void DoExit() override;
    void keyPressEvent(QKeyEvent *Event) override;
    void mouseReleaseEvent(QMouseEvent *Event) override;

private:
    bool FRefocusing = false;
    bool FGemmer = false;
    bool FValiderKontonummer = true;
};
