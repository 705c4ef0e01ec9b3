/*
 * Shows the result lines for a run's period in a read-only tree grid, with value columns built
 * from at most five column definitions. The first show reads two stored settings and fetches;
 * changing a filter or setting fetches again through Opfrisk, which hands the lines to the grid
 * and the definitions to FKolonner. The grid then asks for cell text, colours and fonts through
 * handlers that map a grid column to its definition and read the line's properties by name. Radio
 * buttons and checked menu items are themselves the state each fetch sends. Results leave the
 * window through a callback with an account number and a message posted to the owner when a step
 * ends.
 */
#include "modules/dataoverforsel/forms/control/FControlAccount.h"

#include <algorithm>
#include <memory>

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QFont>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QScopeGuard>
#include <QShowEvent>

#include "controls/Q27Colors.h"
#include "controls/Q27ControlBar.h"
#include "controls/Q27Dialog.h"
#include "controls/Q27GridKolonner.h"
#include "controls/Q27Layout.h"
#include "controls/Q27Menupunkt.h"
#include "controls/Q27Panel.h"
#include "controls/Q27RadioButton.h"
#include "controls/Q27StandardMenuer.h"
#include "controls/Q27TreeGrid.h"
#include "controls/Util.h"
#include "controls/frameErrorPanel.h"
#include "interfaces/budget/co/ResultatControlLinieStateCO.h"
#include "interfaces/budget/dk_kov_q27_budget_i.h"
#include "interfaces/generel/co/PeriodeStateCO.h"
#include "kovtools/DecimalConfiguration.h"
#include "kovtools/KOVDate.h"
#include "kovtools/KOVList.h"
#include "kovtools/KOVObjectController.h"
#include "kovtools/KOVObjectListCtrlColumns.h"
#include "modules/budget/businessclasses/BudgetFacadeCO.h"
#include "modules/budget/businessclasses/KolonneOpstillingStateCO.h"
#include "modules/budget/forms/BudgetNoder.h"
#include "modules/dataoverforsel/businessclasses/OpfriskParamCO.h"
#include "modules/dataoverforsel/forms/regler/FBilagskonteringAK.h"
#include "modules/dataoverforsel/forms/regler/FLeverandoerMellemregningAK.h"
#include "modules/dataoverforsel/forms/regler/FSegmentKontering.h"
#include "modules/dataoverforsel/forms/regler/FVareteksterIndidividuelAK.h"
#include "modules/hovedmodul/businessclasses/StamoplysningerFacadeCO.h"
#include "modules/kasseregistrering/forms/FKontokort.h"
#include "modules/kontoplan/businessclasses/KontoStateCO.h"
#include "modules/main/MultiError.h"
#include "modules/main/ServerKald.h"
#include "modules/main/SystemKlasse.h"
#include "platform/KOVMessages.h"

using namespace Q27Layout;

namespace {

// The two keys under which LaesIndstillinger reads and SkrivIndstilling writes the stored choices;
// changing a key loses the user's earlier choice.
const QString kAfvigelseOpstilling = QStringLiteral("BUDGET_BRUGER_OPSTILLING_B");
const QString kAfvigelseVirkform = QStringLiteral("BUDGET_BRUGER_VIRKFORM");
// The sub-captions are more than headings: ErKvantum compares a column's SubCaption with the two
// quantity texts to choose between quantity and amount properties, so columns must be built with
// these constants.
const QString kAfvigelseKvantum = QStringLiteral("Kvantum");
const QString kAfvigelseKvantumProcent = QStringLiteral("Kvantum (%)");
const QString kAfvigelseBeloeb = QString::fromUtf8("Beløb");
const QString kAfvigelseBeloebProcent = QString::fromUtf8("Beløb (%)");
// Returned for a value cell that is to show no figure, also when the figure is 0.
constexpr double kAfvigelseTom = TDecimalConfiguration::UndefinedValue;
// The blue of a miscellaneous line and the red of a line with a marked percentage.
const QColor kAfvigelseBlaa(0x00, 0x00, 0xFF);
// The values of a line exist for five definitions.
constexpr int kAfvigelseDefinitioner = 5;

// The server's RGB value as a screen colour.
QColor AfvigelseFarve(int Rgb)
{
    // The mask drops everything above the lower 24 bits, and the padding keeps six digits: 255
    // becomes "0000ff", where an unpadded "ff" would be too short for a colour.
    return HexToColor(QStringLiteral("%1").arg(Rgb & 0xFFFFFF, 6, 16, QLatin1Char('0')));
}

// True for both quantity sub-captions, the plain one and the percentage one; all other columns are
// read as amounts.
bool ErKvantum(const QString &Underoverskrift)
{
    return Underoverskrift == kAfvigelseKvantum || Underoverskrift == kAfvigelseKvantumProcent;
}

// Adds one column at the end, so the order of the calls decides the grid column numbers that
// KolonnensDefinition later translates back. An empty Underoverskrift means the wide text column;
// otherwise the column is a right-aligned number.
TObjectColumn *TilfoejAfvigelseKolonne(TQ27TreeGrid *Grid, const QString &Navn, const QString &Underoverskrift,
    const QString &UnderoverskriftTekst, const QString &Vandmaerke)
{
    TObjectColumn *kolonne = Grid->KOVColumns()->Add();
    kolonne->ColName = Navn;
    kolonne->SubCaption = Underoverskrift;
    kolonne->SubCaptionText = UnderoverskriftTekst;
    kolonne->ColWidth = Underoverskrift.isEmpty() ? 310 : 125;
    kolonne->StringLength = 50;
    kolonne->TitleAlignment = taCenter;
    kolonne->SubTitleAlignment = taCenter;
    kolonne->ColWatermarkShow = true;
    kolonne->ColWatermarkText = Vandmaerke;
    kolonne->ColType = tyString;
    kolonne->ColAlignment = taLeftJustify;
    kolonne->Editable = false;
    // The text column ends here with the string type set above; the rest turns the column into a
    // number column.
    if (Underoverskrift.isEmpty())
        return kolonne;
    kolonne->ColType = tyDouble;
    kolonne->ColAlignment = taRightJustify;
    kolonne->Digits = 11;
    kolonne->ThousandSep = true;
    // Only the plain quantity gets two decimals here; "Kvantum (%)" and the amounts keep the
    // column's default.
    if (Underoverskrift == kAfvigelseKvantum) {
        kolonne->Decimals = 2;
        // Below -99,99 and from 100 up the quantity is shown whole, cut rather than rounded.
        HeleTalUdenfor(kolonne, -99.99, 100);
    }
    return kolonne;
}

} // namespace

// Builds the menus, the controls and the grid but fetches nothing, since the run's parameters are
// first set after construction. The data comes with the first showEvent.
TfrmControlAccount::TfrmControlAccount(QWidget *Owner)
    : TfrmQ27(Owner, Qt::Window)
{
    setObjectName(QStringLiteral("frmControlAccount"));
    setWindowTitle(QStringLiteral("Control"));
    setProperty("HelpContext", HelpContext);
    // The window deletes itself after an accepted close, so a pointer to it must not be kept
    // beyond that.
    setAttribute(Qt::WA_DeleteOnClose);

    // The menu bar has to exist before Build, which is given mnMain for the layout.
    OpretMenuer();
    const auto radio
        = [](TControl<TQ27RadioButton> Knap, const char *Tekst) { return Knap.Caption(QString::fromUtf8(Tekst)); };
    Build(this,
        Column({
                   Q27_CONTROL(panTitel).NoFrame().Layout(
                       Row({Q27_CONTROL(lbTitel).Caption(QStringLiteral("Control afvigelser")),
                               Q27_CONTROL(lbOpstilling).Caption(QStringLiteral("(Opstilling A)")), Stretch(1)})
                           .Margins(0)
                           .Spacing(8)),
                   Q27_CONTROL(panFilter).NoFrame().Layout(
                       Row({Label(QStringLiteral("Vis linjer:")),
                               Q27_CONTROL(panVisLinjer)
                                   .NoFrame()
                                   .Layout(Row({radio(Q27_CONTROL(rbAlle), "A&lle"),
                                                   radio(Q27_CONTROL(rbAnvendte), "Anven&dte"),
                                                   radio(Q27_CONTROL(rbAfvigelser), "Afvi&gelser")})
                                               .Margins(0)),
                               Spacing(24), Label(QStringLiteral("Kontoopstilling:")),
                               Q27_CONTROL(panKontoopstilling)
                                   .NoFrame()
                                   .Layout(Row({radio(Q27_CONTROL(rbResultat), "Re&sultat"),
                                                   radio(Q27_CONTROL(rbFinansiering), "Inv. &Finansiering")})
                                               .Margins(0)),
                               Stretch(1)})
                           .Margins(0)),
                   Q27_CONTROL(gridResultat).MinimumSize(600, 300).Stretch(1),
                   Q27_CONTROL(fmErrorPanel).Help(TfmErrorPanel::PanelHelpContext),
                   Row({Stretch(1), Q27_CONTROL(btnOverfoer).Caption(QString::fromUtf8("Ov&erfør")).Default(),
                       Q27_CONTROL(btnAfstem).Caption(QStringLiteral("&Afstem")).NoAutoDefault(),
                       Q27_CONTROL(btnLuk).Caption(QStringLiteral("L&uk")).NoAutoDefault()}),
               })
            .MenuBar(mnMain),
        {Q27_CONTROLLER(pocResultatKontrol).Class<TResultatControlLinieStateCO>()});

    QFont titel = lbTitel->font();
    titel.setBold(true);
    titel.setPointSize(titel.pointSize() + 6);
    lbTitel->setFont(titel);
    lbOpstilling->setFont(titel);
    for (QLabel *label : {lbTitel, lbOpstilling}) {
        QPalette palet = label->palette();
        palet.setColor(QPalette::WindowText, QColor(0x00, 0x00, 0x80));
        label->setPalette(palet);
    }
    // The start choice is deviations in the result statement. It is set with setChecked, which
    // does not emit clicked, so no fetch starts from here.
    rbAfvigelser->setChecked(true);
    rbResultat->setChecked(true);
    OpsaetGrid();

    // The clicked signal comes once per choice, whereas toggled would come both from the button
    // switched off and from the one switched on and fetch twice. Clicking the button already
    // chosen fetches again.
    for (TQ27RadioButton *knap : {rbAlle, rbAnvendte, rbAfvigelser, rbResultat, rbFinansiering})
        connect(knap, &QAbstractButton::clicked, this, [this] { VaelgFilter(); });
    connect(btnOverfoer, &QPushButton::clicked, this, [this] { Overfoer(); });
    connect(btnAfstem, &QPushButton::clicked, this, [this] { Afstem(); });
    connect(btnLuk, &QPushButton::clicked, this, [this] { Luk(); });
    SetFirstControl(gridResultat);
    resize(1090, 662);
}

// The controller lets go of its object and the grid of its controller while both still exist; then
// the reference taken on the parameters in VisControlAccount is given back.
TfrmControlAccount::~TfrmControlAccount()
{
    pocResultatKontrol->SetObject(nullptr);
    gridResultat->SetKOVLookupObjectController(nullptr);
    TKOVForretningsKlasse::Free(FParametre);
}

// Finds the window by searching the application's top-level widgets, so no global pointer has to
// be kept. A closed window can remain among them until its deferred deletion, which is why FLukket
// is tested; without it a dying window could be brought forward.
TfrmControlAccount *TfrmControlAccount::AabentVindue()
{
    for (QWidget *vindue : QApplication::topLevelWidgets()) {
        auto *konto = qobject_cast<TfrmControlAccount *>(vindue);
        if (konto && !konto->FLukket)
            return konto;
    }
    return nullptr;
}

// Keeps one window at a time. When one is open it is brought forward and returned with the
// parameters and callback it already has; those given in this call are then not used. A user
// without access gets an exception before anything is built.
TfrmControlAccount *TfrmControlAccount::VisControlAccount(
    QWidget *Owner, TOpfriskParamCO *Parametre, TKontoValgt Callback, void *CallbackData)
{
    if (TfrmControlAccount *aaben = AabentVindue()) {
        SendKOVMessage(aaben, MsgVisIgen);
        return aaben;
    }
    if (!FormClass<TfrmControlAccount>().HarAdgang())
        throw EIngenAdgang(QStringLiteral("Du har ikke adgang til dette billede"));
    auto *vindue = new TfrmControlAccount(Owner);
    vindue->FEjer = Owner;
    // The window holds its own reference for as long as it lives; null is allowed and means a run
    // without a period.
    if (Parametre)
        Parametre->IncRefCount();
    vindue->FParametre = Parametre;
    vindue->FCallback = Callback;
    vindue->FCallbackData = CallbackData;
    // Showing comes last because the first showEvent fetches at once and reads FParametre.
    vindue->show();
    return vindue;
}

// Creates the menu bar and its commands. The checkable items under "&Vis" also hold state: Opfrisk
// reads mniVisIntern when it fetches.
void TfrmControlAccount::OpretMenuer()
{
    mnMain = new QMenuBar(this);
    mnMain->setObjectName(QStringLiteral("mnMain"));
    QAction *punkt = nullptr;
    QMenu *rediger = TilfoejMenu(mnMain, punkt, "mniRediger", QStringLiteral("&Rediger"));
    mniGenberegn = Handling(this, "mniGenberegn")
                       .Dialog()
                       .Caption(QStringLiteral("Genberegn"))
                       .Shortcut(QKeySequence(Qt::CTRL | Qt::Key_F11))
                       .Menu(rediger)
                       .IFormen()
                       .Kald([this] { Genberegn(); });
    QMenu *vis = TilfoejMenu(mnMain, punkt, "mniVis", QStringLiteral("&Vis"));
    mniVisKontokort = Handling(this, "mniVisKontokort")
                          .Dialog()
                          .Caption(QStringLiteral("Vis &kontokort"))
                          .Shortcut(QKeySequence(Qt::Key_F12))
                          .Menu(vis)
                          .IFormen()
                          .Kald([this] { VisKontokort(); });
    mniVisAlleAnvendteAfvigelser = Handling(this, "mniVisAlleAnvendteAfvigelser")
                                       .Caption(QStringLiteral("Vis &alle / Vis anvendte / Vis afvigelser"))
                                       .Shortcut(QKeySequence(Qt::Key_F9))
                                       .Menu(vis)
                                       .IFormen()
                                       .Kald([this] { SkiftLinjeFilter(); });
    mniUdfoldLinie = Handling(this, "mniUdfoldLinie")
                         .Caption(QStringLiteral("&Udfold linie/ Sammenfold linie"))
                         .Shortcut(QKeySequence(Qt::CTRL | Qt::Key_F9))
                         .Menu(vis)
                         .IFormen()
                         .Kald([this] { UdfoldLinie(); });
    mniUdfoldAlle = Handling(this, "mniUdfoldAlle")
                        .Caption(QStringLiteral("U&dfold alle linier/ Sammenfold alle linier"))
                        .Shortcut(QKeySequence(Qt::SHIFT | Qt::CTRL | Qt::Key_F9))
                        .Menu(vis)
                        .IFormen()
                        .Kald([this] { UdfoldAlle(); });
    vis->addSeparator();
    mniVisEkstern
        = Handling(this, "mniVisEkstern").Caption(QStringLiteral("Vis &ekstern")).Menu(vis).Checkable().Kald([this] {
              VaelgOpstilling(true);
          });
    // Internal and personal start out checked, but only until LaesIndstillinger sets both pairs
    // from the stored settings, before the first fetch.
    mniVisIntern
        = Handling(this, "mniVisIntern").Caption(QStringLiteral("Vis  &intern")).Menu(vis).Checkable(true).Kald([this] {
              VaelgOpstilling(false);
          });
    vis->addSeparator();
    mniPersonlig
        = Handling(this, "mniPersonlig").Caption(QStringLiteral("&Personlig")).Menu(vis).Checkable(true).Kald([this] {
              VaelgVirkform(false);
          });
    mniSelskab = Handling(this, "mniSelskab").Caption(QStringLiteral("&Selskab")).Menu(vis).Checkable().Kald([this] {
        VaelgVirkform(true);
    });
    QMenu *funktioner = TilfoejMenu(mnMain, punkt, "mniFunktioner", QStringLiteral("&Funktioner"));
    mniKonteringKundesegmenter = Handling(this, "mniKonteringKundesegmenter")
                                     .Dialog()
                                     .Caption(QStringLiteral("Kontering kundesegmenter"))
                                     .Menu(funktioner)
                                     .Kald([this] { TfrmSegmentKontering::Vis(this); });
    mniLeverandoerMellemregning = Handling(this, "mniLeverandoerMellemregning")
                                      .Dialog()
                                      .Caption(QString::fromUtf8("Leverandør, mellemregning"))
                                      .Menu(funktioner)
                                      .Kald([this] { TfrmLeverandoerMellemregningAK::Vis(this, true, true, true); });
    mniVaretekstIndividuel = Handling(this, "mniVaretekstIndividuel")
                                 .Dialog()
                                 .Caption(QStringLiteral("Varetekst individuel  (&Y)"))
                                 .Menu(funktioner)
                                 .Kald([this] { TfrmVareteksterIndidividuelAK::Vis(this); });
    mniBilagskonteringRegler = Handling(this, "mniBilagskonteringRegler")
                                   .Dialog()
                                   .Caption(QStringLiteral("Bilagskontering, regler"))
                                   .Menu(funktioner)
                                   .Kald([this] { TfrmBilagskonteringAK::Vis(this); });
    QMenu *hjaelp = TilfoejMenu(mnMain, punkt, "mniHjaelpMenu", QString::fromUtf8("&Hjælp"));
    mniHjaelp = StandardMenuer(this, nullptr, hjaelp, {.HjaelpOmraade = {"mniHjaelp"}, .Om = {}, .IFormen = true})
                    .HjaelpOmraade;
}

// Makes the grid a pure display and connects the cell handlers. It runs after Build, which creates
// the grid and the controller, and at this point FKolonner is still empty, so only the text column
// is made.
void TfrmControlAccount::OpsaetGrid()
{
    TQ27TreeGrid *grid = gridResultat;
    grid->SetKOVLookupObjectController(pocResultatKontrol);
    grid->SetKOVEditable(false);
    grid->SetKOVMaintainEmptyLine(false);
    grid->SetKOVMultipleNewObjects(false);
    grid->SetKOVTitleSort(false);
    OpbygKolonner();
    grid->Loaded();
    grid->SetDefaultRowHeight(21);
    grid->SetOnKOVGetValue(
        [this](QObject *, TKOVForretningsKlasse *Obj, int Kol, QVariant &Value) { Value = CelleVaerdi(Obj, Kol); });
    // This handler and the number handler get the column as text holding its number, hence toInt.
    // Text that is not a number would give 0, the text column.
    grid->SetOnKOVCellColors([this](TKOVForretningsKlasse *Obj, const QString &Kol, QColor &Baggrund,
                                 QColor &Forgrund) { CelleFarver(Obj, Kol.toInt(), Baggrund, Forgrund); });
    grid->SetOnKOVCellFont(
        [](TKOVForretningsKlasse *Obj, const QString &, QFont &Skrift) { CelleSkrift(Obj, Skrift); });
    grid->SetOnKOVNumberPresentation([this](TKOVForretningsKlasse *Obj, const QString &Kol, double, QString &Tekst) {
        TalTekst(Obj, Kol.toInt(), Tekst);
    });
}

// Showing and settings ---------------------------------------------------------------------------------------

void TfrmControlAccount::showEvent(QShowEvent *Event)
{
    TfrmQ27::showEvent(Event);
    // A window can get several show events, for instance after being hidden, but settings and data
    // are loaded for the first one only.
    if (FVist)
        return;
    FVist = true;
    // The settings must be in place before the fetch, which sends the choice between internal and
    // external. Definition 1 counts as current from the start, so entering its columns does not
    // rebuild the grid.
    LaesIndstillinger();
    FAktuelDefinition = 1;
    Opfrisk();
}

// Answers the message that VisControlAccount sends to a window already open. A minimized window is
// restored first, since raising it alone would leave it minimized.
bool TfrmControlAccount::event(QEvent *Event)
{
    if (IsKOVMessage(Event, MsgVisIgen)) {
        if (isMinimized())
            showNormal();
        show();
        raise();
        activateWindow();
        return true;
    }
    return TfrmQ27::event(Event);
}

void TfrmControlAccount::closeEvent(QCloseEvent *Event)
{
    TfrmQ27::closeEvent(Event);
    // The base class may refuse the close; the window then still counts as open and AabentVindue
    // keeps finding it.
    if (Event->isAccepted())
        FLukket = true;
}

// Sets the menu items and the title from the settings stored for the current member's system
// number. Nothing is written back, and no fetch starts here.
void TfrmControlAccount::LaesIndstillinger()
{
    TSystemKlasse *system = SystemKlasse();
    const int systemNummer = system->aktueltMedlemSystemNummer();
    const auto laes = [&](const QString &Noegle) {
        QString tekst;
        MedGenforsoeg([&] { system->stamoplysningerFacade()->readStringConfig(systemNummer, Noegle, tekst); });
        return TUtil::SandhedsTekst(tekst);
    };
    VisOpstilling(laes(kAfvigelseOpstilling));
    const bool selskab = laes(kAfvigelseVirkform);
    mniSelskab->setChecked(selskab);
    mniPersonlig->setChecked(!selskab);
}

// Stores true as "-1" and false as "0", the texts that LaesIndstillinger reads back through
// SandhedsTekst.
void TfrmControlAccount::SkrivIndstilling(const QString &Noegle, bool Vaerdi)
{
    TSystemKlasse *system = SystemKlasse();
    MedGenforsoeg([&] {
        system->stamoplysningerFacade()->writeStringConfig(
            system->aktueltMedlemSystemNummer(), Noegle, Vaerdi ? QStringLiteral("-1") : QStringLiteral("0"));
    });
}

// Sets the title and both menu items but stores nothing, so it serves for reading the setting as
// well as for choosing. Setting both items leaves exactly one checked, even when the user chooses
// the checked one again and thereby toggles it off.
void TfrmControlAccount::VisOpstilling(bool Ekstern)
{
    lbOpstilling->setText(Ekstern ? QStringLiteral("-  Eksternt  ") : QStringLiteral("-  Internt"));
    mniVisEkstern->setChecked(Ekstern);
    mniVisIntern->setChecked(!Ekstern);
}

// The fetch ------------------------------------------------------------------------------------------------------

void TfrmControlAccount::AktiverHentning(bool Aktiv)
{
    // While a fetch runs, these controls can neither start another one nor end the step. Every
    // call with false needs a later one with true, which the scope guard in Opfrisk sees to.
    for (QWidget *kontrol :
        std::initializer_list<QWidget *>{rbAlle, rbAnvendte, rbAfvigelser, btnOverfoer, btnAfstem, btnLuk})
        kontrol->setEnabled(Aktiv);
    mniVisAlleAnvendteAfvigelser->setEnabled(Aktiv);
    mniGenberegn->setEnabled(Aktiv);
}

// Fetches lines and definitions with the current choices and keeps the user's place. The place is
// kept as row and column numbers, not as a line, so after a fetch with other lines the same row
// may hold another account.
void TfrmControlAccount::Opfrisk()
{
    TQ27TreeGrid *grid = gridResultat;
    const int raekke = grid->Row();
    const int kolonne = grid->Col();
    const int top = grid->TopRow();
    AktiverHentning(false);
    // Also when the fetch raised: the controls back, and the columns of the definitions now held.
    const auto tilbage = qScopeGuard([this, grid, raekke, kolonne, top] {
        // The columns are rebuilt before the position is put back, because the rebuild clears
        // them. This also runs when an exception passes through.
        AktiverHentning(true);
        OpbygKolonner();
        grid->SetCurrentRow(raekke);
        grid->SetCurrentCol(kolonne);
        grid->SetTopRowChecked(top);
    });
    const TTimeglas timeglas;
    fmErrorPanel->RydFejl();
    TSystemKlasse *system = SystemKlasse();
    // Without parameters both dates are null and the fetch is sent without a period.
    const TKOVDate *fra = FParametre ? FParametre->opfriskFraDato() : nullptr;
    const TKOVDate *til = FParametre ? FParametre->opfriskTilDato() : nullptr;
    // A refused fetch leaves the lines and definitions shown before.
    KaldOgVisFejl(fmErrorPanel,
        [&] {
            MedGenforsoeg([&] {
                // Declared inside the inner function so that each run of it starts with null
                // pointers and not with the results of an earlier run.
                TKOVObjectList *kolonner = nullptr;
                TKOVObjectList *linier = nullptr;
                TMultiError *fejl = nullptr;
                // The three line choices are sent as two flags: all lines give false and false,
                // used lines true and false, deviations true and true. Deviations are thus a
                // narrowing of the used lines.
                system->BudgetFacade()->listResultatControl(system->aktueltMedlemSystemNummer(),
                    system->aktuelBudgetVersionNr(), fra, til, kolonner, linier, fejl,
                    rbAnvendte->isChecked() || rbAfvigelser->isChecked(), rbAfvigelser->isChecked(),
                    mniVisIntern->isChecked(), rbResultat->isChecked(), QStringLiteral("BRUG_CONFIG"));
                // The error list belongs to this call and is deleted when the block is left, also
                // when showing the result raises.
                const std::unique_ptr<TMultiError> fejlEjer(fejl);
                // The lines are shown even when the server also returned errors; those are then
                // listed in the panel beside them.
                VisResultat(kolonner, linier);
                if (fejl && fejl->Count() > 0)
                    VisFejl(fmErrorPanel, fejl, {.Ryd = true});
            });
        },
        {.Ryd = true, .KastUdenFejl = false});
}

// Takes over both lists: the definitions go to FKolonner and the lines to the grid. Null becomes
// an empty list, so an empty answer clears the old lines. The columns are not touched here;
// Opfrisk rebuilds them afterwards from the new definitions.
void TfrmControlAccount::VisResultat(TKOVObjectList *Kolonner, TKOVObjectList *Linier)
{
    FKolonner.reset(Kolonner ? Kolonner : new TKOVObjectList());
    gridResultat->SetlisteAlle(std::unique_ptr<TKOVObjectList>(Linier ? Linier : new TKOVObjectList()));
    gridResultat->BuildNodes(std::make_unique<TResultatBudgetKontrolNodeContainer>(), 0);
    // Every fetch ends with the tree collapsed, so headings the user had opened are closed again.
    gridResultat->CollapseAll();
}

// Gives a heading of two lines: at most 15 characters of the caption, then the period with
// two-digit years. With "jan", 2024, "dec" and 2025 the second line is "jan 24 - dec 25". The
// years need four digits; a year of 0 leaves its place empty.
QString TfrmControlAccount::KolonneTitel(const TKolonneOpstillingStateCO *Kolonne)
{
    return Kolonne->overskrift().left(15) + QStringLiteral("\r\n") + Kolonne->framdn() + QLatin1Char(' ')
        + QString::number(Kolonne->fraaar()).mid(2, 2) + QStringLiteral(" - ") + Kolonne->tilmdn() + QLatin1Char(' ')
        + QString::number(Kolonne->tilaar()).mid(2, 2);
}

// Rebuilds all columns from FKolonner. Column 0 is the text, definitions 1 to 3 take columns 1 to
// 6 in pairs, and definitions 4 and 5 take columns 7 and 8. KolonnensDefinition counts on exactly
// this layout, so the two must be changed together.
void TfrmControlAccount::OpbygKolonner()
{
    TQ27TreeGrid *grid = gridResultat;
    grid->KOVColumns()->Clear();
    TilfoejAfvigelseKolonne(grid, QString(), QString(), QString(), QString());
    // Before the first fetch there are no definitions and only the text column remains;
    // definitions beyond the fifth are not shown.
    const int antal = FKolonner ? std::min(FKolonner->Count(), kAfvigelseDefinitioner) : 0;
    for (int i = 0; i < antal; ++i) {
        const auto *kolonne = static_cast<const TKolonneOpstillingStateCO *>(FKolonner->Objects(i));
        const QString titel = KolonneTitel(kolonne);
        const QString n = QString::number(i + 1);
        QString tekst;
        // Only a calculated definition whose formula holds a percent sign is labelled as a
        // percentage. A default one gets a single space, and all others an empty text.
        if (kolonne->opgType() == budget::OpgaveType::BEREGNETOPGAVE
            && kolonne->kolonneBeregning().contains(QLatin1Char('%')))
            tekst = QStringLiteral("Procent (%)");
        else if (kolonne->opgType() == budget::OpgaveType::DEFAULTOPGAVE)
            tekst = QStringLiteral(" ");
        // The first three definitions show quantity and amount side by side, the third with the
        // percentage sub-captions. The later ones have an amount only, so no quantity is read for
        // them.
        if (i <= 2) {
            TilfoejAfvigelseKolonne(grid, titel, i == 2 ? kAfvigelseKvantumProcent : kAfvigelseKvantum, QString(), n);
            TilfoejAfvigelseKolonne(
                grid, QStringLiteral("-"), i == 2 ? kAfvigelseBeloebProcent : kAfvigelseBeloeb, tekst, QString());
        } else {
            TilfoejAfvigelseKolonne(grid, titel, kAfvigelseBeloeb, tekst, n);
        }
    }
    grid->ReloadColumns();
    grid->SetRowHeights(0, 85);
    grid->RedrawList();
}

// Cells ----------------------------------------------------------------------------------------------------------

QVariant TfrmControlAccount::Egenskab(const TKOVForretningsKlasse *Linie, const QString &Navn)
{
    // The cast is needed because GetPropertyByName cannot be called on a const object. The line
    // itself must not be null; callers test for that first.
    return const_cast<TKOVForretningsKlasse *>(Linie)->GetPropertyByName(Navn);
}

// Translates a grid column to its definition number from 1 to 5, or 0 when the column shows no
// definition: the text column, a column outside the grid, or a number above the definitions held.
// Columns 5 and 6 both give 3, column 7 gives 4 and column 8 gives 5. Callers append the number to
// property names, so 0 must be sorted out before that.
int TfrmControlAccount::KolonnensDefinition(int Kol) const
{
    if (Kol <= 0 || !gridResultat->GetColumnByGridCol(Kol))
        return 0;
    // Definitions 1 to 3 have two columns each, the later ones one.
    const int n = Kol <= 6 ? (Kol + 1) / 2 : Kol - 3;
    const int antal = FKolonner ? std::min(FKolonner->Count(), kAfvigelseDefinitioner) : 0;
    return n <= antal ? n : 0;
}

// Supplies the content of a cell: text for column 0, otherwise a number or the empty value. The
// checks for hidden figures come before the figure is read.
QVariant TfrmControlAccount::CelleVaerdi(TKOVForretningsKlasse *Obj, int Kol) const
{
    if (!Obj)
        return QString();
    if (Kol == 0) {
        // Deviations are shown with one fixed indent of 4 spaces, the other choices with 4 per
        // level, so level 3 gives 12. A level below 1 counts as 1.
        const int niveau = std::max(Egenskab(Obj, QStringLiteral("niveau")).toInt(), 1);
        QString tekst(rbAfvigelser->isChecked() ? 4 : 4 * niveau, QLatin1Char(' '));
        // The specification is padded to two digits: main account 1010 with specification 5 is
        // written "1010 05 " before the line's text.
        if (Egenskab(Obj, QStringLiteral("visKontonummer")).toBool())
            tekst += QString::number(Egenskab(Obj, QStringLiteral("kontoGrund")).toInt()) + QLatin1Char(' ')
                + QString::number(Egenskab(Obj, QStringLiteral("kontoSpec")).toInt())
                      .rightJustified(2, QLatin1Char('0'))
                + QLatin1Char(' ');
        return tekst + Egenskab(Obj, QStringLiteral("linietekst")).toString();
    }
    const int n = KolonnensDefinition(Kol);
    if (n == 0)
        return QString();
    const bool kvantum = ErKvantum(gridResultat->GetColumnByGridCol(Kol)->SubCaption);
    // A line without a node gives a negative index and is treated as not opened. On an opened line
    // the quantity is hidden whether or not there are children, the amount only when there are
    // some.
    const int i = gridResultat->NodeIndex(Obj);
    const TNode *node = i >= 0 ? gridResultat->nodeListe()->Items(i) : nullptr;
    const bool udenSum = Egenskab(Obj, QStringLiteral("udfold")).toInt() == int(budget::UdfoldType::UDFOLDUDENSUM);
    // An open heading shows its sum on its total line, unless it sums without its lines.
    if (node && node->udfoldet && !udenSum && (kvantum || node->HarBoern()))
        return kAfvigelseTom;
    // This flag on the line hides the quantity only; the amount is still shown.
    if (kvantum && Egenskab(Obj, QStringLiteral("undertrykVisSum")).toBool())
        return kAfvigelseTom;
    // The property name is put together from kind and definition: a quantity in definition 2 reads
    // "kvantumKol2", an amount in definition 4 "resultatKol4".
    const double tal
        = Egenskab(Obj, (kvantum ? QStringLiteral("kvantumKol") : QStringLiteral("resultatKol")) + QString::number(n))
              .toDouble();
    // Zero is shown as an empty cell, so it cannot be told from a figure that was hidden.
    return tal == 0 ? kAfvigelseTom : tal;
}

// Adds the line's unit to a number already formatted, so "12,00" with the unit "stk" becomes
// "12,00 stk". An empty text is left alone; otherwise a hidden figure would show a unit by itself.
void TfrmControlAccount::TalTekst(TKOVForretningsKlasse *Obj, int Kol, QString &Tekst) const
{
    const int n = KolonnensDefinition(Kol);
    if (!Obj || n == 0 || Tekst.isEmpty())
        return;
    const bool kvantum = ErKvantum(gridResultat->GetColumnByGridCol(Kol)->SubCaption);
    const QString enhed = Egenskab(
        Obj, (kvantum ? QStringLiteral("enhedKvantumKol") : QStringLiteral("enhedResultatKol")) + QString::number(n))
                              .toString();
    if (!enhed.isEmpty())
        Tekst += QLatin1Char(' ') + enhed;
}

void TfrmControlAccount::CelleFarver(TKOVForretningsKlasse *Obj, int Kol, QColor &Baggrund, QColor &Forgrund) const
{
    // Set before the test for null, so rows without an object also get the background of cells
    // that cannot be edited.
    Baggrund = kIkkeRedigerbar;
    if (!Obj)
        return;
    if (Kol == 0) {
        // The text turns red when either figure of the third definition, the percentage one,
        // carries a colour above 0. Red is tested first and therefore wins over the blue of a
        // miscellaneous line.
        if (Egenskab(Obj, QStringLiteral("farveKvantumKol3")).toInt() > 0
            || Egenskab(Obj, QStringLiteral("farveResultatKol3")).toInt() > 0)
            Forgrund = kRoed;
        else if (Egenskab(Obj, QStringLiteral("isDiverseLinie")).toBool())
            Forgrund = kAfvigelseBlaa;
        return;
    }
    const int n = KolonnensDefinition(Kol);
    // Colour properties are read for definitions 1 to 3 only; the columns of 4 and 5 keep the
    // foreground they came with.
    if (n < 1 || n > 3)
        return;
    const bool kvantum = ErKvantum(gridResultat->GetColumnByGridCol(Kol)->SubCaption);
    Forgrund = AfvigelseFarve(Egenskab(
        Obj, (kvantum ? QStringLiteral("farveKvantumKol") : QStringLiteral("farveResultatKol")) + QString::number(n))
                                  .toInt());
}

void TfrmControlAccount::CelleSkrift(TKOVForretningsKlasse *Obj, QFont &Skrift)
{
    if (!Obj)
        return;
    // Both properties are set each time, also to false, so the result does not depend on the font
    // passed in.
    Skrift.setBold(Egenskab(Obj, QStringLiteral("fed")).toBool());
    Skrift.setItalic(Egenskab(Obj, QStringLiteral("kursiv")).toBool());
}

// Rebuilds the columns when the user enters another definition. Moving between the quantity and
// amount columns of the same definition changes nothing.
void TfrmControlAccount::UpdateControlStates()
{
    TfrmQ27::UpdateControlStates();
    // The definition of the column last entered; the text column keeps the one before.
    const int n = KolonnensDefinition(gridResultat->Col());
    if (n == 0 || n == FAktuelDefinition)
        return;
    // Stored before the rebuild, so that a nested call for the same definition returns at once
    // instead of rebuilding again.
    FAktuelDefinition = n;
    TQ27TreeGrid *grid = gridResultat;
    // The position is read before OpbygKolonner clears the columns and put back after it, so that
    // the user stays in the cell just entered.
    const int raekke = grid->Row();
    const int kolonne = grid->Col();
    const int top = grid->TopRow();
    OpbygKolonner();
    grid->OpdaterVisning();
    grid->SetCurrentRow(raekke);
    grid->SetCurrentCol(kolonne);
    grid->SetTopRowChecked(top);
}

// Actions --------------------------------------------------------------------------------------------------------

TKOVForretningsKlasse *TfrmControlAccount::AktuelKontoLinie() const
{
    // Only a line flagged to show its account number counts as an account; for other lines, or
    // with no current line, the result is null and the callers do nothing.
    TKOVForretningsKlasse *linie = gridResultat->GetCurrentObject();
    return linie && Egenskab(linie, QStringLiteral("visKontonummer")).toBool() ? linie : nullptr;
}

// Hands the current account to the callback as one number, main account times 100 plus
// specification: 1010 and 5 give 101005. The window stays open, so several accounts can be
// transferred in turn. Without a callback nothing happens.
void TfrmControlAccount::Overfoer()
{
    const TKOVForretningsKlasse *linie = AktuelKontoLinie();
    if (!linie || !FCallback)
        return;
    FCallback(FCallbackData,
        Egenskab(linie, QStringLiteral("kontoGrund")).toInt() * 100
            + Egenskab(linie, QStringLiteral("kontoSpec")).toInt());
}

// Ends the step: the owner gets a posted message whose parameter tells how to go on, and the
// window closes. The message goes out first because the window is deleted after closing.
void TfrmControlAccount::AfslutTrin(int Parameter)
{
    if (FEjer)
        PostKOVMessage(FEjer, MsgKontoVindueLukket, Parameter);
    // Marked closed before close is called, so AabentVindue no longer offers this window from here
    // on.
    FLukket = true;
    close();
}

// Differs from Luk only in the parameter: the owner is told to go on to the next step, where Luk
// tells it to end the run.
void TfrmControlAccount::Afstem()
{
    AfslutTrin(NaesteTrin);
}

void TfrmControlAccount::Luk()
{
    AfslutTrin(LukKoersel);
}

// Used when the choice of lines changed. Opfrisk puts the old row number back, which means little
// among other lines, so the first row below the headings is selected after it.
void TfrmControlAccount::OpfriskFraStart()
{
    Opfrisk();
    gridResultat->SetCurrentRow(gridResultat->FixedRows());
    gridResultat->SetTopRowChecked(gridResultat->FixedRows());
}

void TfrmControlAccount::VaelgFilter()
{
    OpfriskFraStart();
}

// The menu items must be set before the fetch, since Opfrisk reads the choice from mniVisIntern.
// The stored setting serves the next time the window is opened.
void TfrmControlAccount::VaelgOpstilling(bool Ekstern)
{
    VisOpstilling(Ekstern);
    SkrivIndstilling(kAfvigelseOpstilling, Ekstern);
    OpfriskFraStart();
}

void TfrmControlAccount::VaelgVirkform(bool Selskab)
{
    mniSelskab->setChecked(Selskab);
    mniPersonlig->setChecked(!Selskab);
    // The server reads the stored form of enterprise; the fetch does not send it.
    SkrivIndstilling(kAfvigelseVirkform, Selskab);
    OpfriskFraStart();
}

// Goes round from all to used to deviations and back to all. It uses click and not setChecked,
// because only click emits the signal that fetches; a button disabled during a fetch ignores it.
void TfrmControlAccount::SkiftLinjeFilter()
{
    TQ27RadioButton *naeste = rbAlle->isChecked() ? rbAnvendte : rbAnvendte->isChecked() ? rbAfvigelser : rbAlle;
    naeste->click();
}

void TfrmControlAccount::UdfoldLinie()
{
    // With no current line there is nothing to fold.
    if (TKOVForretningsKlasse *linie = gridResultat->GetCurrentObject())
        gridResultat->SkiftUdfoldning(linie);
}

void TfrmControlAccount::UdfoldAlle()
{
    gridResultat->SkiftUdfoldningAlle();
}

// Passes Opfrisk and not OpfriskFraStart, so the fetch with unchanged choices returns to the same
// row and column numbers.
void TfrmControlAccount::Genberegn()
{
    gridResultat->ReloadList(nullptr, [this] { Opfrisk(); });
}

// Opens the account card for the current account line; on other lines nothing happens. The account
// and period objects are made for this call and released when it ends, on every way out.
void TfrmControlAccount::VisKontokort()
{
    if (!gridResultat->UpdateCurrentRow())
        return;
    const TKOVForretningsKlasse *linie = AktuelKontoLinie();
    if (!linie)
        return;
    auto *konto = CreateNew<TKontoStateCO>();
    const auto frigivKonto = qScopeGuard([konto] { TKOVForretningsKlasse::Free(konto); });
    const int grund = Egenskab(linie, QStringLiteral("kontoGrund")).toInt();
    // Without a main account above 0 the account object keeps its initial values, and the card is
    // still opened.
    if (grund > 0) {
        const int specifikation = Egenskab(linie, QStringLiteral("kontoSpec")).toInt();
        konto->SetkontoGrundkonto(grund);
        konto->SetkontoSpecifikation(specifikation);
        // The same coding as in Overfoer, and it must agree with the two parts set above: 1010 and
        // 5 give 101005.
        konto->kontonummer()->SetAsInteger(grund * 100 + specifikation);
        const QString kode = Egenskab(linie, QStringLiteral("kodeVirkprivat")).toString();
        // An empty code becomes the null character; reading the first character of an empty text
        // would be out of range.
        konto->SetkodeVirkPrivat(kode.isEmpty() ? QChar() : kode.at(0));
    }
    // Without the run's period the card shows the task choice's.
    TPeriodeStateCO *periode = nullptr;
    // Captures the pointer by reference because the period is created later, if at all; a copy
    // taken here would stay null and the period would never be released.
    const auto frigivPeriode = qScopeGuard([&periode] { TKOVForretningsKlasse::Free(periode); });
    // Both dates must be filled in, that is above 0. With only one of them set the period stays
    // null, so the card never gets half a period.
    if (FParametre && FParametre->opfriskFraDato()->AsInteger() > 0 && FParametre->opfriskTilDato()->AsInteger() > 0) {
        periode = CreateNew<TPeriodeStateCO>();
        periode->fraDato()->SetAsInteger(FParametre->opfriskFraDato()->AsInteger());
        periode->tilDato()->SetAsInteger(FParametre->opfriskTilDato()->AsInteger());
    }
    TfrmKontokort::VisKontokort(this, nullptr, false, konto, periode, -1, -1, true);
}
