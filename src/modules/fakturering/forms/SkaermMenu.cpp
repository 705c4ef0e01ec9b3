#include "modules/fakturering/forms/ListeSkaerm.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>

#include "controls/Q27ControlBar.h"
#include "controls/Q27Dialog.h"
#include "controls/Q27Form.h"
#include "controls/Q27Grid.h"
#include "controls/Q27KontoNr.h"
#include "controls/Q27Lommeregner.h"
#include "controls/Q27Menupunkt.h"
#include "controls/frameErrorPanel.h"
#include "kovtools/KOVEditSession.h"
#include "kovtools/KOVList.h"
#include "kovtools/KOVObjectController.h"
#include "modules/fakturering/controlclasses/FakturaUtilController.h"
#include "modules/kontoplan/businessclasses/KontoStateCO.h"

namespace {

// An item of the screen's own menus that its key reaches wherever the focus is in the screen.
THandling Punkt(QWidget *Skaerm, QMenu *Menu, const char *Navn, const QString &Caption, const QKeySequence &Tast,
    std::function<void()> Kald)
{
    return Handling(Skaerm, Navn).Caption(Caption).Shortcut(Tast).Menu(Menu).IFormen().Kald(std::move(Kald));
}

} // namespace

QMenu *TListeSkaerm::Hovedmenu(QMenuBar *Linje, const char *Navn, const QString &Caption)
{
    QMenu *m = Linje->addMenu(Caption);
    m->menuAction()->setObjectName(QString::fromLatin1(Navn));
    return m;
}

QMenuBar *TListeSkaerm::Menulinje(QWidget *Skaerm)
{
    auto *linje = new QMenuBar(Skaerm);
    linje->setObjectName(QStringLiteral("mainMenu"));
    return linje;
}

THandling TListeSkaerm::TilExcel(QWidget *Skaerm, QMenu *Menu, const char *Navn, std::function<void()> Kald)
{
    return Punkt(Skaerm, Menu, Navn, QString::fromUtf8("Udlæs data til E&xcel"),
        QKeySequence(Qt::CTRL | Qt::Key_Ooblique), std::move(Kald));
}

THandling TListeSkaerm::VisUdskrift(
    QWidget *Skaerm, QMenu *Menu, const char *Navn, const QString &Caption, std::function<void()> Kald)
{
    return Punkt(Skaerm, Menu, Navn, Caption, QKeySequence(Qt::CTRL | Qt::Key_U), std::move(Kald));
}

THandling TListeSkaerm::Udskriv(QWidget *Skaerm, QMenu *Menu, std::function<void()> Kald)
{
    return Punkt(
        Skaerm, Menu, "mniUdskriv", QStringLiteral("&Udskriv..."), QKeySequence(Qt::CTRL | Qt::Key_P), std::move(Kald));
}

THandling TListeSkaerm::VisKontokort(QWidget *Skaerm, QMenu *Vis, const char *Navn, std::function<void()> Kald)
{
    return Punkt(Skaerm, Vis, Navn, QStringLiteral("Vis &kontokort"), QKeySequence(Qt::Key_F12), std::move(Kald));
}

QAction *TListeSkaerm::VisVaerktoejslinie(QWidget *Skaerm, QMenu *Vis)
{
    QAction *valg = Handling(Skaerm, "mniVisToolbar").Caption(QString::fromUtf8("&Værktøjslinie")).Menu(Vis);
    valg->setCheckable(true);
    valg->setChecked(true);
    return valg;
}

THandling TListeSkaerm::Find(QWidget *Skaerm, QMenu *Funktioner, const QString &Caption, std::function<void()> Kald)
{
    return Punkt(Skaerm, Funktioner, "mniFind", Caption, QKeySequence(Qt::Key_F5), std::move(Kald));
}

THandling TListeSkaerm::RydSoegefelter(QWidget *Skaerm, QMenu *Funktioner, std::function<void()> Kald)
{
    return Punkt(Skaerm, Funktioner, "mniNySoegning", QString::fromUtf8("Ryd søge felter"),
        QKeySequence(Qt::CTRL | Qt::Key_F5), std::move(Kald));
}

THandling TListeSkaerm::Regnemaskine(QWidget *Skaerm, QMenu *Funktioner, std::function<void()> Kald)
{
    return Punkt(Skaerm, Funktioner, "mniRegnemaskine", QStringLiteral("Re&gnemaskine..."),
        QKeySequence(Qt::CTRL | Qt::Key_Return),
        Kald ? std::move(Kald) : std::function<void()>([] { TQ27Lommeregner::VisLommeregner(); }));
}

TQ27ControlBar *TListeSkaerm::Vaerktoejslinie(QWidget *Skaerm, const char *Navn, QAction *Valg)
{
    auto *linie = new TQ27ControlBar(Skaerm);
    linie->setObjectName(QString::fromLatin1(Navn));
    linie->SetKOVautoSkjul(true);
    linie->SetKOVtoggleMenu(Valg);
    return linie;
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
    hentning->SetOnLeveret([](int) {});
    return hentning;
}

void TListeSkaerm::TomListe(TfmErrorPanel *Panel, TQ27Grid *Grid)
{
    Panel->RydFejl();
    TKOVObjectList tom;
    Grid->GenindlaesListe(&tom);
}

void TListeSkaerm::SlipRaekker(TQ27Grid *Grid, TKOVObjectController *Raekker, TKOVObjectController *Soegning)
{
    Raekker->SetObject(nullptr);
    Grid->SetKOVLookupObjectController(nullptr);
    Grid->ClearList();
    Soegning->SetObject(nullptr);
}

void TListeSkaerm::FjernMarkeringer(TKOVObjectList *Liste)
{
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
    Grid->UpdateCurrentRow();
    return !Panel->HarFejl() && !Raekker->HasChanges();
}

void TListeSkaerm::SaetKontokortKonto(TKontoStateCO *Konto, int KontoGrund, int KontoSpec)
{
    if (KontoGrund <= 0)
        return;
    Konto->SetkontoGrundkonto(KontoGrund);
    Konto->SetkontoSpecifikation(KontoSpec);
    Konto->kontonummer()->SetAsInteger(KontoGrund * 100 + KontoSpec);
}

void TListeGenindlaesning::Saet(TfrmQ27 *Skaerm, std::function<void()> Find)
{
    Skaerm->SaetGenindlaesning([this, Find = std::move(Find)] {
        FVenter = true;
        Find();
    });
}

void TListeGenindlaesning::Foelg(TThreadFetchGridController *Hentning)
{
    Hentning->SetOnLeveret([this](int) { FVenter = false; });
}
