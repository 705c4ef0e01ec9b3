/*
 * Gives list dialogs one shared way to build menu items, mark rows, refresh in the background and
 * close. A derived screen hands over its grid, panel and row session through ListensDele before
 * the list is focused, marked or closed, because those paths use the stored pointers without a
 * null test. A refresh takes two methods: the function registered by ListensGenindlaesning sets
 * FGenindlaeser, and the delivery handler installed by FoelgGenindlaesning clears it.
 */
#include "modules/fakturering/forms/FListeSkaerm.h"

#include <QAction>
#include <QKeyEvent>

#include "controls/FormUtil.h"
#include "controls/Q27Form.h"
#include "controls/frameErrorPanel.h"
#include "kovtools/KOVEditSession.h"
#include "kovtools/KOVList.h"
#include "kovtools/KOVObjectController.h"
#include "modules/fakturering/controlclasses/FakturaUtilController.h"
#include "modules/fakturering/forms/SkaermMenu.h"

TfrmListeSkaerm::TfrmListeSkaerm(QWidget *Owner)
    : TfrmQ27Dialog(Owner)
{ }

void TfrmListeSkaerm::ListensDele(TQ27Grid *Grid, int VaelgKolonne, TfmErrorPanel *Panel, TKOVEditSession *Raekker)
{
    FGrid = Grid;
    FVaelgKolonne = VaelgKolonne;
    FPanel = Panel;
    FRaekker = Raekker;
}

// Either action may be null: UpdateControlStates skips a missing one, so a screen with only one of
// the two items can still call this.
void TfrmListeSkaerm::ListensUdskrivning(QAction *Udskriv, QAction *TilExcel)
{
    FUdskriv = Udskriv;
    FTilExcel = TilExcel;
}

void TfrmListeSkaerm::UpdateControlStates()
{
    TfrmQ27Dialog::UpdateControlStates();
    const bool opdatering = Opdateringsret();
    for (QAction *punkt : {FUdskriv, FTilExcel}) {
        if (punkt)
            punkt->setEnabled(opdatering);
    }
}

// Only the column changes; the row is the one the grid already stands on.
void TfrmListeSkaerm::GaaTilVaelg()
{
    FGrid->setFocus();
    FGrid->GotoCell(FVaelgKolonne, FGrid->Row());
}

THandling TfrmListeSkaerm::TilExcelPunkt(QMenu *Menu, const char *Navn, std::function<void()> Kald)
{
    return TSkaermMenu::Punkt(this, Menu, Navn, QString::fromUtf8("Udlæs data til E&xcel"),
        QKeySequence(Qt::CTRL | Qt::Key_Ooblique), std::move(Kald));
}

THandling TfrmListeSkaerm::VisUdskriftPunkt(
    QMenu *Menu, const char *Navn, const QString &Caption, std::function<void()> Kald)
{
    return TSkaermMenu::Punkt(this, Menu, Navn, Caption, QKeySequence(Qt::CTRL | Qt::Key_U), std::move(Kald));
}

THandling TfrmListeSkaerm::UdskrivPunkt(QMenu *Menu, std::function<void()> Kald)
{
    return TSkaermMenu::Punkt(
        this, Menu, "mniUdskriv", QStringLiteral("&Udskriv..."), QKeySequence(Qt::CTRL | Qt::Key_P), std::move(Kald));
}

THandling TfrmListeSkaerm::FindPunkt(QMenu *Funktioner, const QString &Caption, std::function<void()> Kald)
{
    return TSkaermMenu::Punkt(this, Funktioner, "mniFind", Caption, QKeySequence(Qt::Key_F5), std::move(Kald));
}

THandling TfrmListeSkaerm::RydSoegefelterPunkt(QMenu *Funktioner, std::function<void()> Kald)
{
    return TSkaermMenu::Punkt(this, Funktioner, "mniNySoegning", QString::fromUtf8("Ryd søge felter"),
        QKeySequence(Qt::CTRL | Qt::Key_F5), std::move(Kald));
}

// The property is set on the row objects themselves, past the grid's own editing, hence the
// explicit redraw afterwards.
void TfrmListeSkaerm::MarkerAlle()
{
    TFakturaUtilController::setValueForAllObjectsInList(FGrid->GetObjectList(), QStringLiteral("checked"), true);
    FGrid->RedrawList();
}

// The fetch starts with a delivery handler that does nothing. FoelgGenindlaesning sets its own on
// the same fetch, so it must be called after this method.
std::unique_ptr<TThreadFetchGridController> TfrmListeSkaerm::NyHentning(
    const QString &Navn, TQ27Grid *Grid, TFagImplGridController *Controller, bool KanHenteFoer)
{
    auto hentning = std::make_unique<TThreadFetchGridController>(Navn, Grid, Controller, true, KanHenteFoer);
    hentning->SetOnLeveret([](int) {});
    return hentning;
}

void TfrmListeSkaerm::TomListe(TfmErrorPanel *Panel, TQ27Grid *Grid)
{
    Panel->RydFejl();
    TKOVObjectList tom;
    Grid->GenindlaesListe(&tom);
}

// Called by LukListe once the fetch is gone. The grid is cut off from its lookup controller as
// well as emptied.
void TfrmListeSkaerm::SlipRaekker(TQ27Grid *Grid, TKOVObjectController *Raekker, TKOVObjectController *Soegning)
{
    Raekker->SetObject(nullptr);
    Grid->SetKOVLookupObjectController(nullptr);
    Grid->ClearList();
    Soegning->SetObject(nullptr);
}

void TfrmListeSkaerm::FjernMarkeringer(TKOVObjectList *Liste)
{
    TFakturaUtilController::setValueForAllObjectsInList(Liste, QStringLiteral("checked"), false);
}

// False leaves the panel as it is, so the caller can go straight on with its export or printout.
bool TfrmListeSkaerm::SoegningIkkeUdfoert(TKOVEditSession *Soegning, TfmErrorPanel *Panel, int Advarsel)
{
    if (!Soegning->HasChanges())
        return false;
    TfrmQ27::VisFejl(Panel, Advarsel, TFejlVisning{.Som = TfmErrorPanel::tyAdvarsel});
    return true;
}

void TfrmListeSkaerm::ListensGenindlaesning(std::function<void()> Find)
{
    // The flag goes up before Find runs, so row changes that Find itself causes already get false
    // from MaaRyddes.
    SaetGenindlaesning([this, Find = std::move(Find)] {
        FGenindlaeser = true;
        Find();
    });
}

void TfrmListeSkaerm::FoelgGenindlaesning(TThreadFetchGridController *Hentning)
{
    Hentning->SetOnLeveret([this](int) { FGenindlaeser = false; });
}

bool TfrmListeSkaerm::FormKeyDown(QWidget *Sender, QKeyEvent *Event)
{
    if (TfrmQ27Dialog::FormKeyDown(Sender, Event))
        return true;
    // The modifiers are compared for equality, so Ctrl+Alt+Æ does not match.
    if (Event->key() == Qt::Key_AE && Event->modifiers() == Qt::AltModifier) {
        GaaTilVaelg();
        return true;
    }
    return false;
}

void TfrmListeSkaerm::done(int Result)
{
    if (Result != Q27ModalResult::mrCancel) {
        // Storing the row comes before the test, since that step can itself produce the error or
        // the unsaved change that must stop the closing. Returning without the base's done() is
        // what keeps the dialog open.
        FGrid->UpdateCurrentRow();
        if (FPanel->HarFejl() || FRaekker->HasChanges())
            return;
    }
    TfrmQ27Dialog::done(Result);
}

bool TfrmListeSkaerm::visFejlmeddelelse(TKOVError *Error, QWidget *Control)
{
    return VisFejlIPanel(FPanel, Error, Control);
}
