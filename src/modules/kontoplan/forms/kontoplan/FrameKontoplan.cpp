/*
 * Shows the chart of accounts at country, district or property level, with a heading tree beside a
 * grid filled page by page from a loader thread. Initialiser settles level and plan, then creates
 * loader and tree. IndlaesFra starts a load, FoersteSide, NaesteSide and ForrigeSide take the
 * pages, and Bladring asks for more. FStartNummer tells which load a page belongs to, FHenter
 * keeps Bladring to one request at a time, and FFlytterGrid holds paging back while code moves the
 * grid. OpdaterKontroller derives the state of buttons and menu items from these fields and the
 * current row.
 */
#include "modules/kontoplan/forms/kontoplan/FrameKontoplan.h"

#include <QAction>
#include <QButtonGroup>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QScopeGuard>
#include <QScopedValueRollback>

#include "controls/Q27Form.h"
#include "controls/Q27Grid.h"
#include "controls/Q27GridKolonner.h"
#include "controls/Q27KontoNr.h"
#include "controls/Q27KontoNrEdit.h"
#include "controls/Q27Label.h"
#include "controls/Q27Layout.h"
#include "controls/Q27Lommeregner.h"
#include "controls/Q27OpdateringsAdgang.h"
#include "controls/Q27Panel.h"
#include "controls/Q27RadioButton.h"
#include "controls/Q27SpeedButton.h"
#include "controls/Q27VisOvenliggendeNiveau.h"
#include "controls/frameErrorPanel.h"
#include "interfaces/opsaetning/dk_kov_q27_opsaetning_co.h"
#include "kovtools/KOVEditSession.h"
#include "kovtools/KOVEmbeddedClass.h"
#include "kovtools/KOVForretningsKlasseError.h"
#include "kovtools/KOVList.h"
#include "kovtools/KOVObjectController.h"
#include "kovtools/KOVTreeView.h"
#include "modules/hovedmodul/businessclasses/MedlemsoplysningerStateCO.h"
#include "modules/kontoplan/businessclasses/KontoOverskriftStateCO.h"
#include "modules/kontoplan/businessclasses/KontoStateCO.h"
#include "modules/kontoplan/businessclasses/KontoplanFacadeCO.h"
#include "modules/kontoplan/forms/kontoplan/KontoListThread.h"
#include "modules/kontoplan/forms/kontoplan/KontoOverskrift.h"
#include "modules/kontoplan/forms/opsaetning/SupplerendeTekstLinie.h"
#include "modules/main/ServerKald.h"
#include "modules/main/SystemKlasse.h"
#include "modules/opsaetning/businessclasses/OpsaetningFacadeCO.h"

using namespace Q27Layout;

namespace {

// The grid's columns; a "Tekst" without property shows the account's text or the text row's line.
const TQ27Kolonne kKontoplanKolonner[] = {
    {"Anvendt", "", "anvendtKode", tyBoolean, 56},
    {"Kontonr.", "", "kontonummer", tyEmbedded, 64},
    {"Tekst", "", "", tyString, 285, 45},
    {"Forvalgskoder", "M", "kodeMomsIU", tyString, 18, 1},
    {"-", "St", "kodeSted", tyInteger, 27, 2, 2},
    {"-", "V", "kodeVirkPrivat", tyString, 19, 1},
    {"-", "P", "kodePerson", tyString, 19, 1},
    {"-", "Prod", "kodeProduktionsgren", tyInteger, 46, 4, 4},
    {"Aflusningskoder", "T", "aflusningskodePosteringsTekst", tyString, 15, 1},
    {"-", "K1", "aflusningskodeKvantum1", tyString, 20, 1},
    {"-", "K2", "aflusningskodeKvantum2", tyString, 21, 1},
    {"-", "F", "aflusningskodeFortegn", tyString, 17, 1},
    {"-", "Pr", "aflusningskodeProduktionsgren", tyString, 20, 1},
    {"Control", "A", "controlA", tyString, 18, 1},
    {"-", "Beløb", "controlBeloeb", tyInteger, 35, 3, 3},
    {"-", "Kv1", "controlKvantum", tyInteger, 35, 3, 3},
    {"Åbningskoder", "M", "aabningskodeMoms", tyString, 18, 1},
    {"-", "OM", "aabningskodeEksternOmsaetning", tyString, 23, 1},
    {"-", "ES", "aabningskodeEfterpostSkat", tyString, 22, 1},
    {"-", "ED", "aabningskodeEfterpostDrift", tyString, 22, 1},
    {"-", "SS", "aabningskodeStatusSkat", tyString, 23, 1},
    {"-", "SD", "aabningskodeStatusDrift", tyString, 24, 1},
    {"-", "IO", "aabningskodeInternOmsaetning", tyString, 19, 1},
    {"Betegnelse", "Kv1", "betegnelseKvantum1", tyString, 71, 6},
    {"-", "Ret", "betegnelseKvantum1Ret", tyBoolean, 27},
    {"-", "Kv2", "betegnelseKvantum2", tyString, 66, 6},
    {"-", "Ret", "betegnelseKvantum2Ret", tyBoolean, 26},
    {"Ajourført", "Af", "ajourfoertInitialer", tyString, 69, 6},
    {"-", "Dato", "ajourfoertDato", tyDate, 74},
    {"Slettes", "", "slettet", tyBoolean, 40},
};

// Shows a refused call in Panel as Type: the server's own error when the exception carries one.
void VisAfvisning(TfmErrorPanel *Panel, const Exception &E, int Type)
{
    // EKOVException can carry the server's error, which is then shown as it is. Other exceptions
    // have just a message, so below they are wrapped in an error with code 0 to fit the same panel
    // call.
    const auto *kald = dynamic_cast<const EKOVException *>(&E);
    if (kald && kald->Error()) {
        Panel->VisFejlOgPanel(kald->Error(), Type, false);
        return;
    }
    const std::unique_ptr<TKOVError> fejl(TKOVError::CreateCode(QString(), 0, E.Message()));
    Panel->VisFejlOgPanel(fejl.get(), Type, false);
}

const QString kAabenTekst = QStringLiteral("Åben navnekonto");
const QString kLukTekst = QStringLiteral("Luk navnekonto");

} // namespace

TFmKontoplan::TFmKontoplan(QWidget *Parent)
    : TframeQ27(Parent)
    , FNavnekontoTekster(std::make_unique<TKOVObjectList>())
{
    setObjectName(QStringLiteral("fmKontoplan"));
    OpretMenuer();

    // Genvej is shown as a tooltip and sets no key here. Keys such as Ctrl+Y come from the actions
    // in OpretMenuer, so a changed key must be changed in both places.
    const auto knap = [](TQ27SpeedButton *&Knap, const char *Navn, const char *Tekst, const char *Genvej) {
        return Control(Knap, Navn).Caption(QString::fromUtf8(Tekst)).With([Genvej](TQ27SpeedButton *B) {
            B->setToolTip(QString::fromUtf8(Genvej));
        });
    };
    Build(this,
        Column({
                   Q27_CONTROL(panTop).PanelNumber(1).Layout(Column(
                       {
                           Row({Q27_CONTROL(rbLand).Caption("&Land").Enabled(false),
                               Q27_CONTROL(rbKreds).Caption("&Kreds").Enabled(false),
                               Q27_CONTROL(rbEjendom).Caption("Eje&ndom").Enabled(false), Spacing(16),
                               Q27_CONTROL(rbVisAlle).Caption("Vis &alle"),
                               Q27_CONTROL(rbVisRettede).Caption("Vis re&ttede"),
                               Q27_CONTROL(rbVisAnvendte).Caption("Vis anven&dte"),
                               Q27_CONTROL(rbVisControl).Caption("Vis &control"), Spacing(16),
                               Field("&Plannummer", Q27_CONTROL(cmbKontoplan).MinimumWidth(60)), Stretch()}),
                           Row({Field("G&å til konto", Q27_CONTROL(edGaaTilKonto).MinimumWidth(70)), Spacing(16),
                               Field("Find konto med tek&st", Q27_CONTROL(edFindTekst).MinimumWidth(160)),
                               knap(sbOphaevFind, "sbOphaevFind", "Ophæv Find kontotekst", "Ctrl+F5"), Spacing(16),
                               knap(sbAabenLuk, "sbAabenLuk", "Åben navnekonto", "Alt+V+B"),
                               Q27_CONTROL(laAabenLuk).Caption("Alt+V+B"), Stretch()}),
                           Row({knap(sbNy, "sbNy", "Ny konto", "Ctrl+Y"),
                               knap(sbSletKonto, "sbSletKonto", "Slet", "Ctrl+Del"),
                               knap(sbKontoTekst, "sbKontoTekst", "Kontotekst...", ""),
                               knap(sbOverskrift, "sbOverskrift", "Overskrift...", ""),
                               knap(sbSteder, "sbSteder", "Steder", "Ctrl+S"),
                               knap(sbProdgren, "sbProdgren", "Prod.gren", "Ctrl+G"),
                               knap(sbKontokoblinger, "sbKontokoblinger", "Kontokoblinger...", "Ctrl+R"), Stretch()}),
                       })
                                                                 .Margins(4)),
                   Row({
                           Q27_CONTROL(panLeft).PanelNumber(2).Stretch(1).Layout(
                               Column({Field("Ve&jviser:", Q27_CONTROL(tvOverskrifter).Stretch(1))}).Margins(0)),
                           Q27_CONTROL(panRight).PanelNumber(3).Stretch(3).Layout(
                               Column({Field("Kontoplan (&x)", Q27_CONTROL(grKonti).Stretch(1))}).Margins(0)),
                       })
                       .Stretch(1),
                   Q27_CONTROL(errPanel).Help(TfmErrorPanel::PanelHelpContext),
               })
            .Margins(0),
        {Q27_CONTROLLER(pocGrid).Class<TKontoStateCO>().Session(Q27_SESSION(esMain))});
    rbEjendom->setChecked(true);
    rbVisAlle->setChecked(true);
    // Qt makes radio buttons with the same parent exclude each other. The two groups let one level
    // and one view be checked at the same time.
    for (auto gruppe : {std::initializer_list<QAbstractButton *>{rbLand, rbKreds, rbEjendom},
             std::initializer_list<QAbstractButton *>{rbVisAlle, rbVisRettede, rbVisAnvendte, rbVisControl}}) {
        auto *knapper = new QButtonGroup(this);
        for (QAbstractButton *b : gruppe)
            knapper->addButton(b);
    }
    sbOphaevFind->setEnabled(false);
    tvOverskrifter->setHeaderHidden(true);
    // The headings of the shown district (level 1) or property (level 2) are green while the tree has the
    // focus.
    new TOverskriftsFarver(
        tvOverskrifter,
        [this](const TKOVForretningsKlasse *Obj) {
            const auto *overskrift = static_cast<const TKontoOverskriftStateCO *>(Obj);
            const int eget = FNiveau == QLatin1Char('K') ? 1 : FNiveau == QLatin1Char('E') ? 2 : -1;
            return overskrift && int(overskrift->kontoNiveau()) == eget;
        },
        true);
    // FTrae is created later, in Initialiser, so the adapter is fetched through a lambda at the
    // time of editing instead of being passed here.
    FRetter = new TOverskriftsRetter(
        tvOverskrifter, [this] { return FTrae->Adapter(); }, 45,
        [this](QTreeWidgetItem *Node, const QString &Tekst) { OverskriftRettet(Node, Tekst); });
    tvOverskrifter->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(tvOverskrifter, &QWidget::customContextMenuRequested, this,
        [this](const QPoint &P) { VisTraeMenu(tvOverskrifter, pmTreeView, P); });
    errPanel->SkjulPanel();

    grKonti->SetKOVLookupObjectController(pocGrid);
    grKonti->SetKOVAutoCommit(true);
    grKonti->SetKOVMaintainEmptyLine(false);
    grKonti->SetKOVMultipleNewObjects(false);
    grKonti->SetPopupMenu(pmGrid);
    OpretKolonner();
    OpsaetRedigering();

    ovenliggende = new TQ27VisOvenliggendeNiveau(this);
    ovenliggende->setObjectName(QStringLiteral("ovenliggende"));
    ovenliggende->SetKOVGrid(grKonti);
    ovenliggende->SetKOVObjectController(pocGrid);

    ForbindKontroller();
    ForbindVaelgere();
    // After the frame's own controller handlers, which the display chains to.
    ovenliggende->Loaded();
    // The refusal goes to the frame's own panel: the owner may still be building (this frame is its
    // member only once built).
    VaelgVisningFraOpsaetning();
}

TFmKontoplan::~TFmKontoplan()
{
    // The loader goes first: its page handlers use the grid, and with FLoader empty Bladring asks
    // for no more pages while the lists below are emptied.
    FLoader.reset();
    if (FTrae)
        FTrae->Ryd();
    FTrae.reset();
    ovenliggende->SkjulHint();
    pocGrid->SetObject(nullptr);
    grKonti->SetKOVLookupObjectController(nullptr);
    grKonti->ClearList();
    // AabenLukNavnekonto collects the texts of opened name accounts in this list and does not
    // release them when the account is closed, so they are freed here.
    Frigiv(FNavnekontoTekster.get());
}

void TFmKontoplan::OpretMenuer()
{
    const auto punkt = [this](QMenu *Menu, QAction *&Punkt, const char *Navn, const char *Tekst,
                           const QKeySequence &Genvej = QKeySequence()) {
        Punkt = Menu->addAction(QString::fromUtf8(Tekst));
        Punkt->setObjectName(QString::fromLatin1(Navn));
        Punkt->setShortcut(Genvej);
        // Together with adding the action to the frame, this makes the shortcut work while the
        // focus is in the frame or one of its children, without the menu being open.
        Punkt->setShortcutContext(Qt::WidgetWithChildrenShortcut);
        addAction(Punkt);
    };
    const auto menu = [this](QMenu *&Menu, const char *Navn) {
        Menu = new QMenu(this);
        Menu->setObjectName(QString::fromLatin1(Navn));
    };
    menu(pmGrid, "pmGrid");
    punkt(pmGrid, mniNyKonto, "mniNyKonto", "&Ny konto", QKeySequence(Qt::CTRL | Qt::Key_Y));
    punkt(pmGrid, mniSletKonto, "mniSletKonto", "&Slet konto", QKeySequence(Qt::CTRL | Qt::Key_Delete));
    punkt(pmGrid, mniKontotekst, "mniKontotekst", "&Kontotekst...");
    punkt(pmGrid, mniVisOvenliggende, "mniVisOvenliggende", "Vis ovenliggende");
    punkt(pmGrid, mniMarkerAnvendte, "mniMarkerAnvendte", "Markér anvendte konti...");
    punkt(pmGrid, mniFortryd, "mniFortryd", "&Fortryd rettelser", QKeySequence(Qt::CTRL | Qt::Key_Z));
    menu(pmTreeView, "pmTreeView");
    punkt(pmTreeView, mniOverskrift, "mniOverskrift", "&Overskrift...");
    punkt(pmTreeView, mniRetTekst, "mniRetTekst", "Ret tekst");
    punkt(pmTreeView, mniUdfold, "mniUdfold", "&Udfold linje");
    punkt(pmTreeView, mniUdfoldAlle, "mniUdfoldAlle", "U&dfold alle linjer");
    punkt(pmTreeView, mniSammenfold, "mniSammenfold", "&Sammenfold linje");
    punkt(pmTreeView, mniSammenfoldAlle, "mniSammenfoldAlle", "Sa&mmenfold alle linjer");
    menu(pmEkstraFunktioner, "pmEkstraFunktioner");
    punkt(pmEkstraFunktioner, mniMoms, "mniMoms", "&Moms...");
    punkt(pmEkstraFunktioner, mniBetalingsarter, "mniBetalingsarter", "Betalingsarter...");
    punkt(pmEkstraFunktioner, mniVisKontokort, "mniVisKontokort", "Vis kontokort...");
    punkt(pmEkstraFunktioner, mniRegnemaskine, "mniRegnemaskine", "Regnemaskine...");
    punkt(pmEkstraFunktioner, mniFindKontoMedTekst, "mniFindKontoMedTekst", "Find konto med tekst");
}

void TFmKontoplan::OpretKolonner()
{
    TilfoejKolonner(grKonti, kKontoplanKolonner);
    // Whether a cell may be edited is asked per cell; only the update stamp never is.
    for (int i = 0; i < grKonti->KOVColumns()->Count(); ++i) {
        TObjectColumn *kolonne = grKonti->KOVColumns()->GetItem(i);
        const bool stempel = kolonne->PropertyName.startsWith(QLatin1String("ajourfoert"));
        kolonne->Editable = !stempel;
        kolonne->ReadOnly = stempel;
    }
    // Leaving Value untouched keeps what the grid read through the column's property. TekstKolonne
    // has no property, so its text is found here from the row's type: a text row gives its line,
    // an account its chart text.
    grKonti->SetOnKOVGetValue([](QObject *, TKOVForretningsKlasse *Obj, int Col, QVariant &Value) {
        if (Col != TekstKolonne)
            return;
        if (auto *linie = dynamic_cast<TSupplerendeTekstLinieCO *>(Obj))
            Value = linie->tekst();
        else if (auto *konto = dynamic_cast<TKontoStateCO *>(Obj))
            Value = konto->tekstKontoplan();
    });
    grKonti->Loaded();
}

void TFmKontoplan::ForbindKontroller()
{
    // The clicked signal comes from the user and not from setChecked, so Initialiser and
    // NiveauValgt can set the buttons in code without starting a load.
    connect(rbLand, &QRadioButton::clicked, this, [this] { NiveauValgt(rbLand, QLatin1Char('L')); });
    connect(rbKreds, &QRadioButton::clicked, this, [this] { NiveauValgt(rbKreds, QLatin1Char('K')); });
    connect(rbEjendom, &QRadioButton::clicked, this, [this] { NiveauValgt(rbEjendom, QLatin1Char('E')); });
    for (QAbstractButton *b : {rbVisAlle, rbVisRettede, rbVisAnvendte, rbVisControl})
        connect(b, &QAbstractButton::clicked, this, [this, b] { VisningValgt(b); });
    connect(cmbKontoplan, &QComboBox::activated, this, [this] {
        bool ok = false;
        const int nummer = cmbKontoplan->currentText().toInt(&ok);
        FKontoplanNummer = ok ? nummer : -1;
        Genindlaes();
    });
    edGaaTilKonto->installEventFilter(this);
    connect(edFindTekst, &QLineEdit::returnPressed, this, [this] { FindKontoMedTekst(); });
    connect(mniFindKontoMedTekst, &QAction::triggered, this, [this] { FindKontoMedTekst(); });
    connect(sbOphaevFind, &QAbstractButton::clicked, this, [this] { OphaevFind(); });
    connect(sbAabenLuk, &QAbstractButton::clicked, this, [this] { AabenLukNavnekonto(); });
    connect(mniRegnemaskine, &QAction::triggered, this, [] { TQ27Lommeregner::VisLommeregner(); });
    // Asked before the tree moves to another heading, and can refuse the move; currentItemChanged
    // below comes after it and scrolls or loads the rows.
    tvOverskrifter->SetOnChanging(
        [this](QObject *, QTreeWidgetItem *, bool &AllowChange) { AllowChange = MaaSkifteOverskrift(); });
    connect(tvOverskrifter, &QTreeWidget::currentItemChanged, this, [this] {
        // While the tree is being filled its current item can shift without the user's doing, and
        // following it would start loads on the way.
        if (FTraeIndlaeses || !FTrae)
            return;
        if (const TKontoOverskriftStateCO *overskrift = FTrae->ValgtOverskrift())
            OverskriftValgt(overskrift->fraKontoNummer());
        OpdaterKontroller();
    });
    connect(mniSammenfold, &QAction::triggered, this, [this] { FTrae->Sammenfold(); });
    connect(mniUdfold, &QAction::triggered, this, [this] { FTrae->Udfold(); });
    connect(mniSammenfoldAlle, &QAction::triggered, this, [this] { FTrae->SammenfoldAlle(); });
    connect(mniUdfoldAlle, &QAction::triggered, this, [this] { FTrae->UdfoldAlle(); });
    connect(mniOverskrift, &QAction::triggered, this, [this] { RedigerKontooverskrifter(); });
    connect(mniRetTekst, &QAction::triggered, this, [this] { RetTekst(); });
    connect(sbOverskrift, &QAbstractButton::clicked, this, [this] { RedigerKontooverskrifter(); });
    grKonti->SetOnTopLeftChanged([this](QObject *) { Bladring(); });
    // The mouse wheel is not handled while a page is on its way, so the rows do not scroll further
    // until it has arrived.
    grKonti->SetOnKOVHandleScrollMouse([this](bool &DoHandle) { DoHandle = !FHenter; });
    pocGrid->SetOnKOVChange([this](QObject *) { OpdaterKontroller(); });
}

bool TFmKontoplan::eventFilter(QObject *Watched, QEvent *Event)
{
    // Enter is consumed here, for a valid, empty or refused number alike, so it does not reach the
    // edit or a default button in the window. Other keys go on to the base class.
    if (Watched == edGaaTilKonto && Event->type() == QEvent::KeyPress) {
        const auto *tast = static_cast<QKeyEvent *>(Event);
        if (tast->key() == Qt::Key_Return || tast->key() == Qt::Key_Enter) {
            // Owned within the frame, so that the picker dialog, which suspends the account-number
            // checks elsewhere, still reads the number typed here.
            TQ27KontoNr nummer(this);
            try {
                nummer.SetAsString(edGaaTilKonto->text());
            } catch (const EKOVInvalidValue &E) {
                const std::unique_ptr<TKOVError> fejl(TKOVError::CreateCode(QString(), E.Code, E.Message()));
                errPanel->VisFejlOgPanel(fejl.get(), TfmErrorPanel::tyFejl, true);
                return true;
            }
            if (!nummer.IsEmpty())
                GaaTilKonto(nummer.AsInteger());
            return true;
        }
    }
    return TframeQ27::eventFilter(Watched, Event);
}

void TFmKontoplan::VaelgVisningFraOpsaetning()
{
    TSystemKlasse *system = SystemKlasse();
    const bool medlem = system->aktueltMedlem() != nullptr;
    TGenerelOpsaetningStateCO *opsaetning = nullptr;
    try {
        opsaetning = MedGenforsoeg(
            [&] { return system->opsaetningFacade()->hentGenerelOpsaetning(QLatin1Char(medlem ? 'E' : 'K')); });
    } catch (const Exception &E) {
        // Only the chosen view is lost: the chart shows all accounts, and the refusal is a warning.
        VisAfvisning(errPanel, E, TfmErrorPanel::tyAdvarsel);
    }
    if (!opsaetning)
        return;
    const auto slut = qScopeGuard([opsaetning] { TKOVForretningsKlasse::Free(opsaetning); });
    // The district's choice is the fallback, and a non-zero property choice wins. With district 2
    // and property 0 the result is 2, changed accounts; with property 3 it is 3, used accounts.
    // Other values leave the constructor's choice of all accounts.
    int visning = opsaetning->visKontoplanKreds();
    if (medlem && opsaetning->visKontoplanEjendom() != 0)
        visning = opsaetning->visKontoplanEjendom();
    if (visning == 1)
        rbVisAlle->setChecked(true);
    else if (visning == 2)
        rbVisRettede->setChecked(true);
    else if (visning == 3)
        rbVisAnvendte->setChecked(true);
}

// ---------------------------------------------------------------------------------------------------
// Levels and plans

void TFmKontoplan::Initialiser()
{
    // Clicks on the level and view buttons are ignored while this runs; the guard lifts that again
    // on the early return after a refusal too.
    FInitialiserer = true;
    const auto slut = qScopeGuard([this] { FInitialiserer = false; });
    TSystemKlasse *system = SystemKlasse();
    // driftsgren, driftsgrenKontoplan and anvendteKonti are read in this method, so an owner must
    // set them before the call. A driftsgren forces country level, and a driftsgrenKontoplan other
    // than 0 replaces the current plan.
    FStandardEjendom = driftsgren != nullptr;
    TMedlemsoplysningerStateCO *medlem = system->aktueltMedlem();
    QList<int> planer;
    // Property level needs a chosen member and no driftsgren. Failing that, the district is used
    // when its number is 0 or more and there is no driftsgren, and country level otherwise.
    if (!medlem || FStandardEjendom) {
        rbEjendom->setEnabled(false);
        if (system->aktuelKredsnr() < 0 || FStandardEjendom) {
            FNiveau = QLatin1Char('L');
            rbLand->setChecked(true);
        } else {
            FNiveau = QLatin1Char('K');
            rbKreds->setChecked(true);
        }
    } else {
        FNiveau = QLatin1Char('E');
        rbEjendom->setChecked(true);
    }
    try {
        if (FNiveau == QLatin1Char('L'))
            MedGenforsoeg([&] { system->kontoplanFacade()->listKontoPlanerLand(planer); });
        else
            MedGenforsoeg([&] { system->kontoplanFacade()->listKontoPlanerKreds(system->aktuelKredsnr(), planer); });
    } catch (const Exception &E) {
        // No chart is shown (number -1), so the refusal keeps nobody from closing.
        FKontoplanNummer = -1;
        VisAfvisning(errPanel, E, TfmErrorPanel::tyFejl);
        OpdaterKontroller();
        return;
    }
    FKontoplanNummer = driftsgrenKontoplan != 0 ? driftsgrenKontoplan : system->aktuelKontoplan();
    // A negative district or property number means that the level does not apply. Country level
    // gets there either way: through -1 with a driftsgren, or because the current district number
    // is negative already.
    FKredsNummer = FStandardEjendom ? -1 : system->aktuelKredsnr();
    FSystemNummer = medlem && !FStandardEjendom ? medlem->systemNummer() : -1;
    FyldPlanListe(planer);
    AnvendKolonnesaet();

    // Loader and tree controller must exist before the two reads below, which return at once
    // without them. After a refusal above, a first call has made neither, so IndlaesFra stays
    // without effect.
    FLoader = std::make_unique<TKontoListThread>();
    FLoader->SetAnvendteKonti(anvendteKonti);
    connect(FLoader.get(), &QThread::finished, this, [this] { Termineret(); });
    FTrae = std::make_unique<TKontoOverskriftTreeViewController>(tvOverskrifter);
    IndlaesTrae();
    IndlaesFra(0);
    OpdaterKontroller();
}

void TFmKontoplan::FyldPlanListe(const QList<int> &Numre)
{
    // The text shown before is the second choice, kept when the new list still has it;
    // FKontoplanNummer wins when present. With plans 1, 2 and 5, text 2 and number 5 the box shows
    // 5; with number 7 it shows 2 and the error below is given.
    const QString foer = cmbKontoplan->currentText();
    {
        const QSignalBlocker blok(cmbKontoplan);
        cmbKontoplan->clear();
        for (int nummer : Numre)
            cmbKontoplan->addItem(QString::number(nummer));
        const int igen = cmbKontoplan->findText(foer);
        cmbKontoplan->setCurrentIndex(igen >= 0 ? igen : (cmbKontoplan->count() > 0 ? 0 : -1));
        const int vist = cmbKontoplan->findText(QString::number(FKontoplanNummer));
        if (vist >= 0)
            cmbKontoplan->setCurrentIndex(vist);
    }
    if (cmbKontoplan->findText(QString::number(FKontoplanNummer)) < 0)
        TfrmQ27::VisFejl(errPanel, ErrPlanIkkeFundet, {}, false);
}

void TFmKontoplan::HentPlanListe()
{
    TSystemKlasse *system = SystemKlasse();
    QList<int> planer;
    if (FNiveau == QLatin1Char('L'))
        MedGenforsoeg([&] { system->kontoplanFacade()->listKontoPlanerLand(planer); });
    else
        MedGenforsoeg([&] { system->kontoplanFacade()->listKontoPlanerKreds(system->aktuelKredsnr(), planer); });
    FyldPlanListe(planer);
}

void TFmKontoplan::AnvendKolonnesaet()
{
    const bool land = FNiveau == QLatin1Char('L');
    const bool ejendom = FNiveau == QLatin1Char('E');
    // The grid's own hiding keeps its first column, and "Anvendt" is the first.
    bool skiftet = false;
    // A column to be shown is looked for among the hidden ones and a column to be hidden among the
    // shown, since the grid keeps them in two lists. skiftet notes a real change, so the columns
    // are not reloaded without need.
    const auto vis = [this, &skiftet](const char *Egenskab, bool Synlig) {
        TObjectListColumns *kolonner = grKonti->KOVColumns();
        const bool skjult = Synlig;
        for (int i = 0; i < (skjult ? kolonner->GetHiddenCount() : kolonner->Count()); ++i) {
            TObjectColumn *kolonne = skjult ? kolonner->GetHiddenItem(i) : kolonner->GetItem(i);
            if (kolonne->PropertyName == QLatin1String(Egenskab) && kolonne->Visible() != Synlig) {
                kolonne->SetVisible(Synlig);
                skiftet = true;
            }
        }
    };
    vis("anvendtKode", ejendom || (land && FStandardEjendom));
    vis("slettet", land);
    vis("betegnelseKvantum1Ret", !ejendom);
    vis("betegnelseKvantum2Ret", !ejendom);
    if (skiftet) {
        grKonti->DisablePaint();
        const auto maal = qScopeGuard([this] { grKonti->EnablePaint(); });
        grKonti->ReloadColumns();
    }
}

void TFmKontoplan::NiveauValgt(QAbstractButton *Knap, QChar Niveau)
{
    if (FInitialiserer)
        return;
    TSystemKlasse *system = SystemKlasse();
    FIndlaest = false;
    FFaerdig = false;
    FNiveau = Niveau;
    if (Niveau == QLatin1Char('L')) {
        FKredsNummer = -1;
        FSystemNummer = -1;
        // Views that the level lacks are swapped for one it has, matching what OpdaterKontroller
        // enables: country has no changed or used view, district no used view. setChecked sends no
        // clicked signal, so this starts no load of its own.
        if (rbVisRettede->isChecked() || rbVisAnvendte->isChecked())
            rbVisAlle->setChecked(true);
    } else if (Niveau == QLatin1Char('K')) {
        FKredsNummer = system->aktuelKredsnr();
        FSystemNummer = -1;
        if (rbVisAnvendte->isChecked())
            rbVisRettede->setChecked(true);
    } else {
        FKredsNummer = system->aktuelKredsnr();
        TMedlemsoplysningerStateCO *medlem = system->aktueltMedlem();
        FSystemNummer = medlem ? medlem->systemNummer() : -1;
        // The plan box is locked at property level, so a number picked at another level is
        // replaced by the current plan.
        FKontoplanNummer = system->aktuelKontoplan();
    }
    HentPlanListe();
    // The clicked button is disabled during the load and loses the focus; ForrigeSide gives it
    // back once the button is enabled again.
    FFokusKnap = Knap;
    Genindlaes();
    cmbKontoplan->setEnabled(Niveau != QLatin1Char('E'));
}

void TFmKontoplan::VisningValgt(QAbstractButton *Knap)
{
    if (FInitialiserer)
        return;
    if (prefixStart > 0 && (Knap == rbVisAnvendte || Knap == rbVisControl))
        return;
    FFokusKnap = Knap;
    Genindlaes();
}

// ---------------------------------------------------------------------------------------------------
// Loading and paging

void TFmKontoplan::Genindlaes()
{
    // Lifts the stop in IndlaesFra that an empty result has set, since another level, view or
    // search can have rows at the same start number.
    FIngenKonti = false;
    IndlaesTrae();
    AnvendKolonnesaet();
    // The current account is found before the rows are replaced, so the new list starts where the
    // user was; without a current account it starts at 0.
    TKontoStateCO *konto = AktuelKonto();
    IndlaesFra(konto ? Nummer(konto) : 0);
}

void TFmKontoplan::IndlaesFra(int Nummer)
{
    if (!FLoader)
        return;
    // FoersteSide answers an empty list by loading from 0. When that load was from 0 already, this
    // return ends the chain, which would otherwise go on repeating.
    if (FIngenKonti && Nummer == FStartNummer)
        return;
    FIndlaest = false;
    FFaerdig = false;
    // A text search covers the chart from its beginning, whatever account was asked for.
    if (FFindAktiv)
        Nummer = 0;
    FStartNummer = Nummer;
    FHenter = true;
    const bool control = rbVisControl->isChecked();
    // The control view is fetched from 0 with its own row count, while the other views ask for one
    // page from the wanted account. FStartNummer keeps the wanted number in both cases, because it
    // identifies the load.
    Bestil(control ? 0 : Nummer, control ? ControlAntal : SideStoerrelse, true, &TFmKontoplan::FoersteSide);
    OpdaterKontroller();
}

void TFmKontoplan::Bestil(int FraKonto, int Antal, bool Fremad, THandler Handler)
{
    // The start number travels with the request and comes back as the page's tag, by which the
    // handlers tell a page of the present load from one of a load that has been replaced.
    FLoader->HentKonti(
        FStartNummer, FraKonto, Antal, FKontoplanNummer, FKredsNummer, FSystemNummer,
        FFindAktiv ? edFindTekst->text() : QString(), Fremad, rbVisAlle->isChecked(), rbVisAnvendte->isChecked(),
        [this, Handler](TKontoListThread *Thread) { (this->*Handler)(Thread); }, rbVisControl->isChecked());
}

void TFmKontoplan::FoersteSide(TKontoListThread *Thread)
{
    // A page whose tag differs belongs to a load that has since been replaced: its rows are not
    // shown, and FHenter stays set for the newer load.
    bool aktuel = Thread->Cyklus().tag == FStartNummer;
    if (aktuel) {
        {
            grKonti->DisablePaint();
            const auto maal = qScopeGuard([this] { grKonti->EnablePaint(); });
            // Filling the grid can move its top row, and Bladring would then ask for pages before
            // the new first and last numbers are known.
            const QScopedValueRollback<bool> flytter(FFlytterGrid, true);
            grKonti->ShowList(Thread->Resultat());
        }
        grKonti->RedrawList();
        if (gaaTilKonto < 0 && grKonti->GetObjectList()->Count() > 0)
            PrefixTjek(KontoAf(grKonti->ObjectOfRow(grKonti->FixedRows()))
                           ->kontonummer()
                           ->AsString()
                           .remove(QLatin1Char(' ')));
        const TKOVObjectList *raekker = grKonti->GetObjectList();
        // There is nothing at or after the start number, for example when it lies above the last
        // account: the field is disabled and one more try is made from 0.
        if (raekker->Count() == 0) {
            edGaaTilKonto->setEnabled(false);
            FIngenKonti = true;
            IndlaesFra(0);
            // A new load from 0 makes this page stale; from 0 already, the load is over.
            aktuel = Thread->Cyklus().tag == FStartNummer;
            FFaerdig = true;
        } else {
            edGaaTilKonto->setEnabled(true);
            FIngenKonti = false;
            // The first or last row can be a text row, so both ends are taken through KontoAf.
            // They are the borders from which Bladring pages on.
            FFoersteKonto = Nummer(KontoAf(static_cast<TKOVForretningsKlasse *>(raekker->First())));
            FSidsteKonto = Nummer(KontoAf(static_cast<TKOVForretningsKlasse *>(raekker->Last())));
            FStartNaaet = false;
            FSlutNaaet = false;
        }
    }
    FIndlaest = true;
    if (FFindAktiv && grKonti->GetObjectList()->Count() == 0)
        TfrmQ27::VisFejl(errPanel, ErrIngenKontoMedTekst, {}, false);
    if (aktuel)
        FHenter = false;
    if (FFokusEfterLaes && grKonti->isEnabled() && grKonti->isVisible()) {
        grKonti->setFocus();
        FFokusEfterLaes = false;
    }
    if (grKonti->ColCount() > TekstKolonne)
        grKonti->SetCol(TekstKolonne);
    if (aktuel)
        Bladring();

    // Finishes a jump begun by GaaTilKonto; the number is reset first so that the jump happens
    // once. A name account on the current row is toggled before the search, so that a wanted
    // member account can be among the rows when IndexAfKonto looks for it.
    if (gaaTilKonto >= 0) {
        const int maal = gaaTilKonto;
        gaaTilKonto = -1;
        TKontoStateCO *konto = AktuelKonto();
        if (konto && (konto->plusMinus() == QLatin1Char('+') || konto->plusMinus() == QLatin1Char('-')))
            AabenLukNavnekonto();
        const int index = IndexAfKonto(maal);
        if (index >= 0)
            VaelgRaekke(index);
        konto = AktuelKonto();
        // Without a current account the wanted number is checked instead, padded to six digits:
        // 12345 becomes 012345.
        PrefixTjek(konto ? konto->kontonummer()->AsString().remove(QLatin1Char(' '))
                         : QStringLiteral("%1").arg(maal, 6, 10, QLatin1Char('0')));
    }
    OpdaterKontroller();
}

void TFmKontoplan::NaesteSide(TKontoListThread *Thread)
{
    if (Thread->Cyklus().tag != FStartNummer)
        return;
    const TKOVObjectList *side = Thread->Resultat();
    if (side->Count() == 0) {
        FSlutNaaet = true;
    } else {
        // The page starts at the last account shown: what is already shown is not shown twice.
        int foerste = 0;
        // With a page of 20 whose first 2 rows are in the grid, foerste becomes 2 and 18 rows are
        // added. When all 20 are there already, the end is reached, just as with an empty page.
        while (foerste < side->Count()
            && grKonti->RowOfObject(static_cast<TKOVForretningsKlasse *>(side->Items(foerste))) >= 0)
            ++foerste;
        if (foerste == side->Count()) {
            FSlutNaaet = true;
        } else {
            TKOVObjectList rest;
            for (int i = foerste; i < side->Count(); ++i)
                rest.Add(side->Items(i));
            {
                grKonti->DisablePaint();
                const auto maal = qScopeGuard([this] { grKonti->EnablePaint(); });
                const QScopedValueRollback<bool> flytter(FFlytterGrid, true);
                grKonti->AddObjects(&rest, true);
            }
            rest.Clear();
            FSidsteKonto = Nummer(KontoAf(static_cast<TKOVForretningsKlasse *>(grKonti->GetObjectList()->Last())));
        }
    }
    FHenter = false;
    Bladring();
}

void TFmKontoplan::ForrigeSide(TKontoListThread *Thread)
{
    if (Thread->Cyklus().tag == FStartNummer) {
        const TKOVObjectList *side = Thread->Resultat();
        if (side->Count() == 0) {
            FStartNaaet = true;
        } else {
            const int antal = side->Count();
            {
                grKonti->DisablePaint();
                const auto maal = qScopeGuard([this] { grKonti->EnablePaint(); });
                const QScopedValueRollback<bool> flytter(FFlytterGrid, true);
                // The new rows go in above, so the same row is found antal rows further down: with
                // top row 1 and 20 new rows the top becomes 21.
                const int top = grKonti->TopRow();
                grKonti->AddObjects(side, false);
                // The rows in view stay in view.
                grKonti->SetTopRow(top + antal);
            }
            // Counts the rows below the current one: with 100 rows, one fixed row and grid row 81,
            // the index is 80 and 19 rows are below. With less than a page there, the cursor steps
            // to a neighbour and back, upwards from the last row and downwards otherwise, and ends
            // on the same row.
            const int under = grKonti->GetObjectList()->Count() - (grKonti->Row() - grKonti->FixedRows()) - 1;
            if (under < SideStoerrelse) {
                const QScopedValueRollback<bool> flytter(FFlytterGrid, true);
                const int raekke = grKonti->Row();
                const bool sidste = raekke >= grKonti->RowCount() - 1;
                grKonti->GotoCell(-1, sidste ? raekke - 1 : raekke + 1);
                grKonti->GotoCell(-1, raekke);
            }
            FFoersteKonto = Nummer(KontoAf(static_cast<TKOVForretningsKlasse *>(side->First())));
        }
        FHenter = false;
        Bladring();
    }
    // A load with rows counts as finished when a backward page has come, even an empty one; until
    // then OpdaterKontroller keeps the level and view buttons disabled.
    FFaerdig = true;
    OpdaterKontroller();
    if (FFokusKnap && FFokusKnap->isEnabled() && FFokusKnap->isVisible()) {
        FFokusKnap->setFocus();
        FFokusKnap = nullptr;
    }
}

void TFmKontoplan::Bladring()
{
    if (FFlytterGrid || !FLoader || grKonti->GetObjectList()->Count() == 0)
        return;
    const int fixed = grKonti->FixedRows();
    // Forward goes before backward and FHenter lets one request through, so the other direction
    // waits until a page handler calls Bladring again. The distance is measured from the top row:
    // RowCount 61, TopRow 41 and one fixed row give 19.
    if (!FHenter && !FSlutNaaet && grKonti->RowCount() - grKonti->TopRow() - fixed < SideStoerrelse) {
        FHenter = true;
        Bestil(FSidsteKonto, SideStoerrelse, true, &TFmKontoplan::NaesteSide);
    }
    // The backward page ends just before the first account held, hence the - 1 below, whereas the
    // forward page starts at the last one and NaesteSide drops the overlap.
    if (!FHenter && !FStartNaaet && grKonti->TopRow() - fixed < SideStoerrelse) {
        FHenter = true;
        Bestil(FFoersteKonto - 1, SideStoerrelse, false, &TFmKontoplan::ForrigeSide);
    }
}

void TFmKontoplan::PrefixTjek(const QString &KontonummerTekst)
{
    // Compares the leading digits once: with prefixStart 120000 and prefixLaengde 2, account
    // 121500 passes as 12, while 130000 gives a warning. prefixStart is then set to 0, which also
    // lifts the limits it puts on VisningValgt and OverskriftValgt.
    if (prefixStart <= 0)
        return;
    if (KontonummerTekst.left(prefixLaengde) != QString::number(prefixStart).left(prefixLaengde)) {
        const std::unique_ptr<TKOVError> fejl(TKOVError::CreateCode(QString(), ErrForkertPrefix, QString()));
        errPanel->VisFejlOgPanel(fejl.get(), TfmErrorPanel::tyAdvarsel, false);
    }
    prefixStart = 0;
}

void TFmKontoplan::IndlaesTrae()
{
    if (!FTrae)
        return;
    // Keeps the tree's own changes of current item from loading rows, and is rolled back when the
    // read throws too. A refusal is shown and not passed on, so Genindlaes and Initialiser go on
    // to read the rows.
    const QScopedValueRollback<bool> egen(FTraeIndlaeses, true);
    try {
        MedGenforsoeg([this] { FTrae->Indlaes(TKontoPlanParameter(FKontoplanNummer, FKredsNummer, FSystemNummer)); });
    } catch (const Exception &E) {
        const std::unique_ptr<TKOVError> fejl(TKOVError::CreateCode(QString(), 0, E.Message()));
        SystemKlasse()->ShowError(fejl.get(), this);
    }
}

// Gives the level as the number that RedigerOverskrifter and GemMedTekst take: country 0, district
// 1, property 2. Another letter throws, so that headings are not edited at a wrong level.
int TFmKontoplan::NiveauIndeks() const
{
    if (FNiveau == QLatin1Char('L'))
        return 0;
    if (FNiveau == QLatin1Char('K'))
        return 1;
    if (FNiveau == QLatin1Char('E'))
        return 2;
    throw Exception(QStringLiteral("Ukendt niveauangivelse (\"%1\") i RedigerKontooverskrifter").arg(FNiveau));
}

void TFmKontoplan::RedigerKontooverskrifter()
{
    const int niveau = NiveauIndeks();
    const QScopedValueRollback<bool> egen(FTraeIndlaeses, true);
    FTrae->RedigerOverskrifter(TKontoPlanParameter(FKontoplanNummer, FKredsNummer, FSystemNummer), niveau);
    OpdaterKontroller();
}

void TFmKontoplan::RetTekst()
{
    // The enabled state of mniRetTekst serves as the access check, so it is brought up to date
    // first. A heading with branch level 0 does not have its text edited here.
    OpdaterKontroller();
    const TKontoOverskriftStateCO *overskrift = FTrae ? FTrae->ValgtOverskrift() : nullptr;
    if (mniRetTekst->isEnabled() && overskrift && overskrift->grenNiveau() > 0)
        FRetter->Ret(tvOverskrifter->currentItem());
}

void TFmKontoplan::OverskriftRettet(QTreeWidgetItem *Node, const QString &Tekst)
{
    auto *overskrift = static_cast<TKontoOverskriftStateCO *>(tOverskriftsTreeViewController::Overskrift(Node));
    TfrmQ27::KaldOgVisFejl(errPanel,
        [&] {
            MedGenforsoeg([&] {
                TKontoOverskriftController().GemMedTekst(
                    TKontoPlanParameter(FKontoplanNummer, FKredsNummer, FSystemNummer), NiveauIndeks(), Tekst,
                    overskrift);
            });
        },
        {.Ryd = true, .KastUdenFejl = false});
    tvOverskrifter->viewport()->update();
}

// Runs when the loader thread has ended. A version conflict noted by the system starts the
// automatic update, and the object that RunAutoUpdate returns is deleted here.
void TFmKontoplan::Termineret()
{
    TSystemKlasse *system = SystemKlasse();
    if (system && system->versionskonflikt())
        delete system->RunAutoUpdate(QString());
}

// ---------------------------------------------------------------------------------------------------
// Navigation

void TFmKontoplan::GaaTilKonto(int Nummer)
{
    // The jump itself takes place in FoersteSide, when the rows are there; this starts the load
    // and leaves behind the wanted number and a request for the focus.
    FFokusEfterLaes = true;
    IndlaesFra(Nummer);
    gaaTilKonto = Nummer;
}

// Prepares a search without reading anything: the next load picks up the text and FFindAktiv.
void TFmKontoplan::SaetFindTekst(const QString &Tekst)
{
    edFindTekst->setText(Tekst);
    FFindAktiv = true;
    sbOphaevFind->setEnabled(true);
}

void TFmKontoplan::FindKontoMedTekst()
{
    // The reading replaces the rows: a row being typed is stored first, and its refusal, shown, stops the search.
    if (!grKonti->UpdateCurrentRow())
        return;
    FFindAktiv = true;
    sbOphaevFind->setEnabled(true);
    errPanel->RydFejl();
    Genindlaes();
}

void TFmKontoplan::OphaevFind()
{
    // As in the search, a row that cannot be stored stops the change, so what was typed is not
    // lost in the reload.
    if (!grKonti->UpdateCurrentRow())
        return;
    FFindAktiv = false;
    sbOphaevFind->setEnabled(false);
    edFindTekst->clear();
    errPanel->RydFejl();
    Genindlaes();
}

bool TFmKontoplan::MaaSkifteOverskrift()
{
    // A panel line with severity 0 blocks the change, apart from the one code excepted below. The
    // row is stored last, so with a blocking error no attempt is made, and a row that cannot be
    // stored keeps the tree where it is.
    bool tilladt = true;
    for (int i = 0; i < errPanel->LinjeAntal() && tilladt; ++i) {
        const TKOVError *fejl = errPanel->LinjeFejl(i);
        if (fejl && fejl->Code() != 1001011 && fejl->Severity() == 0)
            tilladt = false;
    }
    return tilladt && grKonti->UpdateCurrentRow();
}

void TFmKontoplan::OverskriftValgt(int FraKontoNummer)
{
    errPanel->RydFejl();
    if (prefixStart > 0) {
        IndlaesFra(prefixStart);
        return;
    }
    const TKOVObjectList *raekker = grKonti->GetObjectList();
    // Rows already held are used without a new load. The first account at or above the number is
    // chosen: with 110000, 120000 and 130000 held, a heading from 115000 goes to 120000. Text rows
    // are passed over by the cast.
    if (raekker->Count() > 0 && FraKontoNummer >= FFoersteKonto && FraKontoNummer <= FSidsteKonto) {
        for (int i = 0; i < raekker->Count(); ++i) {
            auto *konto = dynamic_cast<TKontoStateCO *>(static_cast<TKOVForretningsKlasse *>(raekker->Items(i)));
            if (konto && Nummer(konto) >= FraKontoNummer) {
                {
                    const QScopedValueRollback<bool> flytter(FFlytterGrid, true);
                    grKonti->SetTopRow(i + grKonti->FixedRows());
                }
                VaelgRaekke(i);
                grKonti->setFocus();
                Bladring();
                return;
            }
        }
    }
    IndlaesFra(FraKontoNummer);
}

// ---------------------------------------------------------------------------------------------------
// Name accounts

void TFmKontoplan::AabenLukNavnekonto()
{
    TKontoStateCO *konto = AktuelKonto();
    if (!konto)
        return;
    // A plus sign marks a closed name account and a minus sign an open one; other accounts have
    // nothing to open.
    const QChar tegn = konto->plusMinus();
    if (tegn != QLatin1Char('+') && tegn != QLatin1Char('-'))
        return;
    const TTimeglas timeglas;
    // Members go in after the account's own text rows: an account at index 4 with texts at 5 and 6
    // gives efter 7.
    const int efter = SidsteTekstRaekke(grKonti->GetObjectList()->IndexOf(konto)) + 1;
    TKOVForretningsKlasse *aktuel = grKonti->ObjectOfRow(grKonti->Row());
    if (tegn == QLatin1Char('+')) {
        TKOVObjectList *tekster = nullptr;
        std::unique_ptr<TKOVObjectList> medlemmer(MedGenforsoeg([&] {
            // The call may run again after a reconnect, so what a first attempt left in tekster is
            // freed before the next one fills it.
            Frigiv(tekster);
            delete tekster;
            tekster = nullptr;
            return SystemKlasse()->kontoplanFacade()->listNavneKontoMedlemmer(FKontoplanNummer, FKredsNummer,
                konto->kontoGrundkonto(), konto->kontoSpecifikation(), tekster, FSystemNummer);
        }));
        if (tekster) {
            // The texts move to FNavnekontoTekster, which keeps them until the destructor; Clear
            // then leaves just the empty list to delete.
            for (TObject *t : *tekster)
                FNavnekontoTekster->Add(t);
            tekster->Clear();
            delete tekster;
        }
        const std::unique_ptr<TKOVObjectList> raekker = FLoader->Raekker(medlemmer.get());
        {
            grKonti->DisablePaint();
            const auto maal = qScopeGuard([this] { grKonti->EnablePaint(); });
            const QScopedValueRollback<bool> flytter(FFlytterGrid, true);
            const int top = grKonti->TopRow();
            for (int i = 0; i < raekker->Count(); ++i)
                grKonti->InsertObject(static_cast<TKOVForretningsKlasse *>(raekker->Items(i)), efter + i, false, false);
            grKonti->RefillRows(false);
            grKonti->SetTopRow(top);
        }
        Frigiv(raekker.get());
        konto->SetplusMinus(QLatin1Char('-'));
    } else {
        const TKOVObjectList *alle = grKonti->GetObjectList();
        // Rows are collected first and removed afterwards, as removing during the walk would shift
        // the indexes. The walk ends at the first account that is no sub-account, and text rows on
        // the way are taken along. With members at 7 and 8, a text at 9 and the next account at
        // 10, rows 7 to 9 go.
        QList<TKOVForretningsKlasse *> fjern;
        for (int i = efter; i < alle->Count(); ++i) {
            auto *obj = static_cast<TKOVForretningsKlasse *>(alle->Items(i));
            auto *medlem = dynamic_cast<TKontoStateCO *>(obj);
            if (medlem && !medlem->underKonto())
                break;
            fjern.append(obj);
        }
        {
            grKonti->DisablePaint();
            const auto maal = qScopeGuard([this] { grKonti->EnablePaint(); });
            const QScopedValueRollback<bool> flytter(FFlytterGrid, true);
            for (TKOVForretningsKlasse *obj : fjern)
                grKonti->RemoveObject(obj);
        }
        konto->SetplusMinus(QLatin1Char('+'));
    }
    {
        const QScopedValueRollback<bool> flytter(FFlytterGrid, true);
        VaelgRaekke(grKonti->GetObjectList()->IndexOf(aktuel));
    }
    grKonti->update();
    OpdaterKontroller();
}

// ---------------------------------------------------------------------------------------------------
// Control states

bool TFmKontoplan::HarOpdateringsret() const
{
    return HarOpdateringsAdgangKreds(FNiveau, FKredsNummer, false);
}

void TFmKontoplan::OpdaterKontroller()
{
    TSystemKlasse *system = SystemKlasse();
    // The program ends: the frame goes with its window, and its emptied lists tell of their changes.
    if (!system)
        return;
    const bool medlem = system->aktueltMedlem() != nullptr;
    const bool land = FNiveau == QLatin1Char('L');
    const bool ejendom = FNiveau == QLatin1Char('E');
    // An error, an unsaved change or a load under way locks the controls that would replace the
    // rows, so edits are not lost and loads do not cross.
    const bool optaget = errPanel->HarFejl() || esMain->HasChanges() || grKonti->CellModified() || !FFaerdig || FHenter;
    if (optaget) {
        for (QWidget *w : std::initializer_list<QWidget *>{
                 rbLand, rbKreds, rbEjendom, rbVisAlle, rbVisRettede, rbVisAnvendte, rbVisControl, cmbKontoplan})
            w->setEnabled(false);
    } else {
        // Each choice needs its basis: changed accounts a level below country, used accounts the
        // property level, the district button a district number, the property button a chosen
        // member. A driftsgren keeps the frame at country level.
        rbVisAlle->setEnabled(FIndlaest);
        rbVisControl->setEnabled(FIndlaest);
        rbLand->setEnabled(FIndlaest);
        rbVisRettede->setEnabled(FIndlaest && !land);
        rbVisAnvendte->setEnabled(FIndlaest && ejendom);
        rbKreds->setEnabled(FIndlaest && system->aktuelKredsnr() != -1 && !FStandardEjendom);
        rbEjendom->setEnabled(FIndlaest && medlem && !FStandardEjendom);
        cmbKontoplan->setEnabled(!ejendom && !FStandardEjendom);
    }

    TKontoStateCO *konto = AktuelKonto();
    const QChar tegn = konto ? konto->plusMinus() : QChar();
    const bool luk = tegn == QLatin1Char('-');
    sbAabenLuk->setEnabled(tegn == QLatin1Char('+') || luk);
    sbAabenLuk->setText(luk ? kLukTekst : kAabenTekst);
    laAabenLuk->setText(luk ? QStringLiteral("Alt+V+L") : QStringLiteral("Alt+V+B"));
    sbOphaevFind->setEnabled(FFindAktiv);

    mniVisKontokort->setEnabled(medlem && konto && !FStandardEjendom);
    OpdaterVaelgere();
    mniMarkerAnvendte->setEnabled(medlem && !FStandardEjendom);

    const TKontoOverskriftStateCO *overskrift = FTrae ? FTrae->ValgtOverskrift() : nullptr;
    const bool overskriftRet = HarOpdateringsret() && overskrift && overskrift->grenNiveau() < 9;
    mniOverskrift->setEnabled(overskriftRet);
    sbOverskrift->setEnabled(overskriftRet);
    for (QAction *a : {mniUdfold, mniUdfoldAlle, mniSammenfold, mniSammenfoldAlle})
        a->setEnabled(FTrae != nullptr);
    const QTreeWidgetItem *node = tvOverskrifter->currentItem();
    mniRetTekst->setEnabled(HarOpdateringsret() && overskrift && node && node->parent());
    // A new account has to wait until the current one is stored; with no current account there is
    // nothing to wait for.
    const bool ny = HarOpdateringsret() && grKonti->KOVEditable() && (!konto || konto->Stored()) && !errPanel->HarFejl()
        && !FStandardEjendom;
    mniNyKonto->setEnabled(ny);
    sbNy->setEnabled(ny);
    // An account can be deleted at the level that owns it: at property level a district account
    // has owner 'K' against 'E', and the button is off.
    const bool slet = HarOpdateringsret() && !errPanel->HarFejl() && !FStandardEjendom && konto
        && konto->ejerNiveau() == FNiveau && !konto->slettet();
    mniSletKonto->setEnabled(slet);
    sbSletKonto->setEnabled(slet);
    const bool tekst = HarOpdateringsret() && grKonti->KOVEditable() && konto && !konto->slettet() && !land
        && !errPanel->HarFejl() && !FStandardEjendom;
    mniKontotekst->setEnabled(tekst);
    sbKontoTekst->setEnabled(tekst);
    mniFortryd->setEnabled(esMain->HasChanges() || grKonti->CellModified());
}

// ---------------------------------------------------------------------------------------------------
// Rows

TKontoStateCO *TFmKontoplan::AktuelKonto() const
{
    return KontoAf(grKonti->ObjectOfRow(grKonti->Row()));
}

// A text row answers with the account it belongs to, so commands work from an account's text rows
// as well. The result is null when the row holds neither kind of object.
TKontoStateCO *TFmKontoplan::KontoAf(TKOVForretningsKlasse *Obj)
{
    if (auto *linie = dynamic_cast<TSupplerendeTekstLinieCO *>(Obj))
        return linie->konto();
    return dynamic_cast<TKontoStateCO *>(Obj);
}

// Main account times 100 plus specification: 1234 and 5 give 123405. Loads, jumps and page borders
// are counted in this number, whose order holds as long as the specification is below 100. No
// account gives 0, which as a start number means from the beginning.
int TFmKontoplan::Nummer(const TKontoStateCO *Konto)
{
    return Konto ? Konto->kontoGrundkonto() * 100 + Konto->kontoSpecifikation() : 0;
}

// Finds the last of the text rows that follow the account, or the account's own index when it has
// none. A negative index comes back unchanged, so the caller's + 1 turns -1 into 0.
int TFmKontoplan::SidsteTekstRaekke(int Index) const
{
    const TKOVObjectList *raekker = grKonti->GetObjectList();
    if (Index < 0)
        return Index;
    const TKontoStateCO *konto = KontoAf(static_cast<TKOVForretningsKlasse *>(raekker->Items(Index)));
    int sidste = Index;
    while (sidste + 1 < raekker->Count()) {
        auto *linie = dynamic_cast<TSupplerendeTekstLinieCO *>(raekker->Items(sidste + 1));
        if (!linie || linie->konto() != konto)
            break;
        ++sidste;
    }
    return sidste;
}

// Looks among the rows held in the grid and answers -1 for an account that has not been read. The
// cast skips text rows, so the answer is the account's own row.
int TFmKontoplan::IndexAfKonto(int Nummer) const
{
    const TKOVObjectList *raekker = grKonti->GetObjectList();
    for (int i = 0; i < raekker->Count(); ++i) {
        auto *konto = dynamic_cast<TKontoStateCO *>(raekker->Items(i));
        if (konto && TFmKontoplan::Nummer(konto) == Nummer)
            return i;
    }
    return -1;
}

void TFmKontoplan::VaelgRaekke(int Index)
{
    // A negative index, as IndexOf or IndexAfKonto gives for no match, changes nothing. List index
    // 0 is grid row 1 when there is one fixed row.
    if (Index < 0)
        return;
    grKonti->GotoCell(-1, Index + grKonti->FixedRows());
}
