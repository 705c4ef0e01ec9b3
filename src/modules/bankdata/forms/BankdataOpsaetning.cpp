/*
 * Shared helpers for the bank-data set-up forms: they build menus and tool buttons, insert and
 * delete grid lines, and open the account card. The line helpers manage reference counts with
 * scope guards, so the references are released on early returns and exceptions too.
 */
#include "modules/bankdata/forms/BankdataOpsaetning.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QScopeGuard>
#include <QToolBar>

#include "controls/FOm.h"
#include "controls/Q27Dialog.h"
#include "controls/Q27Grid.h"
#include "controls/Q27KontoNr.h"
#include "controls/Q27Menupunkt.h"
#include "controls/frameErrorPanel.h"
#include "kovtools/KOVClass.h"
#include "kovtools/KOVEditSession.h"
#include "kovtools/KOVForretningsKlasseError.h"
#include "kovtools/KOVList.h"
#include "modules/kasseregistrering/forms/FKontokort.h"
#include "modules/kontoplan/businessclasses/KontoStateCO.h"
#include "modules/main/KOVCorbaObject.h"
#include "modules/main/ServerKald.h"
#include "modules/main/SystemKlasse.h"

namespace BankdataOpsaetning {

QMenu *Menu(QMenuBar *Bar, const char *Navn, const QString &Caption)
{
    QMenu *menu = Bar->addMenu(Caption);
    menu->menuAction()->setObjectName(QString::fromLatin1(Navn));
    return menu;
}

void Knap(QToolBar *Bar, const char *Navn, const QString &Tekst, QAction *Menupunkt)
{
    QAction *knap = Bar->addAction(Tekst);
    knap->setObjectName(QString::fromLatin1(Navn));
    // The button runs the menu item instead of a handler of its own, and a disabled item ignores
    // the trigger. The second connection has the button as its context, so it ends with the
    // button.
    QObject::connect(knap, &QAction::triggered, Menupunkt, &QAction::trigger);
    QObject::connect(
        Menupunkt, &QAction::changed, knap, [knap, Menupunkt] { knap->setEnabled(Menupunkt->isEnabled()); });
}

void TomMenu(QMenuBar *Bar, const char *Navn, const QString &Caption)
{
    Menu(Bar, Navn, Caption)->menuAction()->setEnabled(false);
}

void HjaelpMenu(TfrmQ27Dialog *Form, QMenuBar *Bar, const char *FormNavn, const QString &FormCaption, int HelpContext,
    const char *OmNavn)
{
    QMenu *hjaelp = Menu(Bar, "mniHjaelp", QString::fromUtf8("&Hjælp"));
    Form->acHjaelp->setText(QString::fromUtf8("Hjælp til aktuelt område"));
    hjaelp->addAction(Form->acHjaelp);
    Handling(Form, FormNavn).Caption(FormCaption).Menu(hjaelp).Kald([HelpContext] {
        SystemKlasse()->ShowHelp(HelpContext);
    });
    Handling(Form, OmNavn).Caption(QStringLiteral("Om Q27...")).Menu(hjaelp).Kald([] { TfrmOm::VisOm(); });
}

// Refuses a second new line while the current one is new and still untouched, so blank lines do
// not pile up. Without a current object an editable grid accepts one.
bool MaaOpretteNy(TQ27Grid *Grid)
{
    if (!Grid->KOVEditable())
        return false;
    TKOVForretningsKlasse *aktuel = Grid->GetCurrentObject();
    return !(aktuel && TKOVCorbaObject::IsNewID(aktuel) && !Grid->IsRowModified());
}

void IndsaetNy(TQ27Grid *Grid, TKOVForretningsKlasse *Ny)
{
    // The caller's reference to Ny is taken over and released on return, so the caller must not
    // use Ny afterwards without a reference of its own.
    const auto frigiv = qScopeGuard([Ny] { TKOVForretningsKlasse::Free(Ny); });
    const int fast = Grid->FixedRows();
    int index = 0;
    // Row counts the fixed rows, the index does not. With 1 fixed row and 5 rows in all, row 2
    // gives index 2, just after the current line, while the last row, 4, gives its own index 3.
    if (!Grid->GetObjectList()->IsEmpty())
        index = Grid->Row() == Grid->RowCount() - 1 ? Grid->Row() - fast : Grid->Row() - fast + 1;
    Grid->DoNewObjectCreated(Ny);
    Grid->InsertObject(Ny, index, true, true);
    Grid->setFocus();
}

bool SletLinie(TQ27Grid *Grid, TKOVEditSession *Session, TfmErrorPanel *Panel, TKOVForretningsKlasse *Obj,
    const std::function<void()> &Slet)
{
    // The extra reference keeps Obj alive through the rollback, the delete and the removal from
    // the grid, each of which may drop another.
    Obj->IncRefCount();
    const auto frigiv = qScopeGuard([Obj] { TKOVForretningsKlasse::Free(Obj); });
    Grid->CancelCellEdit();
    Session->Rollback();
    const auto slet = [&] {
        const TTimeglas timeglas;
        Slet();
    };
    // On failure the line stays in the grid and false is returned, but the pending edits have
    // already been rolled back.
    if (!TfrmQ27::KaldOgVisFejl(Panel, slet, {.Ryd = true, .KastUdenFejl = false}))
        return false;
    // Obj may have left the list during the rollback or the delete, so it is removed only if still
    // there.
    if (Grid->GetObjectList()->IndexOf(Obj) >= 0)
        Grid->RemoveObject(Obj);
    Grid->setFocus();
    return true;
}

// An account number of 0 or below opens the card on a new, empty account object, which is released
// once the call returns.
void VisKontokort(QWidget *Caller, int Kontonummer)
{
    if (Kontonummer > 0) {
        TfrmKontokort::VisKontokortForKonto(Caller, Kontonummer);
        return;
    }
    TKontoStateCO *konto = CreateNew<TKontoStateCO>();
    const auto frigiv = qScopeGuard([konto] { konto->Free(); });
    TfrmKontokort::VisKontokort(Caller, nullptr, false, konto, nullptr, -1, -1, true);
}

} // namespace BankdataOpsaetning
