/*
 * Shows the server's income disposition as a fixed summary, nine tabs of lines and a set of lower
 * parts for the current tab. The first show posts a load; IndlaesData sends FInd to the server,
 * keeps the answer in FUd and lets VisResultat fill the form. A change of tab reloads only the
 * lower parts from FUd. Beregn saves moved sliders, rebuilds the line frames and posts a new load,
 * in that order, because the sliders die with their frames. FIndlaeser is set while the form is
 * being filled, so that signals from the widgets do not start further work.
 */
#include "modules/opgoerelse/forms/billeder/FOpgorelseSkabelon20.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScopeGuard>
#include <QScopedValueRollback>
#include <QSplitter>
#include <QTimer>
#include <QToolBar>
#include <QVBoxLayout>

#include "controls/Q27Layout.h"
#include "controls/Q27OpdateringsAdgang.h"
#include "controls/Q27PageControl.h"
#include "controls/Q27XTrackBar.h"
#include "controls/frameErrorPanel.h"
#include "interfaces/notater/dk_kov_q27_notater_i.h"
#include "interfaces/opgoerelse/dk_kov_q27_opgoerelse_i.h"
#include "interfaces/opgoerelsebilleder/dk_kov_q27_opgoerelsebilleder_co.h"
#include "interfaces/supplerendeoplysninger/dk_kov_q27_supplerendeoplysninger_i.h"
#include "kovtools/KOVForretningsKlasseError.h"
#include "kovtools/KOVList.h"
#include "kovtools/KOVObjectListCtrlColumns.h"
#include "modules/hovedmodul/businessclasses/BeskatningsformStateCO.h"
#include "modules/hovedmodul/businessclasses/MedlemsoplysningerStateCO.h"
#include "modules/hovedmodul/businessclasses/StamoplysningerFacadeCO.h"
#include "modules/main/FacadeCalls.h"
#include "modules/main/KOVCorbaObject.h"
#include "modules/main/MultiError.h"
#include "modules/main/Q27CorbaFacade.h"
#include "modules/main/ServerExceptions.h"
#include "modules/main/ServerKald.h"
#include "modules/main/SystemKlasse.h"
#include "modules/main/forms/FMainForm.h"
#include "modules/notater/businessclasses/NotatKaldParametre.h"
#include "modules/notater/forms/frameNotatListe.h"
#include "modules/opgoerelse/businessclasses/OpgoerelseFacadeCO.h"
#include "modules/opgoerelse/businessclasses/StatusoplysningerStateCO.h"
#include "modules/opgoerelse/forms/billeder/BilledController.h"
#include "modules/opgoerelse/forms/billeder/BilledStatusPanel.h"
#include "modules/opgoerelse/forms/billeder/OpgoerelsesController.h"
#include "modules/opgoerelse/forms/billeder/frameDisponeringLinier.h"
#include "modules/opgoerelse/forms/billeder/frameTilknyttedeKonti.h"
#include "modules/opgoerelse/forms/kontroludfald/frameKontroludfaldListe.h"
#include "modules/opgoerelse/forms/supplerende/SupplOplArbejdsblok.h"
#include "modules/opgoerelse/forms/supplerende/SupplerendeOplysningHentGemController.h"
#include "modules/opgoerelse/forms/supplerende/frameSupplerendeOplysninger.h"
#include "modules/opgoerelsebilleder/businessclasses/IndkomstDisponeringInparamStateCO.h"
#include "modules/opgoerelsebilleder/businessclasses/IndkomstDisponeringLinieStateCO.h"
#include "modules/opgoerelsebilleder/businessclasses/IndkomstDisponeringOutStateCO.h"
#include "modules/opgoerelsebilleder/businessclasses/OpgoerelseBillederFacadeCO.h"
#include "modules/opgoerelsebilleder/businessclasses/OpgoerelseStateCO.h"
#include "modules/supplerendeoplysninger/businessclasses/SupplerendeOplysningStateCO.h"
#include "modules/supplerendeoplysninger/controlclasses/SOBatchStrategy.h"
#include "platform/KOVMessages.h"

using opgoerelsebilleder::IndkomstDisponeringArbejdsblokFaneState;
using supplerendeoplysninger::SupplOplType;

namespace {

// The sheets of the tabs in design order; characters 3 to 5 of a name are the tab's code.
constexpr const char *kDispSider[TfrmSkabelon20::AntalFaner]
    = {"tsID1", "tsID2", "tsID4", "tsID6", "tsID8", "tsIDA", "tsIDB", "tsIDC", "tsIDD"};
// The tabs that the server may hide: they go behind the others.
constexpr int kDispSkjulbare[] = {1, 2, 3, 4};

// The help numbers are attached to the widgets as the dynamic property "HelpContext".
constexpr int kDispHjaelpLinier = 8010100;
constexpr int kDispHjaelpSupplerende = 8010110;
constexpr int kDispHjaelpNotater = 8010120;
constexpr int kDispHjaelpKontroller = 8010130;
constexpr int kDispHjaelpTilknyttede = 8010140;
constexpr int kDispHjaelpTilknyttedeSupplerende = 8010150;
constexpr int kDispHjaelpSupplerendeFrame = 40010000;

// The width of the fixed summary: its columns, its frame and a scroll bar.
constexpr int kDispFastBredde = 540;

// The supplementary item kinds of a slider's two answers.
constexpr int kDispTalSvar = 6;

// Cuts the code out of the object name: "tsID1" gives "ID1" and "tsIDA" gives "IDA"; a null sheet
// gives an empty string. The object names are therefore data, and renaming a sheet changes its
// code.
QString DispFaneKode(const QWidget *Side)
{
    return Side ? Side->objectName().mid(2, 3) : QString();
}

} // namespace

// The order of the steps matters: the error panel is made before the frames that are given it, the
// sheets and their layouts before the frames placed in them, and GenopbygRammer runs once the
// sheets and the left panel exist.
TfrmSkabelon20::TfrmSkabelon20(QWidget *Owner)
    : TfrmOpgorelseBilledeSuper(Owner)
{
    setObjectName(QStringLiteral("frmSkabelon20"));
    // One parameter object serves every calculation until the destructor frees it, so a value set
    // on it stays in force for later calls until it is set again.
    FInd = CreateNew<TIndkomstDisponeringInparamStateCO>();
    // Must agree with the owner button that OpretKommandoer checks at the start, since the button
    // is not read until Beregn runs.
    FInd->SetEjerVisning(true);
    // The list holds getters, one for each of the nine tabs; each is called on FInd, and the part
    // it returns, if there is one, is asked to show everything.
    for (const auto setter :
        {&TIndkomstDisponeringInparamStateCO::VisOverblik, &TIndkomstDisponeringInparamStateCO::VisKapitalOgRente,
            &TIndkomstDisponeringInparamStateCO::VisVSMellemregning,
            &TIndkomstDisponeringInparamStateCO::VisVSOpsparing,
            &TIndkomstDisponeringInparamStateCO::VisKonjunkturUdligning,
            &TIndkomstDisponeringInparamStateCO::VisUnderskudOgTab,
            &TIndkomstDisponeringInparamStateCO::VisSkatteGrundlag,
            &TIndkomstDisponeringInparamStateCO::VisEjendomsVaerdiSkat,
            &TIndkomstDisponeringInparamStateCO::VisSelvangivelse}) {
        if (const auto visning = (FInd->*setter)())
            visning->setVisAlle(true);
    }

    frameErrorPanel = new TfmErrorPanel(this);
    frameErrorPanel->setObjectName(QStringLiteral("frameErrorPanel"));
    FStatusPanel = std::make_unique<TBilledStatusPanel>(this);
    OpretKommandoer();

    panLeftTop = new QWidget(this);
    panLeftTop->setObjectName(QStringLiteral("panLeftTop"));
    auto *venstre = new QVBoxLayout(panLeftTop);
    venstre->setContentsMargins(0, 0, 0, 0);
    panRightTop = new QWidget(this);
    panRightTop->setObjectName(QStringLiteral("panRightTop"));
    auto *hoejre = new QVBoxLayout(panRightTop);
    hoejre->setContentsMargins(0, 0, 0, 0);
    Q27FanerRightTop = new TQ27PageControl(panRightTop);
    Q27FanerRightTop->setObjectName(QStringLiteral("Q27FanerRightTop"));
    hoejre->addWidget(Q27FanerRightTop);
    OpretFaner();

    splTop = new QSplitter(Qt::Horizontal, this);
    splTop->setObjectName(QStringLiteral("splTop"));
    splTop->addWidget(panLeftTop);
    splTop->addWidget(panRightTop);
    splTop->setStretchFactor(0, 2);
    splTop->setStretchFactor(1, 3);
    splTop->setChildrenCollapsible(false);

    pcNederst = new TQ27PageControl(this);
    pcNederst->setObjectName(QStringLiteral("pcNederst"));
    // Makes a page with an empty layout and stores it in the member passed by reference. The
    // layout is needed later, as the frames are added through the page's layout().
    const auto side = [this](QWidget *&Side, const char *Navn, const QString &Tekst) {
        Side = new QWidget(pcNederst);
        Side->setObjectName(QString::fromLatin1(Navn));
        auto *layout = new QVBoxLayout(Side);
        layout->setContentsMargins(0, 0, 0, 0);
        pcNederst->addTab(Side, Tekst);
    };
    side(tsSupplerende, "tsSupplerende", QStringLiteral("&Supplerende oplysninger"));
    side(tsSimulering, "tsSimulering", QStringLiteral("Simulering(&X)"));
    side(tsNotater, "tsNotater", QStringLiteral("&Notater"));
    side(tsKontroller, "tsKontroller", QStringLiteral("&Kontroller"));
    side(tsTilknyttedeKonti, "tsTilknyttedeKonti", QStringLiteral("&Tilknyttede konti"));
    side(tsTilknyttedeSupplerende, "tsTilknyttedeSupplerende", QStringLiteral("Tilknyttede s&upplerende oplysninger"));

    frameNotater = new TfmNotatListe(tsNotater);
    frameNotater->setObjectName(QStringLiteral("frameNotater"));
    tsNotater->layout()->addWidget(frameNotater);
    frameKontrolUdfald = new TfmKontrolUdfald(tsKontroller);
    frameKontrolUdfald->setObjectName(QStringLiteral("frameKontrolUdfald"));
    frameKontrolUdfald->SaetFejlpanel(frameErrorPanel);
    tsKontroller->layout()->addWidget(frameKontrolUdfald);
    frameTilknyttedeKonti = new TfmTilknyttedeKonti(tsTilknyttedeKonti);
    frameTilknyttedeKonti->setObjectName(QStringLiteral("frameTilknyttedeKonti"));
    frameTilknyttedeKonti->Init(frameErrorPanel);
    tsTilknyttedeKonti->layout()->addWidget(frameTilknyttedeKonti);
    KoblPopupmenuer();
    // The notes are for the consultants.
    const TSystemKlasse *system = SystemKlasse();
    // A user type of 29 has the tab enabled and 30 has it disabled; without a system object it is
    // disabled too.
    pcNederst->setTabEnabled(pcNederst->indexOf(tsNotater), system && system->aktuelBrugertype() < 30);

    splBund = new QSplitter(Qt::Vertical, this);
    splBund->setObjectName(QStringLiteral("splBund"));
    splBund->addWidget(splTop);
    splBund->addWidget(pcNederst);
    splBund->addWidget(frameErrorPanel);
    splBund->setStretchFactor(0, 3);
    splBund->setStretchFactor(1, 2);
    splBund->setStretchFactor(2, 0);
    splBund->setChildrenCollapsible(false);
    // Hidden only after it has become the third pane of the splitter. The event handler shows it
    // when it reports lines and hides it when the count falls to zero.
    frameErrorPanel->hide();

    Q27Layout::Build(this,
        Q27Layout::Column({Q27Layout::Widget(controlbarMain), Q27Layout::Widget(splBund).Stretch(1),
                              FStatusPanel->Beskrivelse(pbNaeste)})
            .Margins(0)
            .Spacing(0));
    FStatusPanel->Opsaet();
    FStatusPanel->Smal();
    connect(pbNaeste, &QPushButton::clicked, this, [this] { Naeste(); });
    OpdaterNaeste();

    GenopbygRammer();
    // Filling the form moves, inserts and hides tabs, which changes the current tab without the
    // user having done so; those changes are ignored and VisResultat calls SkiftFane itself
    // afterwards.
    connect(Q27FanerRightTop, &QTabWidget::currentChanged, this, [this] {
        if (!FIndlaeser)
            SkiftFane();
    });
}

TfrmSkabelon20::~TfrmSkabelon20()
{
    // Any of the three may be null, as they are created only for the parts the picture has and
    // only after an answer has arrived.
    for (TfmSupplerendeOplysninger *frame : {frameSupplerende, frameSimullering, frameTilknyttedeSupplerende}) {
        if (frame)
            frame->Afslut();
    }
    // The frame is a child widget and outlives this destructor body, so it is emptied before the
    // accounts it shows are freed.
    frameTilknyttedeKonti->Ryd();
    FreeAndNilObjectList(FTilknyttedeKonti);
    TKOVForretningsKlasse::Free(FUd);
    TKOVForretningsKlasse::Free(FInd);
}

void TfrmSkabelon20::OpretKommandoer()
{
    mmOpgorelse = new QMenuBar(this);
    mmOpgorelse->setObjectName(QStringLiteral("mmOpgorelse"));
    // The bar itself is not shown; it holds the menus that VisResultat has merged into the main
    // window's menu.
    mmOpgorelse->hide();
    mniRediger = mmOpgorelse->addMenu(QString::fromUtf8("&Redigér"));
    mniRediger->setObjectName(QStringLiteral("mniRediger"));
    mniVis = mmOpgorelse->addMenu(QStringLiteral("&Vis"));
    mniVis->setObjectName(QStringLiteral("mniVis"));
    mniFunktioner = mmOpgorelse->addMenu(QStringLiteral("&Funktioner"));
    mniFunktioner->setObjectName(QStringLiteral("mniFunktioner"));
    // Merged in place of the main window's menus of the same group; without a group each would replace "&Menu".
    mniRediger->setProperty("GroupIndex", 1);
    mniVis->setProperty("GroupIndex", 2);
    mniFunktioner->setProperty("GroupIndex", 3);
    OpretMenupunkter();

    controlbarMain = new QToolBar(this);
    controlbarMain->setObjectName(QStringLiteral("controlbarMain"));
    rbDriftHerre = new QRadioButton(QStringLiteral("Driftsherre"), controlbarMain);
    rbDriftHerre->setObjectName(QStringLiteral("rbDriftHerre"));
    rbAegtefaelle = new QRadioButton(QStringLiteral("Ægtefælle"), controlbarMain);
    rbAegtefaelle->setObjectName(QStringLiteral("rbAegtefaelle"));
    rbDriftHerre->setChecked(true);
    controlbarMain->addWidget(rbDriftHerre);
    controlbarMain->addWidget(rbAegtefaelle);
    // Connected to clicked and not to toggled: setChecked does not emit clicked, and toggled would
    // fire for both buttons at each change, one going off and the other on.
    for (QRadioButton *knap : {rbDriftHerre, rbAegtefaelle})
        connect(knap, &QRadioButton::clicked, this, [this] { Beregn(false); });
}

// Sheet, frame and data block of a tab share one design number, 0 to 8. It is kept in the sheet's
// "Tag" because the position in the tab bar changes when tabs are hidden.
void TfrmSkabelon20::OpretFaner()
{
    for (int i = 0; i < AntalFaner; ++i) {
        auto *side = new QWidget(Q27FanerRightTop);
        side->setObjectName(QString::fromLatin1(kDispSider[i]));
        side->setProperty("Tag", i);
        auto *layout = new QVBoxLayout(side);
        layout->setContentsMargins(0, 0, 0, 0);
        FSider.at(std::size_t(i)) = side;
        // The code serves as a caption until an answer brings the real name in FyldFaner.
        Q27FanerRightTop->addTab(side, DispFaneKode(side));
    }
    FHuskSide = FSider[0];
}

// Deletes the line frames and makes empty ones. The sliders disappear with them, so unsaved
// positions must have been stored before the call, as Beregn does.
void TfrmSkabelon20::GenopbygRammer()
{
    // The highlighted tab is read from the old summary before it is deleted, so that the new one
    // starts with the same; the very first summary starts with "ID1".
    const QString aktivKode = fmFastLinie ? fmFastLinie->AktivFane() : QStringLiteral("ID1");
    delete fmFastLinie;
    fmFastLinie = new TfmDisponeringFastLinier(panLeftTop);
    fmFastLinie->setProperty("HelpContext", kDispHjaelpLinier);
    fmFastLinie->SaetAktivFane(aktivKode);
    panLeftTop->layout()->addWidget(fmFastLinie);
    fmFastLinie->pocDispLinier->SetOnKOVChange([this](QObject *) { FastLinieValgt(); });
    for (int i = 0; i < AntalFaner; ++i) {
        // A reference to the slot in the array, so that the new frame takes the place of the
        // deleted one; in the first round the slot is null and delete does nothing.
        TfmDisponeringFaneLinier *&frame = FFaneFrames.at(std::size_t(i));
        delete frame;
        frame = new TfmDisponeringFaneLinier(FSider.at(std::size_t(i)));
        frame->setObjectName(QStringLiteral("fmDispFane") + DispFaneKode(FSider.at(std::size_t(i))));
        frame->tgrDispLinier->setProperty("HelpContext", kDispHjaelpLinier);
        FSider.at(std::size_t(i))->layout()->addWidget(frame);
    }
}

// Translates a design number into the tab's part of the answer. The cases must follow the order of
// kDispSider. The result is null before the first answer and for a number outside 0 to 8, so
// callers test it.
opgoerelsebilleder::IndkomstDisponeringArbejdsblokFaneState TfrmSkabelon20::FaneBlok(int Fane) const
{
    if (!FUd)
        return nullptr;
    switch (Fane) {
    case 0:
        return FUd->faneOverblik();
    case 1:
        return FUd->faneKapitalOgRente();
    case 2:
        return FUd->faneVSMellemregning();
    case 3:
        return FUd->faneVSOpsparing();
    case 4:
        return FUd->faneKonjunkturUdligning();
    case 5:
        return FUd->faneUnderskudOgTab();
    case 6:
        return FUd->faneSkatteGrundlag();
    case 7:
        return FUd->faneEjendomsVaerdiSkat();
    case 8:
        return FUd->faneSelvangivelse();
    default:
        return nullptr;
    }
}

// Returns the design number and not the position. If tab 1 is hidden, FyldFaner has moved it to
// the back and sheet 5 stands at position 4, but the result is still 5. Without a current sheet it
// is 0.
int TfrmSkabelon20::AktivFane() const
{
    const QWidget *side = Q27FanerRightTop->currentWidget();
    return side ? side->property("Tag").toInt() : 0;
}

QString TfrmSkabelon20::AktivFaneBilledKode() const
{
    const IndkomstDisponeringArbejdsblokFaneState blok = FaneBlok(AktivFane());
    // The first tab, the overview, gives an empty code even when its block has one.
    return blok && AktivFane() != 0 ? blok->billedKode() : QString();
}

// Loading

void TfrmSkabelon20::showEvent(QShowEvent *Event)
{
    TfrmOpgorelseBilledeSuper::showEvent(Event);
    // The sizes and the first load belong to the first show only; when the window is hidden and
    // shown again, the user's splitter positions and the loaded answer stay.
    if (FVist)
        return;
    FVist = true;
    // The summary at its columns' width, the tabs beside it; the lines above, the parts below.
    splTop->setSizes({kDispFastBredde, qMax(0, width() - kDispFastBredde)});
    const int hoejde = splBund->height();
    // A height of 800 gives 440 for the lines and 360 for the lower parts; the hidden error panel
    // gets none.
    splBund->setSizes({hoejde * 11 / 20, hoejde * 9 / 20, 0});
    FInd->Setfunktionberegn(false);
    // Stays set until a load has come through without an error, so a failed first load is repeated
    // as a first one.
    FInd->SetinitielVisning(true);
    IndlaesDataSenere();
}

void TfrmSkabelon20::UpdateControlStates()
{
    TfrmOpgorelseBilledeSuper::UpdateControlStates();
    OpdaterKommandoer();
}

void TfrmSkabelon20::closeEvent(QCloseEvent *Event)
{
    // A moved slider is saved before the picture goes.
    if (FInd && FUd)
        GemSkydere(FaneFrame(AktivFane())->Linier());
    TfrmOpgorelseBilledeSuper::closeEvent(Event);
}

// Requests made before the event loop runs again are gathered into one load. The timer is bound to
// this object, so nothing is called if the form is gone by then.
void TfrmSkabelon20::IndlaesDataSenere()
{
    if (FVenter)
        return;
    FVenter = true;
    QTimer::singleShot(0, this, [this] {
        // Cleared before the load starts, so that a request made during it can post another one.
        FVenter = false;
        IndlaesData();
    });
}

void TfrmSkabelon20::IndlaesData()
{
    // A call that arrives while a load is under way is dropped, not queued. The rollback below
    // clears the flag on every way out, exceptions included.
    if (FIndlaeser)
        return;
    TSystemKlasse *system = SystemKlasse();
    if (!system)
        return;
    const QScopedValueRollback<bool> indlaeser(FIndlaeser, true);
    TTimeglas timeglas;
    frameErrorPanel->RydOgSkjul();
    const TMedlemsoplysningerStateCO *medlem = system->aktueltMedlem();
    // Without a current member the number 0 is sent.
    FInd->SetSysNummer(medlem ? medlem->systemNummer() : 0);
    FInd->SetAktuelKredsnr(system->aktuelKredsnr());
    FInd->SetAktuelKontoplan(system->aktuelKontoplan());
    // Reset for each load, so that a confirmation given for an earlier calculation does not answer
    // the questions of this one.
    FInd->SetOpfriskAnfordring(0);

    TIndkomstDisponeringOutStateCO *ud = nullptr;
    const auto kald = [&] {
        // The retry helper may run its body more than once. The answer is therefore taken in a
        // local variable and replaces ud only when the call has returned, and the one it replaces
        // is freed.
        MedGenforsoeg([&] {
            TIndkomstDisponeringOutStateCO *svar = nullptr;
            system->opgoerelseBillederFacade()->behandlIndkomstDisponering(FInd, svar);
            TKOVForretningsKlasse::Free(ud);
            ud = svar;
        });
    };
    try {
        if (!KaldOgVisFejl(frameErrorPanel,
                [&] {
                    kald();
                    // The server may answer with questions. Each yes sets the confirmation and
                    // calls again, and this goes on until an answer has none. A no leaves the loop
                    // with the last answer in ud, which is then shown like any other.
                    while (ud && !ud->spoergsmaal().isEmpty()) {
                        const std::unique_ptr<TMultiError> spoergsmaal(
                            TMultiError::CreateFromStates(ud->spoergsmaal(), true));
                        if (!TOpgoerelsesController::BekraeftSpoergsmaal(spoergsmaal.get()))
                            break;
                        FInd->SetOpfriskAnfordring(Bekraeftet);
                        kald();
                    }
                },
                {.Ryd = true, .KastUdenFejl = false})) {
            // The new answer is discarded, and FUd keeps the one from the previous load.
            TKOVForretningsKlasse::Free(ud);
            return;
        }
    } catch (const EInvalidStateException &E) {
        // A refused calculation (a locked task) is the user's to read, not an error of the program.
        TKOVForretningsKlasse::Free(ud);
        const std::unique_ptr<TKOVError> fejl(TKOVCorbaFacade::ErrorFromException(E));
        VisFejl(frameErrorPanel, fejl.get(), nullptr);
        return;
    }
    FInd->SetinitielVisning(false);
    if (!ud)
        return;
    TKOVForretningsKlasse::Free(FUd);
    // From here FUd owns the answer; it is freed at the next successful load or in the destructor.
    FUd = ud;
    ++FVisninger;
    VisResultat();
    if (!FUd->fejl().isEmpty()) {
        const std::unique_ptr<TMultiError> fejl(TMultiError::CreateFromStates(FUd->fejl(), false));
        frameErrorPanel->VisFejlOgPanel(fejl.get(), 0, false);
    }
    if (!FUd->meddelelser().isEmpty()) {
        const std::unique_ptr<TMultiError> meddelelser(TMultiError::CreateFromStates(FUd->meddelelser(), false));
        frameErrorPanel->VisFejlOgPanel(meddelelser.get(), 2, false);
    }
    // Moving the pointer out empties the member, so messages stored for after a load are shown
    // once and not again at the next load.
    if (const std::unique_ptr<TMultiError> efter = std::move(FEfterMeddelelser)) {
        QApplication::beep();
        frameErrorPanel->VisFejlOgPanel(efter.get(), TfmErrorPanel::tyInformation, false);
    }
}

// Brings back design order and shows all tabs, undoing what FyldFaner did for the previous answer.
// Working upwards from 0 means that positions below i are already right when sheet i is placed.
void TfrmSkabelon20::NulstilFaner()
{
    for (int i = 0; i < AntalFaner; ++i) {
        QWidget *side = FSider.at(std::size_t(i));
        const int indeks = Q27FanerRightTop->indexOf(side);
        if (indeks != i) {
            Q27FanerRightTop->removeTab(indeks);
            Q27FanerRightTop->insertTab(i, side, DispFaneKode(side));
        }
        Q27FanerRightTop->setTabVisible(i, true);
    }
}

// Expects the tabs in design order and all visible, so NulstilFaner must run first.
void TfrmSkabelon20::FyldFaner()
{
    fmFastLinie->SaetAktivFane(DispFaneKode(Q27FanerRightTop->currentWidget()));
    int sidst = AntalFaner - 1;
    // Hidden tabs are stacked from the back. If 1 and 3 are hidden, 1 goes to position 8 and 3 to
    // position 7, which gives the order 0, 2, 4, 5, 6, 7, 8, 3, 1.
    for (const int fane : kDispSkjulbare) {
        const IndkomstDisponeringArbejdsblokFaneState blok = FaneBlok(fane);
        if (blok && blok->visible())
            continue;
        QWidget *side = FSider.at(std::size_t(fane));
        Q27FanerRightTop->removeTab(Q27FanerRightTop->indexOf(side));
        Q27FanerRightTop->insertTab(sidst, side, DispFaneKode(side));
        // The tab is hidden but its page stays in the control, so indexOf still finds it when the
        // next answer brings it back.
        Q27FanerRightTop->setTabVisible(sidst, false);
        --sidst;
    }
    for (int i = 0; i < AntalFaner; ++i) {
        const IndkomstDisponeringArbejdsblokFaneState blok = FaneBlok(i);
        QWidget *side = FSider.at(std::size_t(i));
        if (blok)
            Q27FanerRightTop->setTabText(Q27FanerRightTop->indexOf(side), blok->billedNavn());
        // Called for hidden tabs and for tabs without a block as well, so every frame is updated
        // from the same answer.
        FaneFrame(i)->VisFaneLinier(blok);
    }
    fmFastLinie->VisFasteLinier(FUd->fastSammendrag());
}

void TfrmSkabelon20::VisResultat()
{
    {
        // Confined to this block so that the flag returns to its former value before SkiftFane
        // loads the lower parts of the tab that ended up current.
        const QScopedValueRollback<bool> indlaeser(FIndlaeser, true);
        NulstilFaner();
        FyldFaner();
        OpdaterAegtefaelle();
        TNotatKaldParametreCO *parametre = TNotatKaldParametreCO::ForOpgavevalget(generel::Opgavetyper::OPGOERELSE);
        parametre->SetbilledUndertype(BilledKode());
        frameNotater->Initialiser(frameErrorPanel, parametre);
        parametre->Free();
        // The one call that also reads notes and control outcomes: these belong to the picture as
        // a whole and are not read again when the user changes tab.
        IndlaesFane(0, true);
        // Beregn remembered the sheet, not its position. If the new answer hides that sheet, the
        // first tab is chosen and remembered instead.
        const int husket = Q27FanerRightTop->indexOf(FHuskSide);
        if (husket >= 0 && Q27FanerRightTop->isTabVisible(husket)) {
            Q27FanerRightTop->setCurrentIndex(husket);
        } else {
            Q27FanerRightTop->setCurrentIndex(0);
            FHuskSide = FSider[0];
        }
    }
    // Needed because setCurrentIndex above ran with the signal handler switched off, and would
    // emit nothing anyway if the index was unchanged.
    SkiftFane();
    // The answer carries the picture's status; without it, it is read.
    if (const opgoerelse::StatusoplysningerState status = FUd->statusOplysninger(); status && !status->id().isEmpty()) {
        FStatusPanel->Vis(TQ27CorbaFacade::GetObjectFromState<TStatusoplysningerStateCO>(status->id(), status));
        OpdaterNaeste();
    } else {
        OpdaterStatus();
    }
    TSystemKlasse *system = SystemKlasse();
    // The cast gives null when the main window is of another type, and the menus are then not
    // merged.
    if (auto *hoved = system ? qobject_cast<TfrmMainForm *>(system->Hovedvindue()) : nullptr)
        hoved->FletMenu(mmOpgorelse, HjaelpTitel());
    FHuskSide->setFocus(Qt::OtherFocusReason);
}

void TfrmSkabelon20::OpdaterAegtefaelle()
{
    TSystemKlasse *system = SystemKlasse();
    const TMedlemsoplysningerStateCO *medlem = system ? system->aktueltMedlem() : nullptr;
    bool aegtefaelle = false;
    if (medlem) {
        KaldOgVisFejl(frameErrorPanel,
            [&] {
                TBeskatningsformStateCO *form = MedGenforsoeg(
                    [&] { return system->stamoplysningerFacade()->hentBeskatningsform(medlem->systemNummer(), true); });
                // A status of 2 or more opens the spouse button, 1 does not. Without a member, or
                // when the call fails, the value stays false and the button is disabled.
                aegtefaelle = form && form->aegteFaelleStatus() > 1;
                TKOVForretningsKlasse::Free(form);
            },
            {.KastUdenFejl = false});
    }
    rbAegtefaelle->setEnabled(aegtefaelle);
}

// The tabs

TSupplOplArbejdsblok *TfrmSkabelon20::SOArbejdsblok()
{
    // Both blocks are made together at the first request and live as long as the form; callers get
    // a plain pointer and must not delete it.
    if (!FBlok02) {
        FBlok02 = std::make_unique<TSOArbejdsblok02>();
        FBlok03 = std::make_unique<TSOArbejdsblok03>();
    }
    const int fane = AktivFane();
    // Tabs 5, 6 and 8 use FBlok02, the one whose columns are titled for owner and spouse; the
    // others, tab 7 among them, use FBlok03.
    return fane == 5 || fane == 6 || fane == 8 ? FBlok02.get() : FBlok03.get();
}

TSupplOplArbejdsblok *TfrmSkabelon20::TilknyttetSOArbejdsblok()
{
    return SOArbejdsblok();
}

// Takes the pointer by reference and sets it to null, so that the member cannot be used after the
// removal. A null pointer is accepted.
void TfrmSkabelon20::FjernSupplerendeFrame(TfmSupplerendeOplysninger *&Frame)
{
    if (!Frame)
        return;
    Frame->Afslut();
    Frame->hide();
    // Deletion waits for the event loop, so a call that began in the frame itself does not return
    // into a deleted object. Until then the frame is hidden and does not show beside its
    // successor.
    Frame->deleteLater();
    Frame = nullptr;
}

TfmSupplerendeOplysninger *TfrmSkabelon20::NySupplerendeFrame(QWidget *Side, const char *Navn,
    TSupplOplArbejdsblok *Blok, const supplerendeoplysninger::SupplerendeOplysningStateArray &Oplysninger,
    bool SkrivBeskyttet)
{
    auto *frame = new TfmSupplerendeOplysninger(Side);
    frame->setObjectName(QString::fromLatin1(Navn));
    frame->setProperty("HelpContext", kDispHjaelpSupplerendeFrame);
    Side->layout()->addWidget(frame);
    frame->OpsaetForBillede(AktivFaneBilledKode(), Blok->batchStrategi(), frameErrorPanel);
    Blok->udfyld(frame);
    frame->SetegenFarve(TfmSupplerendeOplysninger::EgenVaerdiFarve);
    // The picture's items carry these shortcuts and run the frame's commands; two owners would make
    // each key ambiguous, and then neither fires.
    for (QAction *punkt : {frame->mniSlet, frame->mniFortryd, frame->mniOvenliggende, frame->mniRegnemaskine})
        punkt->setShortcut(QKeySequence());
    // Locks the frame at three levels: each column, the grid as a whole and the adding of new
    // lines.
    if (SkrivBeskyttet) {
        TObjectListColumns *kolonner = frame->grSupplerendeOplysninger->KOVColumns();
        for (int i = 0; i < kolonner->Count(); ++i) {
            kolonner->GetItem(i)->ReadOnly = true;
            kolonner->GetItem(i)->Editable = false;
        }
        frame->grSupplerendeOplysninger->SetKOVEditable(false);
        frame->SetnyeLinierTilladt(false);
    }
    TKOVObjectList *liste
        = FacadeCalls::ListFromStates(TSupplerendeOplysningStateCO::StaticClass(), FacadeCalls::ToStates(Oplysninger));
    frame->VisLinier(liste);
    // The block is recognised by its address, so this works only for the object held in FBlok02.
    // The titles are written straight into the columns, and the grid is then asked to repaint.
    if (Blok == FBlok02.get()) {
        for (const auto &[kolonne, titel] :
            {std::pair{1, QStringLiteral("Driftsherre")}, std::pair{2, QStringLiteral("Ægtefælle")}}) {
            if (TObjectColumn *k = frame->grSupplerendeOplysninger->GetColumnByGridCol(kolonne))
                k->ColName = titel;
        }
        frame->grSupplerendeOplysninger->viewport()->update();
    }
    return frame;
}

// Fills the lower parts from the current tab. Fane is only tested for having data, so passing
// another number does not show the parts of another tab.
void TfrmSkabelon20::IndlaesFane(int Fane, bool MedKontroller)
{
    const IndkomstDisponeringArbejdsblokFaneState blok = FaneBlok(Fane);
    const IndkomstDisponeringArbejdsblokFaneState aktiv = FaneBlok(AktivFane());
    if (!blok || !aktiv)
        return;
    // Virtual, so a derived picture decides which parts are loaded; each bit that is not set
    // leaves its part out.
    const int dele = BilledDele();
    if (MedKontroller) {
        if (dele & DelNotater) {
            KaldOgVisFejl(frameErrorPanel, [this] { frameNotater->IndlaesNotater(notater::SoegeKriterier::RELEVANTE); },
                {.KastUdenFejl = false});
        }
        frameKontrolUdfald->IndlaesKontrolUdfald(BilledKode(), false, TfmKontrolUdfald::lkRelevante);
    }
    frameNotater->setProperty("HelpContext", kDispHjaelpNotater);
    frameKontrolUdfald->setProperty("HelpContext", kDispHjaelpKontroller);

    // Both frames are removed whatever parts the picture has, since their contents belong to the
    // tab that was shown before.
    FjernSupplerendeFrame(frameSupplerende);
    FjernSupplerendeFrame(frameTilknyttedeSupplerende);
    if (dele & DelSupplerende) {
        frameSupplerende = NySupplerendeFrame(
            tsSupplerende, "frameSupplerende", SOArbejdsblok(), aktiv->primaerSupplerendeOplysninger(), false);
        frameSupplerende->grSupplerendeOplysninger->setProperty("HelpContext", kDispHjaelpSupplerende);
        // A simulation already on the screen stays.
        const bool simuleringVist
            = frameSimullering && frameSimullering->grSupplerendeOplysninger->GetObjectList()->Count() > 0;
        // A frame without lines does not count as a simulation on the screen and is replaced, so
        // an empty one follows the current tab.
        if (!simuleringVist) {
            FjernSupplerendeFrame(frameSimullering);
            // Called for its side effect: it makes sure that FBlok02 exists, which the simulation
            // uses whatever tab is current. The result is not needed.
            SOArbejdsblok();
            frameSimullering = NySupplerendeFrame(
                tsSimulering, "frameSimullering", FBlok02.get(), aktiv->simuleringSupplerendeOplysninger(), false);
        }
    }
    if (dele & DelTilknyttedeKonti) {
        frameTilknyttedeKonti->setProperty("HelpContext", kDispHjaelpTilknyttede);
        TKOVObjectList *konti = FacadeCalls::ListFromStates(
            TOpgoerelseStateCO::StaticClass(), FacadeCalls::ToStates(aktiv->sekundaerKonti()));
        // The new list is shown before the old one is freed, so the frame does not point at
        // deleted accounts in between. The form owns the list and keeps it in FTilknyttedeKonti.
        frameTilknyttedeKonti->Vis(konti);
        FreeAndNilObjectList(FTilknyttedeKonti);
        FTilknyttedeKonti = konti;
    }
    if (dele & DelTilknyttedeSupplerende) {
        // The last argument makes the frame read-only, unlike the two frames above.
        frameTilknyttedeSupplerende = NySupplerendeFrame(tsTilknyttedeSupplerende, "frameTilknyttedeSupplerende",
            TilknyttetSOArbejdsblok(), aktiv->sekundaerSupplerendeOplysninger(), true);
        frameTilknyttedeSupplerende->grSupplerendeOplysninger->setProperty(
            "HelpContext", kDispHjaelpTilknyttedeSupplerende);
    }
}

void TfrmSkabelon20::SkiftFane()
{
    // The tab can change before any answer has arrived, and then there is nothing to load.
    if (!FUd)
        return;
    IndlaesFane(AktivFane(), false);
    fmFastLinie->SaetAktivFane(DispFaneKode(Q27FanerRightTop->currentWidget()));
}

void TfrmSkabelon20::VisFaneSide(const QString &Kode)
{
    // Every text contains the empty string, so without this test an empty code would jump to the
    // first visible tab.
    if (Kode.isEmpty())
        return;
    for (int i = 0; i < Q27FanerRightTop->count(); ++i) {
        const QWidget *side = Q27FanerRightTop->widget(i);
        // The code is looked for within the object name, so "ID4" finds "tsID4". Hidden tabs are
        // passed over, and a code that matches none leaves the current tab as it is.
        if (Q27FanerRightTop->isTabVisible(i) && side->objectName().contains(Kode)) {
            // Only the lines: the lower parts and the highlight follow a change of tab by the user.
            const QScopedValueRollback<bool> indlaeser(FIndlaeser, true);
            Q27FanerRightTop->setCurrentIndex(i);
            return;
        }
    }
}

void TfrmSkabelon20::FastLinieValgt()
{
    // Filling the summary can change its current line; only a choice made outside a load may
    // switch tab.
    if (FIndlaeser)
        return;
    if (const TIndkomstDisponeringLinieStateCO *linie = fmFastLinie->AktuelLinie())
        VisFaneSide(linie->billedKodeHenvisning());
}

// Calculation and sliders

void TfrmSkabelon20::Beregn(bool Funktionberegn)
{
    // Needs an earlier answer and does nothing during a load, so a calculation cannot start before
    // the first one has been shown.
    if (!FInd || !FUd || FIndlaeser)
        return;
    // Must come before GenopbygRammer, which deletes the sliders and with them any position not
    // yet stored.
    GemSkydere(FaneFrame(AktivFane())->Linier());
    FHuskSide = Q27FanerRightTop->currentWidget();
    FInd->Setfunktionberegn(Funktionberegn);
    FInd->SetEjerVisning(rbDriftHerre->isChecked());
    GenopbygRammer();
    IndlaesDataSenere();
}

void TfrmSkabelon20::GemSkydere(const QList<TIndkomstDisponeringLinieStateCO *> &Linier)
{
    for (TIndkomstDisponeringLinieStateCO *linie : Linier) {
        const TQ27XTrackBar *skyder = linie->Skyder();
        // Saves without calculating: Beregn calls this method itself, and a calculation from here
        // would lead back into it.
        if (skyder && skyder->isVisible() && skyder->IsModified())
            GemSkyder(linie, false);
    }
}

void TfrmSkabelon20::GemSkyder(TIndkomstDisponeringLinieStateCO *Linie, bool BeregnBagefter)
{
    TQ27XTrackBar *skyder = Linie ? Linie->Skyder() : nullptr;
    const opgoerelsebilleder::IndkomstDisponeringSkalaState skala = Linie ? Linie->skala() : nullptr;
    if (!skyder || !skala || !skyder->IsModified())
        return;
    // Cleared first because lines in the panel are what tells, after each save, whether it failed;
    // old lines would look like a new failure.
    frameErrorPanel->RydOgSkjul();
    TTimeglas timeglas;
    // Position and maximum mark are stored separately, each only if it differs from the scale.
    // With 40 on the scale and the slider at 55, 55 is sent, and the scale becomes 55 only when no
    // error was reported, so it holds the last stored value.
    if (skala->aktuelSkala() != skyder->Position()) {
        TSupplerendeOplysningHentGemController::GemFastVaerdi(
            skala->aktuelSkalaRef(), kDispTalSvar, frameErrorPanel, skyder->Position());
        if (!frameErrorPanel->HarLinier())
            skala->setAktuelSkala(skyder->Position());
    }
    // Skipped when saving the position has failed, so that the panel shows the first error alone.
    if (!frameErrorPanel->HarLinier() && skala->erMaxSat() != skyder->CheckMax()) {
        TSupplerendeOplysningHentGemController::GemFastVaerdi(
            skala->erMaxSatRef(), int(SupplOplType::SO_TYPE_BOOLSK), frameErrorPanel, skyder->CheckMax() ? 1 : 0);
        if (!frameErrorPanel->HarLinier())
            skala->setErMaxSat(skyder->CheckMax());
    }
    if (frameErrorPanel->HarLinier()) {
        // After a failure the slider is loaded again from its line and gets the focus, and no
        // calculation is started.
        TfmDisponeringFaneLinier::IndlaesSkyder(Linie);
        skyder->setFocus(Qt::OtherFocusReason);
        frameErrorPanel->VisPanel();
        return;
    }
    // Keeps GemSkydere from storing the same position again when Beregn calls it next.
    skyder->SetModified(false);
    if (BeregnBagefter)
        Beregn(true);
}

TIndkomstDisponeringLinieStateCO *TfrmSkabelon20::SkyderensLinie(qintptr Skyder) const
{
    // The notice was posted: a recalculation since may have taken the slider with its frame, so it is
    // looked for among the live ones before it is used.
    for (const TfmDisponeringFaneLinier *frame : FFaneFrames) {
        for (TIndkomstDisponeringLinieStateCO *linie : frame->Linier()) {
            TQ27XTrackBar *skyder = linie->Skyder();
            // The address is only compared, not followed. The cast to the base comes first because
            // a base part may lie at another address than the slider itself, and the number in the
            // notice stands for the base.
            if (skyder && reinterpret_cast<qintptr>(static_cast<IEmbeddedObject *>(skyder)) == Skyder)
                return linie;
        }
    }
    return nullptr;
}

// Commands

void TfrmSkabelon20::KontrolBillede()
{
    TSystemKlasse *system = SystemKlasse();
    const TMedlemsoplysningerStateCO *medlem = system ? system->aktueltMedlem() : nullptr;
    if (!medlem || !FUd)
        return;
    frameErrorPanel->RydOgSkjul();
    // If the check reports an error, it is shown with a beep and the user stays on the picture.
    if (!KaldOgVisFejl(frameErrorPanel,
            [&] {
                MedGenforsoeg(
                    [&] { system->opgoerelseFacade()->tjekBillede(nullptr, medlem->systemNummer(), BilledKode()); });
            },
            {.Ryd = true, .Bip = true, .KastUdenFejl = false}))
        return;
    const opgoerelse::StatusoplysningerState status = FUd->statusOplysninger();
    // The status comes from the last answer and is compared without regard to case; a missing
    // status counts as not calculated.
    if (!status || status->tilstandSkat().toUpper() != QLatin1String("BEREGNET"))
        Beregn(true);
    Naeste();
}

void TfrmSkabelon20::Naeste()
{
    // Moved sliders are stored before the picture is left, without a new calculation.
    GemSkydere(FaneFrame(AktivFane())->Linier());
    TBilledController::VisNaesteBillede();
}

bool TfrmSkabelon20::event(QEvent *Event)
{
    if (IsKOVMessage(Event, KOVMsg::EmbeddedEvent)) {
        const auto *besked = static_cast<TMessageEvent *>(Event);
        // The notice is sent when a slider is left; its position is then stored and the picture
        // calculated. Other notices of this kind are consumed without effect.
        if (besked->WParam == KOVEmbeddedNotice::Exit) {
            if (TIndkomstDisponeringLinieStateCO *linie = SkyderensLinie(besked->LParam))
                GemSkyder(linie, true);
        }
        return true;
    }
    if (IsKOVMessage(Event, KOVMsg::ErrorPanelLines)) {
        const auto *besked = static_cast<TMessageEvent *>(Event);
        // One message type carries two notices, told apart by WParam: a change in the
        // supplementary information starts a calculation, while a new line count shows the error
        // panel or, at zero, hides it.
        if (besked->WParam == TfmSupplerendeOplysninger::SupplerendeAendretNotits)
            Beregn(true);
        else if (besked->WParam == TfmErrorPanel::LinjeAntalNotits)
            frameErrorPanel->setVisible(besked->LParam > 0);
        return true;
    }
    return TfrmOpgorelseBilledeSuper::event(Event);
}
