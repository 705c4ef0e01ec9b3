#pragma once

// What the bank-data set-up dialogs share: their menus, pop-up items and control-bar buttons (named after
// their members; "Menu" and "Opsætning" have no items of their own here), a new row inserted below the
// current one, a row deleted on the server, and the account card of a row's account.

#include <functional>

#include <QKeySequence>
#include <QString>

class QAction;
class QMenu;
class QMenuBar;
class QToolBar;
class QWidget;
class TKOVEditSession;
class TKOVForretningsKlasse;
class TQ27Grid;
class TfmErrorPanel;
class TfrmQ27Dialog;

namespace BankdataOpsaetning {

// A menu of Bar, its menu action named Navn.
QMenu *Menu(QMenuBar *Bar, const char *Navn, const QString &Caption);
// A button of the control bar that runs Menupunkt and follows its enabled state.
void Knap(QToolBar *Bar, const char *Navn, const QString &Tekst, QAction *Menupunkt);
// The disabled menu "Menu" or "Opsætning".
void TomMenu(QMenuBar *Bar, const char *Navn, const QString &Caption);
// The help menu: help for the focused control (the dialog's own F1 action, so that F1 has one meaning),
// the form's help (HelpContext) and the about box.
void HjaelpMenu(TfrmQ27Dialog *Form, QMenuBar *Bar, const char *FormNavn, const QString &FormCaption, int HelpContext,
    const char *OmNavn);

// Whether "Ny" makes a row: not in a grid that cannot be edited, nor while the current row holds a new
// object nobody has typed in yet.
bool MaaOpretteNy(TQ27Grid *Grid);
// Puts Ny (one reference, taken over) below the current row, or at the end when the cursor stands on the
// empty last line or the list is empty, makes it current and focuses the grid.
void IndsaetNy(TQ27Grid *Grid, TKOVForretningsKlasse *Ny);

// Deletes the grid's row object Obj through Slet (the facade's delete) once what is typed in it is undone;
// a refusal is shown in Panel and the row stays. False when it was refused.
bool SletLinie(TQ27Grid *Grid, TKOVEditSession *Session, TfmErrorPanel *Panel, TKOVForretningsKlasse *Obj,
    const std::function<void()> &Slet);

// The account card of Kontonummer (basic account * 100 + sub-account); for none above 0, of an empty
// account.
void VisKontokort(QWidget *Caller, int Kontonummer);

} // namespace BankdataOpsaetning
