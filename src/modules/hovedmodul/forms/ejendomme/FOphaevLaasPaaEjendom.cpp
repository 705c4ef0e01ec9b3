/*
 * Lets a user pick a property by number, locks it for the session and releases marked locks on its
 * postings, statements and status slips, one page for each. IndlaesEjendom is the hub: it fetches
 * the property, gives back the previous lock, takes the new one and fills the three pages. Marks
 * live in the grids until mniOphaevPerioderClick sends those of the current page through Ophaev,
 * which reads the property again on success. FSystemNummer is the locked property or -1, and
 * FEgenLaas tells whether the lock is this screen's to give back. FIndlaeser keeps a loading from
 * starting inside another.
 */
#include "modules/hovedmodul/forms/ejendomme/FOphaevLaasPaaEjendom.h"

#include <memory>

#include <QAction>
#include <QApplication>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QProgressBar>
#include <QScopeGuard>
#include <QSplitter>

#include "controls/Q27Button.h"
#include "controls/Q27Colors.h"
#include "controls/Q27ControlBar.h"
#include "controls/Q27EditSession.h"
#include "controls/Q27Grid.h"
#include "controls/Q27GridKolonner.h"
#include "controls/Q27Layout.h"
#include "controls/Q27Menupunkt.h"
#include "controls/Q27NumEdit.h"
#include "controls/Q27OpdateringsAdgang.h"
#include "controls/Q27PageControl.h"
#include "controls/Q27SpeedButton.h"
#include "controls/frameErrorPanel.h"
#include "kovtools/KOVEditSession.h"
#include "kovtools/KOVForretningsKlasseError.h"
#include "kovtools/KOVList.h"
#include "kovtools/KOVObjectController.h"
#include "modules/generel/businessclasses/PosteringError.h"
#include "modules/hovedmodul/businessclasses/MedlemsoplysningerStateCO.h"
#include "modules/hovedmodul/businessclasses/StamoplysningerFacadeCO.h"
#include "modules/hovedmodul/forms/ejendomme/FOphaevLaasPaaDetail.h"
#include "modules/kasseregistrering/forms/afstemning/frameTjekOgLaas.h"
#include "modules/main/ServerKald.h"
#include "modules/main/SystemKlasse.h"
#include "modules/main/forms/FMainForm.h"
#include "modules/opgoerelse/businessclasses/OpgoerelseFacadeCO.h"
#include "modules/sikkerhed/businessclasses/SikkerhedFacadeCO.h"
#include "platform/Exception.h"

using namespace Q27Layout;

namespace {

const QString kCaption = QString::fromUtf8("Ophæv lås på ejendom");
const QString kEjendomValgt = QStringLiteral("Ejendom valgt");
const QString kLaasOp = QStringLiteral("laasOpMarkering");

// OpretSider finds opgoerelsesomraade and laasOpMarkering in these tables by property name, and
// SaetValg uses the column found without a null test, so a row renamed here must be renamed there
// as well.
const TQ27Kolonne kOpgoerelseKolonner[] = {
    {"Periode", "Fra", "datoFra", tyDate, 80},
    {"-", "Til", "datoTil", tyDate, 80},
    {"Opgave", "", "opgoerelsesomraade", tyString, 120, 4},
    {"Tilstand", "Opg.", "tilstandOpgoerelse", tyString, 60, 1},
    {"-", "Færdig.", "tilstandFaerdiggoerelse", tyString, 60, 1},
    {"Lås op", "", "laasOpMarkering", tyString, 160, 1, 0, 0, taLeftJustify, true},
};

const TQ27Kolonne kStatusseddelKolonner[] = {
    {"Periode", "Fra", "datoFra", tyDate, 80},
    {"-", "Til", "datoTil", tyDate, 80},
    {"Dannet", "", "dannetDato", tyDate, 80},
    {"Gemt", "", "gemtDato", tyDate, 80},
    {"Godkendt", "", "godkendtDato", tyDate, 80},
    {"Overført", "", "overfortDato", tyDate, 80},
    {"Afvist", "", "afvistDato", tyDate, 80},
    {"Lås op", "", "laasOpMarkering", tyString, 260, 1, 0, 0, taLeftJustify, true},
};

// Text and value belong together by position, so both lists need the same length and order. In the
// statement grid "Lås færdiggørelse op" is the second text and stands for "2", while the empty
// third text stands for "0", no release marked.
void SaetValg(TObjectColumn *Kolonne, const QStringList &Tekster, const QStringList &Vaerdier)
{
    Kolonne->ColButtonStyle = cbsCombo;
    Kolonne->ComboItems = Tekster;
    Kolonne->ComboValues = Vaerdier;
}

QString Besked(const std::exception &E)
{
    if (const auto *undtagelse = dynamic_cast<const Exception *>(&E))
        return undtagelse->Message();
    return QString::fromUtf8(E.what());
}

// The error of a failed call: the one it carries, else its message.
std::unique_ptr<TKOVError> FejlAf(const std::exception &E)
{
    // The error is cloned because it is reached through the exception, while the result is used
    // after the catch block has ended.
    if (const auto *gem = dynamic_cast<const EKOVSaveException *>(&E)) {
        if (const TKOVError *fejl = TfrmQ27::KaldetsFejl(*gem))
            return std::unique_ptr<TKOVError>(fejl->Clone());
    }
    return std::unique_ptr<TKOVError>(TKOVError::CreateCode(QString(), 0, Besked(E)));
}

} // namespace

TfrmOphaevLaasPaaEjendom::TfrmOphaevLaasPaaEjendom(QWidget *Owner)
    : TfrmQ27(Owner)
{
    setObjectName(QStringLiteral("frmOphaevLaasPaaEjendom"));
    setWindowTitle(kCaption);
    setProperty("HelpContext", HelpContext);

    // The order is fixed: the toolbar buttons are tied to the actions OpretMenu creates, and the
    // splitter further down takes over the page control from OpretSider.
    OpretMenu();
    OpretToolbar();
    OpretSider();

    auto *ejendom = new QWidget(this);
    Build(ejendom,
        Row({
                Field(QStringLiteral("Ejendomsnr."), Q27_CONTROL(edEjendom).MinimumWidth(80).With([](TQ27NumEdit *E) {
                    E->SetKOVCifre(5);
                    E->SetKOVDecimaler(0);
                    E->SetKOVThousandSeparator(false);
                    E->SetMaxLength(5);
                    E->setToolTip(QString::fromUtf8("Vælg ejendomsnummer og tryk enter..."));
                })),
                Spacing(16),
                Label(QStringLiteral("Ejendomsnavn")),
                Q27_CONTROL(lblEjendomsNavn).MinimumWidth(250),
                Q27_CONTROL(edSysNummer).Hidden(),
                Q27_CONTROL(lblDebugInfo).Hidden(),
                Stretch(),
            })
            .Margins(4));
    edEjendom->setMaximumWidth(100);

    // The pages share the room with the error panel below the splitter.
    splFejlpanel = new QSplitter(Qt::Vertical, this);
    splFejlpanel->setObjectName(QStringLiteral("splFejlpanel"));
    splFejlpanel->setChildrenCollapsible(false);
    fmErrorPanel = new TfmErrorPanel(splFejlpanel);
    fmErrorPanel->setObjectName(QStringLiteral("fmErrorPanel"));
    fmErrorPanel->setProperty("HelpContext", TfmErrorPanel::PanelHelpContext);
    // The error panel was created as a child of the splitter, which may already have taken it in.
    // Adding the pages first and then the panel puts the pages at index 0 and the panel at index
    // 1, as the stretch factors expect.
    splFejlpanel->addWidget(PageControl1);
    splFejlpanel->addWidget(fmErrorPanel);
    splFejlpanel->setStretchFactor(0, 1);
    splFejlpanel->setStretchFactor(1, 0);
    Build(this, Column({Widget(cbarMain), Widget(ejendom), Widget(splFejlpanel).Stretch(1)}).Margins(0));
    fmErrorPanel->SkjulPanel();

    // Shown over the pages while the screen works.
    pnlIndlaser = new QFrame(this);
    pnlIndlaser->setObjectName(QStringLiteral("pnlIndlaser"));
    pnlIndlaser->setFrameShape(QFrame::Panel);
    pnlIndlaser->setFrameShadow(QFrame::Raised);
    pnlIndlaser->setAutoFillBackground(true);
    Build(pnlIndlaser,
        Column({Q27_CONTROL(lblStatusPanel).Caption(kEjendomValgt).Align(Qt::AlignHCenter),
                   Q27_CONTROL(pbIndlaser).MinimumWidth(300)})
            .Margins(12));
    pbIndlaser->setRange(0, 100);

    // Any change of the typed number clears the hidden system number, so the two fields cannot
    // show different properties while the user types.
    connect(edEjendom, &QLineEdit::textChanged, this, [this] { edSysNummer->clear(); });
    // editingFinished comes on Enter and also when the field loses the focus. Leaving the field
    // without a change is harmless, since IndlaesEjendom returns for the number already loaded.
    connect(edEjendom, &QLineEdit::editingFinished, this, [this] { IndlaesEjendom(TAnmoder::Ejendomsnummer); });
    // Inside the main window's MDI area the release of a key reaches the screen's own FormKeyUp.
    SetKeyPreviewEmbedded(true);
    SetFirstControl(edEjendom);
    // After a lost answer the pages show what the server holds, the marks sent with it gone.
    SaetGenindlaesning([this] { IndlaesEjendom(TAnmoder::OphaevPerioder); });
    // Runs last because it resets controls from the menu, the toolbar, the pages and the loading
    // notice, which must all exist by then.
    FormCreate();
}

TfrmOphaevLaasPaaEjendom::~TfrmOphaevLaasPaaEjendom()
{
    // The number field loses the focus while the screen goes; that is no property typed.
    disconnect(edEjendom, nullptr, this, nullptr);
    // The child widgets are destroyed only after this body, by the base classes, so the labels and
    // fields FrigivEjendom writes to still exist. The lock goes back first; then the grids let go
    // of their controllers and lists before the controllers are emptied.
    FrigivEjendom();
    for (TQ27Grid *grid : {grOpgoerelse, grStatusseddel}) {
        grid->SetKOVLookupObjectController(nullptr);
        grid->ClearList();
    }
    pocMainOpgoerelse->SetObject(nullptr);
    pocMainStatusseddel->SetObject(nullptr);
}

void TfrmOphaevLaasPaaEjendom::OpretMenu()
{
    mmMain = new QMenuBar(this);
    mmMain->setObjectName(QStringLiteral("mmMain"));
    // The bar is never shown on the screen itself; it carries the menu that FormCreate hands to
    // the main window.
    mmMain->hide();
    mniFunktioner = new QMenu(QStringLiteral("&Funktioner"), mmMain);
    mniFunktioner->setObjectName(QStringLiteral("mniFunktioner"));
    mniFunktioner->menuAction()->setObjectName(QStringLiteral("mniFunktioner"));
    mniFunktioner->setProperty("GroupIndex", 3);
    mmMain->addMenu(mniFunktioner);
    mniFortryd = Handling(this, "mniFortryd")
                     .Caption(QStringLiteral("&Fortryd"))
                     .Shortcut(QKeySequence(Qt::CTRL | Qt::Key_Z))
                     .Menu(mniFunktioner)
                     .Kald([this] { mniFortrydClick(); });
    mniOphaevPerioder = Handling(this, "mniOphaevPerioder")
                            .Caption(QString::fromUtf8("&Ophæv på perioder"))
                            .Shortcut(QKeySequence(Qt::CTRL | Qt::Key_O))
                            .Menu(mniFunktioner)
                            .Kald([this] { mniOphaevPerioderClick(); });
    mniOphaevDetail = Handling(this, "mniOphaevDetail")
                          .Caption(QString::fromUtf8("Ophæv på detai&lposteringer"))
                          .Shortcut(QKeySequence(Qt::CTRL | Qt::Key_L))
                          .Menu(mniFunktioner)
                          .Kald([this] { mniOphaevDetailClick(); });
    // Qt does not fire a shortcut through a hidden menu bar. Adding the actions to the screen as
    // well lets Ctrl+Z, Ctrl+O and Ctrl+L work while its window is active.
    for (QAction *punkt : {mniFortryd, mniOphaevPerioder, mniOphaevDetail}) {
        punkt->setShortcutContext(Qt::WindowShortcut);
        addAction(punkt);
    }
}

void TfrmOphaevLaasPaaEjendom::OpretToolbar()
{
    cbarMain = new TQ27ControlBar(this);
    cbarMain->setObjectName(QStringLiteral("cbarMain"));
    Build(cbarMain,
        Row({Q27_CONTROL(lblTitel).Caption(kCaption), Spacing(12),
                Q27_CONTROL(sbFortryd).Caption(QStringLiteral("Fortryd")).With([this](TQ27SpeedButton *B) {
                    B->SetMenuItem(mniFortryd);
                }),
                Q27_CONTROL(btnOphaevPerioder)
                    .Caption(QString::fromUtf8("Ophæv lås på perioder"))
                    .NoAutoDefault()
                    .With([this](TQ27Button *B) { B->SetMenuItem(mniOphaevPerioder); }),
                Q27_CONTROL(btnOphaevDetail)
                    .Caption(QString::fromUtf8("Ophæv lås på detailposteringer"))
                    .NoAutoDefault()
                    .With([this](TQ27Button *B) { B->SetMenuItem(mniOphaevDetail); }),
                Stretch(1)})
            .Margins(2)
            .Spacing(4));
    QFont titel = lblTitel->font();
    titel.setBold(true);
    lblTitel->setFont(titel);
}

void TfrmOphaevLaasPaaEjendom::OpretSider()
{
    PageControl1 = new TQ27PageControl(this);
    PageControl1->setObjectName(QStringLiteral("PageControl1"));
    // Side is taken by reference, so the call both creates the page and sets the member that later
    // code compares with currentWidget.
    const auto side = [this](QWidget *&Side, const char *Navn, const QString &Titel, const TLayout &Indhold) {
        Side = new QWidget(PageControl1);
        Side->setObjectName(QString::fromLatin1(Navn));
        Build(Side, Indhold);
        PageControl1->addTab(Side, Titel);
    };
    side(tsPosteringer, "tsPosteringer", QStringLiteral("Posteringer"),
        Column({Q27_CONTROL(fmTjekOgLaas).Stretch(1)}).Margins(2));
    side(tsOpgoerelse, "tsOpgoerelse", QString::fromUtf8("Opgørelse"),
        Column({Q27_CONTROL(grOpgoerelse).MinimumSize(600, 250).Stretch(1)}).Margins(2));
    side(tsStatusseddel, "tsStatusseddel", QStringLiteral("Statusseddel"),
        Column({Q27_CONTROL(grStatusseddel).MinimumSize(600, 250).Stretch(1)}).Margins(2));
    connect(PageControl1, &QTabWidget::currentChanged, this, [this] { PageControl1Change(); });

    const auto controller = [this](TKOVObjectController *&Poc, const char *PocNavn, TKOVEditSession *&Es,
                                const char *EsNavn, const char *Klasse) {
        ObjectController(Poc, PocNavn).Class(QString::fromLatin1(Klasse)).Session(EditSession(Es, EsNavn)).Owner(this);
    };
    controller(
        pocMainOpgoerelse, "pocMainOpgoerelse", esMainOpgoerelse, "esMainOpgoerelse", "TOpgoerelsesopgaveStateCO");
    controller(
        pocMainStatusseddel, "pocMainStatusseddel", esMainStatusseddel, "esMainStatusseddel", "TStatusseddelStateCO");

    // The columns must be in place before FindColumn can return them, and the choices are set
    // before OpretGrid calls Loaded.
    TilfoejKolonner(grOpgoerelse, kOpgoerelseKolonner);
    SaetValg(grOpgoerelse->FindColumn(QStringLiteral("opgoerelsesomraade")),
        {QStringLiteral("Moms"), QStringLiteral("Skatteregnskab"), QStringLiteral("Driftsregnskab"),
            QStringLiteral("Likviditet")},
        {QStringLiteral("Moms"), QStringLiteral("Skat"), QStringLiteral("Drift"), QStringLiteral("Likv")});
    SaetValg(grOpgoerelse->FindColumn(kLaasOp),
        {QString::fromUtf8("Lås opgørelse op"), QString::fromUtf8("Lås færdiggørelse op"), QString()},
        {QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("0")});
    TilfoejKolonner(grStatusseddel, kStatusseddelKolonner);
    SaetValg(grStatusseddel->FindColumn(kLaasOp),
        {QStringLiteral("Ophæv godkendelse af statusseddel"), QStringLiteral("Ophæv afvisning af statusseddel"),
            QString::fromUtf8("Ophæv overførsel til opgørelse"),
            QString::fromUtf8("Slet posteringer overført fra statusseddel"), QString()},
        {QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3"), QStringLiteral("4"), QStringLiteral("0")});
    OpretGrid(grOpgoerelse, pocMainOpgoerelse);
    OpretGrid(grStatusseddel, pocMainStatusseddel);
}

void TfrmOphaevLaasPaaEjendom::OpretGrid(TQ27Grid *Grid, TKOVObjectController *Controller)
{
    Grid->Loaded();
    Grid->BrugSkaermensSkrift();
    Grid->SetKOVLookupObjectController(Controller);
    // The marks are sent by "Ophæv lås på perioder", never saved row by row.
    Grid->SetKOVAutoCommit(false);
    Grid->SetKOVEditable(true);
    Grid->SetKOVMaintainEmptyLine(false);
    Grid->SetKOVMultipleNewObjects(false);
    Grid->SetKOVTitleSort(true);
    // Editing and cell colour ask the same question in MaaRedigereLaasOp, so a cell that refuses
    // input is also painted as not editable. The access is looked up at each call, not stored when
    // the grid is built.
    Grid->SetOnKOVFieldEditAllowed([this](TKOVForretningsKlasse *, const QString &Egenskab, bool &Tilladt) {
        Tilladt = MaaRedigereLaasOp(Egenskab);
    });
    Grid->SetOnKOVCellColors([this](TKOVForretningsKlasse *, const QString &Egenskab, QColor &Baggrund, QColor &) {
        if (!MaaRedigereLaasOp(Egenskab))
            Baggrund = kIkkeRedigerbar;
    });
}

void TfrmOphaevLaasPaaEjendom::FormCreate()
{
    const TSystemKlasse *system = SystemKlasse();
    lblDebugInfo->setText(QStringLiteral("Kredsnr: %1, Brugertype: %2")
                              .arg(system ? system->aktuelBrugerKredsNr() : -1)
                              .arg(system ? system->aktuelBrugertype() : 0));
    // Setting -1 before FrigivEjendom below makes that call reset only the fields and the title:
    // with no system number it sends no release to the server.
    FSystemNummer = -1;
    FEjendomsNummer = -1;
    pnlIndlaser->hide();
    edEjendom->clear();
    edSysNummer->clear();
    SaetOphaevAktiv(false);
    mniOphaevDetail->setEnabled(false);
    btnOphaevDetail->setEnabled(false);
    FrigivEjendom();
    lblEjendomsNavn->setText(QStringLiteral("Ingen ejendom valgt"));
    fmTjekOgLaas->Indlaes(TfmTjekOgLaas::mOphaevLaas);
    PageControl1->setCurrentWidget(tsPosteringer);
    // Called directly because QTabWidget signals only a real change of page. If tsPosteringer is
    // already current, the button would otherwise keep the general caption from OpretToolbar.
    PageControl1Change();
    if (TfrmMainForm *hoved = Hovedvindue())
        hoved->FletMenu(mmMain, QString::fromUtf8("Hjælp til Ophæv lås på ejendom"));
}

void TfrmOphaevLaasPaaEjendom::showEvent(QShowEvent *Event)
{
    TfrmQ27::showEvent(Event);
    edEjendom->setFocus(Qt::OtherFocusReason);
}

void TfrmOphaevLaasPaaEjendom::resizeEvent(QResizeEvent *Event)
{
    TfrmQ27::resizeEvent(Event);
    // The notice floats over the pages and is in no layout, so it has to be centred by hand. On a
    // screen 1000 wide a notice of 320 is placed at x = 340.
    pnlIndlaser->adjustSize();
    pnlIndlaser->move((width() - pnlIndlaser->width()) / 2, (height() - pnlIndlaser->height()) / 2);
}

void TfrmOphaevLaasPaaEjendom::SaetIndlaeser(const QString &Tekst, int Procent)
{
    lblStatusPanel->setText(Tekst);
    pbIndlaser->setValue(Procent);
    pnlIndlaser->adjustSize();
    pnlIndlaser->move((width() - pnlIndlaser->width()) / 2, (height() - pnlIndlaser->height()) / 2);
    pnlIndlaser->show();
    pnlIndlaser->raise();
    // repaint draws at once instead of waiting for the event loop, since the callers go straight
    // on to their server calls and the new text would otherwise appear too late.
    pnlIndlaser->repaint();
}

void TfrmOphaevLaasPaaEjendom::SkjulIndlaeser()
{
    pnlIndlaser->hide();
}

// Covers undo and the release on periods, both as actions and as buttons. The detail release is
// left out on purpose of its own rule: it needs a chosen property and nothing more.
void TfrmOphaevLaasPaaEjendom::SaetOphaevAktiv(bool Aktiv)
{
    for (QAction *punkt : {mniFortryd, mniOphaevPerioder})
        punkt->setEnabled(Aktiv);
    sbFortryd->setEnabled(Aktiv);
    btnOphaevPerioder->setEnabled(Aktiv);
}

// Takes the lock on Laas and gives back the one on Frigiv; -1 stands for none, so (FSystemNummer,
// -1) locks and (-1, FSystemNummer) releases. The outcome is read from the session's readAdgang
// after the call: no read-only access means the lock was granted. The return value is computed
// before the guard puts the former access back, so the session keeps its own state whatever the
// answer.
bool TfrmOphaevLaasPaaEjendom::LaasEjendom(int Laas, int Frigiv, QString &Holder)
{
    TSystemKlasse *system = SystemKlasse();
    const bool laeseAdgang = system->readAdgang();
    const auto genskab = qScopeGuard([system, laeseAdgang] { system->SetreadAdgang(laeseAdgang); });
    system->sikkerhedFacade()->laasEjendom(Laas, Frigiv, Holder);
    return !system->readAdgang();
}

void TfrmOphaevLaasPaaEjendom::FrigivEjendom()
{
    // FEgenLaas is false for the property the session already held with write access, and after a
    // lock that failed or was refused. Releasing in those cases would give back a lock this screen
    // did not take. Callers must come here before they overwrite FSystemNummer, because it names
    // the lock to release.
    if (FSystemNummer > 0 && FEgenLaas) {
        QString holder;
        try {
            LaasEjendom(-1, FSystemNummer, holder);
        } catch (const std::exception &) {
            // A lock that cannot be given back runs out with the session on the server.
        }
    }
    // The screen's state is cleared even when the release failed, so the same lock is not released
    // twice.
    FEgenLaas = false;
    edSysNummer->clear();
    lblEjendomsNavn->setText(QStringLiteral("Ingen ejendom valgt"));
    FSystemNummer = -1;
    setWindowTitle(kCaption);
}

void TfrmOphaevLaasPaaEjendom::VisEjendom(int EjendomsNummer, int SystemNummer)
{
    // The order matters: setting the property number fires textChanged, which clears edSysNummer,
    // so the system number has to be written afterwards.
    edEjendom->setText(QString::number(EjendomsNummer));
    edSysNummer->setText(QString::number(SystemNummer));
    GenindlaesEjendom();
}

void TfrmOphaevLaasPaaEjendom::GenindlaesEjendom()
{
    IndlaesEjendom(TAnmoder::Fortryd);
}

// Loads the property typed in edEjendom. A request of kind Ejendomsnummer does nothing when that
// number is already loaded; with 1234 on screen, leaving the field again keeps the marks. Fortryd
// and OphaevPerioder always read again and so drop the marks. Fortryd also empties the error
// panel, whereas OphaevPerioder leaves it alone unless the number has changed.
void TfrmOphaevLaasPaaEjendom::IndlaesEjendom(TAnmoder Anmoder)
{
    if (FIndlaeser)
        return;
    const int nummer = int(edEjendom->GetValueAsInt64());
    // Zero or less is no property number; the property shown then stays as it is.
    if (nummer <= 0)
        return;
    const bool tvunget = Anmoder != TAnmoder::Ejendomsnummer;
    if (Anmoder == TAnmoder::Fortryd || nummer != FEjendomsNummer)
        fmErrorPanel->RydFejl();
    if (!tvunget && nummer == FEjendomsNummer)
        return;

    TSystemKlasse *system = SystemKlasse();
    // Must be set before the field is disabled. Disabling a focused line edit takes its focus
    // away, which sends editingFinished and calls this method again; the test at the top then
    // stops that call.
    FIndlaeser = true;
    edEjendom->setEnabled(false);
    SetCursor(Qt::WaitCursor);
    // The fetch and the lock change the read access; it stays the current member's.
    const bool laeseAdgang = system->readAdgang();
    std::unique_ptr<TKOVError> fejl;
    TMedlemsoplysningerStateCO *medlem = nullptr;
    // Runs on every way out from here, so the early returns below only need to fill fejl. The
    // field is enabled and the notice hidden before the error is shown on edEjendom, and medlem is
    // freed last.
    const auto afslut = qScopeGuard([&] {
        system->SetreadAdgang(laeseAdgang);
        RestoreCursor();
        edEjendom->setEnabled(true);
        edEjendom->repaint();
        SkjulIndlaeser();
        FIndlaeser = false;
        if (fejl) {
            edSysNummer->clear();
            SaetOphaevAktiv(false);
            visFejlmeddelelse(fejl.get(), edEjendom);
        }
        TKOVForretningsKlasse::Free(medlem);
    });

    SaetIndlaeser(QString::fromUtf8("Indlæser..."), 5);
    try {
        medlem = MedGenforsoeg([&] {
            return system->stamoplysningerFacade()->hentStamoplysninger(system->aktuelBrugerKredsNr(), nummer, true);
        });
    } catch (const std::exception &E) {
        fejl = FejlAf(E);
        return;
    }
    if (!medlem) {
        lblEjendomsNavn->setText(QStringLiteral("Ejendom findes ikke"));
        fejl.reset(TKOVError::CreateCode(QString(), FejlEjendomUkendt, QString()));
        return;
    }
    // A property of another district is turned away here, before the lock is asked for.
    if (medlem->kredsNummer() != system->aktuelBrugerKredsNr()) {
        lblEjendomsNavn->setText(QString::fromUtf8("Ejendom hører til en anden kreds"));
        fejl.reset(TKOVError::CreateCode(QString(), FejlAndenKreds, QString()));
        return;
    }

    pbIndlaser->setValue(10);
    // Marks not yet sent belong to the previous property and are thrown away together with its
    // rows. FrigivEjendom comes next, while FSystemNummer still names the old property; after the
    // assignment below its lock could no longer be given back.
    fmTjekOgLaas->esMain->Rollback();
    esMainOpgoerelse->Rollback();
    esMainStatusseddel->Rollback();
    fmTjekOgLaas->VisPerioder(nullptr);
    grOpgoerelse->RydListe();
    grStatusseddel->RydListe();
    FrigivEjendom();
    FSystemNummer = medlem->systemNummer();
    FEjendomsNummer = nummer;
    // The current member's lock is the session's already; only a lock taken here is given back.
    FEgenLaas = !(FSystemNummer == system->aktueltMedlemSystemNummer() && !laeseAdgang);
    QString holder;
    bool laast = false;
    try {
        laast = MedGenforsoeg([&] { return LaasEjendom(FSystemNummer, -1, holder); });
    } catch (const std::exception &E) {
        // No lock was obtained, so there is none to give back later, and -1 makes the release
        // commands return without doing anything.
        FEgenLaas = false;
        FSystemNummer = -1;
        fejl = FejlAf(E);
        return;
    }
    // Someone else holds the property. The title names the holder, and the property counts as not
    // chosen, so none of the pages is filled.
    if (!laast) {
        FEgenLaas = false;
        // The two texts go in through one arg call. A member name that itself contains something
        // like %3 is then left as it is and not replaced by the holder.
        setWindowTitle(QStringLiteral(" %1  %2 (LÆS adgang, anvendes af %3 )")
                           .arg(nummer)
                           .arg(medlem->medlemNavn().trimmed(), holder.trimmed()));
        FSystemNummer = -1;
        fejl.reset(TKOVError::CreateFmt(QString(), FejlEjendomIBrug, QString(), {holder.trimmed()}));
        return;
    }

    edSysNummer->setText(QString::number(FSystemNummer));
    lblEjendomsNavn->setText(medlem->medlemNavn());
    setWindowTitle(QString::fromUtf8("Ophæv lås på ejendom (valgte ejendom er nu skrivebeskyttet for andre brugere)"));
    SaetIndlaeser(QString::fromUtf8("Indlæser posteringer..."), 15);
    // Each of the three loaders catches its own failure and reports it in the panel, so one page
    // that cannot be read does not stop the others from being filled.
    IndlaesPosteringer();
    SaetIndlaeser(QString::fromUtf8("Indlæser opgørelser..."), 33);
    IndlaesOpgoerelser();
    SaetIndlaeser(QString::fromUtf8("Indlæser statussedler..."), 66);
    IndlaesStatussedler();
    // Undo and the release on periods need update access as well as the lock; the detail release
    // is opened by the lock alone.
    SaetOphaevAktiv(HarOpdateringsAdgang(QLatin1Char('K'), false));
    mniOphaevDetail->setEnabled(true);
    btnOphaevDetail->setEnabled(true);
    pbIndlaser->setValue(100);
}

// Puts the name of the step in front of the message. A failure with the message "timeout" while
// reading status slips gives "Hent statussedler: Der opstod en ukendt fejl (timeout)". Tekst must
// be UTF-8, as the Danish literals passed in are.
void TfrmOphaevLaasPaaEjendom::VisUkendtFejl(const char *Tekst, const std::exception &E)
{
    const std::unique_ptr<TKOVError> fejl(TKOVError::CreateCode(QString(), 0,
        QString::fromUtf8(Tekst) + QStringLiteral(": Der opstod en ukendt fejl (") + Besked(E) + QLatin1Char(')')));
    fmErrorPanel->VisFejlOgPanel(fejl.get(), TfmErrorPanel::tyFejl, false);
}

void TfrmOphaevLaasPaaEjendom::IndlaesPosteringer()
{
    if (FSystemNummer < 0)
        return;
    try {
        fmTjekOgLaas->Indlaes(TfmTjekOgLaas::mOphaevLaas);
        fmTjekOgLaas->VisPerioder(fmTjekOgLaas->Kontroller()->HentPerioder(TfmTjekOgLaas::mOphaevLaas, FSystemNummer));
    } catch (const std::exception &E) {
        VisUkendtFejl("Indlæs posteringsrækker", E);
    }
}

void TfrmOphaevLaasPaaEjendom::IndlaesOpgoerelser()
{
    grOpgoerelse->RydListe();
    TKOVObjectList *liste = nullptr;
    // The guard refers to the variable itself, because the list arrives only later; it is freed
    // whether or not the grid could show it.
    const auto frigiv = qScopeGuard([&liste] { FreeAndNilObjectList(liste); });
    try {
        liste = MedGenforsoeg(
            [this] { return SystemKlasse()->opgoerelseFacade()->listLaasteOpgoerelsesopgaver(FSystemNummer); });
        grOpgoerelse->ShowList(liste);
    } catch (const std::exception &E) {
        VisUkendtFejl("Hent opgørelsesrækker", E);
    }
}

void TfrmOphaevLaasPaaEjendom::IndlaesStatussedler()
{
    grStatusseddel->RydListe();
    esMainStatusseddel->Rollback();
    grStatusseddel->repaint();
    TKOVObjectList *liste = nullptr;
    const auto frigiv = qScopeGuard([&liste] { FreeAndNilObjectList(liste); });
    try {
        // Unlike the statements, the status slips come back through the liste argument, so the
        // lambda must capture it by reference.
        MedGenforsoeg([&] { SystemKlasse()->opgoerelseFacade()->hentStatusSedler(liste, FSystemNummer); });
        grStatusseddel->ShowList(liste);
    } catch (const std::exception &E) {
        VisUkendtFejl("Hent statussedler", E);
    }
}

void TfrmOphaevLaasPaaEjendom::mniOphaevPerioderClick()
{
    if (FSystemNummer < 0)
        return;
    // A cell still being edited has not yet handed its value on. Without these calls the mark
    // typed last would be missing from the release.
    fmTjekOgLaas->grTjekOgLaas->UpdateCurrentCell();
    grOpgoerelse->UpdateCurrentCell();
    grStatusseddel->UpdateCurrentCell();
    fmErrorPanel->RydFejl();
    SaetIndlaeser(QString::fromUtf8("Ophæver låste markeringer på valgte ejendom"), 5);
    // Only the marks on the current page are sent. A release that succeeds reads all three pages
    // again, so marks waiting on the other two are gone afterwards.
    if (PageControl1->currentWidget() == tsPosteringer)
        OphaevPosteringer();
    else if (PageControl1->currentWidget() == tsOpgoerelse)
        OphaevOpgoerelser();
    else
        OphaevStatussedler();
    lblStatusPanel->setText(kEjendomValgt);
    pbIndlaser->setValue(100);
    SkjulIndlaeser();
}

// A release with its loading notice. Without errors the property is read again and the server's note, if any,
// shown; the errors it answers, and the text a refusal carries, go to the panel and the marks stay as typed.
void TfrmOphaevLaasPaaEjendom::Ophaev(const QString &Indlaeser, const char *Handling, const TOphaevKald &Kald)
{
    SaetIndlaeser(Indlaeser, 5);
    TPosteringError *fejl = nullptr;
    TPosteringError *meddelelse = nullptr;
    // Both answers are filled in by Kald and belong to this method; the guard deletes them on each
    // of the returns below.
    const auto frigiv = qScopeGuard([&] {
        delete fejl;
        delete meddelelse;
    });
    try {
        // Two kinds of failure are kept apart: a refusal with its own text is shown by
        // KaldOgVisFejl, which then returns false, while other exceptions reach the catch and are
        // shown under the name in Handling.
        if (!KaldOgVisFejl(fmErrorPanel, [&] { Kald(fejl, meddelelse); }))
            return;
    } catch (const std::exception &E) {
        VisUkendtFejl(Handling, E);
        return;
    }
    if (fejl && fejl->Count() > 0) {
        fmErrorPanel->VisFejlOgPanel(fejl, TfmErrorPanel::tyFejl, false);
        return;
    }
    // The note is shown after the reading, because the reading can empty the panel or put its own
    // errors there.
    IndlaesEjendom(TAnmoder::OphaevPerioder);
    if (meddelelse && meddelelse->Count() > 0)
        fmErrorPanel->VisFejlOgPanel(meddelelse, TfmErrorPanel::tyInformation, false);
}

// The postings are released through the frame that holds them, not through the facade as on the
// other two pages. The second argument stays unset, so Ophaev has no note to show.
void TfrmOphaevLaasPaaEjendom::OphaevPosteringer()
{
    Ophaev(QString::fromUtf8("Ophæver lås på markerede posteringer..."), "Ophæv lås på markerede posteringsrækker",
        [this](TPosteringError *&Fejl, TPosteringError *&) {
            fmTjekOgLaas->GemForSysnr(TfmTjekOgLaas::mOphaevLaas, Fejl, FSystemNummer, false);
        });
}

void TfrmOphaevLaasPaaEjendom::OphaevOpgoerelser()
{
    Ophaev(QString::fromUtf8("Ophæver lås på markerede opgørelser..."), "Ophæv lås på markerede opgørelsesrækker",
        [this](TPosteringError *&Fejl, TPosteringError *&) {
            MedGenforsoeg([&] {
                SystemKlasse()->opgoerelseFacade()->ophaevLaasPaaOpgoerelser(
                    FSystemNummer, grOpgoerelse->GetObjectList(), Fejl);
            });
        });
}

// The one release that can answer with a note as well as errors. The facade takes the note before
// the errors, the reverse of the order in the lambda's parameters; swapped, a plain note would be
// treated as a failure.
void TfrmOphaevLaasPaaEjendom::OphaevStatussedler()
{
    Ophaev(QString::fromUtf8("Ophæver lås på markerede statussedler..."), "Ophæv lås på markerede statussedler",
        [this](TPosteringError *&Fejl, TPosteringError *&Meddelelse) {
            MedGenforsoeg([&] {
                SystemKlasse()->opgoerelseFacade()->ophaevLaasPaaStatusSedler(
                    FSystemNummer, grStatusseddel->GetObjectList(), Meddelelse, Fejl);
            });
        });
}

// Marks are undone by reading everything from the server again, not by stepping back through the
// edits.
void TfrmOphaevLaasPaaEjendom::mniFortrydClick()
{
    lblStatusPanel->setText(QStringLiteral("Fortryder markeringer på valgte ejendom"));
    IndlaesEjendom(TAnmoder::Fortryd);
    lblStatusPanel->setText(kEjendomValgt);
}

void TfrmOphaevLaasPaaEjendom::mniOphaevDetailClick()
{
    if (FSystemNummer >= 0)
        TfrmOphaevLaasPaaDetail::Vis(this, FSystemNummer);
}

void TfrmOphaevLaasPaaEjendom::PageControl1Change()
{
    QString tekst = QString::fromUtf8("Ophæv låse på posteringer");
    if (PageControl1->currentWidget() == tsOpgoerelse)
        tekst = QString::fromUtf8("Ophæv låse på opgørelse");
    else if (PageControl1->currentWidget() == tsStatusseddel)
        tekst = QString::fromUtf8("Ophæv låse på statusseddel");
    btnOphaevPerioder->setText(tekst);
}

bool TfrmOphaevLaasPaaEjendom::MaaRedigereLaasOp(const QString &Egenskab) const
{
    // Only the mark column can be edited, and only with update access; the other columns show what
    // the server sent.
    return Egenskab == kLaasOp && HarOpdateringsAdgang(QLatin1Char('K'), false);
}

void TfrmOphaevLaasPaaEjendom::UpdateControlStates()
{
    TfrmQ27::UpdateControlStates();
    // The detail release is derived from FSystemNummer each time. Undo and the release on periods
    // keep the state SaetOphaevAktiv last gave them.
    mniOphaevDetail->setEnabled(FSystemNummer >= 0);
    btnOphaevDetail->setEnabled(FSystemNummer >= 0);
}

bool TfrmOphaevLaasPaaEjendom::visFejlmeddelelse(TKOVError *Error, QWidget *Control)
{
    return VisFejlIPanel(fmErrorPanel, Error, Control);
}

bool TfrmOphaevLaasPaaEjendom::FormKeyDown(QWidget *, QKeyEvent *)
{
    return false;
}

// F6 without modifiers moves the focus in a ring: number field, postings, statements, status
// slips, release button and back to the number field. While the release button is disabled the
// ring skips it, since a disabled button cannot take the focus.
void TfrmOphaevLaasPaaEjendom::FormKeyUp(QWidget *Sender, QKeyEvent *Event)
{
    if (Event->key() != Qt::Key_F6 || Event->modifiers() != Qt::NoModifier)
        return;
    const auto gaaTil = [this](QWidget *Side, QWidget *Kontrol) {
        PageControl1->setCurrentWidget(Side);
        Kontrol->setFocus(Qt::OtherFocusReason);
    };
    QWidget *side = PageControl1->currentWidget();
    // The sender is tested before the page, because the button and the number field lie outside
    // the pages: with the status slips open, F6 in the number field must still lead to the
    // postings.
    if (Sender == btnOphaevPerioder)
        gaaTil(tsPosteringer, edEjendom);
    else if (Sender == edEjendom)
        gaaTil(tsPosteringer, fmTjekOgLaas->grTjekOgLaas);
    else if (side == tsPosteringer)
        gaaTil(tsOpgoerelse, grOpgoerelse);
    else if (side == tsOpgoerelse)
        gaaTil(tsStatusseddel, grStatusseddel);
    else if (btnOphaevPerioder->isEnabled())
        btnOphaevPerioder->setFocus(Qt::OtherFocusReason);
    else
        gaaTil(tsPosteringer, edEjendom);
}
