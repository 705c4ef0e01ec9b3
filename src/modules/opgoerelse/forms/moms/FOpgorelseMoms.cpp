/*
 * Shows a property's VAT returns in a grid inside the general statement picture, and locks,
 * transfers, prints and checks them. IndlaesData fills the grid and the lower tabs from one server
 * call, while VisMomsopgoerelse refetches the grid alone when a display option changes. The
 * commands work on the return of the grid's current column and report errors in the error panel;
 * locking, a successful transfer and the energy tax calculation end in a full reload. FOptaget
 * keeps loads from running inside one another, and UpdateControlStates settles afterwards which
 * commands are open. RegistrerMomsBillede must have run before the picture can be opened by its
 * name.
 */
#include "modules/opgoerelse/forms/moms/FOpgorelseMoms.h"

#include <QAction>
#include <QApplication>
#include <QButtonGroup>
#include <QLayout>
#include <QMenu>
#include <QRadioButton>
#include <QScopeGuard>
#include <QScopedValueRollback>
#include <QToolBar>

#include "controls/Q27Grid.h"
#include "controls/Q27Layout.h"
#include "controls/Q27ObjectControls.h"
#include "controls/Q27OpdateringsAdgang.h"
#include "controls/Q27Panel.h"
#include "controls/frameErrorPanel.h"
#include "interfaces/momsopgoerelse/co/MomsTekstStateCO.h"
#include "interfaces/momsopgoerelse/dk_kov_q27_momsopgoerelse_i.h"
#include "interfaces/opgoerelsebilleder/dk_kov_q27_opgoerelsebilleder_co.h"
#include "interfaces/opgoerelsebilleder/dk_kov_q27_opgoerelsebilleder_i.h"
#include "interfaces/supplerendeoplysninger/dk_kov_q27_supplerendeoplysninger_i.h"
#include "kovtools/KOVForretningsKlasseError.h"
#include "kovtools/KOVList.h"
#include "kovtools/KOVSystemClass.h"
#include "modules/hovedmodul/businessclasses/MedlemsoplysningerStateCO.h"
#include "modules/kasseregistrering/forms/BeregnMomsEnergi.h"
#include "modules/kasseregistrering/forms/FMomsEnergiBeregn.h"
#include "modules/main/EjetObjektListe.h"
#include "modules/main/FacadeCalls.h"
#include "modules/main/MultiError.h"
#include "modules/main/Q27FileUtils.h"
#include "modules/main/ServerKald.h"
#include "modules/main/SystemKlasse.h"
#include "modules/main/forms/FMainForm.h"
#include "modules/momsopgoerelse/businessclasses/MomsOpgoerelseFacadeCO.h"
#include "modules/momsopgoerelse/businessclasses/MomsTilsvarStateCO.h"
#include "modules/opgoerelse/businessclasses/MomsEnergiBeregnStateCO.h"
#include "modules/opgoerelse/businessclasses/OpgoerelseFacadeCO.h"
#include "modules/opgoerelse/forms/FNote.h"
#include "modules/opgoerelse/forms/billeder/BilledController.h"
#include "modules/opgoerelse/forms/billeder/BilledStatusPanel.h"
#include "modules/opgoerelse/forms/billeder/OpgoerelsesController.h"
#include "modules/opgoerelse/forms/billeder/frameTilknyttedeKonti.h"
#include "modules/opgoerelse/forms/moms/FMomsKvittering.h"
#include "modules/opgoerelse/forms/moms/MomsOpgoerelseController.h"
#include "modules/opgoerelse/forms/moms/frameMomsOpgoerelse.h"
#include "modules/opgoerelse/forms/supplerende/SupplOplArbejdsblok.h"
#include "modules/opgoerelsebilleder/businessclasses/OpgoerelseStateCO.h"
#include "modules/supplerendeoplysninger/businessclasses/SupplerendeOplysningStateCO.h"
#include "modules/udskrifter/businessclasses/DialogueUdskriftStateCO.h"
#include "modules/udskrifter/controlclasses/UdskriftsController.h"

using namespace Q27Layout;
using namespace FacadeCalls;

namespace {

// Turns the shared value objects of a server answer into a list of TCO objects. The list is the
// caller's to pass on: IndlaesData gives two of them to the grid frame and wraps the others in
// TEjetObjektListe for the length of a block.
template<class TCO, class TValue>
TKOVObjectList *MomsBilledListe(const QList<std::shared_ptr<TValue>> &Values)
{
    return ListFromStates(TCO::StaticClass(), ToStates(Values), TRefresh::KeepLive);
}

} // namespace

// The VAT controls are built here, after the base constructor, because they are placed in the
// panels, menus and toolbar that the base class has set up.
TfrmSkabelon21::TfrmSkabelon21(QWidget *Owner)
    : TfrmOpgorelseBillede(Owner)
{
    setObjectName(QStringLiteral("frmSkabelon21"));
    setAnvendSortering(31);
    OpretMomsKontroller();
}

TfrmSkabelon21::~TfrmSkabelon21()
{
    // The main window's print items are the picture's only while it lives.
    if (TfrmMainForm *hoved = Hovedvindue()) {
        hoved->AktiverUdskriv(false);
        hoved->AktiverVisUdskrift(false);
    }
    // The grid lets go of its rows before the lists behind them are released; the reverse order
    // would leave it pointing at freed objects. The frame can still be used here, since Qt deletes
    // child widgets only in the QWidget destructor, which runs after this body.
    frameMomsOpgoerelse->grMomsOpgoerelse->ClearList();
    frameMomsOpgoerelse->FrigivLister();
}

// Builds in a fixed order: first the frame, then the menu commands, then the toolbar buttons that
// trigger those commands, and last the connections to the methods. A button made before its menu
// command would get a null pointer and be left unconnected.
void TfrmSkabelon21::OpretMomsKontroller()
{
    StatusPanel()->Smal();
    // The ordinary account grid is only hidden, so base class code can still reach it; the VAT
    // frame takes its place in the same panel.
    grPrimaerKonti->hide();
    frameMomsOpgoerelse = new TfmMomsOpgoerelse(panPrimaer);
    frameMomsOpgoerelse->setObjectName(QStringLiteral("frameMomsOpgoerelse"));
    frameMomsOpgoerelse->setProperty("HelpContext", 8395100);
    frameMomsOpgoerelse->Initialiser([] {});
    panPrimaer->layout()->addWidget(frameMomsOpgoerelse);

    // The toolbar keeps the account card, the postings and the check, and gets the VAT commands.
    for (QAction *knap : controlbarMain->actions()) {
        const QString navn = knap->objectName();
        knap->setVisible(navn == QLatin1String("tbVisKontokort") || navn == QLatin1String("tbIndtastPosteringer")
            || navn == QLatin1String("tbTjekBillede"));
    }
    mniVisMomsKvittering
        = TilfoejBilledkommando(mniVis, "mniVisMomsKvittering", QString::fromUtf8("Vis &overførselskvittering..."), {});
    mniLaasSkatOvf
        = TilfoejBilledkommando(mniFunktioner, "mniLaasSkatOvf", QString::fromUtf8("Lås overfør SKAT (&x)"), {});
    mniLaasSkatTastSelv
        = TilfoejBilledkommando(mniFunktioner, "mniLaasSkatTastSelv", QString::fromUtf8("Lås Tast selv SKAT"), {});
    mniLaas = TilfoejBilledkommando(
        mniFunktioner, "mniLaas", QString::fromUtf8("Lås (&z)"), QKeySequence(Qt::CTRL | Qt::Key_L));
    mniEnergiAfgift
        = TilfoejBilledkommando(mniFunktioner, "mniEnergiAfgift", QString::fromUtf8("Energiafgifter (&å)"), {});
    mniTestOverfoerMoms = TilfoejBilledkommando(
        mniFunktioner, "mniTestOverfoerMoms", QString::fromUtf8("Test overfør moms til SKAT..."), {});
    // Makes a toolbar button that triggers a menu command and copies its enabled state each time
    // the command changes, so UpdateControlStates need only set the menu command. Only the enabled
    // state follows, not the text or visibility. Without a command the button is left for the
    // caller to connect.
    const auto knap = [this](const char *Navn, const QString &Tekst, const char *Hint, QAction *Punkt) {
        QAction *a = controlbarMain->addAction(Tekst);
        a->setObjectName(QString::fromLatin1(Navn));
        a->setToolTip(QString::fromLatin1(Hint));
        if (Punkt) {
            connect(a, &QAction::triggered, Punkt, &QAction::trigger);
            connect(Punkt, &QAction::changed, a, [a, Punkt] { a->setEnabled(Punkt->isEnabled()); });
        }
        return a;
    };
    knap("tbLaasSkatOvf", QString::fromUtf8("Lås overfør SKAT"), "Alt+F+X", mniLaasSkatOvf);
    knap("tbLaas", QString::fromUtf8("Lås"), "", mniLaas);
    // Has no menu command of its own, so UpdateControlStates enables it directly. Its enabled
    // state also decides whether the main window's print items may print.
    tbVisUdskrift = knap("tbVisUdskrift", QStringLiteral("Vis udskrift"), "Ctrl+U", nullptr);
    knap("tbLaasSkatTastSelv", QString::fromUtf8("Lås Tast selv SKAT"), "Ctrl+L", mniLaasSkatTastSelv);
    knap("tbVisMomsKvittering", QString::fromUtf8("Vis overførselskvittering..."), "Alt+V+O", mniVisMomsKvittering);
    auto *valg = new QWidget(controlbarMain);
    valg->setObjectName(QStringLiteral("panToolbarMomsValg"));
    Build(valg,
        Row({Column({Q27_CONTROL(rbVisSumSe).Caption("Vis sum pr. SE-nr"),
                        Q27_CONTROL(rbVisAllKolunner).Caption(QString::fromUtf8("Vis alle søjler"))})
                    .Spacing(0),
                Column({Q27_CONTROL(rbVisUdfyldteMoms).Caption("Vis &udvalgte momslinier"),
                           Q27_CONTROL(rbVisAlleMoms).Caption("Vis &alle momslinier")})
                    .Spacing(0)})
            .Margins(2));
    controlbarMain->addWidget(valg);
    // Qt makes radio buttons with the same parent exclude one another. The two groups keep the
    // choice of lines and the choice of columns independent, so that one of each can be checked at
    // the same time.
    auto *linier = new QButtonGroup(this);
    linier->addButton(rbVisUdfyldteMoms);
    linier->addButton(rbVisAlleMoms);
    auto *soejler = new QButtonGroup(this);
    soejler->addButton(rbVisSumSe);
    soejler->addButton(rbVisAllKolunner);
    rbVisUdfyldteMoms->setChecked(true);
    rbVisAllKolunner->setChecked(true);
    // Connected to clicked, which setChecked does not emit, so the defaults set above fetch
    // nothing from the server.
    for (QRadioButton *r : {rbVisUdfyldteMoms, rbVisAlleMoms, rbVisSumSe, rbVisAllKolunner})
        connect(r, &QRadioButton::clicked, this, [this] { VisMomsopgoerelse(); });

    // Commands of the general statement picture that have no use here. Clearing the shortcut also
    // frees its key combination. Hiding is done once, but UpdateControlStates has to disable
    // several of them again after the base class has run.
    for (QAction *punkt :
        {mniNy, mniSlet, mniPosteringsforslag, mniInternOmsaetning, mniBeregn, mniFortrydBeregning, mniTjekLinie,
            mniGrundlag->menuAction(), mniPrisgrupper, mniKonteringAfPrisgrupper, mniFormler, mniKursoversigt}) {
        punkt->setVisible(false);
        punkt->setEnabled(false);
        punkt->setShortcut(QKeySequence());
    }
    // The test transfer is offered to user types 10 and 12 only; without a system object it stays
    // hidden.
    const bool test
        = SystemKlasse() && (SystemKlasse()->aktuelBrugertype() == 10 || SystemKlasse()->aktuelBrugertype() == 12);
    mniTestOverfoerMoms->setVisible(test);
    mniTestOverfoerMoms->setEnabled(test);
    tbVisUdskrift->setEnabled(false);
    connect(tbVisUdskrift, &QAction::triggered, this, [this] { UdskrivMomsopgoerelse(); });
    // The main window's "Udskriv" and "Vis udskrift" print the current return while the picture lives.
    if (TfrmMainForm *hoved = Hovedvindue()) {
        hoved->AktiverUdskriv(false);
        // The items are looked up by name, and one that is not found is skipped. With this picture
        // as the receiver, Qt drops the connections when the picture is destroyed, so the main
        // window cannot call into a dead one.
        for (const char *navn : {"mniUdskriv", "mniVisUdskrift2"}) {
            if (QAction *punkt = hoved->findChild<QAction *>(QLatin1String(navn)))
                connect(punkt, &QAction::triggered, this, [this] { UdskrivMomsopgoerelse(); });
        }
    }

    connect(mniVisMomsKvittering, &QAction::triggered, this, [this] { VisKvittering(); });
    connect(mniLaasSkatOvf, &QAction::triggered, this, [this] { LaasOverfoerSkat(); });
    connect(mniLaasSkatTastSelv, &QAction::triggered, this, [this] { LaasTastSelv(); });
    connect(mniLaas, &QAction::triggered, this, [this] { Laas(); });
    connect(mniTestOverfoerMoms, &QAction::triggered, this, [this] { TestOverfoer(); });
    connect(mniEnergiAfgift, &QAction::triggered, this, [this] { BeregnEnergiafgift(); });
}

// The shortcut is cleared once more after the base class's Loaded. The click then opens the linked
// accounts tab just as a user's click would, with the signals that go with it, which setChecked
// alone would not send.
void TfrmSkabelon21::Loaded()
{
    TfrmOpgorelseBillede::Loaded();
    mniPrisgrupper->setShortcut(QKeySequence());
    if (rbTilknyttedeKonti->isEnabled())
        rbTilknyttedeKonti->click();
}

// The work block depends on which accounts the supplementary information belongs to: number 03 for
// the linked ones, 05 for the primary ones.
std::unique_ptr<TSupplOplArbejdsblok> TfrmSkabelon21::SupplerendeArbejdsblok(bool Tilknyttet) const
{
    if (Tilknyttet)
        return std::make_unique<TSOArbejdsblok03>();
    return std::make_unique<TSOArbejdsblok05>();
}

// Created at the first command that needs it and then kept for the life of the picture.
TMomsOpgoerelseController &TfrmSkabelon21::Controller()
{
    if (!FController)
        FController = std::make_unique<TMomsOpgoerelseController>();
    return *FController;
}

// Loads the whole picture with one server call. The mask only limits which lower tabs are
// refilled; the VAT grid is rebuilt whenever there is an answer. Without an answer the old grid
// stays, but the check results, the selection and the command states are still refreshed.
void TfrmSkabelon21::IndlaesData(int Maske)
{
    // A load that arrives while another is running is dropped, not queued. A caller that holds
    // FOptaget itself must therefore release it before calling, as BeregnEnergiafgift does.
    if (FOptaget)
        return;
    const QScopedValueRollback<bool> optaget(FOptaget, true);
    TTimeglas timeglas;
    // Mask 0 means all the parts named by BilledDele, which for "MX" are the notes, the linked
    // accounts and both sets of supplementary information.
    const int maske = Maske != 0 ? Maske : BilledDele();
    TOpgoerelseMomsOutStateCO *ud = nullptr;
    // Captures the pointer by reference because it is still null here and is set inside the call
    // below. The answer is thus freed on every way out, after the lists have been built from it.
    const auto frigiv = qScopeGuard([&ud] { TKOVForretningsKlasse::Free(ud); });
    std::unique_ptr<TMultiError> meddelelser;
    std::unique_ptr<TMultiError> fejl;
    KaldOgVisFejl(frameErrorPanel,
        [&] {
            ud = TOpgoerelsesController::BehandlOpgoerelseMoms(BilledKode(), rbVisAlle->isChecked(),
                rbVisAlleMoms->isChecked(), PrimaerKunNul(), TilknyttetKunNul(), meddelelser, fejl);
        },
        {.Ryd = true, .KastUdenFejl = false});
    // Messages and errors come back beside the answer, not instead of it, so neither ends the
    // load: whatever the answer holds is still shown.
    if (meddelelser && meddelelser->Count() > 0) {
        QApplication::beep();
        frameErrorPanel->VisFejlOgPanel(meddelelser.get(), TfmErrorPanel::tyInformation, false);
    }
    if (fejl && fejl->Count() > 0) {
        QApplication::beep();
        frameErrorPanel->VisFejlOgPanel(fejl.get(), TfmErrorPanel::tyFejl, false);
    }
    if (ud) {
        // Same order as in the destructor: the grid is emptied, the old lists are released, and
        // only then are the new ones set and the columns built. Pointers got from AktuelAngivelse
        // before this point are no longer valid.
        frameMomsOpgoerelse->grMomsOpgoerelse->ClearList();
        frameMomsOpgoerelse->FrigivLister();
        frameMomsOpgoerelse->SaetLister(MomsBilledListe<TMomsTilsvarStateCO>(ud->momsTilsvar()),
            MomsBilledListe<TMomsTekstStateCO>(ud->momsTekster()), false);
        frameMomsOpgoerelse->OpbygGrid(rbVisAlleMoms->isChecked(), false);
        if (maske & BILLEDDEL_NOTATER)
            VisNotater(frameNotater, nullptr);
        if (maske & BILLEDDEL_SUPPLERENDE) {
            // Unlike the two lists given to the grid frame, those of the lower tabs are held only
            // to the end of their block.
            TEjetObjektListe liste(MomsBilledListe<TSupplerendeOplysningStateCO>(ud->primaerSupplerendeOplysninger()));
            VisSupplerende(frameSupplerendeOplysninger, liste.get(), false);
            TOpgoerelseBeregnController::NummererRaekkefoelge(liste.get());
        }
        if (maske & BILLEDDEL_TILKNYTTEDE_KONTI) {
            TEjetObjektListe liste(MomsBilledListe<TOpgoerelseStateCO>(ud->sekundaerKonti()));
            TOpgoerelseBeregnController::NummererRaekkefoelge(liste.get());
            frameTilknyttedeKonti->Vis(liste.get());
        }
        if (maske & BILLEDDEL_TILKNYTTEDE_SUPPLERENDE) {
            TEjetObjektListe liste(
                MomsBilledListe<TSupplerendeOplysningStateCO>(ud->sekundaerSupplerendeOplysninger()));
            VisSupplerende(frameTilknyttedeSupplerendeOplysninger, liste.get(), true);
            TOpgoerelseBeregnController::NummererRaekkefoelge(liste.get());
        }
    }
    GenindlaesKontroller(frameKontrolUdfald);
    if (SystemKlasse() && SystemKlasse()->aktueltMedlem())
        OpdaterStatus();
    // Column 0 holds the captions and AntalKolonner counts the returns alone: with 3 returns the
    // valid columns are 1 to 3. The selection therefore starts at column 1, and the grid takes the
    // focus at the first load only, so that later reloads do not pull it away from the user.
    if (frameMomsOpgoerelse->AntalKolonner() > 0) {
        frameMomsOpgoerelse->SaetKolonne(1);
        frameMomsOpgoerelse->SaetRaekke(1);
        if (FFoersteVisning)
            frameMomsOpgoerelse->FokuserGrid();
    } else if (rbTilknyttedeKonti->isEnabled()) {
        // With no returns to show, the linked accounts are brought forward instead, at every load
        // and not just the first.
        rbTilknyttedeKonti->click();
        frameTilknyttedeKonti->grTilknyttedeKonti->setFocus();
    }
    FFoersteVisning = false;
    UpdateControlStates();
}

// The lighter reload behind the four radio buttons. It asks for the returns alone and leaves the
// lower tabs, the check results and the status as they are. Does nothing during another load or
// when no property is chosen.
void TfrmSkabelon21::VisMomsopgoerelse()
{
    TSystemKlasse *system = SystemKlasse();
    if (FOptaget || !system || !system->aktueltMedlem())
        return;
    const QScopedValueRollback<bool> optaget(FOptaget, true);
    frameErrorPanel->RydFejl();
    TTimeglas timeglas;
    const bool sum = rbVisSumSe->isChecked();
    const bool alle = rbVisAlleMoms->isChecked();
    TKOVObjectList *tekster = nullptr;
    TKOVObjectList *angivelser = nullptr;
    if (!KaldOgVisFejl(
            frameErrorPanel,
            [&] {
                // The call may be made more than once. The text list is an out parameter, so one
                // left by an earlier attempt is freed and set to null before the next; otherwise
                // it would leak.
                angivelser = MedGenforsoeg([&] {
                    if (tekster)
                        FreeAndNilObjectList(tekster);
                    return system->momsOpgoerelseFacade()->listMomsOpgoerelse(
                        tekster, system->aktueltMedlem()->systemNummer(), alle, sum);
                });
            },
            FejlMedGridFokus()))
        return;
    // Reached only when the call succeeded, so after an error the previous grid stays on the
    // screen with its lists intact.
    frameMomsOpgoerelse->grMomsOpgoerelse->ClearList();
    frameMomsOpgoerelse->FrigivLister();
    frameMomsOpgoerelse->SaetLister(angivelser, tekster, false);
    frameMomsOpgoerelse->OpbygGrid(alle, sum);
    if (frameMomsOpgoerelse->AntalKolonner() > 0)
        frameMomsOpgoerelse->SaetKolonne(1);
    UpdateControlStates();
}

// Grid column 1 is return 0, and the caption column 0 becomes index -1, which gives null; callers
// must test for it. The object belongs to the frame's lists and must not be used after a reload.
TMomsTilsvarStateCO *TfrmSkabelon21::AktuelAngivelse() const
{
    return frameMomsOpgoerelse->Angivelse(frameMomsOpgoerelse->AktuelKolonne() - 1);
}

TFejlVisning TfrmSkabelon21::FejlMedGridFokus()
{
    return {.Ryd = true, .KastUdenFejl = false, .Derefter = [this](const EKOVSaveException &) {
                frameMomsOpgoerelse->FokuserGrid();
            }};
}

// The return that the server answers is freed at once, because the reload fetches everything anew.
// After a refusal nothing is reloaded and the grid keeps its column.
void TfrmSkabelon21::Laas()
{
    TMomsTilsvarStateCO *a = AktuelAngivelse();
    if (!a)
        return;
    if (!KaldOgVisFejl(
            frameErrorPanel, [&] { TKOVForretningsKlasse::Free(Controller().LaasAngivelse(a)); }, FejlMedGridFokus()))
        return;
    GenindlaesEfterLaas();
}

// The column is noted first, because IndlaesData moves the selection to column 1. If column 3 was
// current and only 2 returns come back, the test below fails and column 1 stays selected.
void TfrmSkabelon21::GenindlaesEfterLaas()
{
    // The server answers the stored return; the picture shows it again as the statement lays it out.
    const int kolonne = frameMomsOpgoerelse->AktuelKolonne();
    IndlaesData(0);
    if (kolonne > 0 && kolonne <= frameMomsOpgoerelse->AntalKolonner())
        frameMomsOpgoerelse->SaetKolonne(kolonne);
    frameMomsOpgoerelse->GentegnAktuelKolonne();
    UpdateControlStates();
}

// Runs the same course as Laas, but through the controller's call for returns keyed in by hand at
// SKAT.
void TfrmSkabelon21::LaasTastSelv()
{
    TMomsTilsvarStateCO *a = AktuelAngivelse();
    if (!a)
        return;
    if (!KaldOgVisFejl(
            frameErrorPanel, [&] { TKOVForretningsKlasse::Free(Controller().LaasAngivelseTastSelv(a)); },
            FejlMedGridFokus()))
        return;
    GenindlaesEfterLaas();
}

void TfrmSkabelon21::LaasOverfoerSkat()
{
    TMomsTilsvarStateCO *a = AktuelAngivelse();
    if (!a)
        return;
    // Filled in by the controller and owned here: deleted by hand when the call is refused,
    // otherwise taken over by the unique_ptr below.
    TMultiError *fejl = nullptr;
    bool overfoert = false;
    if (!KaldOgVisFejl(
            frameErrorPanel, [&] { overfoert = Controller().LaasOgOverfoerTilSkat(a, fejl, true); },
            FejlMedGridFokus())) {
        delete fejl;
        return;
    }
    const std::unique_ptr<TMultiError> liste(fejl);
    // The reload comes before the errors are shown, since IndlaesData clears the error panel and
    // would wipe them away. Without a transfer there is no reload, but the errors are still shown.
    if (overfoert)
        IndlaesData(0);
    if (liste && liste->Count() > 0) {
        QApplication::beep();
        frameErrorPanel->VisFejlOgPanel(liste.get(), TfmErrorPanel::tyFejl, false);
    }
    frameMomsOpgoerelse->GentegnAktuelKolonne();
}

void TfrmSkabelon21::VisKvittering()
{
    TMomsTilsvarStateCO *a = AktuelAngivelse();
    if (!a)
        return;
    TfrmMomsKvittering::VisMomsKvittering(this, a->ObjectID());
    frameMomsOpgoerelse->GentegnAktuelKolonne();
}

// The controller shows the errors itself in the panel passed to it. The picture is not reloaded;
// on success just the current column is redrawn.
void TfrmSkabelon21::TestOverfoer()
{
    TMomsTilsvarStateCO *a = AktuelAngivelse();
    if (!a)
        return;
    if (Controller().TestOverfoerTilSkat(a, true, frameErrorPanel, FejlMedGridFokus(),
            QStringLiteral("Fejl efter kald til Test Lås og overfør til SKAT")))
        frameMomsOpgoerelse->GentegnAktuelKolonne();
}

void TfrmSkabelon21::BeregnEnergiafgift()
{
    const TSystemKlasse *system = SystemKlasse();
    if (FOptaget || !system || !system->aktueltMedlem())
        return;
    {
        // The guard sits in a block of its own so that it is released before the reload. With
        // FOptaget still set, IndlaesData would return at once and the grid would keep its old
        // figures.
        const QScopedValueRollback<bool> optaget(FOptaget, true);
        BeregnEnergiFraOpgoerelse(this, frameErrorPanel, system->aktueltMedlem()->systemNummer(),
            system->opgaveValgFradato(), system->opgaveValgTildato());
    }
    IndlaesData(0);
}

void TfrmSkabelon21::UdskrivMomsopgoerelse()
{
    TMomsTilsvarStateCO *a = AktuelAngivelse();
    // The main window's print items also lead here, so the button's enabled state is tested again
    // and not taken for granted.
    if (!a || !tbVisUdskrift->isEnabled())
        return;
    // The sums per SE number print the return they were added up under.
    const bool sum = rbVisSumSe->isChecked();
    int resultat = 0;
    TDialogueUdskriftStateCO *udskrift = TUdskriftsController::UdskrivMomsOpgoerelse(
        this, QStringLiteral("PDF"), sum ? a->orgId() : a->ObjectID(), sum, resultat);
    // No printout means that the run failed and left its code in resultat. The error is created
    // with that code and no text, and GetErrorText looks the text up before it is shown.
    if (!udskrift) {
        const std::unique_ptr<TKOVError> fejl(TKOVError::CreateCode(QString(), resultat, QString()));
        SystemKlasse()->GetErrorText(fejl.get());
        frameErrorPanel->VisFejlOgPanel(fejl.get(), TfmErrorPanel::tyFejl, true);
        return;
    }
    const auto frigiv = qScopeGuard([udskrift] { udskrift->Free(); });
    TQ27ByteArrayHolder bytes;
    bytes.SetbyteArray(udskrift->udskrift_binaer());
    TQ27FileUtils::ShowPdf(bytes);
}

// Two things must hold before the reload: the call went through without an error, and the check
// itself answered true.
void TfrmSkabelon21::TjekBillede()
{
    frameErrorPanel->RydFejl();
    bool tjekket = false;
    const bool svar = KaldOgVisFejl(frameErrorPanel,
        [&] {
            // Lives inside the call so that the hourglass is gone, also when an exception unwinds,
            // before the error is shown.
            const TTimeglas timeglas;
            MedGenforsoeg(
                [&] { tjekket = TOpgoerelsesController::TjekMomsBillede(BilledKode(), Statusoplysninger()); });
        },
        {.Ryd = true, .Bip = true, .KastUdenFejl = false});
    if (!svar || !tjekket)
        return;
    IndlaesDataSenere(0);
}

void TfrmSkabelon21::UpdateControlStates()
{
    TfrmOpgorelseBillede::UpdateControlStates();
    // The action is null until OpretMomsKontroller has created it; a call that comes earlier stops
    // after the base class's part.
    if (!mniLaas)
        return;
    // Has to follow the base class's update, which knows nothing of the VAT picture and may have
    // enabled these commands.
    for (QAction *punkt :
        {mniNy, mniSlet, mniPosteringsforslag, mniInternOmsaetning, mniBeregn, mniFortrydBeregning, mniTjekLinie})
        punkt->setEnabled(false);
    // In the view with sums per SE number a column is a sum of returns, not one that can be
    // locked, so all three lock commands are closed there.
    const bool sum = rbVisSumSe->isChecked();
    for (QAction *punkt : {mniLaasSkatOvf, mniLaasSkatTastSelv})
        punkt->setEnabled(!sum);
    TMomsTilsvarStateCO *a = AktuelAngivelse();
    // Locking needs update access and a return that is not already in state 'L'. A return in state
    // 'L' can thus still show its receipt and, with access, be printed, but "Lås" is closed for
    // it.
    const bool adgang = HarOpdateringsAdgang(QLatin1Char('E'), false);
    // Set once: "Lås" set on and off again at every step would repaint the menu and the toolbar each time.
    mniLaas->setEnabled(!sum && adgang && a && a->tilstand() != QLatin1Char('L'));
    mniVisMomsKvittering->setEnabled(a != nullptr);
    tbVisUdskrift->setEnabled(a != nullptr && adgang);
    // The main window's items follow the picture's own print button, so both open and close
    // together.
    if (TfrmMainForm *hoved = Hovedvindue()) {
        hoved->AktiverUdskriv(tbVisUdskrift->isEnabled());
        hoved->AktiverVisUdskrift(tbVisUdskrift->isEnabled());
    }
}

// Replaces the object name set by the base constructor; the name, title and help number are what
// this constructor adds to TfrmSkabelon21.
TfrmOpgorelseMoms::TfrmOpgorelseMoms(QWidget *Owner)
    : TfrmSkabelon21(Owner)
{
    setObjectName(QStringLiteral("frmOpgorelseMoms"));
    setWindowTitle(QStringLiteral("Moms"));
    setProperty("HelpContext", 8395000);
}

// Without a system object or a chosen property the answer is false for everyone, type 70 included.
// For a chosen property, access in its district is enough, and type 70 passes without it.
bool TfrmOpgorelseMoms::MomsRettighed()
{
    const TSystemKlasse *system = SystemKlasse();
    if (!system)
        return false;
    const TMedlemsoplysningerStateCO *medlem = system->aktueltMedlem();
    if (medlem && HarOpdateringsAdgangKreds(QLatin1Char('E'), medlem->kredsNummer(), false))
        return true;
    return system->aktuelBrugertype() == 70 && medlem != nullptr;
}

// Only ever opens the check command: a user without the right keeps whatever state the base
// classes gave it.
void TfrmOpgorelseMoms::UpdateControlStates()
{
    TfrmSkabelon21::UpdateControlStates();
    if (!mniLaas)
        return;
    if (MomsRettighed())
        mniTjekBillede->setEnabled(true);
}

// Registers the form and its picture name, and supplies the callback through which the statement
// controller gets the user's energy tax choices.
void RegistrerMomsBillede()
{
    RegistrerForm<TfrmOpgorelseMoms>(ArvetAdgang);
    TBilledController::RegistrerBillede<TfrmOpgorelseMoms>(QStringLiteral("Moms"));
    // The SE numbers whose VAT is locked are put to the user, whose choices go back with the next call.
    TOpgoerelsesController::RegistrerVaelgEnergiBeregninger([](TOpgoerelseMomsOutStateCO *Ud) {
        // Returned empty when the dialog is closed in any way other than OK.
        opgoerelse::MomsEnergiBeregnStateArray valgte;
        const TEjetObjektListe liste(MomsBilledListe<TMomsEnergiBeregnStateCO>(Ud->momsEnergiBeregninger()));
        if (TfrmMomsEnergiBeregn::VisMomsEnergiBeregn(QApplication::activeWindow(), liste.get(), true)
            != Q27ModalResult::mrOk)
            return valgte;
        // Every entry goes back, not a selection of them. The states are read after the dialog has
        // closed, so they include what was changed in the list's objects while it was open.
        for (int i = 0; i < liste->Count(); ++i)
            valgte.append(static_cast<TMomsEnergiBeregnStateCO *>(liste->Objects(i))->GetState());
        return valgte;
    });
}
