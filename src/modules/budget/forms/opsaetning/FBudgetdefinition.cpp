/*
 * Edits the definition of a budget: the combo picks a pane, the upper grid shows the pane's lines
 * and the lower grid the intervals of the current line. FyldRudeliste fills the combo and its
 * parallel lists for the chosen area, and VaelgRude then sets up the columns and loads the lines.
 * FIntervaller holds the intervals of the whole pane, from which VisIntervaller shows the current
 * line's. An edited row is committed through its grid's session, whose post-commit hook calls
 * GemLinie or GemInterval to send it to the server. An unsaved row in one grid locks the combo and
 * the other grid, so a line is stored before its intervals are touched.
 */
#include "modules/budget/forms/opsaetning/FBudgetdefinition.h"

#include <memory>

#include <QAction>
#include <QButtonGroup>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QRadioButton>
#include <QScopeGuard>
#include <QScopedValueRollback>
#include <QScreen>
#include <QSplitter>
#include <QUrl>
#include <QVBoxLayout>

#include "controls/FormUtil.h"
#include "controls/Q27BudgetGrid.h"
#include "controls/Q27FilDialog.h"
#include "controls/Q27GridKolonner.h"
#include "controls/Q27KontoNr.h"
#include "controls/Q27Layout.h"
#include "controls/Q27Menupunkt.h"
#include "controls/Q27ObjectControls.h"
#include "controls/Q27OpdateringsAdgang.h"
#include "controls/VisMulighederController.h"
#include "controls/WebbrowserController.h"
#include "controls/frameErrorPanel.h"
#include "interfaces/budget/co/BudgetDefRudeStateCO.h"
#include "interfaces/budget/dk_kov_q27_budget_decl.h"
#include "interfaces/budget/i/KommasepareretRapportSoegeParamState.h"
#include "kovtools/KOVEditSession.h"
#include "kovtools/KOVForretningsKlasseError.h"
#include "kovtools/KOVList.h"
#include "kovtools/KOVObjectController.h"
#include "kovtools/KOVObjectListCtrlColumns.h"
#include "kovtools/KOVSystemClass.h"
#include "modules/budget/businessclasses/BudgetDefLinieIntervalStateCO.h"
#include "modules/budget/businessclasses/BudgetDefLinieStateCO.h"
#include "modules/budget/businessclasses/BudgetFacadeCO.h"
#include "modules/budget/businessclasses/BudgetVersionStateCO.h"
#include "modules/budget/forms/FBudgetVersioner.h"
#include "modules/kontoplan/forms/dimensioner/FProdGrene.h"
#include "modules/kontoplan/forms/kontoplan/FKontoplanDialog.h"
#include "modules/main/KOVCorbaObject.h"
#include "modules/main/Q27FileUtils.h"
#include "modules/main/ServerKald.h"
#include "modules/main/SystemKlasse.h"
#include "modules/main/forms/FMainForm.h"
#include "platform/Exception.h"

using namespace Q27Layout;

namespace {

// Grey marks cells that cannot be edited, and light blue the two branch interval cells of a
// production branch pane. The colour handlers in OpretKolonner pick them.
const QColor kBdGraa(0xEA, 0xEA, 0xEA);
const QColor kBdLysblaa(0xD2, 0xE1, 0xF6);

// The interval types of a pane (IntervalType).
constexpr int kBdProduktionsgren = 0;
constexpr int kBdKonto = 1;
constexpr int kBdUdvkriterium = 2;
constexpr int kBdAfstemningsgruppe = 3;
constexpr int kBdBudgetoplysninger = 4;
// The value 5 has no constant here, yet OpsaetKolonner accepts it as a pane type of its own,
// because its test is for types below this one.
constexpr int kBdSkatteberegning = 6;
constexpr int kBdPreview = 7;

// The third field, the property name, is the key to a column: the visibility table, the combo
// lists and the edit and colour handlers all look it up by that text. A renamed property must
// therefore be changed in those places too, since a name that is not found is passed over
// silently.
const TQ27Kolonne kBdLinieKolonner[] = {
    {"Linie", "Nr", "linienr", tyInteger, 50, 6, 6, 0, taRightJustify, true},
    {"-", "Note", "notenr", tyString, 45, 6, 0, 0, taLeftJustify, true},
    {"-", "Tekst", "linieTekst", tyString, 250, 50, 0, 0, taLeftJustify, true},
    {"Likviditetstekst", "", "likTekst", tyString, 200, 50, 0, 0, taLeftJustify, true},
    {"Gruppenr", "", "gruppenr", tyInteger, 60, 3, 3, 0, taRightJustify, true},
    {"Tekstnr", "", "tekstnr", tyInteger, 55, 3, 3, 0, taRightJustify, true},
    {"Navnekonto", "", "navneKontoNr", tyEmbedded, 80, 7, 0, 0, taLeftJustify, true},
    {"Niveau", "", "niveau", tyInteger, 50, 3, 3, 0, taRightJustify, true},
    {"Kolonneoverskrift", "R1", "kolonneTekst1", tyString, 70, 10, 0, 0, taLeftJustify, true},
    {"-", "R2", "kolonneTekst2", tyString, 70, 10, 0, 0, taLeftJustify, true},
    {"-", "R3", "kolonneTekst3", tyString, 70, 10, 0, 0, taLeftJustify, true},
    {"-", "R4", "kolonneTekst4", tyString, 70, 10, 0, 0, taLeftJustify, true},
    {"Skygge billedkode", "", "billedKodeRude", tyString, 110, 10, 0, 0, taLeftJustify, true},
    {"Læses af", "Kontoplan", "kontoplan", tyString, 70, 6, 0, 0, taLeftJustify, true},
    {"-", "Virk.form", "virkform", tyString, 70, 6, 0, 0, taLeftJustify, true},
    {"-", "Result/Likvid", "resultLikvid", tyString, 90, 10, 0, 0, taLeftJustify, true},
    {"Valg nr", "", "valgNr", tyInteger, 55, 3, 3, 0, taRightJustify, true},
    {"Linieegenskaber", "Fed", "fed", tyBoolean, 40, 1, 0, 0, taLeftJustify, true},
    {"-", "Kursiv", "kursiv", tyBoolean, 50, 1, 0, 0, taLeftJustify, true},
    {"-", "Vis altid", "visAltid", tyBoolean, 60, 1, 0, 0, taLeftJustify, true},
    {"-", "Skrivebeskyttet", "skrivebeskyttet", tyBoolean, 95, 1, 0, 0, taLeftJustify, true},
    {"-", "Liniesum", "liniesum", tyString, 120, 40, 0, 0, taLeftJustify, true},
    {"-", "Udelad vis sum", "undertrykVisSum", tyBoolean, 95, 1, 0, 0, taLeftJustify, true},
    {"-", "Hent primo", "hentRefNrPrimo", tyInteger, 75, 6, 6, 0, taRightJustify, true},
    {"-", "Gem primo", "gemRefNrPrimo", tyInteger, 75, 6, 6, 0, taRightJustify, true},
    {"-", "Hent ultimo", "hentRefNrUltimo", tyInteger, 75, 6, 6, 0, taRightJustify, true},
    {"-", "Gem ultimo", "gemRefNrUltimo", tyInteger, 75, 6, 6, 0, taRightJustify, true},
    {"-", "Fortegn", "fortegn", tyString, 70, 10, 0, 0, taLeftJustify, true},
    {"-", "Vend fortegn", "vendFortegn", tyBoolean, 80, 1, 0, 0, taLeftJustify, true},
    {"-", "Tom linje", "tomLinie", tyString, 85, 12, 0, 0, taLeftJustify, true},
    {"-", "Tusindtal", "tusindtal", tyBoolean, 65, 1, 0, 0, taLeftJustify, true},
    {"-", "Understreg", "streg", tyString, 85, 12, 0, 0, taLeftJustify, true},
    {"Udfold", "", "udfold", tyString, 160, 25, 0, 0, taLeftJustify, true},
    {"Antal decimaler", "R1", "antalDecimaler1", tyInteger, 45, 1, 1, 0, taRightJustify, true},
    {"-", "R2", "antalDecimaler2", tyInteger, 45, 1, 1, 0, taRightJustify, true},
    {"-", "R3", "antalDecimaler3", tyInteger, 45, 1, 1, 0, taRightJustify, true},
    {"-", "R4", "antalDecimaler4", tyInteger, 45, 1, 1, 0, taRightJustify, true},
    {"Ajourført", "Af", "ajourIni", tyString, 45, 4},
    {"-", "Dato", "ajourDato", tyDate, 80, 10},
};

// Production branches use frainterval and tilinterval, while account panes use the two Kontonummer
// properties. They are separate columns, and the visibility table shows one pair or the other for
// a layout, or neither.
const TQ27Kolonne kBdIntervalKolonner[] = {
    {"Prodgrensinterval", "Fra", "frainterval", tyInteger, 60, 6, 6, 0, taRightJustify, true},
    {"-", "Til", "tilinterval", tyInteger, 60, 6, 6, 0, taRightJustify, true},
    {"Kontonr. interval", "Fra", "fraintervalKontonummer", tyEmbedded, 80, 7, 0, 0, taLeftJustify, true},
    {"-", "Til", "tilintervalKontonummer", tyEmbedded, 80, 7, 0, 0, taLeftJustify, true},
    {"Indgår ikke i sum", "", "undertrykBeregnSum", tyBoolean, 105, 1, 0, 0, taLeftJustify, true},
    {"Ref. nr.", "", "refNr", tyInteger, 85, 6, 6, 0, taRightJustify, true},
    {"Rækkefølge", "", "raekkeFoelge", tyInteger, 85, 3, 3, 0, taRightJustify, true},
    {"Læses af", "Kontoplan", "kontoplan", tyString, 70, 6, 0, 0, taLeftJustify, true},
    {"-", "Virk.form", "virkform", tyString, 70, 6, 0, 0, taLeftJustify, true},
    {"Virk.kode", "", "virkkode", tyString, 80, 10, 0, 0, taLeftJustify, true},
    {"Fortegn", "", "fortegn", tyString, 70, 10, 0, 0, taLeftJustify, true},
    {"Vend fortegn", "", "vendFortegn", tyBoolean, 80, 1, 0, 0, taLeftJustify, true},
    {"Primo/Ultimo", "", "primoUltimo", tyString, 80, 8, 0, 0, taLeftJustify, true},
    {"Opstilling", "", "opstil", tyString, 65, 2, 0, 0, taLeftJustify, true},
    {"Post. type", "", "postType", tyString, 110, 16, 0, 0, taLeftJustify, true},
    {"Jordbehold. konto", "", "jordKontonummer", tyEmbedded, 105, 7, 0, 0, taLeftJustify, true},
    {"Diverse konto", "", "diverseKonto", tyBoolean, 85, 1, 0, 0, taLeftJustify, true},
    {"Suppl.type", "", "oplysningTypeTekst", tyString, 120, 3, 0, 0, taLeftJustify, true},
    {"Afsnit", "", "afsnit", tyInteger, 50, 2, 2, 0, taRightJustify, true},
    {"Delafsnit", "", "delAfsnit", tyInteger, 60, 1, 1, 0, taRightJustify, true},
    {"Note", "", "note", tyString, 50, 6, 0, 0, taLeftJustify, true},
    {"Sekvens", "", "sekvens", tyInteger, 60, 3, 3, 0, taRightJustify, true},
};

// Which columns each layout shows: one flag per layout, the six budget pane types from production
// branches to printouts, then the accounts and the preview area.
struct BdTSynlighed
{
    // The property name is matched against the column's PropertyName by BdSaetSynlig.
    const char *Egenskab;
    // Indexed by the number that OpsaetKolonner works out, 0 to 7, with no length check, so the
    // string needs all eight characters. With "01000001" the column shows for account panes (index
    // 1) and the preview area (index 7) and is hidden in the other six layouts.
    const char *Flag;
};

// A main grid column that is missing both here and in the picture columns below is not touched by
// a change of layout, so a new column needs a row in one of the two tables.
const BdTSynlighed kBdLinieSynlighed[] = {
    {"linienr", "11111111"},
    {"linieTekst", "11111111"},
    {"ajourIni", "11111111"},
    {"ajourDato", "11111111"},
    {"notenr", "00000001"},
    {"likTekst", "01000000"},
    {"gruppenr", "01000001"},
    {"tekstnr", "01000001"},
    {"navneKontoNr", "11111110"},
    {"niveau", "11101100"},
    {"kontoplan", "01000000"},
    {"virkform", "01000000"},
    {"resultLikvid", "01000000"},
    {"valgNr", "00000100"},
    {"fed", "11101111"},
    {"kursiv", "11101111"},
    {"visAltid", "11101111"},
    {"skrivebeskyttet", "11101110"},
    {"liniesum", "11000001"},
    {"undertrykVisSum", "11000000"},
    {"hentRefNrPrimo", "11000000"},
    {"gemRefNrPrimo", "11000000"},
    {"hentRefNrUltimo", "11000000"},
    {"gemRefNrUltimo", "11000000"},
    {"fortegn", "11000000"},
    {"vendFortegn", "11000000"},
    {"udfold", "11000000"},
    {"tomLinie", "11001111"},
    {"tusindtal", "01000010"},
    {"streg", "11000010"},
};

// The columns of the accounts and preview pictures only; in the budget area they are always hidden.
const char *const kBdBilledKolonner[] = {"kolonneTekst1", "kolonneTekst2", "kolonneTekst3", "kolonneTekst4",
    "billedKodeRude", "antalDecimaler1", "antalDecimaler2", "antalDecimaler3", "antalDecimaler4"};
// Runs parallel to kBdBilledKolonner: entry i holds the flags for name i, so the two arrays must
// be extended together and in the same order. The fifth entry, "00000010", shows billedKodeRude in
// the accounts area only, while the other eight also show in the preview area.
const char *const kBdBilledFlag[]
    = {"00000011", "00000011", "00000011", "00000011", "00000010", "00000011", "00000011", "00000011", "00000011"};

// The same scheme for the detail grid. The column opstil has only zeros and is therefore hidden in
// every layout, although OpretKolonner still gives it a list.
const BdTSynlighed kBdIntervalSynlighed[] = {
    {"frainterval", "10101001"},
    {"tilinterval", "10101001"},
    {"fraintervalKontonummer", "01010000"},
    {"tilintervalKontonummer", "01010000"},
    {"undertrykBeregnSum", "11000000"},
    {"refNr", "11000010"},
    {"raekkeFoelge", "01000001"},
    {"kontoplan", "01000000"},
    {"virkform", "01000000"},
    {"virkkode", "01000000"},
    {"primoUltimo", "01000000"},
    {"postType", "01000000"},
    {"jordKontonummer", "01000000"},
    {"diverseKonto", "01000000"},
    {"fortegn", "01000001"},
    {"vendFortegn", "01000001"},
    {"opstil", "00000000"},
    {"oplysningTypeTekst", "00001011"},
    {"afsnit", "00000100"},
    {"delAfsnit", "00000100"},
    {"note", "00000100"},
    {"sekvens", "00000100"},
};

// Turns a column into a combo. Tekster is what the user sees and Vaerdier what the property gets,
// paired by position, so both lists need the same length and order. Calling it again replaces the
// lists, which FyldRudeliste relies on when the area changes. If the grid has no such column,
// nothing happens.
void BdSaetListe(TQ27BudgetGrid *Grid, const char *Egenskab, const QStringList &Tekster, const QStringList &Vaerdier)
{
    int c = 0;
    if (TObjectColumn *k = Grid->FindColumnByProperty(QLatin1String(Egenskab), true, c)) {
        k->ColButtonStyle = cbsCombo;
        k->ComboItems = Tekster;
        k->ComboValues = Vaerdier;
    }
}

// Shows or hides the column of the property in its designed position; the first column too, which the
// grid's own hiding keeps.
void BdSaetSynlig(TQ27BudgetGrid *Grid, const char *Egenskab, bool Synlig)
{
    // A column to be shown is looked for among the hidden ones, and a column to be hidden among
    // the visible ones. One that is already in the wanted state is thus not found and stays as it
    // is.
    TObjectListColumns *kolonner = Grid->KOVColumns();
    const int antal = Synlig ? kolonner->GetHiddenCount() : kolonner->Count();
    for (int i = 0; i < antal; ++i) {
        TObjectColumn *k = Synlig ? kolonner->GetHiddenItem(i) : kolonner->GetItem(i);
        if (k->PropertyName == QLatin1String(Egenskab)) {
            // The search ends with the change, so the loop does not go on over a list whose
            // content the change may have altered.
            k->SetVisible(Synlig);
            return;
        }
    }
}

// The grid's columns after their visibility changed. Reloading leaves one title row; the sub-titles get
// their row back before the lines are shown again.
void BdGenopbyg(TQ27BudgetGrid *Grid)
{
    Grid->ReloadColumns();
    Grid->SetupTitleRows();
    Grid->FillTitleCells(false);
}

// Holds the replacement for the save dialog in a function static, so one value is shared by all
// instances of the form for as long as the program runs. It is handed out by reference:
// SetGemFilDialog writes it and BdVisGemFilDialog reads it.
TfrmBudgetdefinition::TGemFilDialog &BdGemFilDialog()
{
    static TfrmBudgetdefinition::TGemFilDialog dialog;
    return dialog;
}

// Returns the chosen file name. UdlaesTilExcel takes an empty result to mean that nothing was
// chosen and stops. A dialog set through SetGemFilDialog takes the place of the built-in one and
// gets the same owner and proposed name.
QString BdVisGemFilDialog(QWidget *Ejer, const QString &Forslag)
{
    if (const auto &seam = BdGemFilDialog())
        return seam(Ejer, Forslag);
    TQ27FilDialog dialog(Ejer, QString::fromUtf8("Udlæs til Excel"), Forslag, QStringLiteral("Excel (*.csv)"));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.selectFile(Forslag);
    return dialog.Valgt();
}

} // namespace

// Applies to every instance of the form, also those already open. Passing an empty function brings
// the built-in dialog back, because BdVisGemFilDialog tests it before the call.
void TfrmBudgetdefinition::SetGemFilDialog(TGemFilDialog Dialog)
{
    BdGemFilDialog() = std::move(Dialog);
}

// The order matters: OpretMenuer makes the pop-up menus that OpretKolonner attaches to the grids,
// and the columns must exist before FyldRudeliste gives some of them new lists. The form opens on
// the budget area with no pane chosen.
TfrmBudgetdefinition::TfrmBudgetdefinition(QWidget *Owner)
    : TfrmQ27(Owner)
{
    setObjectName(QStringLiteral("frmBudgetdefinition"));
    setProperty("HelpContext", HelpContext);

    // Lines and intervals have a controller and an edit session each, so one can be saved or
    // undone without the other.
    const auto linier = Q27_CONTROLLER(pocLinier).Class<TBudgetDefLinieStateCO>().Session(Q27_SESSION(esLinier));
    const auto interval
        = Q27_CONTROLLER(pocInterval).Class<TBudgetDefLinieIntervalStateCO>().Session(Q27_SESSION(esInterval));

    OpretMenuer();

    // Each grid gets a panel of its own, because UpdateControlStates locks a grid by disabling the
    // panel around it, while VaelgRude enables and disables the grid itself. A grid can be used
    // only when both are enabled.
    panLinier = new QWidget(this);
    panLinier->setObjectName(QStringLiteral("panLinier"));
    Build(panLinier, Column({Q27_CONTROL(grMain).MinimumSize(600, 150).Stretch(1)}).Margins(0));
    panInterval = new QWidget(this);
    panInterval->setObjectName(QStringLiteral("panInterval"));
    Build(panInterval, Column({Q27_CONTROL(grDetail).MinimumSize(600, 100).Stretch(1)}).Margins(0));
    splGrids = new QSplitter(Qt::Vertical, this);
    splGrids->setObjectName(QStringLiteral("splGrids"));
    splGrids->addWidget(panLinier);
    splGrids->addWidget(panInterval);
    splGrids->setChildrenCollapsible(false);

    Build(this,
        Column({
            Row({Q27_CONTROL(rbRegnskab).Caption("Regnsk&ab"), Q27_CONTROL(rbBudget).Caption("Bu&dget"),
                Q27_CONTROL(rbPreview).Caption("&Preview"), Spacing(24), Label("Opgaver :"),
                Q27_CONTROL(cmbBudgettype).MinimumWidth(300), Stretch()}),
            Widget(splGrids).Stretch(1),
            Q27_CONTROL(fmErrorPanel).Help(TfmErrorPanel::PanelHelpContext),
        }),
        {linier, interval});
    auto *omraader = new QButtonGroup(this);
    for (QRadioButton *rb : {rbRegnskab, rbBudget, rbPreview}) {
        omraader->addButton(rb);
        // The signal is clicked and not toggled, so the setChecked below does not load the panes.
        // The first load is the explicit FyldRudeliste call near the end of the constructor.
        connect(rb, &QRadioButton::clicked, this, [this] { FyldRudeliste(); });
    }
    rbBudget->setChecked(true);
    cmbBudgettype->SetUseValues(true);
    cmbBudgettype->setMaximumWidth(QWIDGETSIZE_MAX);
    // The filter starts the loading: a pane is read when the combo loses the focus, not at each
    // step through its items.
    cmbBudgettype->installEventFilter(this);
    fmErrorPanel->SkjulPanel();

    OpretKolonner();
    // The commit of a session is what triggers the save. Code that wants a row stored asks the
    // grid to update its current row, and these hooks then send the row to the server.
    esLinier->SetOnKOVPostCommit([this](QObject *) { GemLinie(); });
    esInterval->SetOnKOVPostCommit([this](QObject *) { GemInterval(); });
    for (TKOVEditSession *s : {esLinier, esInterval}) {
        VisRaekkefejl(s, fmErrorPanel);
    }
    // A change of the name account is logged by the commit; the save then rewrites the intervals.
    esLinier->SetOnKOVPreCommit([this](QObject *) {
        TBudgetDefLinieStateCO *linie = AktuelLinie();
        // Asked before the commit, while the session still knows which properties were changed.
        // GemLinie reads the answer after the commit and resets it.
        FNavneKontoAendret = linie && esLinier->IsPropertyChanged(linie, QStringLiteral("navneKontoNr"));
    });
    // Runs when the current line changes, which keeps the detail grid in step with the main grid.
    pocLinier->SetOnKOVChange([this](QObject *) { VisIntervaller(); });

    OpdaterCaption();
    if (TfrmMainForm *hoved = Hovedvindue())
        hoved->FletMenu(mmMain, QStringLiteral("Hjælp til Budgetdefinition"));
    FyldRudeliste();
    SetFirstControl(cmbBudgettype);
    // A reload asked for from outside fetches the lines of the same pane again and leaves the
    // columns and the pane list alone.
    SaetGenindlaesning([this] { IndlaesLinier(); });
}

TfrmBudgetdefinition::~TfrmBudgetdefinition()
{
    // The grids let go of their controllers and rows first, since they show objects from the lists
    // that are freed below.
    for (TQ27BudgetGrid *g : {grMain, grDetail}) {
        g->SetKOVLookupObjectController(nullptr);
        g->ClearList();
    }
    FreeAndNilObjectList(FLinier);
    FreeAndNilObjectList(FIntervaller);
    FreeAndNilObjectList(FRuder);
}

// Builds the menu bar that the main window takes over and the two pop-up menus. Both kinds end in
// the same methods, NyLinie, SletLinie and Fortryd, which find the grid to work on from the focus.
void TfrmBudgetdefinition::OpretMenuer()
{
    mmMain = new QMenuBar(this);
    mmMain->setObjectName(QStringLiteral("mmMain"));
    // Merged into the main window's menu.
    mmMain->hide();
    QMenu *rediger = TilfoejMenu(mmMain, mniRediger, "mniRediger", QStringLiteral("&Rediger"));
    // Merged in place of the main window's "&Redigér"; without its group it would take the place of "&Menu".
    rediger->setProperty("GroupIndex", 1);
    mniNyLinie = Handling(this, "mniNyLinie")
                     .Caption(QStringLiteral("N&y linie"))
                     .Shortcut(Qt::CTRL | Qt::Key_Y)
                     .Menu(rediger)
                     .Kald([this] { NyLinie(); });
    mniSletLinie = Handling(this, "mniSletLinie")
                       .Caption(QStringLiteral("&Slet linie"))
                       .Shortcut(Qt::CTRL | Qt::Key_Delete)
                       .Menu(rediger)
                       .Kald([this] { SletLinie(); });
    mniSletAlle = Handling(this, "mniSletAlle")
                      .Dialog()
                      .Caption(QStringLiteral("Slet alle budgetlinier..."))
                      .Menu(rediger)
                      .Kald([this] { SletAlleLinier(); });
    mniFortryd = Handling(this, "mniFortryd")
                     .Caption(QStringLiteral("&Fortryd"))
                     .Shortcut(Qt::CTRL | Qt::Key_Z)
                     .Menu(rediger)
                     .Kald([this] { Fortryd(); });
    // The first two items name the grid they act on.
    connect(rediger, &QMenu::aboutToShow, this, [this] {
        // The texts follow the focus because the handlers do: the same item deletes an interval
        // when the detail grid has the focus and a budget line otherwise. The captions given when
        // the items are made are replaced the first time the menu opens.
        const bool detalje = IntervalHarFokus();
        mniNyLinie->setText(detalje ? QStringLiteral("Ny detaillinie") : QStringLiteral("Ny budgetlinie"));
        mniSletLinie->setText(detalje ? QStringLiteral("Slet detaillinie") : QStringLiteral("Slet budgetlinie"));
        UpdateControlStates();
    });
    QAction *punkt = nullptr;
    QMenu *funktioner = TilfoejMenu(mmMain, punkt, "mniFunktioner", QStringLiteral("&Funktioner"));
    funktioner->setProperty("GroupIndex", 3);
    mniProduktionsgrene = Handling(this, "mniProduktionsgrene")
                              .Dialog()
                              .Caption(QStringLiteral("&Produktionsgrene..."))
                              .Shortcut(Qt::CTRL | Qt::Key_G)
                              .Menu(funktioner)
                              .Kald([this] { Produktionsgrene(); });
    mniKontoplan = Handling(this, "mniKontoplan")
                       .Dialog()
                       .Caption(QStringLiteral("&Kontoplan..."))
                       .Shortcut(Qt::CTRL | Qt::Key_K)
                       .Menu(funktioner)
                       .Kald([this] { Kontoplan(); });
    mniUdlaes = Handling(this, "mniUdlaes")
                    .Dialog()
                    .Caption(QString::fromUtf8("Udlæs til Excel..."))
                    .Menu(funktioner)
                    .Kald([this] { UdlaesTilExcel(); });
    // Kept as a member because UpdateControlStates hides the separator together with the versions
    // item below it.
    N1 = funktioner->addSeparator();
    N1->setObjectName(QStringLiteral("N1"));
    mniVersioner = Handling(this, "mniVersioner")
                       .Dialog()
                       .Caption(QStringLiteral("Versioner..."))
                       .Shortcut(Qt::CTRL | Qt::Key_B)
                       .Menu(funktioner)
                       .Kald([this] { Versioner(); });
    connect(funktioner, &QMenu::aboutToShow, this, [this] { UpdateControlStates(); });
    // The short-cuts work in the screen also before the main window has merged its menu.
    for (QAction *a : {mniNyLinie, mniSletLinie, mniSletAlle, mniFortryd, mniProduktionsgrene, mniKontoplan, mniUdlaes,
             mniVersioner}) {
        // With this context a short-cut fires only while the focus is inside the form, and the
        // action must be added to the form itself for that to work. Ctrl+Delete in another window
        // does not reach this one.
        a->setShortcutContext(Qt::WidgetWithChildrenShortcut);
        addAction(a);
    }

    // The enabled states are worked out just before the menu opens, so they match the row that is
    // current at that moment.
    const auto popup = [this](const char *Navn) {
        auto *m = new QMenu(this);
        m->setObjectName(QLatin1String(Navn));
        connect(m, &QMenu::aboutToShow, this, [this] { UpdateControlStates(); });
        return m;
    };
    const auto popupPunkt = [](QMenu *Menu, const char *Navn, const QString &Tekst) {
        QAction *a = Menu->addAction(Tekst);
        a->setObjectName(QLatin1String(Navn));
        return a;
    };
    pmLinier = popup("pmLinier");
    pmiNyLinie = popupPunkt(pmLinier, "pmiNyLinie", QStringLiteral("N&y budgetlinje"));
    pmiSletLinie = popupPunkt(pmLinier, "pmiSletLinie", QStringLiteral("&Slet budgetlinje"));
    pmiFortrydLinie = popupPunkt(pmLinier, "pmiFortrydLinie", QStringLiteral("&Fortryd"));
    pmInterval = popup("pmInterval");
    pmiNyInterval = popupPunkt(pmInterval, "pmiNyInterval", QStringLiteral("Ny detaillinje"));
    pmiSletInterval = popupPunkt(pmInterval, "pmiSletInterval", QStringLiteral("Slet detaillinje"));
    pmiFortrydInterval = popupPunkt(pmInterval, "pmiFortrydInterval", QStringLiteral("&Fortryd"));

    // The pop-up items act on their own grid: the grid has the focus when its menu opens.
    for (QAction *a : {pmiNyLinie, pmiNyInterval})
        connect(a, &QAction::triggered, this, [this] { NyLinie(); });
    for (QAction *a : {pmiSletLinie, pmiSletInterval})
        connect(a, &QAction::triggered, this, [this] { SletLinie(); });
    for (QAction *a : {pmiFortrydLinie, pmiFortrydInterval})
        connect(a, &QAction::triggered, this, [this] { Fortryd(); });
}

// Sets up both grids once: columns, combo lists, sort order, edit rules and colours. What depends
// on the chosen area or pane is left to FyldRudeliste and OpsaetKolonner.
void TfrmBudgetdefinition::OpretKolonner()
{
    TilfoejKolonner(grMain, kBdLinieKolonner);
    BdSaetListe(grMain, "kontoplan", {QStringLiteral("1"), QStringLiteral("5"), QString::fromUtf8("Fælles")},
        {QStringLiteral("1"), QStringLiteral("5"), QString::fromUtf8("Fælles")});
    BdSaetListe(grMain, "virkform", {QStringLiteral("S"), QStringLiteral("P"), QString::fromUtf8("Fælles")},
        {QStringLiteral("S"), QStringLiteral("P"), QString::fromUtf8("Fælles")});
    // Text and stored value differ here: "Likviditet" is stored as "2" and "Fælles", last in the
    // list, as "0". For kontoplan and virkform above, the text itself is the value.
    BdSaetListe(grMain, "resultLikvid",
        {QStringLiteral("Resultat"), QStringLiteral("Likviditet"), QString::fromUtf8("Fælles")},
        {QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("0")});
    BdSaetListe(grMain, "fortegn", {QStringLiteral("Positiv"), QStringLiteral("Negativ"), QString::fromUtf8("Fælles")},
        {QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("0")});
    BdSaetListe(grMain, "tomLinie",
        {QStringLiteral("Ingen"), QString::fromUtf8("Før"), QStringLiteral("Efter"), QString::fromUtf8("Før og efter")},
        {QStringLiteral("0"), QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3")});
    BdSaetListe(grMain, "streg", {QStringLiteral("Ingen streg"), QStringLiteral("Sort"), QString::fromUtf8("Lysegrå")},
        {QStringLiteral("0"), QStringLiteral("1"), QStringLiteral("2")});
    BdSaetListe(grMain, "udfold",
        {QStringLiteral("Kan udfoldes med sum"), QStringLiteral("Kan udfoldes uden sum"),
            QStringLiteral("Kan ikke udfoldes")},
        {QStringLiteral("0"), QStringLiteral("1"), QStringLiteral("2")});
    grMain->Loaded();
    grMain->SetKOVLookupObjectController(pocLinier);
    grMain->SetKOVAutoCommit(true);
    grMain->SetKOVEditable(true);
    grMain->SetKOVMaintainEmptyLine(true);
    grMain->SetKOVMultipleNewObjects(false);
    grMain->KOVSortCollection()->AddSort(QStringLiteral("linienr"), soAscending);
    grMain->SetPopupMenu(pmLinier);
    // The two ajour columns can be filled in on a new line only, and are locked once the line is
    // stored. Without the update right nothing can be edited.
    grMain->SetOnKOVFieldEditAllowed([](TKOVForretningsKlasse *Obj, const QString &Egenskab, bool &Tilladt) {
        Tilladt = HarRet()
            && !(
                Obj && !ErNy(Obj) && (Egenskab == QLatin1String("ajourIni") || Egenskab == QLatin1String("ajourDato")));
    });
    // Repeats the condition of the edit handler above, so that a grey cell is the same as a locked
    // one. A change to one of the handlers belongs in the other too.
    grMain->SetOnKOVCellColors([](TKOVForretningsKlasse *Obj, const QString &Egenskab, QColor &Baggrund, QColor &) {
        if (!HarRet()
            || (Obj && !ErNy(Obj) && (Egenskab == QLatin1String("ajourIni") || Egenskab == QLatin1String("ajourDato"))))
            Baggrund = kBdGraa;
    });
    // Covers the rows that the grid makes by itself, whereas NyLinie calls LinieOprettet directly
    // for the rows it inserts. An object of another type becomes null in the cast and is passed
    // over there.
    grMain->SetOnKOVNewObjectCreated(
        [this](TKOVForretningsKlasse *Obj) { LinieOprettet(dynamic_cast<TBudgetDefLinieStateCO *>(Obj)); });

    TilfoejKolonner(grDetail, kBdIntervalKolonner);
    BdSaetListe(grDetail, "kontoplan", {QStringLiteral("1"), QStringLiteral("5"), QString::fromUtf8("Fælles")},
        {QStringLiteral("1"), QStringLiteral("5"), QString::fromUtf8("Fælles")});
    BdSaetListe(grDetail, "virkform", {QStringLiteral("S"), QStringLiteral("P"), QString::fromUtf8("Fælles")},
        {QStringLiteral("S"), QStringLiteral("P"), QString::fromUtf8("Fælles")});
    BdSaetListe(grDetail, "virkkode",
        {QStringLiteral("Virksomhed"), QStringLiteral("Privat"), QString::fromUtf8("Fælles")},
        {QStringLiteral("2"), QStringLiteral("1"), QStringLiteral("0")});
    BdSaetListe(grDetail, "fortegn",
        {QStringLiteral("Positiv"), QStringLiteral("Negativ"), QString::fromUtf8("Fælles")},
        {QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("0")});
    BdSaetListe(grDetail, "primoUltimo", {QString(), QStringLiteral("Primo"), QStringLiteral("Ultimo")},
        {QStringLiteral("0"), QStringLiteral("1"), QStringLiteral("2")});
    BdSaetListe(
        grDetail, "opstil", {QStringLiteral("A"), QStringLiteral("B")}, {QStringLiteral("0"), QStringLiteral("1")});
    // The stored values are not the positions in the list: after "Bevægelser" with 3 come "Intern
    // omsætning" with 6 and "Status" with 9. A new text must get its value at the same place in
    // the second list.
    BdSaetListe(grDetail, "postType",
        {QString::fromUtf8("Omsætning"), QStringLiteral("Forskydning"), QStringLiteral("Saldo"),
            QString::fromUtf8("Bevægelser"), QString::fromUtf8("Intern omsætning"), QStringLiteral("Status")},
        {QStringLiteral("0"), QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3"), QStringLiteral("6"),
            QStringLiteral("9")});
    grDetail->Loaded();
    grDetail->SetKOVLookupObjectController(pocInterval);
    grDetail->SetKOVAutoCommit(true);
    grDetail->SetKOVEditable(true);
    grDetail->SetKOVMaintainEmptyLine(true);
    grDetail->SetKOVMultipleNewObjects(false);
    // The order of the keys is their priority. An interval with raekkeFoelge 1 comes before one
    // with 2 whatever their limits are, and frainterval decides only between equal values of
    // raekkeFoelge.
    for (const char *noegle : {"raekkeFoelge", "frainterval", "tilinterval", "afsnit", "delAfsnit"})
        grDetail->KOVSortCollection()->AddSort(QLatin1String(noegle), soAscending);
    grDetail->SetPopupMenu(pmInterval);
    // Row and field ask the same question, so the detail grid is locked as a whole until the line
    // above it can own intervals.
    grDetail->SetOnKOVRowEditAllowed(
        [this](TKOVForretningsKlasse *, bool &Tilladt) { Tilladt = IntervalRedigerbar(); });
    grDetail->SetOnKOVFieldEditAllowed(
        [this](TKOVForretningsKlasse *, const QString &, bool &Tilladt) { Tilladt = IntervalRedigerbar(); });
    grDetail->SetOnKOVCellColors([this](TKOVForretningsKlasse *, const QString &Egenskab, QColor &Baggrund, QColor &) {
        // The test for the right comes first, so without it the branch cells are grey like the
        // rest and not blue.
        if (!HarRet())
            Baggrund = kBdGraa;
        else if (RudeType() == kBdProduktionsgren
            && (Egenskab == QLatin1String("frainterval") || Egenskab == QLatin1String("tilinterval")))
            Baggrund = kBdLysblaa;
    });
    grDetail->SetOnKOVNewObjectCreated(
        [this](TKOVForretningsKlasse *Obj) { IntervalOprettet(dynamic_cast<TBudgetDefLinieIntervalStateCO *>(Obj)); });
    // F4 picks a branch or an account for the cell, as the menu items do, in the cell and its editor alike.
    for (const TQ27Kolonne &k : kBdIntervalKolonner)
        grDetail->RegistrerVisMulighed(
            QLatin1String(k.Egenskab), [this](TVisMulighederController *) { VisMulighed(); });
    grDetail->installEventFilter(this);
}

// -------------------------------------------------------------------------------------------------
// State

bool TfrmBudgetdefinition::HarRet()
{
    return HarOpdateringsAdgang(QLatin1Char('K'), false);
}

// An object that is not yet stored is known by the "[NEW]" at the start of its id. Null gives
// false, so a caller that needs a stored object must test for null as well, as UpdateControlStates
// does with linie && !ErNy(linie).
bool TfrmBudgetdefinition::ErNy(const TKOVForretningsKlasse *Obj)
{
    return Obj && Obj->ObjectID().startsWith(QLatin1String("[NEW]"));
}

// Budget is the fallback, so it is also the answer if none of the three buttons is checked.
int TfrmBudgetdefinition::Omraade() const
{
    if (rbRegnskab->isChecked())
        return RegnskabsBillede;
    if (rbPreview->isChecked())
        return PreviewBillede;
    return BudgetBillede;
}

// Gives "-1" when no pane is chosen, that is for index 0 ("Ingen valgt") and for -1, and also when
// the index is past the end of the values.
QString TfrmBudgetdefinition::RudeId() const
{
    const int i = cmbBudgettype->ItemIndex();
    return i > 0 && i < cmbBudgettype->Values()->Count() ? cmbBudgettype->Values()->Strings(i) : QStringLiteral("-1");
}

// Looks the type up by combo index in FRudeTyper. Entry 0 is a placeholder with the production
// branch type, so the result is the same for "Ingen valgt" as for a real production branch pane.
// Where the difference matters, the caller must also test that the index is above 0.
int TfrmBudgetdefinition::RudeType() const
{
    const int i = cmbBudgettype->ItemIndex();
    return i >= 0 && i < FRudeTyper.size() ? FRudeTyper.at(i) : kBdProduktionsgren;
}

// Null when the grid has no current row, so callers must test the result. A new line that is not
// yet stored is also returned.
TBudgetDefLinieStateCO *TfrmBudgetdefinition::AktuelLinie() const
{
    return dynamic_cast<TBudgetDefLinieStateCO *>(pocLinier->CurrentObject());
}

TBudgetDefLinieIntervalStateCO *TfrmBudgetdefinition::AktuelInterval() const
{
    return dynamic_cast<TBudgetDefLinieIntervalStateCO *>(pocInterval->CurrentObject());
}

// Intervals point to their line by its id, so the line must be stored before it can have any. It
// must also have a text that is not just blanks.
bool TfrmBudgetdefinition::IntervalRedigerbar() const
{
    const TBudgetDefLinieStateCO *linie = AktuelLinie();
    return HarRet() && linie && !linie->linieTekst().trimmed().isEmpty() && !linie->ObjectID().contains(u"[NEW]");
}

bool TfrmBudgetdefinition::IntervalHarFokus() const
{
    return grDetail->HarFokus();
}

// True if the grid has a changed row or the session has uncommitted changes; either one is enough.
// Any grid other than grMain is looked up in the interval session.
bool TfrmBudgetdefinition::HarUgemtRaekke(const TQ27BudgetGrid *Grid) const
{
    return Grid->IsRowModified() || (Grid == grMain ? esLinier : esInterval)->HasChanges();
}

// The zero-based place for a new row, normally just after the current one. With five objects,
// current object 2 gives 3, the last object, 4, gives 4 and so puts the new row before it, and a
// row outside the objects gives 5. An empty or absent list gives 0.
int TfrmBudgetdefinition::NyRaekkeIndeks(TQ27BudgetGrid *Grid)
{
    const TKOVObjectList *liste = Grid->GetObjectList();
    const int antal = liste ? liste->Count() : 0;
    const int aktuel = Grid->Row() - Grid->FixedRows();
    if (aktuel < 0 || aktuel >= antal)
        return antal;
    return aktuel == antal - 1 ? aktuel : aktuel + 1;
}

void TfrmBudgetdefinition::RydFejl()
{
    fmErrorPanel->RydOgSkjul();
}

bool TfrmBudgetdefinition::visFejlmeddelelse(TKOVError *Error, QWidget *Control)
{
    return VisFejlIPanel(fmErrorPanel, Error, Control);
}

// Starts from the bare title each time, so a second call after a change of version does not add to
// the previous text.
void TfrmBudgetdefinition::OpdaterCaption()
{
    QString caption = QStringLiteral("Budgetdefinition");
    if (TfrmMainForm *hoved = Hovedvindue()) {
        hoved->TilfoejBudgetVersion(caption);
        hoved->TilfoejOpgavePeriode(caption);
    }
    setWindowTitle(caption);
}

// Works out the states from the focus, the current row in both grids and unsaved changes. It runs
// whenever one of the menus opens, so it should stay cheap and not call the server.
void TfrmBudgetdefinition::UpdateControlStates()
{
    TfrmQ27::UpdateControlStates();
    const bool rude = cmbBudgettype->ItemIndex() > 0;
    const bool detalje = IntervalHarFokus();
    TBudgetDefLinieStateCO *linie = AktuelLinie();
    TBudgetDefLinieIntervalStateCO *interval = AktuelInterval();
    const bool harLinier = grMain->GetObjectList() && grMain->GetObjectList()->Count() > 0;
    const bool nyLinie = rude && linie && !ErNy(linie);
    // False only when both the line and the interval are new. ErNy gives false for null, so a
    // missing interval does not block a new one.
    const bool nyInterval = !(ErNy(linie) && ErNy(interval));
    // With the focus in the detail grid, the line must be able to own intervals. Otherwise a pane
    // must be chosen, and the current line must be stored or absent, which also allows the first
    // line in an empty pane.
    mniNyLinie->setEnabled(detalje ? nyInterval && IntervalRedigerbar() : nyLinie || (rude && !linie));
    pmiNyLinie->setEnabled(nyLinie || (rude && !linie));
    // A new line cannot be deleted from the menus, since it has no counterpart on the server. The
    // same condition guards the deletion of all lines.
    const bool slet = harLinier && linie && !ErNy(linie);
    mniSletLinie->setEnabled(detalje ? interval && !ErNy(interval) : slet);
    pmiSletLinie->setEnabled(slet);
    mniSletAlle->setEnabled(slet);
    pmiNyInterval->setEnabled(nyInterval && IntervalRedigerbar());
    pmiSletInterval->setEnabled(interval && !ErNy(interval));
    const int type = RudeType();
    mniProduktionsgrene->setEnabled(type == kBdProduktionsgren);
    mniKontoplan->setEnabled(type == kBdKonto || type == kBdAfstemningsgruppe);
    const int brugertype = SystemKlasse() ? SystemKlasse()->aktuelBrugertype() : 0;
    const bool versioner = brugertype == 10 || brugertype == 12;
    mniVersioner->setVisible(versioner);
    mniVersioner->setEnabled(versioner);
    N1->setVisible(versioner);
    const bool linieUgemt = HarUgemtRaekke(grMain);
    const bool intervalUgemt = HarUgemtRaekke(grDetail);
    // An unsaved row must be stored or undone before the user can go elsewhere. With an unsaved
    // line, the combo and the interval panel are locked while the line panel stays open, and the
    // reverse holds for an unsaved interval.
    cmbBudgettype->setEnabled(!linieUgemt && !intervalUgemt);
    panLinier->setEnabled(!intervalUgemt);
    panInterval->setEnabled(!linieUgemt);
}

// -------------------------------------------------------------------------------------------------
// Panes and columns

void TfrmBudgetdefinition::FyldRudeliste()
{
    // The grids are emptied first, because the rows on show belong to a pane of the former area.
    // Nothing is loaded here beyond the pane list; the lines follow when a pane is chosen.
    grMain->ClearList();
    grDetail->ClearList();
    // Four lists run in parallel by combo index: texts, values, FRudeTyper and FRudeObjektIder.
    // Each starts with an entry for "Ingen valgt", so the first real pane has index 1 in all of
    // them. An entry added to one must be added to the other three.
    QStringList tekster{QStringLiteral("Ingen valgt")};
    QStringList vaerdier{QStringLiteral("-1")};
    FRudeTyper = {kBdProduktionsgren};
    FRudeObjektIder = {QString()};
    FreeAndNilObjectList(FRuder);
    const int omraade = Omraade();
    KaldOgVisFejl(fmErrorPanel, [&] {
        const TTimeglas timeglas;
        FRuder = MedGenforsoeg([&] { return SystemKlasse()->BudgetFacade()->listDefRuderOnBilledOmraade(omraade); });
    });
    // If the call left FRuder null, the loop is skipped and the combo offers "Ingen valgt" alone.
    for (int i = 0; FRuder && i < FRuder->Count(); ++i) {
        auto *rude = static_cast<TBudgetDefRudeStateCO *>(FRuder->Objects(i));
        tekster.append(rude->rudeNavn());
        vaerdier.append(rude->rudeId());
        FRudeTyper.append(int(rude->iType()));
        FRudeObjektIder.append(rude->ObjectID());
    }
    cmbBudgettype->SetItems(tekster);
    cmbBudgettype->SetValues(vaerdier);
    cmbBudgettype->SetItemIndex(0);
    // The shadow picture code offers the panes of the area.
    QStringList skyggeTekster{QStringLiteral(" ")};
    QStringList skyggeVaerdier{QStringLiteral(" ")};
    // mid(1) leaves out "Ingen valgt", whose place is taken by the blank choice. With one pane "A"
    // of id "7", the texts become " " and "A" and the values " " and "7".
    skyggeTekster.append(tekster.mid(1));
    skyggeVaerdier.append(vaerdier.mid(1));
    BdSaetListe(grMain, "billedKodeRude", skyggeTekster, skyggeVaerdier);
    // The supplementary kind follows the area; every editor gets a fresh copy of the column.
    if (omraade == BudgetBillede)
        BdSaetListe(grDetail, "oplysningTypeTekst", {QStringLiteral("Driftskreditkonto"), QStringLiteral("Rentekonto")},
            {QStringLiteral("BET"), QStringLiteral("KTO")});
    else if (omraade == RegnskabsBillede)
        BdSaetListe(
            grDetail, "oplysningTypeTekst", {QString(), QStringLiteral("SKY")}, {QString(), QStringLiteral("SKY")});
    else {
        const QStringList typer = {QStringLiteral("GEN"), QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3"),
            QStringLiteral("4"), QStringLiteral("1S"), QStringLiteral("2S"), QStringLiteral("3S"),
            QStringLiteral("4S")};
        BdSaetListe(grDetail, "oplysningTypeTekst", typer, typer);
    }
    // Locked until VaelgRude finds a chosen pane and enables them again.
    grMain->setEnabled(false);
    grDetail->setEnabled(false);
}

// Picks one of eight layouts from the area and the pane type, then shows and hides the columns and
// sets the titles to match. It works on the columns only; the rows are loaded afterwards by
// IndlaesLinier.
void TfrmBudgetdefinition::OpsaetKolonner()
{
    const int omraade = Omraade();
    const int type = RudeType();
    // The flag of the layout: the budget pane types 0-5, then accounts (6) and preview (7).
    int flag = -1;
    // The area goes before the pane type: in the accounts area the flag is 6 whatever the type. In
    // the budget area type 3 gives flag 3, while types 6 and 7 leave it at -1.
    if (omraade == RegnskabsBillede)
        flag = 6;
    else if (omraade == PreviewBillede)
        flag = 7;
    else if (type >= kBdProduktionsgren && type < kBdSkatteberegning)
        flag = type;
    grMain->DisablePaint();
    grDetail->DisablePaint();
    // The guard turns painting on again on every way out, including the early return below for
    // panes without a layout.
    const auto tegn = qScopeGuard([this] {
        grMain->EnablePaint();
        grDetail->EnablePaint();
    });
    // Done before the early return, so the picture columns are hidden in the budget area for panes
    // without a layout too. The test flag >= 6 comes first and keeps -1 from being used as an
    // index.
    for (size_t i = 0; i < std::size(kBdBilledKolonner); ++i)
        BdSaetSynlig(grMain, kBdBilledKolonner[i], flag >= 6 && kBdBilledFlag[i][flag] == '1');
    // The tax and preview panes of the budget picture keep the rest of the previous layout.
    if (flag < 0)
        return;
    for (const BdTSynlighed &s : kBdLinieSynlighed)
        BdSaetSynlig(grMain, s.Egenskab, s.Flag[flag] == '1');
    for (const BdTSynlighed &s : kBdIntervalSynlighed)
        BdSaetSynlig(grDetail, s.Egenskab, s.Flag[flag] == '1');
    BdGenopbyg(grMain);
    BdGenopbyg(grDetail);

    // The titles start from their defaults on each run and all three are written below, so a title
    // from the former pane does not stay behind. For an account pane in the budget area, for
    // instance, the defaults are used as they are.
    QString gren = QStringLiteral("Prodgrensinterval");
    QString ref = QStringLiteral("Ref. nr.");
    QString suppl = QStringLiteral("Suppl.type");
    if (omraade == RegnskabsBillede) {
        ref = QStringLiteral("Kto. Ops. nr");
        suppl = QStringLiteral("Kto. Ops. type");
    } else if (omraade == PreviewBillede) {
        gren = QStringLiteral("Ref. nr.");
        ref = QStringLiteral("Gem ref. nr.");
    } else if (type == kBdProduktionsgren) {
        ref = QStringLiteral("Gem ref. nr.");
    } else if (type == kBdUdvkriterium || type == kBdBudgetoplysninger) {
        gren = QStringLiteral("Ref. nr. interval");
    }
    const TQ27KolonneOverskrift overskrifter[] = {
        {"frainterval", gren, QStringLiteral("Fra")},
        {"refNr", ref, QString()},
        {"oplysningTypeTekst", suppl, QString()},
    };
    SaetKolonneOverskrifter(grDetail, overskrifter);
}

// Makes the form follow the combo: it finishes the current rows, sets up the columns and loads the
// lines. Besides the combo, Versioner and SletAlleLinier use it to read the pane again.
void TfrmBudgetdefinition::VaelgRude()
{
    // Storing a row or moving the focus can lead back here, and a nested call returns at once. The
    // rollback object resets the flag also when an exception leaves the method.
    if (FVaelger)
        return;
    const QScopedValueRollback<bool> vaelger(FVaelger, true);
    RydFejl();
    // Edits still open in the grids are finished before their rows are replaced.
    grMain->UpdateCurrentRow();
    grDetail->UpdateCurrentRow();
    const bool rude = cmbBudgettype->ItemIndex() > 0;
    grMain->setEnabled(rude);
    grDetail->setEnabled(rude);
    if (!rude) {
        // The grids are cleared before the lists are freed, so that they do not show objects that
        // are gone.
        grMain->ClearList();
        grDetail->ClearList();
        FreeAndNilObjectList(FLinier);
        FreeAndNilObjectList(FIntervaller);
        return;
    }
    OpsaetKolonner();
    IndlaesLinier();
}

// Fetches the lines and all their intervals in one call and takes them over only when it has
// succeeded. Afterwards FIntervaller is a list, perhaps an empty one, and not null, which GemLinie
// and GemInterval rely on.
void TfrmBudgetdefinition::IndlaesLinier()
{
    TSystemKlasse *system = SystemKlasse();
    const int version = system->aktuelBudgetVersionNr();
    const QString rude = RudeId();
    // The former lines go first: objects still shown would each be refreshed, and repainted, by the answer.
    grDetail->ClearList();
    grMain->ClearList();
    FreeAndNilObjectList(FLinier);
    FreeAndNilObjectList(FIntervaller);
    TKOVObjectList *linier = nullptr;
    TKOVObjectList *intervaller = nullptr;
    const bool hentet = KaldOgVisFejl(fmErrorPanel,
        [&] {
            const TTimeglas timeglas;
            // The block may run more than once, so whatever an earlier attempt left in the two
            // local lists is freed before they are filled again.
            MedGenforsoeg([&] {
                FreeAndNilObjectList(linier);
                FreeAndNilObjectList(intervaller);
                system->BudgetFacade()->listBudgetDefLinier(rude, version, linier, intervaller);
            });
        },
        {.Ryd = true, .KastUdenFejl = false});
    // After a failure the grids stay empty and FLinier stays null. FIntervaller gets an empty list
    // so that later code can use it without a test.
    if (!hentet) {
        FreeAndNilObjectList(linier);
        FreeAndNilObjectList(intervaller);
        FIntervaller = new TKOVObjectList();
        return;
    }
    // Lines of another version than the current one are not this screen's.
    if (linier && linier->Count() > 0
        && static_cast<TBudgetDefLinieStateCO *>(linier->Objects(0))->versionNr() != version)
        linier->ClearItems();
    // The list is shown before it becomes FLinier, and the intervals are stored after that.
    // VisIntervaller is therefore called explicitly at the end, since a call caused by ShowList
    // would not yet have had any intervals to choose from.
    grMain->ShowList(linier);
    FLinier = linier;
    FIntervaller = intervaller ? intervaller : new TKOVObjectList();
    VisIntervaller();
}

// Filters the pane's intervals by the id of the current line, without a call to the server. With
// no current line, or a new one, the detail grid is shown empty.
void TfrmBudgetdefinition::VisIntervaller()
{
    TBudgetDefLinieStateCO *linie = AktuelLinie();
    // Only borrows the objects: they are added without a reference of their own and stay with
    // FIntervaller. That is why the list is cleared by hand before it goes out of scope.
    TKOVObjectList vis;
    for (int i = 0; linie && !ErNy(linie) && FIntervaller && i < FIntervaller->Count(); ++i) {
        auto *interval = static_cast<TBudgetDefLinieIntervalStateCO *>(FIntervaller->Objects(i));
        if (interval->budgetDefLinieID() == linie->ObjectID())
            vis.Add(interval);
    }
    grDetail->ShowList(&vis);
    vis.Clear();
}

// -------------------------------------------------------------------------------------------------
// Rows

void TfrmBudgetdefinition::LinieOprettet(TBudgetDefLinieStateCO *Linie)
{
    if (!Linie)
        return;
    if (Omraade() != BudgetBillede)
        Linie->Setniveau(1);
    else if (RudeType() == kBdKonto) {
        Linie->Setkontoplan(QStringLiteral("1"));
        Linie->Setvirkform(QStringLiteral("P"));
        Linie->Setfortegn(budget::FortegnType::FAELLES_FORTEGN);
    }
    // Set for every new line, because IndlaesLinier drops lines that belong to another version
    // than the current one.
    Linie->SetversionNr(SystemKlasse()->aktuelBudgetVersionNr());
    // Comes last, so that the session has no pending changes when the user takes over the row.
    // HarUgemtRaekke reads the session, and pending changes would lock the combo and the detail
    // grid.
    esLinier->Rollback();
}

// Gives a new interval the type of the pane and ties it to the current line by id. Without that id
// VisIntervaller would not find the interval again after a change of line.
void TfrmBudgetdefinition::IntervalOprettet(TBudgetDefLinieIntervalStateCO *Interval)
{
    if (!Interval)
        return;
    // The pane types use the same numbers as the interval type, so the cast needs no table. The
    // constants at the top of the file must keep to that numbering.
    Interval->SetItype(static_cast<budget::IntervalType>(RudeType()));
    if (RudeType() == kBdKonto) {
        Interval->Setkontoplan(QStringLiteral("1"));
        Interval->Setvirkform(QStringLiteral("P"));
        Interval->Setvirkkode(budget::VirksomhedsKode::FAELLES_VIRKSOMHEDSKODE);
        Interval->Setfortegn(budget::FortegnType::FAELLES_FORTEGN);
    }
    if (TBudgetDefLinieStateCO *linie = AktuelLinie())
        Interval->SetbudgetDefLinieID(linie->ObjectID());
    esInterval->Rollback();
}

void TfrmBudgetdefinition::NyLinie()
{
    TQ27BudgetGrid *grid = IntervalHarFokus() ? grDetail : grMain;
    // The menu states normally prevent this, but a short-cut can arrive before they have been
    // worked out anew, so the conditions are tested here too.
    if (grid == grMain ? cmbBudgettype->ItemIndex() <= 0 : !IntervalRedigerbar())
        return;
    // The current row must be stored first. If that fails, no new row is made and the user stays
    // on the row with the error.
    if (!grid->UpdateCurrentRow())
        return;
    TKOVForretningsKlasse *ny = grid == grMain
        ? static_cast<TKOVForretningsKlasse *>(CreateNew<TBudgetDefLinieStateCO>())
        : CreateNew<TBudgetDefLinieIntervalStateCO>();
    // Found after the update above, since storing a row can change the list and the current
    // position.
    const int indeks = NyRaekkeIndeks(grid);
    {
        // The interval or line session is the active one during the insertion and while the start
        // values are set. The scope ends before the local reference is released.
        const TKOVSessionScope session(grid == grMain ? esLinier : esInterval);
        grid->InsertObject(ny, indeks, true, true);
        if (grid == grMain)
            LinieOprettet(static_cast<TBudgetDefLinieStateCO *>(ny));
        else
            IntervalOprettet(static_cast<TBudgetDefLinieIntervalStateCO *>(ny));
    }
    // Releases the reference from CreateNew; the row lives on in the grid.
    TKOVForretningsKlasse::Free(ny);
    grid->setFocus();
    // The index counts objects and the grid counts rows, so the title rows are added: with two
    // fixed rows, object 3 is in row 5.
    grid->GotoCell(grid->FixedCols(), grid->FixedRows() + indeks);
}

// Saves one line by one of two server calls. With a new name account the server also rewrites the
// line's intervals and returns them in Intervaller; otherwise Intervaller is left as the caller
// set it, so it should be null on entry. A list returned here belongs to the caller.
void GemBudgetDefLinie(const QString &RudeId, int Version, TBudgetDefLinieStateCO *Linie, const TKOVObjectList *Linier,
    bool NyNavnekonto, TKOVObjectList *&Intervaller)
{
    TBudgetFacadeCO *facade = SystemKlasse()->BudgetFacade();
    // A new line whose answer was lost is looked for before the save goes again: its repeat would be refused as a
    // line of the same number.
    if (NyNavnekonto)
        GemEnGang([&] { facade->saveBudgetDefLinieUpdateInterval(RudeId, Version, Linie, Intervaller); },
            [&] { return facade->budgetDefLinieGemt(RudeId, Version, Linie, Linier, &Intervaller); });
    else
        GemEnGang([&] { facade->saveBudgetDefLinie(RudeId, Version, Linie); },
            [&] { return facade->budgetDefLinieGemt(RudeId, Version, Linie, Linier); });
}

// Saves one interval under the given line. Svar goes in as the line and may come back as another
// object, so the caller must hold a reference for it, as GemInterval does.
void GemBudgetDefLinieInterval(const QString &RudeObjekt, const QString &RudeId, int Version,
    TBudgetDefLinieStateCO *Linie, TBudgetDefLinieIntervalStateCO *Interval, TBudgetDefLinieStateCO *&Svar,
    const TKOVObjectList *Intervaller)
{
    TBudgetFacadeCO *facade = SystemKlasse()->BudgetFacade();
    // Copied before the call, so that the save and the check for a lost answer use the same id
    // even if the line object is replaced.
    const QString linieId = Linie->ObjectID();
    // A new interval whose answer was lost is looked for among the pane's before it goes again: its repeat would
    // store it twice.
    GemEnGang([&] { facade->saveBudgetDefLinieIntv(RudeObjekt, linieId, Interval, Svar); },
        [&] { return facade->budgetDefLinieIntvGemt(RudeId, Version, linieId, Interval, Intervaller); });
}

// The post-commit hook of the line session: it checks the line, sends it to the server and puts
// any rewritten intervals in place of the kept ones. An exception from the save passes out to
// whoever asked for the commit.
void TfrmBudgetdefinition::GemLinie()
{
    RydFejl();
    TBudgetDefLinieStateCO *linie = AktuelLinie();
    if (!linie)
        return;
    // When the line's own check fails, its errors are shown in the panel and nothing is sent.
    if (!pocLinier->UpdateObject()) {
        VisFejl(fmErrorPanel, nullptr, linie);
        return;
    }
    TSystemKlasse *system = SystemKlasse();
    const int version = system->aktuelBudgetVersionNr();
    // The exchange comes first in the condition, so the flag is reset whatever the account is, and
    // one change leads to one rewrite at most. An account that was cleared, with a number of 0 or
    // the null value, does not ask for new intervals.
    const bool nyNavnekonto = std::exchange(FNavneKontoAendret, false) && linie->navneKontoNr()->AsInteger() > 0
        && linie->navneKontoNr()->AsInteger() != TQ27KontoNr::NullValue;
    const TTimeglas timeglas;
    TKOVObjectList *intervaller = nullptr;
    GemBudgetDefLinie(RudeId(), version, linie, FLinier, nyNavnekonto, intervaller);
    if (intervaller) {
        // The server rewrote the line's intervals: they replace the kept ones of the line.
        for (int i = FIntervaller->Count() - 1; i >= 0; --i) {
            auto *gammel = static_cast<TBudgetDefLinieIntervalStateCO *>(FIntervaller->Objects(i));
            if (gammel->budgetDefLinieID() == linie->ObjectID()) {
                FIntervaller->Delete(i);
                TKOVForretningsKlasse::Free(gammel);
            }
        }
        for (int i = 0; i < intervaller->Count(); ++i) {
            // FIntervaller takes a reference of its own to each interval, so the objects survive
            // when the answer list is freed below.
            intervaller->Objects(i)->IncRefCount();
            FIntervaller->Add(intervaller->Objects(i));
        }
        FreeAndNilObjectList(intervaller);
    }
    grMain->RedrawCurrentRow();
    // The current line is the same, so the controller does not report a change, and the new
    // intervals must be shown from here.
    VisIntervaller();
}

// The post-commit hook of the interval session. It needs the current line as well, because the
// server call takes the interval together with the id of its line.
void TfrmBudgetdefinition::GemInterval()
{
    RydFejl();
    TBudgetDefLinieIntervalStateCO *interval = AktuelInterval();
    TBudgetDefLinieStateCO *linie = AktuelLinie();
    if (!interval || !linie)
        return;
    if (!pocInterval->UpdateObject()) {
        VisFejl(fmErrorPanel, nullptr, interval);
        return;
    }
    const int i = cmbBudgettype->ItemIndex();
    // The save wants the object id of the pane, while RudeId() gives the value used for lookups;
    // both are passed on and must not be swapped.
    const QString rudeObjekt = i >= 0 && i < FRudeObjektIder.size() ? FRudeObjektIder.at(i) : QString();
    // Asked before the save, because the interval may get its final id in the answer and then no
    // longer counts as new.
    const bool ny = ErNy(interval);
    // The facade hands back the line the server returns in place of the one passed.
    linie->IncRefCount();
    TBudgetDefLinieStateCO *svar = linie;
    {
        const TTimeglas timeglas;
        try {
            GemBudgetDefLinieInterval(
                rudeObjekt, RudeId(), SystemKlasse()->aktuelBudgetVersionNr(), linie, interval, svar, FIntervaller);
        } catch (...) {
            TKOVForretningsKlasse::Free(svar);
            throw;
        }
    }
    TKOVForretningsKlasse::Free(svar);
    // A new interval is so far known to the grid only. It is added to the kept list, with a
    // reference, so that it is shown again when the user leaves the line and returns. The IndexOf
    // test keeps it from being added twice.
    if (ny && FIntervaller->IndexOf(interval) < 0) {
        interval->IncRefCount();
        FIntervaller->Add(interval);
    }
    grDetail->RedrawCurrentRow();
    grMain->RedrawCurrentRow();
}

// Deletes the current row of the grid with the focus. The server goes first, and the row is
// removed from the screen only when that has succeeded, so a refused deletion leaves the row in
// place.
void TfrmBudgetdefinition::SletLinie()
{
    fmErrorPanel->SkjulPanel();
    const bool detalje = IntervalHarFokus();
    TQ27BudgetGrid *grid = detalje ? grDetail : grMain;
    TKOVForretningsKlasse *obj = detalje ? static_cast<TKOVForretningsKlasse *>(AktuelInterval()) : AktuelLinie();
    if (!obj)
        return;
    // Ends an open cell editor without taking its text, so the row is not stored just before it is
    // deleted.
    grid->CancelCellEdit();
    if (!KaldOgVisFejl(fmErrorPanel,
            [&] {
                const TTimeglas timeglas;
                // A row that was never stored has nothing to delete on the server and is only
                // taken out of the grid.
                if (!ErNy(obj)) {
                    if (detalje)
                        SystemKlasse()->BudgetFacade()->deleteBudgetDefLinieIntv(
                            RudeId(), AktuelLinie(), obj->ObjectID());
                    else
                        SystemKlasse()->BudgetFacade()->deleteBudgetDefLinie(RudeId(), obj->ObjectID());
                }
            },
            {.Ryd = true, .Obj = obj, .KastUdenFejl = false}))
        return;
    if (detalje && FIntervaller) {
        // The interval must leave the kept list as well, or VisIntervaller would bring it back the
        // next time the line is chosen.
        if (const int i = FIntervaller->IndexOf(obj); i >= 0) {
            FIntervaller->Delete(i);
            TKOVForretningsKlasse::Free(obj);
        }
    }
    // The row's unsaved state is dropped before the removal, so that the grid does not treat the
    // deleted row as one still to be stored.
    grid->ClearRowModified();
    grid->RemoveObject(obj);
    grid->setFocus();
}

void TfrmBudgetdefinition::SletAlleLinier()
{
    if (!AktuelLinie() || !grMain->GetObjectList() || grMain->GetObjectList()->Count() == 0)
        return;
    // Pane name and version number are read once and used in both the question and the closing
    // message. The same version text is turned back into a number for the call, so what is deleted
    // is the version the user said yes to.
    const QString rude = cmbBudgettype->text();
    const QString version = QString::number(SystemKlasse()->aktuelBudgetVersionNr());
    const QString spoergsmaal = QStringLiteral("Du er igang med at slette alle linier fra ") + rude
        + QStringLiteral(" i version ") + version + QString::fromUtf8(". Ønsker du at fortsætte ? ");
    if (ShowKOVMessageBox(
            spoergsmaal, QString::fromUtf8("Bekræft"), KOVMessageBox::MB_OKCANCEL | KOVMessageBox::MB_ICONQUESTION)
        != KOVMessageBox::IDOK)
        return;
    // Pending edits are thrown away here, because VaelgRude below finishes the current row and
    // could otherwise store a line again after the deletion.
    grMain->CancelCellEdit();
    esLinier->Rollback();
    grMain->ClearRowModified();
    // Three outcomes: no value when the call failed and its error is shown, false when the
    // deletion was repeated after a reconnection, and true when it went through the first time.
    // Only true leads on to the reload and the message.
    const std::optional<bool> videre = KaldOgVisFejl(fmErrorPanel,
        [&] {
            const TTimeglas timeglas;
            try {
                SystemKlasse()->BudgetFacade()->deleteVersionBudgetDefLinier(RudeId(), version.toInt());
            } catch (const EReconnected &) {
                // The session was made anew under the call: the delete goes once more, and that is all.
                SystemKlasse()->BudgetFacade()->deleteVersionBudgetDefLinier(RudeId(), version.toInt());
                return false;
            }
            return true;
        },
        {.Ryd = true, .KastUdenFejl = false});
    if (!videre.value_or(false))
        return;
    VaelgRude();
    // The message comes after the reload, since VaelgRude clears the error panel and would remove
    // it.
    const std::unique_ptr<TKOVError> besked(TKOVError::CreateCode(QString(), 0,
        QStringLiteral("Alle linier fra ") + rude + QStringLiteral(" i version ") + version
            + QStringLiteral(" er slettet")));
    fmErrorPanel->VisFejlOgPanel(besked.get(), TfmErrorPanel::tyAdvarsel, true);
}

// Undoes the uncommitted changes in the grid with the focus. The cell editor is closed first so
// that its text is not taken in again after the rollback, and the row is then drawn with the
// restored values. A row already sent to the server is not affected.
void TfrmBudgetdefinition::Fortryd()
{
    RydFejl();
    const bool detalje = IntervalHarFokus();
    TQ27BudgetGrid *grid = detalje ? grDetail : grMain;
    grid->CancelCellEdit();
    (detalje ? esInterval : esLinier)->Rollback();
    grid->RedrawCurrentRow();
}

// -------------------------------------------------------------------------------------------------
// Pickers

void TfrmBudgetdefinition::Produktionsgrene()
{
    TBudgetDefLinieIntervalStateCO *interval = AktuelInterval();
    const TObjectColumn *kolonne = grDetail->GetCurrentColumn();
    const QString egenskab = kolonne ? kolonne->PropertyName : QString();
    const bool fra = egenskab == QLatin1String("frainterval");
    const bool til = egenskab == QLatin1String("tilinterval");
    // Decides whether a choice is written back to the cell. When it is false, the dialog still
    // opens, but for looking only, and the result is ignored.
    const bool overfoer = IntervalRedigerbar() && ((IntervalHarFokus() && interval && fra) || til);
    QString start = QStringLiteral("0");
    if (interval && (fra || til)) {
        const int nummer = fra ? interval->frainterval() : interval->tilinterval();
        // Pads the number to six digits: 42 becomes "000042", and a negative number counts as 0
        // and gives "000000". In other columns the dialog starts from "0".
        start = QStringLiteral("%1").arg(qMax(nummer, 0), 6, 10, QLatin1Char('0'));
    }
    bool aendret = false;
    const int gren = TfrmProdgrene::VaelgProduktionsgren(start, QLatin1Char('L'), overfoer, aendret);
    // A negative number means that no branch was chosen.
    if (!interval || !overfoer || gren < 0)
        return;
    // The setter runs inside SaetValgtVaerdi with the interval session, so the choice is handled
    // as an edit of the cell and not as a change behind the grid's back.
    grDetail->SaetValgtVaerdi(esInterval, egenskab, [&] {
        if (fra)
            interval->Setfrainterval(gren);
        else
            interval->Settilinterval(gren);
    });
}

void TfrmBudgetdefinition::Kontoplan()
{
    TBudgetDefLinieIntervalStateCO *interval = AktuelInterval();
    if (!interval)
        return;
    const TObjectColumn *kolonne = grDetail->GetCurrentColumn();
    const QString egenskab = kolonne ? kolonne->PropertyName : QString();
    // Points into the current interval at the account number of the current cell. In any other
    // column it stays null, and the chart of accounts opens without a start value and without
    // transfer.
    TQ27KontoNr *felt = nullptr;
    if (egenskab == QLatin1String("jordKontonummer"))
        felt = interval->jordKontonummer();
    else if (egenskab == QLatin1String("fraintervalKontonummer"))
        felt = interval->fraintervalKontonummer();
    else if (egenskab == QLatin1String("tilintervalKontonummer"))
        felt = interval->tilintervalKontonummer();
    const bool overfoer = felt && IntervalRedigerbar();
    // The returned number is owned here, and null means that nothing was chosen. Its value is
    // copied as an integer into the interval's own field, so that field object is kept.
    std::unique_ptr<TQ27KontoNr> konto(
        TfrmKontoplanDialog::VaelgKontonummer(felt ? felt->AsPresentation().trimmed() : QString(), overfoer));
    if (!konto || !overfoer)
        return;
    grDetail->SaetValgtVaerdi(esInterval, egenskab, [&] { felt->SetAsInteger(konto->AsInteger()); });
}

// Changes the current budget version for the whole program, not for this form alone, and then
// reads the pane again under it.
void TfrmBudgetdefinition::Versioner()
{
    // Both rows must be stored before the version changes, because GemLinie and GemInterval read
    // the current version when they save. If either fails, the version stays as it is.
    if (!grMain->UpdateCurrentRow() || !grDetail->UpdateCurrentRow())
        return;
    TBudgetVersionStateCO *version = nullptr;
    if (!TfrmBudgetVersioner::VaelgBudgetVersion(this, RudeId(), Omraade(), version) || !version)
        return;
    TSystemKlasse *system = SystemKlasse();
    system->SetaktuelBudgetVersionNrOverfoert(true);
    // Must be set before VaelgRude, since IndlaesLinier asks for lines by the current version
    // number. Number and name are both read before the version object is released.
    system->SetaktuelBudgetVersionNr(version->versionNr());
    system->SetaktuelBudgetVersionNavn(version->versionNavn());
    TKOVForretningsKlasse::Free(version);
    OpdaterCaption();
    VaelgRude();
    if (cmbBudgettype->ItemIndex() > 0) {
        grMain->setFocus();
        grMain->GotoCell(grMain->FixedCols(), grMain->Row());
    }
}

// Fetches the pane's definition from the server as comma separated text, saves it and opens the
// file. Each step runs only if the one before it succeeded.
void TfrmBudgetdefinition::UdlaesTilExcel()
{
    QString fil = BdVisGemFilDialog(this, QStringLiteral("budgetdefinition.csv"));
    if (fil.isEmpty())
        return;
    // "plan" becomes "plan.csv" and "plan.txt" becomes "plan.txt.csv", while "plan.CSV" is kept
    // because the case is ignored.
    if (!fil.endsWith(QLatin1String(".csv"), Qt::CaseInsensitive))
        fil += QStringLiteral(".csv");
    auto param = std::make_shared<budget::TKommasepareretRapportSoegeParamState>();
    const int i = cmbBudgettype->ItemIndex();
    param->setId(i >= 0 && i < FRudeObjektIder.size() ? FRudeObjektIder.at(i) : QString());
    param->setVersionnr(SystemKlasse()->aktuelBudgetVersionNr());
    TQ27ByteArrayHolder holder;
    // A failed call has shown its error already, so the method stops before any file is written.
    if (!LaesOgVisFejl(fmErrorPanel, [&] {
            const TTimeglas timeglas;
            SystemKlasse()->BudgetFacade()->hentKommasepareretRapport(1, param, holder.byteArray());
        }))
        return;
    // A file that cannot be written is reported here and not opened.
    try {
        TQ27FileUtils::SaveByteArrayToFile(fil, holder);
    } catch (const Exception &E) {
        const std::unique_ptr<TKOVError> fejl(TKOVError::CreateCode(QString(), 0, E.Message()));
        VisFejl(fmErrorPanel, fejl.get());
        return;
    }
    Q27WebbrowserController::OpenUrl(QUrl::fromLocalFile(fil));
}

// -------------------------------------------------------------------------------------------------
// Keys, closing, size

bool TfrmBudgetdefinition::eventFilter(QObject *Watched, QEvent *Event)
{
    if (Watched == cmbBudgettype) {
        // Disabling the combo while it has the focus also takes the focus away. The isEnabled test
        // keeps that from loading a pane when UpdateControlStates locks the combo over an unsaved
        // row.
        if (Event->type() == QEvent::FocusOut && cmbBudgettype->isEnabled()) {
            // Queued so that the change of focus is complete before the pane is loaded and the
            // focus is moved again. The call is dropped if the form is destroyed in the meantime.
            QMetaObject::invokeMethod(
                this,
                [this] {
                    VaelgRude();
                    // If the user is back in the combo by the time this runs, the focus is left
                    // there.
                    if (cmbBudgettype->ItemIndex() > 0 && !cmbBudgettype->hasFocus()) {
                        grMain->setFocus();
                        grMain->GotoCell(grMain->FixedCols(), grMain->Row());
                    }
                },
                Qt::QueuedConnection);
        } else if (Event->type() == QEvent::KeyPress) {
            const int tast = static_cast<QKeyEvent *>(Event)->key();
            if ((tast == Qt::Key_Return || tast == Qt::Key_Enter) && cmbBudgettype->ItemIndex() > 0) {
                // A disabled widget cannot take the focus, so the grid is enabled before the pane
                // is loaded. Moving the focus then makes the combo lose it, and the branch above
                // loads the lines.
                grMain->setEnabled(true);
                grMain->setFocus();
                return true;
            }
        }
    } else if (Watched == grDetail && Event->type() == QEvent::KeyPress) {
        const auto *tast = static_cast<QKeyEvent *>(Event);
        // Only F4 without modifiers is taken, so that Alt+F4 still reaches the window.
        if (tast->key() == Qt::Key_F4 && tast->modifiers() == Qt::NoModifier) {
            VisMulighed();
            return true;
        }
    }
    return TfrmQ27::eventFilter(Watched, Event);
}

// Opens the picker that fits the pane. The index is tested for production branches because
// RudeType gives that type for "Ingen valgt" too; the two account types can only come from a
// chosen pane.
void TfrmBudgetdefinition::VisMulighed()
{
    const int type = RudeType();
    if (type == kBdProduktionsgren && cmbBudgettype->ItemIndex() > 0)
        Produktionsgrene();
    else if (type == kBdKonto || type == kBdAfstemningsgruppe)
        Kontoplan();
}

bool TfrmBudgetdefinition::FormKeyDown(QWidget *Sender, QKeyEvent *Event)
{
    // Panel cycling waits until both grids have their rows stored.
    if (Event->key() == Qt::Key_F6 && (HarUgemtRaekke(grMain) || HarUgemtRaekke(grDetail)))
        return true;
    return TfrmQ27::FormKeyDown(Sender, Event);
}

void TfrmBudgetdefinition::closeEvent(QCloseEvent *Event)
{
    // The window closes only when both rows are stored or unchanged. If the line cannot be stored,
    // the interval is not tried, and the window stays open with the error on show.
    if (!grMain->UpdateCurrentRow() || !grDetail->UpdateCurrentRow()) {
        Event->ignore();
        return;
    }
    TfrmQ27::closeEvent(Event);
}

void TfrmBudgetdefinition::resizeEvent(QResizeEvent *Event)
{
    TfrmQ27::resizeEvent(Event);
    // The lines take two thirds of the screen's height, the intervals the rest.
    if (const QScreen *skaerm = screen(); skaerm && splGrids->count() == 2) {
        // The height is taken from the screen and not from the window. With 1200 pixels available
        // the lines get 800; a splitter 1000 high leaves 200 for the intervals, and one 850 high
        // would leave 50, which is raised to 100. The splitter fits the two figures to its real
        // height. Since this runs at each resize, a division dragged by hand lasts only until the
        // next one.
        const int hoejde = skaerm->availableGeometry().height() * 2 / 3;
        splGrids->setSizes({hoejde, qMax(splGrids->height() - hoejde, 100)});
    }
}
