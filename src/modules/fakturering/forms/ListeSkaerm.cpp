/*
 * Holds the steps that list screens share: building menus, ticking rows, starting a fetch, and
 * emptying or closing a list. The functions keep no state; the screen passes in its grid, error
 * panel, controllers and edit sessions.
 */
#include "modules/fakturering/forms/ListeSkaerm.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>

#include "controls/Q27Dialog.h"
#include "controls/Q27Form.h"
#include "controls/Q27Grid.h"
#include "controls/Q27KontoNr.h"
#include "controls/frameErrorPanel.h"
#include "kovtools/KOVEditSession.h"
#include "kovtools/KOVList.h"
#include "kovtools/KOVObjectController.h"
#include "modules/fakturering/controlclasses/FakturaUtilController.h"
#include "modules/kontoplan/businessclasses/KontoStateCO.h"

QMenu *TListeSkaerm::Hovedmenu(QMenuBar *Linje, const char *Navn, const QString &Caption)
{
    QMenu *m = Linje->addMenu(Caption);
    m->menuAction()->setObjectName(QString::fromLatin1(Navn));
    return m;
}

void TListeSkaerm::MarkerAlle(TQ27Grid *Grid)
{
    TFakturaUtilController::setValueForAllObjectsInList(Grid->GetObjectList(), QStringLiteral("checked"), true);
    Grid->RedrawList();
}

std::unique_ptr<TThreadFetchGridController> TListeSkaerm::NyHentning(
    const QString &Navn, TQ27Grid *Grid, TFagImplGridController *Controller, bool KanHenteFoer)
{
    auto hentning = std::make_unique<TThreadFetchGridController>(Navn, Grid, Controller, true, KanHenteFoer);
    // Starts with a handler that does nothing on delivery; the caller owns the fetch.
    hentning->SetOnLeveret([](int) {});
    return hentning;
}

void TListeSkaerm::TomListe(TfmErrorPanel *Panel, TQ27Grid *Grid)
{
    Panel->RydFejl();
    // A local empty list, gone when this method returns.
    TKOVObjectList tom;
    Grid->GenindlaesListe(&tom);
}

void TListeSkaerm::SlipRaekker(TQ27Grid *Grid, TKOVObjectController *Raekker, TKOVObjectController *Soegning)
{
    // The controller and the grid's link to it are let go before the list is cleared, so neither
    // still points at a row being removed.
    Raekker->SetObject(nullptr);
    Grid->SetKOVLookupObjectController(nullptr);
    Grid->ClearList();
    Soegning->SetObject(nullptr);
}

void TListeSkaerm::FjernMarkeringer(TKOVObjectList *Liste)
{
    // Takes a list and not a grid, so unlike MarkerAlle it redraws nothing.
    TFakturaUtilController::setValueForAllObjectsInList(Liste, QStringLiteral("checked"), false);
}

bool TListeSkaerm::SoegningIkkeUdfoert(TKOVEditSession *Soegning, TfmErrorPanel *Panel, int Advarsel)
{
    if (!Soegning->HasChanges())
        return false;
    TfrmQ27::VisFejl(Panel, Advarsel, TFejlVisning{.Som = TfmErrorPanel::tyAdvarsel});
    return true;
}

bool TListeSkaerm::KanLukke(int Result, TQ27Grid *Grid, TfmErrorPanel *Panel, TKOVEditSession *Raekker)
{
    if (Result == Q27ModalResult::mrCancel)
        return true;
    // Comes before the checks, so that they see any error or change it brings. A cancel skips both
    // and closes despite unsaved rows.
    Grid->UpdateCurrentRow();
    return !Panel->HarFejl() && !Raekker->HasChanges();
}

void TListeSkaerm::SaetKontokortKonto(TKontoStateCO *Konto, int KontoGrund, int KontoSpec)
{
    if (KontoGrund <= 0)
        return;
    Konto->SetkontoGrundkonto(KontoGrund);
    Konto->SetkontoSpecifikation(KontoSpec);
    // Account 1234 with specification 56 becomes 123456.
    Konto->kontonummer()->SetAsInteger(KontoGrund * 100 + KontoSpec);
}
