/*
 * Lets the user edit named column set-ups for the budget screens in a modal dialog. The grid lies
 * on its side: a row is one property from a fixed table, and a grid column after the name is one
 * entry of FKolonner, seen through a window that starts at FFoersteKolonne. Start reads the
 * set-ups, IndlaesOpsaetning reads the columns of one, and Genopbyg shows them; the grid then asks
 * for values, rights and colours through the callbacks set in OpretGrid. Edits and chooser dialogs
 * write straight into the column objects and set FAendret, on which saving, closing and the
 * combo's lock depend.
 */
#include "modules/budget/forms/opsaetning/FKolonneopsaetning.h"

#include <algorithm>
#include <memory>

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QScopeGuard>
#include <QScreen>
#include <QTimer>
#include <QToolButton>

#include "controls/AdvarselFremviser.h"
#include "controls/FShowMessage.h"
#include "controls/FormUtil.h"
#include "controls/Q27BudgetGrid.h"
#include "controls/Q27Colors.h"
#include "controls/Q27GridKolonner.h"
#include "controls/Q27Layout.h"
#include "controls/Q27Menupunkt.h"
#include "controls/frameErrorPanel.h"
#include "interfaces/budget/co/AlternativStateCO.h"
#include "interfaces/budget/co/KolonneOpsaetningStateCO.h"
#include "interfaces/budget/co/RegnskabOpgaveStateCO.h"
#include "interfaces/budget/dk_kov_q27_budget_i.h"
#include "kovtools/KOVDate.h"
#include "kovtools/KOVEditSession.h"
#include "kovtools/KOVForm.h"
#include "kovtools/KOVForretningsKlasseError.h"
#include "kovtools/KOVList.h"
#include "kovtools/KOVObjectController.h"
#include "kovtools/KOVStdCtrls.h"
#include "modules/budget/businessclasses/BudgetFacadeCO.h"
#include "modules/budget/businessclasses/BudgetOpgaveStateCO.h"
#include "modules/budget/businessclasses/KolonneOpstillingStateCO.h"
#include "modules/budget/forms/FBudgetOpgaver.h"
#include "modules/budget/forms/FBudgetSuper.h"
#include "modules/budget/forms/FBudgetVaelg.h"
#include "modules/budget/forms/FRegnskabOpgave.h"
#include "modules/budget/forms/dialoger/FAlternativ.h"
#include "modules/budget/forms/opsaetning/FKolonneopsaetningGem.h"
#include "modules/budget/forms/opsaetning/kolonneOpstillingParameter.h"
#include "modules/kontoplan/forms/dimensioner/FSteder.h"
#include "modules/main/MultiError.h"
#include "modules/main/ServerKald.h"
#include "modules/main/SystemKlasse.h"
#include "platform/Exception.h"
#include "platform/Variants.h"

using namespace Q27Layout;

namespace {

// Used for the grid columns and for the grid's minimum width, so both follow a change here: 200
// for the names + 5 * 160 + 24 = 1024.
constexpr int kKolonneBredde = 160;
// Size of the visible window. It is also the shortest length FKolonner is filled up to and the
// number of columns handed over on saving, so it is more than a matter of layout.
constexpr int kVisteKolonner = 5;
const QColor kKolonneBlaa(0xD2, 0xE1, 0xF6);

// Indexed by month number minus one. PeriodeTekst compares with "jan" to choose its short form, so
// that text must stay the same in both places.
const char *const kKolonneMaaneder[]
    = {"jan", "feb", "mar", "apr", "maj", "jun", "jul", "aug", "sep", "okt", "nov", "dec"};

// One grid row. PropName is the key that Vaerdi, MaaRedigeres, CelleFarve, SaetVaerdi and F4
// branch on; a new name here needs a branch in them before it shows or takes anything.
struct TKolonneRaekke
{
    const char *Navn;
    const char *PropName;
    bool Opdatering; // editable with the update right
};

// Rows for set-up type 0. The order counts: UpdateControlStates knows the place row by its index,
// 4, so a row put in above it moves that test to the wrong row.
const TKolonneRaekke kBudgetRaekker[] = {
    {"Kolonne", "kolonneNr", false},
    {"Opgavetype", "opgType", true},
    {"Overskrift", "overskrift", false},
    {"Alternativ", "alternativTekst", false},
    {"Sted", "stedTekst", false},
    {"Periode", "periode", false},
    {"Kolonneberegning", "kolonneBeregning", false},
    {"Periode - fra", "fraDatoBudget", false},
    {"Periode - til", "tilDatoBudget", false},
};

// Rows for the other set-up type, with one pair of dates in place of the period text and the
// budget dates. UpdateControlStates tests the indexes 3 (alternative), 4 (place) and 5
// (calculation), so the order must be kept.
const TKolonneRaekke kRaabalanceRaekker[] = {
    {"Kolonne", "kolonneNr", false},
    {"Opgavetype", "opgType", true},
    {"Overskrift", "overskrift", true},
    {"Alternativ", "alternativTekst", true},
    {"Sted", "stedTekst", false},
    {"Kolonneberegning", "kolonneBeregning", true},
    {"Periode - Datofra", "fraDato", true},
    {"Periode - Datotil", "tilDato", true},
};

// A missing column counts as type 0, the empty column, so callers can pass on what Kolonne
// returned without a null test of their own.
int KolonneType(const TKolonneOpstillingStateCO *K)
{
    return K ? int(K->opgType()) : 0;
}

// Dates are compared as whole numbers in the form yyyymmdd, where a later day is a larger number.
// A missing date becomes 0, the same as an empty one.
int KolonneDag(const TKOVDate *Dato)
{
    return Dato ? Dato->AsInteger() : 0;
}

// Covers the date rows of both row tables. OpretGrid gives these cells a date editor, and the
// others stay text.
bool ErDatoRaekke(const QString &P)
{
    return P == QLatin1String("fraDatoBudget") || P == QLatin1String("tilDatoBudget") || P == QLatin1String("fraDato")
        || P == QLatin1String("tilDato");
}

// Gives the short month text of a date, empty for a missing or zero date: 20240315 decodes to
// month 3 and gives "mar".
QString KolonneMaaned(const TKOVDate *Dato)
{
    int aar = 0;
    int maaned = 0;
    int dag = 0;
    if (!Dato || Dato->AsInteger() <= 0)
        return QString();
    DecodeDate(Dato->AsDateTime(), aar, maaned, dag);
    return maaned >= 1 && maaned <= 12 ? QString::fromLatin1(kKolonneMaaneder[maaned - 1]) : QString();
}

// The integer division drops month and day: 20240315 / 10000 = 2024. A missing or zero date gives
// 0, which PeriodeTekst shows as nothing.
int KolonneAar(const TKOVDate *Dato)
{
    return Dato && Dato->AsInteger() > 0 ? Dato->AsInteger() / 10000 : 0;
}

// Translates the number a task carries into the column's own enum. A number outside 1 to 3 becomes
// BLANK, so an unknown value gives a column without a sign.
budget::KolonneType KolonneTypeAfOpgave(int KolonneType)
{
    switch (KolonneType) {
    case 1:
        return budget::KolonneType::BEREGN;
    case 2:
        return budget::KolonneType::MINUS;
    case 3:
        return budget::KolonneType::PLUS;
    default:
        return budget::KolonneType::BLANK;
    }
}

// Text for the calculation row of columns that have a sign but no formula of their own. BLANK ends
// in the default and shows nothing.
QString KolonneFortegn(budget::KolonneType Type)
{
    switch (Type) {
    case budget::KolonneType::BEREGN:
        return QStringLiteral("Beregn");
    case budget::KolonneType::MINUS:
        return QStringLiteral("-");
    case budget::KolonneType::PLUS:
        return QStringLiteral("+");
    default:
        return QString();
    }
}

// "(nr) tekst"; Ingen when there is none.
QString AlternativTekstAf(const TKolonneOpstillingStateCO *K, const QString &Ingen)
{
    // Both the number and the text must be missing: number 0 with a text is still shown, as "(0)
    // text".
    if (K->alternativNr() == 0 && K->alternativTekst().isEmpty())
        return Ingen;
    return QStringLiteral("(%1) %2").arg(K->alternativNr()).arg(K->alternativTekst());
}

// A task's or column's place number; the server's empty value is no place, 0, as a column stores it.
int KolonneSted(int StedNr)
{
    return StedNr == NullInt ? 0 : StedNr;
}

QString StedTekstAf(const TKolonneOpstillingStateCO *K, const QString &Ingen)
{
    // The server's empty value is no place either.
    if ((K->stedNr() == 0 || K->stedNr() == NullInt) && K->stedTekst().isEmpty())
        return Ingen;
    // -1 is what VaelgSted stores for a place without a code. There is no number worth showing
    // then, so the text stands alone.
    if (K->stedNr() == -1)
        return K->stedTekst();
    // The text is put in last, so a percent sign in the name of a place is not taken for a marker.
    return QStringLiteral("(%1) %2").arg(K->stedNr()).arg(K->stedTekst());
}

} // namespace

// Builds the menus, controls and grid but reads no set-ups; that waits for the first showEvent.
TfrmKolonneopsaetning::TfrmKolonneopsaetning(QWidget *Owner, int KolonneOpsType, bool FraRaabalance)
    : TfrmQ27Dialog(Owner)
    , FKolonneOpsType(KolonneOpsType)
    , FFraRaabalance(FraRaabalance)
    , FTomDato(std::make_unique<TKOVDate>())
{
    setObjectName(QStringLiteral("frmKolonneopsaetning"));
    setWindowTitle(QString::fromUtf8("Kolonneopsætning"));
    if (FFraRaabalance)
        setProperty("HelpContext", RaabalanceHelpContext);
    // Read once, and before any row is built, because GenopbygRaekker combines it with the row
    // table's flag and UpdateControlStates turns actions off by it.
    FOpdatering = HarOpdateringsAdgang(QLatin1Char('E'), false);

    const auto kolonner
        = Q27_CONTROLLER(pocKolonner).Class<TkolonneOpstillingParameter>().Session(Q27_SESSION(esKolonner));
    // Must come before Build, which puts mmMain into the layout, and before OpretGrid, which gives
    // the grid pmKolonner as its popup menu.
    OpretMenuer();
    Build(this,
        Column({
                   Row({Q27_CONTROL(lblKolonneOpsaetning).Caption(QString::fromUtf8("&Kolonneopsætning")),
                       Q27_CONTROL(cmbKolonneOpsaetning).MinimumWidth(320), Stretch(),
                       Q27_CONTROL(lblFlytKolonner).Caption(QStringLiteral("Flyt kolonner")), Q27_CONTROL(sbVenstre),
                       Q27_CONTROL(sbHoejre)}),
                   Q27_CONTROL(gridKolonner).MinimumSize(200 + kVisteKolonner * kKolonneBredde + 24, 230).Stretch(1),
                   Q27_CONTROL(fmErrorPanel).Help(TfmErrorPanel::PanelHelpContext),
                   Row({Stretch(), Q27_CONTROL(pbGem).Caption("&Gem").NoAutoDefault(),
                       Q27_CONTROL(pbGemSom).Caption("Gem &som").NoAutoDefault(),
                       Q27_CONTROL(pbLuk).Caption("L&uk").NoAutoDefault()}),
               })
            .MenuBar(mmMain),
        {kolonner});
    fmErrorPanel->SkjulPanel();
    lblKolonneOpsaetning->setBuddy(cmbKolonneOpsaetning);
    cmbKolonneOpsaetning->setEditable(true);
    cmbKolonneOpsaetning->lineEdit()->setMaxLength(50);
    cmbKolonneOpsaetning->setMaxVisibleItems(20);
    // The text field is for typing a name. Without NoInsert, Enter would add an item that has no
    // set-up id behind it.
    cmbKolonneOpsaetning->setInsertPolicy(QComboBox::NoInsert);
    sbVenstre->setArrowType(Qt::LeftArrow);
    sbHoejre->setArrowType(Qt::RightArrow);
    pbGem->setVisible(FKolonneOpsType == 0);
    // The activated signal comes from the user's choice and not from setCurrentIndex, so code that
    // moves the combo must load the set-up itself, as Start and NyOpsaetning do. Choosing the
    // set-up already shown reads nothing.
    connect(cmbKolonneOpsaetning, &QComboBox::activated, this, [this] {
        if (ValgtId() != FIndlaestOpsaetningID || cmbKolonneOpsaetning->currentIndex() < 0)
            IndlaesOpsaetning(ValgtId());
    });
    connect(sbVenstre, &QToolButton::clicked, this, [this] { FlytVenstre(); });
    connect(sbHoejre, &QToolButton::clicked, this, [this] { FlytHoejre(); });
    connect(pbGem, &QPushButton::clicked, this, [this] { Gem(); });
    connect(pbGemSom, &QPushButton::clicked, this, [this] { GemSom(); });
    connect(pbLuk, &QPushButton::clicked, this, [this] { Luk(); });
    // Needs the grid to be in place and pmKolonner from OpretMenuer, so it stays below both.
    OpretGrid();
    // After a change the server may have kept, the set-ups are read again as on opening.
    SaetGenindlaesning([this] { Start(); });
    SetFirstControl(gridKolonner);
}

// The controller and the grid let go of their objects before the lists are freed. In the other
// order they would hold pointers to freed rows while the window is being torn down.
TfrmKolonneopsaetning::~TfrmKolonneopsaetning()
{
    pocKolonner->SetObject(nullptr);
    gridKolonner->SetKOVLookupObjectController(nullptr);
    gridKolonner->ClearList();
    FreeAndNilObjectList(FRaekker);
    FreeAndNilObjectList(FKolonner);
    TKOVForretningsKlasse::Free(FAktuelKontrolOpgave);
}

// Saves a set-up with its columns, for callers that have already gathered both. Bekraeftet is
// false on the first try and true once the user has accepted the warnings. Advarsler is filled by
// reference and belongs to the caller, who must delete it. The three lambdas give GemEnGang the
// set-ups that existed before, the save itself, and the check whether a lost save arrived after
// all.
void GemKolonneOpsaetning(int OpsType, TKolonneOpsaetningStateCO *Opsaetning, const TKOVObjectList *Kolonner,
    bool Bekraeftet, TMultiError *&Advarsler)
{
    // A new set-up whose answer was lost is looked for by its name before it goes again.
    TBudgetFacadeCO *facade = SystemKlasse()->BudgetFacade();
    GemEnGang(
        Opsaetning, [&] { return facade->kolonneOpsaetningerFoer(BudgetSystemNummer(), OpsType); },
        [&] {
            facade->saveKolonneOpsaetningMedOpstilling(BudgetSystemNummer(), Advarsler, Bekraeftet, OpsType, Opsaetning,
                Kolonner, SystemKlasse()->aktuelBudgetVersionNr());
        },
        [&](const QSet<QString> &Foer) {
            return facade->kolonneOpsaetningGemt(BudgetSystemNummer(), OpsType, Opsaetning, Foer);
        });
}

// Runs the dialog modally and returns true however it was closed, so the result does not tell
// whether something was saved. Without an owner the main window is used.
bool TfrmKolonneopsaetning::Vis(QWidget *Owner, int KolonneOpsType, bool FraRaabalance)
{
    // The pointer owns the dialog, so the window and the column lists it holds are gone when Vis
    // returns.
    const std::unique_ptr<TfrmKolonneopsaetning> dialog(TfrmQ27Dialog::Create<TfrmKolonneopsaetning>(
        Owner ? Owner : ApplicationMainForm(), KolonneOpsType, FraRaabalance));
    if (KolonneOpsType == 0) {
        // Below the budget's headings, in the middle of the screen (at its left edge when it is narrower).
        dialog->adjustSize();
        const QRect skaerm = dialog->screen()->availableGeometry();
        // The dialog has just been sized, so its frame width can be used: on a screen 1920 wide a
        // frame of 1064 starts 428 in. max keeps a frame wider than the screen from starting left
        // of it.
        const int x = skaerm.left() + std::max(0, (skaerm.width() - dialog->frameGeometry().width()) / 2);
        dialog->move(x, skaerm.top() + 290);
    }
    dialog->exec();
    return true;
}

// Creates the menu bar, the actions and the grid's popup menu. Enabling is not decided here;
// UpdateControlStates does that from the selected cell.
void TfrmKolonneopsaetning::OpretMenuer()
{
    mmMain = new QMenuBar(this);
    mmMain->setObjectName(QStringLiteral("mmMain"));
    QMenu *rediger = BudgetMenu(mmMain, "mniRediger", QStringLiteral("&Rediger"));
    mniNyKolonneopsaetning = Handling(this, "mniNyKolonneopsaetning")
                                 .Dialog()
                                 .Caption(QString::fromUtf8("N&y kolonneopsætning"))
                                 .Shortcut(QKeySequence(Qt::CTRL | Qt::Key_Y))
                                 .Menu(rediger)
                                 .IFormen()
                                 .Kald([this] { NyOpsaetning(); });
    mniSletKolonneopsaetning = Handling(this, "mniSletKolonneopsaetning")
                                   .Dialog()
                                   .Caption(QString::fromUtf8("&Slet kolonneopsætning"))
                                   .Shortcut(QKeySequence(Qt::CTRL | Qt::Key_Delete))
                                   .Menu(rediger)
                                   .IFormen()
                                   .Kald([this] { SletOpsaetning(); });
    mniFortrydKolonneopsaetning = Handling(this, "mniFortrydKolonneopsaetning")
                                      .Caption(QString::fromUtf8("&Fortryd kolonneopsætning"))
                                      .Shortcut(QKeySequence(Qt::CTRL | Qt::Key_Z))
                                      .Menu(rediger)
                                      .IFormen()
                                      .Kald([this] { FortrydOpsaetning(); });
    mniSletKolonne = Handling(this, "mniSletKolonne")
                         .Caption(QStringLiteral("Slet &kolonne"))
                         .Shortcut(QKeySequence(Qt::CTRL | Qt::Key_K))
                         .Menu(rediger)
                         .IFormen()
                         .Kald([this] { SletKolonne(); });
    QMenu *funktioner = BudgetMenu(mmMain, "mniFunktioner", QStringLiteral("&Funktioner"));
    mniBudgetopgaver = Handling(this, "mniBudgetopgaver")
                           .Dialog()
                           .Caption(QStringLiteral("Budgetopgaver..."))
                           .Menu(funktioner)
                           .IFormen()
                           .Kald([this] { VaelgBudgetOpgave(); });
    mniRegnskabsopgaver = Handling(this, "mniRegnskabsopgaver")
                              .Dialog()
                              .Caption(QStringLiteral("Regnskabsopgaver..."))
                              .Menu(funktioner)
                              .IFormen()
                              .Kald([this] { VaelgRegnskabOpgave(); });
    mniSted = Handling(this, "mniSted")
                  .Dialog()
                  .Caption(QStringLiteral("&Sted..."))
                  .Menu(funktioner)
                  .IFormen()
                  .Kald([this] { VaelgSted(); });
    mniAlternativ = Handling(this, "mniAlternativ")
                        .Dialog()
                        .Caption(QStringLiteral("Alternativ..."))
                        .Menu(funktioner)
                        .IFormen()
                        .Kald([this] { VaelgAlternativ(); });
    QMenu *hjaelp = BudgetMenu(mmMain, "mniHjaelp", QString::fromUtf8("&Hjælp"));
    acHjaelp->setText(QString::fromUtf8("Hjælp til aktuelt område"));
    hjaelp->addAction(acHjaelp);
    // The help context is read when the item is clicked, so it follows the value that the
    // constructor or Start has set on the window.
    mniHjaelpKolonneopsaetning = Handling(this, "mniHjaelpKolonneopsaetning")
                                     .Caption(QString::fromUtf8("Hjælp til Kolonneopsætning"))
                                     .Menu(hjaelp)
                                     .IFormen()
                                     .Kald([this] { SystemKlasse()->ShowHelp(property("HelpContext").toInt()); });

    pmKolonner = new QMenu(this);
    pmKolonner->setObjectName(QStringLiteral("pmKolonner"));
    // A popup item is a twin of a menu action: it triggers that action instead of calling the
    // method itself, so there is one handler and one enabled state to look after. The caption is
    // copied once and does not follow later changes.
    const auto popup = [this](const char *Navn, QAction *Tvilling) {
        QAction *punkt = pmKolonner->addAction(Tvilling->text());
        punkt->setObjectName(QLatin1String(Navn));
        connect(punkt, &QAction::triggered, Tvilling, &QAction::trigger);
        // An action signals a change when it is turned on or off, so UpdateControlStates sets the
        // menu action and the popup item follows.
        connect(Tvilling, &QAction::changed, punkt, [punkt, Tvilling] { punkt->setEnabled(Tvilling->isEnabled()); });
    };
    popup("pmiNyKolonneopsaetning", mniNyKolonneopsaetning);
    popup("pmiSletKolonneopsaetning", mniSletKolonneopsaetning);
    popup("pmiFortrydKolonneopsaetning", mniFortrydKolonneopsaetning);
    popup("pmiSletKolonne", mniSletKolonne);
    popup("pmiBudgetopgaver", mniBudgetopgaver);
    popup("pmiRegnskabsopgaver", mniRegnskabsopgaver);
    // This one has no counterpart in the menu bar, so it is a plain action with its own handler,
    // and UpdateControlStates enables it directly.
    mniVisAjourfoert = pmKolonner->addAction(QString::fromUtf8("&Vis ajourført"));
    mniVisAjourfoert->setObjectName(QStringLiteral("mniVisAjourfoert"));
    connect(mniVisAjourfoert, &QAction::triggered, this, [this] { VisAjourfoert(); });
}

// Sets up the grid and hands it the callbacks. They look the column up through Kolonne on every
// call, so they follow a shifted window or a newly read set-up without being set again.
void TfrmKolonneopsaetning::OpretGrid()
{
    TQ27BudgetGrid *grid = gridKolonner;
    grid->SetomvendtGrid(true);
    grid->SetKOVLookupObjectController(pocKolonner);
    grid->SetKOVEditable(true);
    grid->SetKOVAutoCommit(true);
    grid->SetKOVMaintainEmptyLine(false);
    grid->SetKOVMultipleNewObjects(false);
    grid->SetPopupMenu(pmKolonner);
    GenopbygKolonner();
    grid->SetOnKOVGetValue([this](QObject *, TKOVForretningsKlasse *Obj, int Kolonne, QVariant &Value) {
        // While the columns are being rebuilt the grid may ask for cells that do not match the
        // lists yet, so it gets no answer. Column 0 holds the row's name, which comes from its own
        // property.
        if (FGenopbygger || Kolonne < 1)
            return;
        Value = Vaerdi(dynamic_cast<TkolonneOpstillingParameter *>(Obj), Kolonne);
    });
    grid->SetOnKOVSetValue([this](TKOVForretningsKlasse *Obj, int Kolonne, const QVariant &Value, TKOVError *&) {
        SaetVaerdi(dynamic_cast<TkolonneOpstillingParameter *>(Obj), Kolonne, Value);
    });
    grid->SetOnKOVFieldEditAllowed([this](TKOVForretningsKlasse *Obj, const QString &Kolonne, bool &Tilladt) {
        // The grid names the column as text. The name column does not convert to a number, which
        // leaves tal false and the cell closed for editing.
        bool tal = false;
        const int k = Kolonne.toInt(&tal);
        Tilladt = tal && MaaRedigeres(dynamic_cast<TkolonneOpstillingParameter *>(Obj), k);
    });
    grid->SetOnKOVCellColors([this](TKOVForretningsKlasse *Obj, const QString &Kolonne, QColor &Baggrund, QColor &) {
        bool tal = false;
        const int k = Kolonne.toInt(&tal);
        // A column name that is no number is passed on as 0. Kolonne finds nothing there, and
        // CelleFarve gives the cell the colour for cells that cannot be edited.
        CelleFarve(dynamic_cast<TkolonneOpstillingParameter *>(Obj), tal ? k : 0, Baggrund);
    });
    grid->SetOnKOVCellFont([](TKOVForretningsKlasse *Obj, const QString &Kolonne, QFont &Skrift) {
        const auto *r = dynamic_cast<TkolonneOpstillingParameter *>(Obj);
        if (r && r->propName() == QLatin1String("periode") && Kolonne != QLatin1String("navn"))
            Skrift.setBold(true);
    });
    grid->SetOnKOVCustomizeCell([this](TKOVForretningsKlasse *Obj, const QString &, TObjectColumn *Celle) {
        const auto *r = dynamic_cast<TkolonneOpstillingParameter *>(Obj);
        if (!r || Celle->PropertyName == QLatin1String("navn"))
            return;
        // Button and type are set back first, so a combo or date editor from an earlier call does
        // not stay on a row that needs neither.
        Celle->ColButtonStyle = cbsAuto;
        Celle->ColType = tyString;
        if (r->propName() == QLatin1String("opgType")) {
            Celle->ColButtonStyle = cbsCombo;
            Celle->ComboStyle = gcsDropDownList;
            Celle->ComboImmediateUpdate = true;
            // Type 8 is offered only outside set-up type 0. The order here is the order in the
            // drop-down.
            QList<int> typer = FKolonneOpsType == 0 ? QList<int>{0, 1, 6, 7, 9} : QList<int>{0, 8, 1, 6, 7, 9};
            // A type the server gave that the list does not offer is still shown by its text.
            if (const int egen = KolonneType(Kolonne(Celle->DesignIndex)); !typer.contains(egen))
                typer.append(egen);
            Celle->ComboItems.clear();
            Celle->ComboValues.clear();
            // Texts and values are filled side by side, since an entry in one list belongs to the
            // entry at the same index in the other: "Beregnet" goes with "7".
            for (const int t : typer) {
                Celle->ComboItems.append(OpgaveTypeTekst(t));
                Celle->ComboValues.append(QString::number(t));
            }
            Celle->DropDownCount = int(typer.size());
        } else if (ErDatoRaekke(r->propName())) {
            Celle->ColType = tyDate;
            Celle->FourDigitsYear = false;
        }
    });
    // The hint belongs to the cell it was shown at.
    grid->SetOnSelectCell([this](QObject *, int, int, bool &) {
        if (FHint)
            FHint->HideHint();
    });
}

// Gives a short form for a period that starts in January: "jan" 2024 to "dec" 2024 becomes "2024",
// while "apr" 2024 to "mar" 2025 becomes "apr 2024-mar 2025". An empty start month is treated like
// January, and year 0 then gives an empty text.
QString TfrmKolonneopsaetning::PeriodeTekst(const QString &Framdn, int Fraaar, const QString &Tilmdn, int Tilaar)
{
    if (!Framdn.isEmpty() && Framdn != QLatin1String("jan"))
        return QStringLiteral("%1 %2-%3 %4").arg(Framdn).arg(Fraaar).arg(Tilmdn).arg(Tilaar);
    return Fraaar != 0 ? QString::number(Fraaar) : QString();
}

// Types 2 and 6 share one text, so a text does not always lead back to one type. SaetVaerdi
// therefore searches a list of its own, in which "Regnskab" can only mean 6. Unknown types give an
// empty text.
QString TfrmKolonneopsaetning::OpgaveTypeTekst(int OpgType)
{
    switch (OpgType) {
    case 0:
        return QStringLiteral("Tom kolonne");
    case 1:
        return QStringLiteral("Budget");
    case 2:
    case 6:
        return QStringLiteral("Regnskab");
    case 3:
        return QStringLiteral("Prognose");
    case 7:
        return QStringLiteral("Beregnet");
    case 8:
        return QStringLiteral("Realiseret");
    case 9:
        return QStringLiteral("Forventet resultat");
    default:
        return QString();
    }
}

// The first showing starts the reading; later ones leave the data alone, since a new Start would
// drop unsaved edits. The window is already up at that point, so an error from the server can be
// shown in its panel.
void TfrmKolonneopsaetning::showEvent(QShowEvent *Event)
{
    TfrmQ27Dialog::showEvent(Event);
    if (FStartet)
        return;
    FStartet = true;
    resize(width(), std::max(height(), FKolonneOpsType == 0 ? 420 : 400));
    Start();
}

// The follow-up task is fetched again each time the window becomes active, since it may have
// changed while the user worked elsewhere. The event still goes on to the base class.
bool TfrmKolonneopsaetning::event(QEvent *Event)
{
    if (Event->type() == QEvent::WindowActivate)
        HentAktuelKontrolOpgave();
    return TfrmQ27Dialog::event(Event);
}

// Replaces FAktuelKontrolOpgave with what the server gives, or with null when it refuses by
// EKOVSaveException; other exceptions go on to the caller. SaetVaerdi uses the task to fill a
// column that is set to type 9.
void TfrmKolonneopsaetning::HentAktuelKontrolOpgave()
{
    // Without a follow-up task the server refuses; an expected-result column then keeps only its type.
    TBudgetOpgaveStateCO *opgave = nullptr;
    try {
        opgave = SystemKlasse()->BudgetFacade()->hentAktuelKontrolBudgetOpgave(BudgetSystemNummer());
    } catch (const EKOVSaveException &) { }
    // The activation that follows the no-connection box of a lost read reads the task too, inside this read: the
    // one read last stands, and the other is let go.
    TKOVForretningsKlasse::Free(std::exchange(FAktuelKontrolOpgave, opgave));
}

// Empty when nothing is chosen and NyId for a set-up that has not been saved. Callers must tell
// these two apart from a real id before they ask the server for anything.
QString TfrmKolonneopsaetning::ValgtId() const
{
    const int i = cmbKolonneOpsaetning->currentIndex();
    return i >= 0 ? cmbKolonneOpsaetning->itemData(i).toString() : QString();
}

// Puts the window back to the first column and drops the pending edits with the session's
// rollback. It runs before a new read, so changes to the old columns cannot be mixed with the new
// ones.
void TfrmKolonneopsaetning::Nulstil()
{
    FFoersteKolonne = 0;
    FAendret = false;
    FIndlaestOpsaetningID.clear();
    esKolonner->Rollback();
}

// Reads the list of set-ups from the beginning and opens one of them. It runs on first showing,
// after saving under a name, after deleting and after undoing a new set-up, so it must not rely on
// earlier state.
void TfrmKolonneopsaetning::Start()
{
    if (FFraRaabalance)
        setProperty("HelpContext", RaabalanceHelpContext);
    pbGem->setVisible(FKolonneOpsType == 0);
    Nulstil();
    TKOVObjectList *opsaetninger = nullptr;
    // The guard takes the pointer by reference because the list arrives later. The combo gets the
    // names and ids it needs, so the list can go when the method ends.
    const auto frigiv = qScopeGuard([&opsaetninger] { FreeAndNilObjectList(opsaetninger); });
    const int type = FKolonneOpsType;
    KaldOgVisFejl(fmErrorPanel, [&opsaetninger, type] {
        const TTimeglas timeglas;
        opsaetninger = MedGenforsoeg(
            [type] { return SystemKlasse()->BudgetFacade()->listKolonneOpsaetning(BudgetSystemNummer(), type); });
    });
    cmbKolonneOpsaetning->clear();
    // A failed read leaves the pointer null. The combo is then empty, ValgtId gives an empty text
    // and the save button is turned off at the end.
    const int antal = opsaetninger ? opsaetninger->Count() : 0;
    FSidsteIndeks = antal - 1;
    int valgt = -1;
    qint64 stoerst = 0;
    for (int i = 0; i < antal; ++i) {
        const auto *o = static_cast<const TKolonneOpsaetningStateCO *>(opsaetninger->Objects(i));
        cmbKolonneOpsaetning->addItem(o->kolonneOpsNavn(), o->ObjectID());
        // The set-up with the highest time stamp is opened. The test on valgt lets the first one
        // in whatever its stamp, and equal stamps keep the earlier one: stamps 5, 9, 9 choose
        // index 1.
        if (valgt < 0 || o->timeStamp_Key() > stoerst) {
            valgt = i;
            stoerst = o->timeStamp_Key();
        }
    }
    // Moving the combo from code does not fire activated, so the columns are loaded by the call
    // that follows.
    cmbKolonneOpsaetning->setCurrentIndex(valgt);
    IndlaesOpsaetning(ValgtId());
    pbGem->setEnabled(!ValgtId().isEmpty());
}

// Replaces the shown columns with those of one set-up. Column pointers taken from Kolonne before
// this call must not be used after it, because the old list is freed here.
void TfrmKolonneopsaetning::IndlaesOpsaetning(const QString &Id)
{
    Nulstil();
    TKOVObjectList *kolonner = nullptr;
    const int type = FKolonneOpsType;
    KaldOgVisFejl(fmErrorPanel, [&kolonner, type, Id] {
        const TTimeglas timeglas;
        kolonner = MedGenforsoeg([type, Id] {
            return SystemKlasse()->BudgetFacade()->listKolonneOpstillingTilKolonneOpsaetning(
                BudgetSystemNummer(), type, Id);
        });
    });
    // The grid is emptied before the columns are freed, since its value callback reads them
    // through Kolonne.
    gridKolonner->ClearList();
    FreeAndNilObjectList(FKolonner);
    // After a failed read the dialog goes on with an empty list, so FKolonner is never null once a
    // set-up has been loaded.
    FKolonner = kolonner ? kolonner : new TKOVObjectList();
    // The grid always reads five columns.
    while (FKolonner->Count() < kVisteKolonner) {
        auto *ny = CreateNew<TKolonneOpstillingStateCO>();
        // Numbers go on from the current length: a set-up with three columns gets two empty ones,
        // numbered 4 and 5.
        ny->SetkolonneNr(FKolonner->Count() + 1);
        FKolonner->Add(ny);
    }
    Genopbyg();
    FIndlaestOpsaetningID = Id;
}

// Makes the grid's own columns anew: the fixed name column first, then the visible window. Being
// first gives the name index 0, which is why the rest of the class counts set-up columns from 1.
void TfrmKolonneopsaetning::GenopbygKolonner()
{
    TQ27BudgetGrid *grid = gridKolonner;
    FGenopbygger = true;
    // The guard clears the flag on every way out, also by exception. If it stayed set, the value
    // callback would leave all cells empty from then on.
    const auto slut = qScopeGuard([this] { FGenopbygger = false; });
    grid->KOVColumns()->Clear();
    TObjectColumn *navn = grid->KOVColumns()->Add();
    navn->ColName.clear();
    navn->PropertyName = QStringLiteral("navn");
    navn->ColType = tyString;
    navn->ColWidth = 200;
    navn->ReadOnly = true;
    navn->Editable = false;
    for (int c = 1; c <= kVisteKolonner; ++c) {
        TObjectColumn *kolonne = grid->KOVColumns()->Add();
        kolonne->ColName.clear();
        kolonne->ColWidth = kKolonneBredde;
        kolonne->StringLength = 50;
        kolonne->ColAlignment = taCenter;
        kolonne->ColType = tyString;
        kolonne->Editable = true;
        kolonne->ReadOnly = false;
    }
    grid->Loaded();
    grid->BrugSkaermensSkrift();
    grid->FillTitleCells(true);
    // Waiting events are handled while FGenopbygger is still set, so a repaint in between asks for
    // no values from rows about to be replaced.
    QApplication::processEvents();
}

// Makes one row object for each line of the table that fits the set-up type. The rows carry names
// and rights; the values stay in FKolonner and are fetched when a cell is drawn.
void TfrmKolonneopsaetning::GenopbygRaekker()
{
    const std::span<const TKolonneRaekke> raekker = FKolonneOpsType == 0
        ? std::span<const TKolonneRaekke>(kBudgetRaekker)
        : std::span<const TKolonneRaekke>(kRaabalanceRaekker);
    auto *liste = new TKOVObjectList();
    const int antal = FKolonner ? FKolonner->Count() : 0;
    for (const TKolonneRaekke &r : raekker) {
        auto *raekke = CreateNew<TkolonneOpstillingParameter>();
        raekke->Setnavn(QString::fromUtf8(r.Navn));
        raekke->SetpropName(QString::fromLatin1(r.PropName));
        // The table says whether a row can be edited at all, FOpdatering whether this user may;
        // both are needed.
        raekke->SetmaaEditeres(r.Opdatering && FOpdatering);
        raekke->Setlinietype(TkolonneOpstillingParameter::KolonneLinie);
        raekke->Setlinienr(0);
        // The row is told the highest column index in the list: seven columns give 6. SaetTekst
        // below uses the last index of the window, which never lies beyond that.
        raekke->Udvid(antal - 1);
        liste->Add(raekke);
    }
    // The new list is shown before the old one is freed, so the grid has no moment in which it
    // points to deleted rows.
    gridKolonner->ShowList(liste);
    FreeAndNilObjectList(FRaekker);
    FRaekker = liste;
    // Every row records its index for the shown columns, which the inverted grid keys its cells by.
    for (int i = 0; i < FRaekker->Count(); ++i) {
        auto *raekke = static_cast<TkolonneOpstillingParameter *>(FRaekker->Objects(i));
        for (int c = 1; c <= kVisteKolonner; ++c)
            raekke->SaetTekst(FFoersteKolonne + c - 1, QString::number(i));
    }
    QApplication::processEvents();
}

// Needed after a change that touches whole columns or moves the window. The columns come first,
// because the rows are shown in them.
void TfrmKolonneopsaetning::Genopbyg()
{
    GenopbygKolonner();
    GenopbygRaekker();
}

// Turns a grid column into a column of the set-up, or null for the name column and places outside
// the list. The pointer belongs to FKolonner.
TKolonneOpstillingStateCO *TfrmKolonneopsaetning::Kolonne(int GridKolonne) const
{
    // With the window moved two to the right, grid column 1 is index 2 + 1 - 1 = 2, the third
    // column in the list.
    const int i = FFoersteKolonne + GridKolonne - 1;
    if (GridKolonne < 1 || !FKolonner || i < 0 || i >= FKolonner->Count())
        return nullptr;
    return static_cast<TKolonneOpstillingStateCO *>(FKolonner->Objects(i));
}

// Finds the value of a cell from the row's property and the column's type. What a type does not
// use is hidden here even when the object still holds a value, so a cell can be empty without the
// field being so.
QVariant TfrmKolonneopsaetning::Vaerdi(const TkolonneOpstillingParameter *Raekke, int GridKolonne) const
{
    const TKolonneOpstillingStateCO *k = Kolonne(GridKolonne);
    if (!Raekke || !k)
        return QVariant();
    const QString p = Raekke->propName();
    const int type = KolonneType(k);
    if (p == QLatin1String("kolonneNr"))
        return k->kolonneNr();
    // The type's combo shows the text of its value.
    if (p == QLatin1String("opgType"))
        return QString::number(type);
    // A missing date is answered with the shared empty date, so date cells get an object every
    // time. FTomDato lives as long as the form and must stay empty, since many cells can share it.
    const auto dato = [this](TKOVDate *Dato) { return VarFromObject(Dato ? Dato : FTomDato.get()); };
    const bool blank = type == 0;
    if (p == QLatin1String("overskrift"))
        return blank ? QString() : k->overskrift();
    if (p == QLatin1String("alternativTekst")) {
        // Types 1 to 5 show their alternative or nothing, type 9 shows "-" when it has none, and
        // the rest show nothing even if a number is stored.
        if (type == 1 || (type >= 2 && type <= 5))
            return AlternativTekstAf(k, QString());
        return type == 9 ? AlternativTekstAf(k, QStringLiteral("-")) : QString();
    }
    if (p == QLatin1String("stedTekst")) {
        if (blank || type == 7)
            return QString();
        // For types 6 and 9 a missing place is shown as "-", for the others as an empty cell.
        return StedTekstAf(k, type == 6 || type == 9 ? QStringLiteral("-") : QString());
    }
    if (p == QLatin1String("periode"))
        return blank ? QString() : PeriodeTekst(k->framdn(), k->fraaar(), k->tilmdn(), k->tilaar());
    if (p == QLatin1String("kolonneBeregning")) {
        if (type == 7)
            return k->kolonneBeregning();
        // Type 7 has been answered above with its own formula. Types 6 and 9 take no sign, and the
        // remaining ones show "+", "-", "Beregn" or nothing.
        return type == 6 || type == 9 ? QString() : KolonneFortegn(k->kolType());
    }
    if (p == QLatin1String("fraDatoBudget") || p == QLatin1String("tilDatoBudget")) {
        const bool fra = p == QLatin1String("fraDatoBudget");
        if (blank || type == 6 || type == 7)
            return dato(nullptr);
        return dato(fra ? k->budgetPeriodeFra() : k->budgetPeriodeTil());
    }
    if (p == QLatin1String("fraDato") || p == QLatin1String("tilDato")) {
        const bool fra = p == QLatin1String("fraDato");
        if (blank)
            return dato(nullptr);
        // An expected-result column shows the period of its task. The other types show the dates
        // kept in the column itself.
        if (type == 9)
            return dato(fra ? k->budgetPeriodeFra() : k->budgetPeriodeTil());
        return dato(fra ? k->fraDato() : k->tilDato());
    }
    return QVariant();
}

// Gives the cell as the user reads it, built on Vaerdi so that both follow the same rules: a zero
// date becomes empty, and a type number becomes its text, 7 becoming "Beregnet".
QString TfrmKolonneopsaetning::CelleTekst(const TkolonneOpstillingParameter *Raekke, int GridKolonne) const
{
    const QVariant v = Vaerdi(Raekke, GridKolonne);
    if (auto *dato = dynamic_cast<TKOVDate *>(VarToObject(v)))
        return dato->AsInteger() > 0 ? dato->AsString() : QString();
    if (Raekke && Raekke->propName() == QLatin1String("opgType"))
        return OpgaveTypeTekst(v.toInt());
    return v.toString();
}

// Decides by set-up type, row and column type whether a cell can be edited. CelleFarve asks it as
// well, so the colour of the type and heading rows follows the rule here.
bool TfrmKolonneopsaetning::MaaRedigeres(const TkolonneOpstillingParameter *Raekke, int GridKolonne) const
{
    const TKolonneOpstillingStateCO *k = Kolonne(GridKolonne);
    if (!Raekke || !k)
        return false;
    const QString p = Raekke->propName();
    const int type = KolonneType(k);
    // In the budget table only the type row carries the update flag, so this opens that row for
    // users with the right, and the formula cell of a calculated column.
    if (FKolonneOpsType == 0)
        return (FOpdatering && Raekke->maaEditeres()) || (type == 7 && p == QLatin1String("kolonneBeregning"));
    if (p == QLatin1String("kolonneNr") || p == QLatin1String("alternativTekst") || p == QLatin1String("stedTekst"))
        return false;
    if (p == QLatin1String("opgType"))
        return true;
    if (type == 7)
        return p == QLatin1String("overskrift") || p == QLatin1String("kolonneBeregning");
    if (p == QLatin1String("overskrift"))
        return type != 0;
    // Dates can be typed for types 1 and 8. Type 9 gets its period from a task and type 6 from the
    // chosen accounts task, so theirs are closed.
    return (p == QLatin1String("fraDato") || p == QLatin1String("tilDato")) && (type == 1 || type == 8);
}

// Chooses between blue, the colour for cells that cannot be edited, and the grid's own colour.
// Baggrund is left untouched in the last case, so the caller's value must be usable as it is.
void TfrmKolonneopsaetning::CelleFarve(
    const TkolonneOpstillingParameter *Raekke, int GridKolonne, QColor &Baggrund) const
{
    const TKolonneOpstillingStateCO *k = Kolonne(GridKolonne);
    if (!Raekke || !k) {
        Baggrund = kIkkeRedigerbar;
        return;
    }
    const QString p = Raekke->propName();
    const int type = KolonneType(k);
    if (p == QLatin1String("opgType") || (FKolonneOpsType == 1 && p == QLatin1String("overskrift"))) {
        if (!(Raekke->maaEditeres() && MaaRedigeres(Raekke, GridKolonne)))
            Baggrund = kIkkeRedigerbar;
        return;
    }
    bool blaa = false;
    // In a budget set-up the calculation row and the others swap places: a calculated column is
    // blue in that row alone, another column in the rest.
    if (FKolonneOpsType == 0) {
        if (type == 7)
            blaa = p == QLatin1String("kolonneBeregning");
        else
            blaa = p != QLatin1String("kolonneBeregning");
    } else {
        // Types not named below, the empty column among them, leave blaa false and get the colour
        // for cells that cannot be edited.
        const bool fraTil = p == QLatin1String("fraDato") || p == QLatin1String("tilDato");
        if (type == 1 || type == 8 || type == 9)
            blaa = p == QLatin1String("kolonneNr") || p == QLatin1String("stedTekst") || fraTil
                || ((type == 1 || type == 9) && p == QLatin1String("alternativTekst"));
        else if (type == 7)
            blaa = p == QLatin1String("kolonneBeregning");
        else if (type == 6)
            blaa = p == QLatin1String("stedTekst") || fraTil;
    }
    Baggrund = blaa ? kKolonneBlaa : kIkkeRedigerbar;
}

// Takes an edited cell into the column object. It does not ask MaaRedigeres again; the grid has
// been told before editing which cells are open.
void TfrmKolonneopsaetning::SaetVaerdi(TkolonneOpstillingParameter *Raekke, int GridKolonne, const QVariant &Value)
{
    TKolonneOpstillingStateCO *k = Kolonne(GridKolonne);
    if (!Raekke || !k || Raekke->linietype() != TkolonneOpstillingParameter::KolonneLinie)
        return;
    const QString p = Raekke->propName();
    // Set as soon as a valid cell hands over a value, without a look at whether the value differs.
    // Entering the same text again therefore also counts as a change.
    FAendret = true;
    if (p == QLatin1String("opgType")) {
        // The combo may hand over its value or its text. "7" converts at once; "Beregnet" does
        // not, and the loop finds 7 by comparing texts.
        bool tal = false;
        int ny = Value.toString().toInt(&tal);
        // A combo that hands over its text: the type of that text.
        for (const int t : {0, 1, 6, 7, 8, 9}) {
            if (!tal && Value.toString() == OpgaveTypeTekst(t)) {
                ny = t;
                tal = true;
            }
        }
        // A text that matches no type, and a negative number, both become 0, the empty column.
        ny = std::max(tal ? ny : 0, 0);
        // Content from the old type is cleared before the new type is set. The order matters,
        // since RydKolonne resets the type too.
        RydKolonne(k);
        const TKOVSessionScope session(esKolonner);
        k->SetopgType(budget::OpgaveType(ny));
        k->SetdataTypeTekst(OpgaveTypeTekst(ny));
        // Choosing a calculated column takes the sign off all columns in the list, also those
        // outside the visible window.
        if (ny == 7) {
            for (int i = 0; i < FKolonner->Count(); ++i)
                static_cast<TKolonneOpstillingStateCO *>(FKolonner->Objects(i))->SetkolType(budget::KolonneType::BLANK);
        }
        k->SetopdaterAjourDatoIni(true);
        // Without a follow-up task the column keeps just its new type. With one it is filled at
        // once, as if the task had been chosen in the dialog.
        if (ny == 9 && FAktuelKontrolOpgave)
            FyldFraOpgave(k, GridKolonne, FAktuelKontrolOpgave, true);
        // Redrawn once the grid's own event is over.
        QTimer::singleShot(0, this, [this] { gridKolonner->RedrawList(); });
        return;
    }
    const TKOVSessionScope session(esKolonner);
    if (p == QLatin1String("overskrift")) {
        k->Setoverskrift(Value.toString());
    } else if (p == QLatin1String("fraDato") || p == QLatin1String("tilDato")) {
        // The new value is written into the date object the column already has. It may come as a
        // date object or as a plain number, so both are accepted.
        TKOVDate *dato = p == QLatin1String("fraDato") ? k->fraDato() : k->tilDato();
        if (auto *given = dynamic_cast<TKOVDate *>(VarToObject(Value)))
            dato->SetAsInteger(given->AsInteger());
        else
            dato->SetAsInteger(Value.toInt());
        k->SetopdaterAjourDatoIni(true);
    } else if (p == QLatin1String("kolonneBeregning")) {
        k->SetkolonneBeregning(Value.toString());
        k->SetopdaterAjourDatoIni(true);
    }
}

// Empties a column but keeps its number and its place in the list, so the neighbours do not move.
// Callers redraw afterwards; this method does not.
void TfrmKolonneopsaetning::RydKolonne(TKolonneOpstillingStateCO *K)
{
    if (!K)
        return;
    FAendret = true;
    const TKOVSessionScope session(esKolonner);
    K->Setoverskrift(QString());
    K->Setunderoverskrift(QString());
    K->SetkolType(budget::KolonneType::BLANK);
    K->SetopgType(budget::OpgaveType::DEFAULTOPGAVE);
    K->SetdataTypeTekst(QString());
    K->SetalternativNr(0);
    K->SetalternativTekst(QString());
    K->SetstedNr(0);
    K->SetstedTekst(QString());
    K->Setframdn(QString());
    K->Setfraaar(0);
    K->Settilmdn(QString());
    K->Settilaar(0);
    K->fraDato()->SetAsInteger(0);
    K->tilDato()->SetAsInteger(0);
    K->SetkolonneBeregning(QString());
    // An empty task id makes VaelgBudgetOpgave pass the column by when it looks for tasks that are
    // gone.
    K->SetbudgetOpgaveID(QString());
    K->SetopdaterAjourDatoIni(true);
}

// Works out the part of the budget period that is left after the follow-up. If there is no
// follow-up, or it reaches the end of the period, both prognosis dates are set to 0.
void TfrmKolonneopsaetning::SaetPrognose(TKolonneOpstillingStateCO *K)
{
    const int opfoelgning = KolonneDag(K->budgetOpfolgPeriodeTil());
    if (opfoelgning > 0 && opfoelgning < KolonneDag(K->budgetPeriodeTil())) {
        // One day is added to the date, not to its number: 20240630 + 1 would be 20240631, while
        // the date gives 20240701. With a period ending 20241231 the prognosis runs from 20240701
        // to 20241231.
        K->prognosePeriodeFra()->SetAsDateTime(K->budgetOpfolgPeriodeTil()->AsDateTime() + 1);
        K->prognosePeriodeTil()->SetAsInteger(KolonneDag(K->budgetPeriodeTil()));
    } else {
        K->prognosePeriodeFra()->SetAsInteger(0);
        K->prognosePeriodeTil()->SetAsInteger(0);
    }
}

// Copies a task into a column. The task is only read and stays the caller's. Forventet makes the
// column type 9 whatever the task's own type is. FAendret is not set here, so callers must do it.
void TfrmKolonneopsaetning::FyldFraOpgave(
    TKolonneOpstillingStateCO *K, int GridKolonne, const TBudgetOpgaveStateCO *T, bool Forventet)
{
    const TKOVSessionScope session(esKolonner);
    K->Setoverskrift(T->overskrift());
    K->Setunderoverskrift(T->underOverskrift());
    // The grid position can serve as the number because FlytVenstre and FlytHoejre renumber the
    // list so that the visible columns are 1 to 5.
    K->SetkolonneNr(GridKolonne);
    const int type = Forventet ? 9 : int(T->opgType());
    K->SetopgType(budget::OpgaveType(type));
    // The column has two pairs of dates. The budget period is set further down in every case; this
    // pair is filled just for the set-ups and the type that use it.
    if (FKolonneOpsType == 1 || Forventet) {
        K->fraDato()->SetAsInteger(KolonneDag(T->fraDato()));
        K->tilDato()->SetAsInteger(KolonneDag(T->tilDato()));
    }
    K->SetdataTypeTekst(OpgaveTypeTekst(type));
    K->SetkolType(KolonneTypeAfOpgave(T->kolonneType()));
    K->SetalternativNr(T->alternativNr());
    K->SetalternativTekst(T->alternativTekst());
    K->SetstedNr(KolonneSted(T->stedNr()));
    K->SetstedTekst(T->stedTekst());
    K->Setframdn(T->framdn());
    K->Setfraaar(T->fraaar());
    K->Settilmdn(T->tilmdn());
    K->Settilaar(T->tilaar());
    K->budgetPeriodeFra()->SetAsInteger(KolonneDag(T->fraDato()));
    K->budgetPeriodeTil()->SetAsInteger(KolonneDag(T->tilDato()));
    K->SetbudgetOpgaveID(T->ObjectID());
    K->Setoverskrift(T->overskrift());
    K->SetopdaterAjourDatoIni(true);
    K->budgetOpfolgPeriodeTil()->SetAsInteger(KolonneDag(T->opfolgningTilDato()));
    // Comes last because it reads the budget period and the follow-up date that the lines above
    // have just written.
    SaetPrognose(K);
}

// 0 is the name column and 1 to 5 are the visible columns, the same count that Kolonne expects.
int TfrmKolonneopsaetning::AktuelGridKolonne() const
{
    return gridKolonner->Col();
}

// Index into FRaekker, with the grid's heading rows taken off. It can lie outside the list, so F4
// tests it before use.
int TfrmKolonneopsaetning::AktuelRaekke() const
{
    return gridKolonner->Row() - gridKolonner->FixedRows();
}

// Saves the visible columns under the chosen set-up. The result is false when the cell cannot be
// left, nothing has changed, the save fails or the user says no to the warnings. FAendret is left
// as it is, since it is reset by the next read. UpdateCurrentCell stands first because committing
// an open cell can be the very change that sets FAendret.
bool TfrmKolonneopsaetning::GemOpsaetning()
{
    if (!gridKolonner->UpdateCurrentCell() || !FAendret)
        return false;
    TKolonneOpsaetningStateCO *opsaetning = CreateNew<TKolonneOpsaetningStateCO>();
    const auto frigiv = qScopeGuard([opsaetning] { TKOVForretningsKlasse::Free(opsaetning); });
    // The id comes from the chosen item and the name from the text field, so a name typed over an
    // old one is saved on the same set-up.
    opsaetning->SetObjectID(ValgtId());
    opsaetning->SetkolonneOpsNavn(cmbKolonneOpsaetning->currentText());
    // Only the visible window is saved. The list borrows its columns from FKolonner, which goes on
    // using them afterwards.
    TKOVObjectList viste;
    for (int c = 1; c <= kVisteKolonner; ++c) {
        if (TKolonneOpstillingStateCO *k = Kolonne(c))
            viste.Add(k);
    }
    const auto gem = [&](bool Bekraeftet, TMultiError *&Advarsler) {
        if (KaldOgVisFejl(fmErrorPanel,
                [&] {
                    const TTimeglas timeglas;
                    GemKolonneOpsaetning(FKolonneOpsType, opsaetning, &viste, Bekraeftet, Advarsler);
                },
                {.Ryd = true, .Fokus = gridKolonner, .KastUdenFejl = false}))
            return true;
        // Warnings from a failed try are deleted here and the pointer set to null, so the callers
        // below have nothing to clean up when they get false.
        delete std::exchange(Advarsler, nullptr);
        return false;
    };
    TMultiError *advarsler = nullptr;
    if (!gem(false, advarsler))
        return false;
    // Warnings stop the first save until the user answers. After a yes the same data is sent once
    // more, now confirmed; after a no the edits stay in the dialog.
    if (advarsler && advarsler->Count() > 0) {
        const bool ja = TAdvarselFremviser::VisAdvarsler(advarsler, 0, QString::fromUtf8("Bekræft"));
        delete std::exchange(advarsler, nullptr);
        if (!ja)
            return false;
        // Warnings from the confirmed save are not shown again, just released.
        TMultiError *igen = nullptr;
        const bool gemt = gem(true, igen);
        delete igen;
        return gemt;
    }
    delete advarsler;
    return true;
}

// False means that nothing was saved, which also covers a set-up without changes. NyOpsaetning
// therefore tests FAendret before it calls.
bool TfrmKolonneopsaetning::Gem()
{
    if (!GemOpsaetning())
        return false;
    IndlaesOpsaetning(FIndlaestOpsaetningID);
    // Comes after the read, which reports in the same panel, so that the message about the save is
    // the last one there.
    VisFejl(fmErrorPanel, Gemt);
    return true;
}

// Does not ask for FAendret, so an unchanged set-up can be copied to another name. The open cell
// is committed first, otherwise its text would be missing from the columns handed over.
void TfrmKolonneopsaetning::GemSom()
{
    if (!gridKolonner->UpdateCurrentCell())
        return;
    TKOVObjectList viste;
    for (int c = 1; c <= kVisteKolonner; ++c) {
        if (TKolonneOpstillingStateCO *k = Kolonne(c))
            viste.Add(k);
    }
    // After a save the whole list is read again, so the new name gets into the combo. After a
    // cancel only the messages are taken away and the edits stay.
    if (TfrmKolonneopsaetningGem::Vis(this, FKolonneOpsType, ValgtId(), cmbKolonneOpsaetning->currentText(), &viste)) {
        Start();
        VisFejl(fmErrorPanel, Gemt);
    } else {
        fmErrorPanel->RydFejl();
        if (FHint)
            FHint->HideHint();
    }
}

// Unsaved changes are saved first, and a failed save stops the new set-up, because loading it
// would throw the edits away.
void TfrmKolonneopsaetning::NyOpsaetning()
{
    if (FAendret && !Gem())
        return;
    // The new set-up exists only in the combo for now, under NyId. Deleting and undoing look for
    // that id to know that the server has no such set-up.
    cmbKolonneOpsaetning->addItem(QStringLiteral("Ny kolonne opsætning"), NyId);
    ++FSidsteIndeks;
    cmbKolonneOpsaetning->setCurrentIndex(cmbKolonneOpsaetning->count() - 1);
    IndlaesOpsaetning(NyId);
}

// Asks before deleting, then reads the list again. An exception from the server leaves the method
// before Start, so the dialog then still shows the set-up.
void TfrmKolonneopsaetning::SletOpsaetning()
{
    if (!TfrmBudgetSuper::AdvarselMedParametre(SletSpoergsmaal, {}))
        return;
    const QString id = ValgtId();
    if (id != NyId)
        SystemKlasse()->BudgetFacade()->deleteKolonneOpsaetning(BudgetSystemNummer(), id);
    Start();
}

// A new set-up is undone by reading the list again, which leaves it out of the combo; a saved one
// by reading its columns again. Both go through Nulstil, which drops the edits.
void TfrmKolonneopsaetning::FortrydOpsaetning()
{
    if (ValgtId() == NyId)
        Start();
    else
        IndlaesOpsaetning(ValgtId());
}

// The way out for the close button and for reject. With changes the user is asked before they are
// lost; without changes the name of a saved set-up is sent to the server. A cell that cannot be
// committed keeps the dialog open.
void TfrmKolonneopsaetning::Luk()
{
    if (!gridKolonner->UpdateCurrentCell())
        return;
    if (FAendret) {
        const std::unique_ptr<TKOVError> spoergsmaal(TKOVError::CreateCode(QString(), LukSpoergsmaal, QString()));
        // OK and Cancel with the question icon.
        spoergsmaal->SetStyle(33);
        spoergsmaal->SetTitle(QStringLiteral("Advarsel"));
        // 1 is the answer for OK. Any other answer keeps the dialog open with the edits in it.
        if (SystemKlasse()->ShowError(spoergsmaal.get(), nullptr) != 1)
            return;
    } else if (!ValgtId().isEmpty() && ValgtId() != NyId) {
        // Nothing in the columns has changed, so only the id and the text of the combo are sent.
        // This is how a name typed over the old one gets saved without the columns.
        TKolonneOpsaetningStateCO *opsaetning = CreateNew<TKolonneOpsaetningStateCO>();
        const auto frigiv = qScopeGuard([opsaetning] { TKOVForretningsKlasse::Free(opsaetning); });
        opsaetning->SetObjectID(ValgtId());
        opsaetning->SetkolonneOpsNavn(cmbKolonneOpsaetning->currentText());
        const int type = FKolonneOpsType;
        KaldOgVisFejl(fmErrorPanel, [opsaetning, type] {
            SystemKlasse()->BudgetFacade()->saveKolonneOpsaetning(BudgetSystemNummer(), type, opsaetning);
        });
    }
    if (FHint)
        FHint->HideHint();
    done(Q27ModalResult::mrOk);
}

// Escape and the window's close button end in reject, which would close the dialog at once. Going
// through Luk gives them the same question about unsaved changes.
void TfrmKolonneopsaetning::reject()
{
    Luk();
}

// Opens the task chooser and puts the chosen task into the current column. Afterwards the whole
// list is gone through, because tasks may have been deleted or replaced in that dialog even if
// none was chosen.
void TfrmKolonneopsaetning::VaelgBudgetOpgave()
{
    const int c = AktuelGridKolonne();
    TKolonneOpstillingStateCO *k = Kolonne(c);
    const int type = KolonneType(k);
    // Outside set-up type 0 a column must already have a type that works with budget tasks. In a
    // budget set-up the task brings its own type, so any column will do, the empty one included.
    if (FKolonneOpsType == 1 && !(k && (type == 1 || type == 8 || type == 9)))
        return;
    // Tells the dialog whether a task can be carried over at all: the grid must have focus, a real
    // column must be current and the user must have the update right.
    const bool overfoer = gridKolonner->HarFokus() && c >= 1 && FOpdatering && k && (FKolonneOpsType == 0 || type != 0);
    TKOVObjectList *opgaver = new TKOVObjectList();
    const auto frigiv = qScopeGuard([&opgaver] { FreeAndNilObjectList(opgaver); });
    TKOVError *fejl = nullptr;
    TBudgetOpgaveStateCO *valgt
        = TfrmBudgetOpgaver::HentBudgetOpgave(overfoer, opgaver, false, FFraRaabalance, fejl, k);
    delete fejl;
    const auto frigivValgt = qScopeGuard([valgt] { TKOVForretningsKlasse::Free(valgt); });
    if (valgt && k) {
        FAendret = true;
        // A column that is already of type 9 stays an expected-result column; another one takes
        // the type of the task.
        FyldFraOpgave(k, c, valgt, type == 9);
        Genopbyg();
    }
    // Columns whose task is gone are cleared; one whose task still exists, or was replaced by one of the
    // same alternative, place and period, keeps its content.
    bool ryddet = false;
    for (int i = 0; FKolonner && i < FKolonner->Count(); ++i) {
        auto *kol = static_cast<TKolonneOpstillingStateCO *>(FKolonner->Objects(i));
        // Columns without a task, such as those filled from an accounts task, have nothing that
        // could be gone.
        if (kol->budgetOpgaveID().isEmpty())
            continue;
        // The task just chosen is kept without a search; the others are looked up in the list from
        // the dialog.
        bool behold = valgt && kol->budgetOpgaveID() == valgt->ObjectID();
        for (int j = 0; !behold && j < opgaver->Count(); ++j) {
            const auto *o = static_cast<const TBudgetOpgaveStateCO *>(opgaver->Objects(j));
            behold = o->ObjectID() == kol->budgetOpgaveID()
                || (o->alternativNr() == kol->alternativNr() && KolonneSted(o->stedNr()) == KolonneSted(kol->stedNr())
                    && KolonneDag(o->fraDato()) == KolonneDag(kol->budgetPeriodeFra())
                    && KolonneDag(o->tilDato()) == KolonneDag(kol->budgetPeriodeTil()));
        }
        if (!behold) {
            RydKolonne(kol);
            ryddet = true;
        }
    }
    if (ryddet)
        Genopbyg();
}

// Fills an accounts column from a chosen accounts task. Without the right or the focus the tasks
// are only shown and nothing is taken back.
void TfrmKolonneopsaetning::VaelgRegnskabOpgave()
{
    const int c = AktuelGridKolonne();
    TKolonneOpstillingStateCO *k = Kolonne(c);
    const int type = KolonneType(k);
    if (!k || !(type == 6 || (FKolonneOpsType == 1 && type == 8)))
        return;
    const bool overfoer = gridKolonner->HarFokus() && c >= 1 && FOpdatering;
    FokusOpgaveParameter fokus;
    // fokus holds plain pointers to these dates, so they must live until the dialog calls below
    // are done. They are copies, which keeps the column's own dates out of the dialog's reach.
    auto fra = std::make_unique<TKOVDate>();
    auto til = std::make_unique<TKOVDate>();
    fra->SetAsInteger(KolonneDag(k->budgetPeriodeFra()));
    til->SetAsInteger(KolonneDag(k->budgetPeriodeTil()));
    fokus.datoFra = fra.get();
    fokus.datoTil = til.get();
    if (!overfoer) {
        TfrmRegnskabOpgave::Vis(type, &fokus);
        return;
    }
    TRegnskabOpgaveStateCO *r = TfrmRegnskabOpgave::Vaelg(type, &fokus);
    if (!r)
        return;
    const auto frigiv = qScopeGuard([r] { TKOVForretningsKlasse::Free(r); });
    FAendret = true;
    {
        const TKOVSessionScope session(esKolonner);
        // In a budget set-up the heading is emptied and the type is fixed. In the other set-up the
        // column keeps its heading and its type, 6 or 8. The place is kept in both.
        if (FKolonneOpsType == 0) {
            k->Setoverskrift(QString());
            k->SetopgType(budget::OpgaveType::AARSRAPPORTOPGAVE);
            k->SetdataTypeTekst(OpgaveTypeTekst(6));
        } else {
            k->SetopgType(budget::OpgaveType(type));
            k->SetdataTypeTekst(OpgaveTypeTekst(type));
        }
        k->Setunderoverskrift(QString());
        k->SetkolonneNr(c);
        k->SetkolType(budget::KolonneType::BLANK);
        k->SetalternativNr(0);
        k->SetalternativTekst(QString());
        // Month and year are stored apart for the period text: a task starting 20240401 gives
        // "apr" and 2024.
        k->Setframdn(KolonneMaaned(r->datoFra()));
        k->Setfraaar(KolonneAar(r->datoFra()));
        k->Settilmdn(KolonneMaaned(r->datoTil()));
        k->Settilaar(KolonneAar(r->datoTil()));
        k->budgetPeriodeFra()->SetAsInteger(KolonneDag(r->datoFra()));
        k->fraDato()->SetAsInteger(KolonneDag(r->datoFra()));
        k->budgetPeriodeTil()->SetAsInteger(KolonneDag(r->datoTil()));
        k->tilDato()->SetAsInteger(KolonneDag(r->datoTil()));
        // The period no longer belongs to a budget task. If the old id stayed, VaelgBudgetOpgave
        // could clear this column when that task is gone.
        k->SetbudgetOpgaveID(QString());
        k->SetopdaterAjourDatoIni(true);
    }
    Genopbyg();
}

// Empties the current column but does not take it out of the list, so the columns to its right
// keep their numbers.
void TfrmKolonneopsaetning::SletKolonne()
{
    if (TKolonneOpstillingStateCO *k = Kolonne(AktuelGridKolonne())) {
        RydKolonne(k);
        Genopbyg();
    }
}

// Sets the place of the current column from the place dialog. The edits are made inside the
// session scope, which ends before the grid is rebuilt.
void TfrmKolonneopsaetning::VaelgSted()
{
    TKolonneOpstillingStateCO *k = Kolonne(AktuelGridKolonne());
    // F4 gets here without the menu, so the menu item's state is tested to hold both ways to the
    // same rule.
    if (!k || !mniSted->isEnabled())
        return;
    TKOVForretningsKlasse *sted = nullptr;
    bool aendret = false;
    if (!TfrmSteder::VaelgSted(this, nullptr, true, FKolonneOpsType == 1, QLatin1Char('E'), sted, aendret) || !sted)
        return;
    const auto frigiv = qScopeGuard([sted] { TKOVForretningsKlasse::Free(sted); });
    {
        const TKOVSessionScope session(esKolonner);
        const QVariant kode = sted->GetPropertyByName(QStringLiteral("kodeSted"));
        const int nr = kode.toInt();
        // A place without a code is stored as -1, which StedTekstAf shows by its text alone.
        // isNull is tested as well because an empty value converts to 0, which would mean no
        // place.
        k->SetstedNr(nr == NullInt || kode.isNull() ? -1 : nr);
        k->SetstedTekst(sted->GetPropertyByName(QStringLiteral("tekstSted")).toString());
        k->SetopdaterAjourDatoIni(true);
    }
    FAendret = true;
    Genopbyg();
}

// Replaces number and text of the alternative and leaves the rest of the column, its task id
// included, as it was.
void TfrmKolonneopsaetning::VaelgAlternativ()
{
    TKolonneOpstillingStateCO *k = Kolonne(AktuelGridKolonne());
    if (!k)
        return;
    TAlternativStateCO *a = TfrmAlternativ::Vaelg();
    if (!a)
        return;
    const auto frigiv = qScopeGuard([a] { TKOVForretningsKlasse::Free(a); });
    {
        const TKOVSessionScope session(esKolonner);
        k->SetalternativNr(a->alternativNr());
        k->SetalternativTekst(a->alternativTekst());
        k->SetopdaterAjourDatoIni(true);
    }
    FAendret = true;
    Genopbyg();
}

// Moves the window one column to the left. Numbers are counted from the window and not from the
// list: the leftmost visible column is 1, so all others go up by one.
void TfrmKolonneopsaetning::FlytVenstre()
{
    if (!FKolonner)
        return;
    // A move counts as a change even though no cell was edited, because the visible columns are
    // the ones that get saved.
    FAendret = true;
    // At the left end there is nothing to move to, so an empty column is put in front and the
    // window stays at index 0. Columns 1 to 5 become 2 to 6, and 6 falls out of view.
    if (FFoersteKolonne == 0) {
        for (int i = 0; i < FKolonner->Count(); ++i) {
            auto *k = static_cast<TKolonneOpstillingStateCO *>(FKolonner->Objects(i));
            k->SetkolonneNr(k->kolonneNr() + 1);
        }
        auto *ny = CreateNew<TKolonneOpstillingStateCO>();
        ny->SetkolonneNr(1);
        FKolonner->Insert(0, ny);
    } else {
        --FFoersteKolonne;
        for (int i = 0; i < FKolonner->Count(); ++i) {
            auto *k = static_cast<TKolonneOpstillingStateCO *>(FKolonner->Objects(i));
            k->SetkolonneNr(k->kolonneNr() + 1);
        }
    }
    Genopbyg();
}

// Moves the window one column to the right and lowers the numbers by one, so columns left of the
// window get 0 and below. An empty column is added when the list ends with the window; this keeps
// FFoersteKolonne + 5 within the length of the list.
void TfrmKolonneopsaetning::FlytHoejre()
{
    if (!FKolonner)
        return;
    FAendret = true;
    // With five columns and the window at 0, the old ones go from 1-5 to 0-4, the new one gets 5
    // at index 5, and the window then starts at index 1. The new column already has its final
    // number, so it must not be in the list while the loop runs.
    if (FKolonner->Count() <= FFoersteKolonne + kVisteKolonner) {
        auto *ny = CreateNew<TKolonneOpstillingStateCO>();
        ny->SetkolonneNr(kVisteKolonner);
        for (int i = 0; i <= FFoersteKolonne + kVisteKolonner - 1 && i < FKolonner->Count(); ++i) {
            auto *k = static_cast<TKolonneOpstillingStateCO *>(FKolonner->Objects(i));
            k->SetkolonneNr(k->kolonneNr() - 1);
        }
        FKolonner->Insert(FFoersteKolonne + kVisteKolonner, ny);
    } else {
        for (int i = 0; i < FKolonner->Count(); ++i) {
            auto *k = static_cast<TKolonneOpstillingStateCO *>(FKolonner->Objects(i));
            k->SetkolonneNr(k->kolonneNr() - 1);
        }
    }
    ++FFoersteKolonne;
    Genopbyg();
}

// Shows who last updated the current column, and when, just below its cell.
void TfrmKolonneopsaetning::VisAjourfoert()
{
    const TKolonneOpstillingStateCO *k = Kolonne(AktuelGridKolonne());
    if (!k)
        return;
    // Made on first use and then kept, so other methods must test FHint before they hide it.
    if (!FHint)
        FHint = std::make_unique<TKOVHintWindow>(this);
    const QRect celle = gridKolonner->CellRect(gridKolonner->Col(), gridKolonner->Row());
    FHint->ShowHint(gridKolonner, celle.left(),
        QString::fromUtf8("Ajourført af:") + QStringLiteral("\r\n") + k->ajourIni() + QLatin1Char(' ')
            + k->ajourDato()->AsString(),
        celle.top() + 30);
}

// Shows the examples for writing a formula. The text is looked up under a message code, not kept
// in the program.
void TfrmKolonneopsaetning::VisEksempler()
{
    QString tekst;
    SystemKlasse()->GetServerErrorText(Eksempler, tekst);
    TfrmShowMessage::VisMeddelelse(QStringLiteral("&Ok"), QStringLiteral("Eksempler"), tekst);
}

// Opens the chooser that fits the current cell: the type of the column decides first, then the
// row. The cell is committed before the column is looked at, since an open combo may be about to
// change that type.
void TfrmKolonneopsaetning::F4()
{
    if (!gridKolonner->UpdateCurrentCell())
        return;
    const int c = AktuelGridKolonne();
    const TKolonneOpstillingStateCO *k = Kolonne(c);
    if (c == 0 || !k || !FRaekker)
        return;
    const int r = AktuelRaekke();
    const auto *raekke = r >= 0 && r < FRaekker->Count()
        ? static_cast<const TkolonneOpstillingParameter *>(FRaekker->Objects(r))
        : nullptr;
    const QString p = raekke ? raekke->propName() : QString();
    const int type = KolonneType(k);
    // A calculated column has nothing to choose; F4 shows examples in its formula row and does
    // nothing elsewhere.
    if (type == 7) {
        if (p == QLatin1String("kolonneBeregning"))
            VisEksempler();
        return;
    }
    const bool sted = p == QLatin1String("stedTekst");
    // In a budget set-up an accounts column chooses its place or its accounts task, and other
    // types go to the budget tasks, which bring place and alternative with them.
    if (FKolonneOpsType == 0) {
        if (type == 6)
            sted ? VaelgSted() : VaelgRegnskabOpgave();
        else
            VaelgBudgetOpgave();
        return;
    }
    switch (type) {
    case 8:
    case 6:
        sted ? VaelgSted() : VaelgRegnskabOpgave();
        break;
    case 1:
        if (p == QLatin1String("alternativTekst"))
            VaelgAlternativ();
        else if (sted)
            VaelgSted();
        else
            VaelgBudgetOpgave();
        break;
    case 9:
        VaelgBudgetOpgave();
        break;
    default:
        break;
    }
}

// Takes F4 only without modifier keys, so Alt+F4 still reaches the window, and only with focus in
// the grid, so that F4 in the combo keeps its usual meaning.
bool TfrmKolonneopsaetning::FormKeyDown(QWidget *Sender, QKeyEvent *Event)
{
    if (Event->key() == Qt::Key_F4 && Event->modifiers() == Qt::NoModifier && gridKolonner->HarFokus()) {
        F4();
        return true;
    }
    return TfrmQ27Dialog::FormKeyDown(Sender, Event);
}

// Turns actions and buttons on and off from the chosen set-up, the user's right and the selected
// cell. The popup menu's twins follow their menu actions by signal.
void TfrmKolonneopsaetning::UpdateControlStates()
{
    TfrmQ27Dialog::UpdateControlStates();
    const bool valgt = !ValgtId().isEmpty();
    const int c = AktuelGridKolonne();
    const TKolonneOpstillingStateCO *k = Kolonne(c);
    const int type = KolonneType(k);
    const int r = AktuelRaekke();
    mniNyKolonneopsaetning->setEnabled(FOpdatering);
    mniSletKolonneopsaetning->setEnabled(FOpdatering && valgt);
    mniFortrydKolonneopsaetning->setEnabled(FOpdatering && valgt);
    mniSletKolonne->setEnabled(FOpdatering && valgt && gridKolonner->HarFokus() && c >= 1);
    mniVisAjourfoert->setEnabled(valgt);
    pbGemSom->setEnabled(FOpdatering);
    // The combo is locked while there are unsaved changes, because choosing another set-up would
    // drop them without asking.
    cmbKolonneOpsaetning->setEnabled(!FAendret && valgt);
    if (c < 1 || !k) {
        for (QAction *a : {mniRegnskabsopgaver, mniBudgetopgaver, mniSted, mniAlternativ})
            a->setEnabled(false);
    } else if (FKolonneOpsType == 1) {
        mniRegnskabsopgaver->setEnabled(type == 8 || type == 6);
        mniBudgetopgaver->setEnabled(type == 1 || type == 9);
        // Rows 3 and 5 are the alternative and the calculation, where choosing a place makes no
        // sense. The alternative below is in the same way closed on row 4, the place, and on row
        // 5.
        mniSted->setEnabled((type == 1 || type == 8 || type == 6) && r != 3 && r != 5);
        mniAlternativ->setEnabled(type == 1 && r != 4 && r != 5);
    } else if (type == 6) {
        mniRegnskabsopgaver->setEnabled(true);
        mniBudgetopgaver->setEnabled(false);
        // An accounts column in a budget set-up can have a place of its own, but it is chosen from
        // the place row alone, index 4.
        mniSted->setEnabled(r == 4);
        mniAlternativ->setEnabled(false);
    } else {
        // The budget screen's columns take their place and alternative from the task chosen.
        mniRegnskabsopgaver->setEnabled(false);
        mniBudgetopgaver->setEnabled(true);
        mniSted->setEnabled(false);
        mniAlternativ->setEnabled(false);
    }
    TSplitterController::OpdaterFejlpanelOgGrid(gridKolonner, nullptr, fmErrorPanel);
}

// Sends errors for this form to its own panel; the result tells whether the panel took the error.
bool TfrmKolonneopsaetning::visFejlmeddelelse(TKOVError *Error, QWidget *Control)
{
    return VisFejlIPanel(fmErrorPanel, Error, Control);
}
