/*
 * Lets the user edit the lines of one calculation definition in a grid, and sends a line to the
 * server when the edit session commits it. Aabn keeps the definition and reads its lines. From
 * then on the handlers work on the line pocMain holds as current and on the grid's current column.
 * Most changes made by a handler are set on the line under esMain, after which the row is marked
 * as modified and redrawn. Committing esMain runs GemLinie, while Fortryd rolls the session back,
 * and failed calls are shown in fmErrorPanel. The system calculation and the account intervals
 * open through two handlers that must be registered from outside.
 */
#include "modules/budget/forms/kalkuler/FKalkuledefinition.h"

#include <memory>
#include <utility>

#include <QAction>
#include <QApplication>
#include <QGuiApplication>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QScopeGuard>
#include <QScreen>
#include <QSplitter>
#include <QToolButton>

#include "controls/FOm.h"
#include "controls/FormUtil.h"
#include "controls/Q27BudgetGrid.h"
#include "controls/Q27Colors.h"
#include "controls/Q27GridKolonner.h"
#include "controls/Q27GridOpsaetning.h"
#include "controls/Q27KontoNr.h"
#include "controls/Q27Layout.h"
#include "controls/Q27Menupunkt.h"
#include "controls/frameErrorPanel.h"
#include "interfaces/budget/co/MaanedsFordelingsStateCO.h"
#include "interfaces/budget/co/ProduktStateCO.h"
#include "interfaces/budget/dk_kov_q27_budget_decl.h"
#include "interfaces/budget/i/KommasepareretRapportSoegeParamState.h"
#include "kovtools/KOVEditSession.h"
#include "kovtools/KOVForretningsKlasseError.h"
#include "kovtools/KOVList.h"
#include "kovtools/KOVObjectController.h"
#include "kovtools/KOVObjectListCtrlColumns.h"
#include "modules/budget/businessclasses/BudgetFacadeCO.h"
#include "modules/budget/businessclasses/KalkuledefinitionStateCO.h"
#include "modules/budget/businessclasses/KalkuledefinitionslinieStateCO.h"
#include "modules/budget/forms/FBasisoplysninger.h"
#include "modules/budget/forms/dialoger/FMaanedsFordelingsKodeDialog.h"
#include "modules/budget/forms/kalkuler/FKalkuleLinieKopi.h"
#include "modules/budget/forms/kalkuler/FProdukt.h"
#include "modules/budget/forms/kalkuler/KalkuleEksportfil.h"
#include "modules/budget/forms/udskrifter/UdskrivKalkuledefinition.h"
#include "modules/kontoplan/forms/kontoplan/FKontoplanDialog.h"
#include "modules/main/KOVCorbaObject.h"
#include "modules/main/Q27FileUtils.h"
#include "modules/main/ServerKald.h"
#include "modules/main/SystemKlasse.h"

using namespace Q27Layout;

namespace {

// The 73 columns; a group title "-" continues the group on its left.
const TQ27Kolonne kKalkuledefinitionKolonner[] = {
    {"Linie", "Nr", "linienr", tyInteger, 50, 6, 6, 0, taRightJustify, true},
    {"-", "Tekst", "tekst", tyString, 300, 50, 0, 0, taLeftJustify, true},
    {"Linie", "Produkt", "produkt", tyInteger, 75, 8, 8, 0, taRightJustify, true},
    {"-", "Pris 1", "pris1", tyInteger, 75, 8, 8, 0, taRightJustify, true},
    {"-", "Beløb", "pris2", tyInteger, 75, 8, 8, 0, taRightJustify, true},
    {"-", "Mgd 1", "maengde1", tyInteger, 75, 8, 8, 0, taRightJustify, true},
    {"-", "Mgd 2", "maengde2", tyInteger, 75, 8, 8, 0, taRightJustify, true},
    {"-", "Konto", "kontonummer", tyEmbedded, 64, 10, 0, 0, taLeftJustify, true},
    {"Kontointerval", "Fra", "kontonummerFra", tyEmbedded, 64, 10, 0, 0, taLeftJustify, true},
    {"-", "Til", "kontonummerTil", tyEmbedded, 64, 10, 0, 0, taLeftJustify, true},
    {"-", "", "", tyString, 18, 1, 0, 0, taCenter, false},
    {"Linieegenskab", "Fed", "fed", tyBoolean, 40, 1, 0, 0, taCenter, true},
    {"-", "Kursiv", "kursiv", tyBoolean, 50, 1, 0, 0, taCenter, true},
    {"-", "Valgfri", "valgfri", tyBoolean, 50, 1, 0, 0, taCenter, true},
    {"-", "Vis altid", "visAltid", tyBoolean, 55, 1, 0, 0, taCenter, true},
    {"-", "Intern oms.", "internOms", tyBoolean, 70, 1, 0, 0, taCenter, true},
    {"-", "Basisminus", "basisMinus", tyBoolean, 70, 1, 0, 0, taCenter, true},
    {"-", "Linietype", "linieType", tyInteger, 177, 20, 0, 0, taLeftJustify, true},
    {"Beløb I Alt", "Skrivebeskyttet", "beloebIAltSkrivebeskyttet", tyBoolean, 95, 1, 0, 0, taCenter, true},
    {"-", "Skjult", "beloebIAltSkjult", tyBoolean, 45, 1, 0, 0, taCenter, true},
    {"-", "Decimaler", "beloebIAltDecimaler", tyInteger, 65, 1, 1, 0, taRightJustify, true},
    {"-", "Vend fortegn", "vendFortegn", tyBoolean, 80, 1, 0, 0, taCenter, true},
    {"-", "Streg", "beloebIAltStreg", tyInteger, 45, 3, 3, 0, taRightJustify, true},
    {"-", "Beløbsum", "sumFormel", tyString, 146, 40, 0, 0, taLeftJustify, true},
    {"Pris 1", "Skrivebeskyttet", "pris1Skrivebeskyttet", tyBoolean, 95, 1, 0, 0, taCenter, true},
    {"-", "Skjult", "pris1Skjult", tyBoolean, 45, 1, 0, 0, taCenter, true},
    {"-", "Decimaler", "pris1Decimaler", tyInteger, 65, 1, 1, 0, taRightJustify, true},
    {"-", "Streg", "pris1Streg", tyInteger, 45, 3, 3, 0, taRightJustify, true},
    {"Pris 2", "Skrivebeskyttet", "pris2Skrivebeskyttet", tyBoolean, 95, 1, 0, 0, taCenter, true},
    {"-", "Skjult", "pris2Skjult", tyBoolean, 45, 1, 0, 0, taCenter, true},
    {"-", "Decimaler", "pris2Decimaler", tyInteger, 65, 1, 1, 0, taRightJustify, true},
    {"-", "Streg", "pris2Streg", tyInteger, 45, 3, 3, 0, taRightJustify, true},
    {"Mængde 1", "Skrivebeskyttet", "maengde1Skrivebeskyttet", tyBoolean, 95, 1, 0, 0, taCenter, true},
    {"-", "Skjult", "maengde1Skjult", tyBoolean, 45, 1, 0, 0, taCenter, true},
    {"-", "Decimaler", "maengde1Decimaler", tyInteger, 65, 1, 1, 0, taRightJustify, true},
    {"-", "Streg", "maengde1Streg", tyInteger, 45, 3, 3, 0, taRightJustify, true},
    {"Mængde 2", "Skrivebeskyttet", "maengde2Skrivebeskyttet", tyBoolean, 95, 1, 0, 0, taCenter, true},
    {"-", "Skjult", "maengde2Skjult", tyBoolean, 45, 1, 0, 0, taCenter, true},
    {"-", "Decimaler", "maengde2Decimaler", tyInteger, 65, 1, 1, 0, taRightJustify, true},
    {"-", "Streg", "maengde2Streg", tyInteger, 45, 3, 3, 0, taRightJustify, true},
    {"Konto", "Skrivebeskyttet", "kontoSkrivebeskyttet", tyBoolean, 95, 1, 0, 0, taCenter, true},
    {"-", "Skjult", "kontoSkjult", tyBoolean, 45, 1, 0, 0, taCenter, true},
    {"-", "Decimaler", "kontoDecimaler", tyInteger, 65, 1, 1, 0, taRightJustify, true},
    {"-", "Streg", "kontoStreg", tyInteger, 45, 3, 3, 0, taRightJustify, true},
    {"Ajourført", "Af", "ajourIni", tyString, 50, 6},
    {"-", "Dato", "ajourDato", tyDate, 75},
    {"Fordelingskode", "", "fordelingsKode", tyInteger, 95, 2, 2, 0, taRightJustify, true},
    {"Månedsfordeling år -1", "01", "pct01", tyDouble, 57, 7, 3, 2, taRightJustify, true},
    {"-", "02", "pct02", tyDouble, 57, 7, 3, 2, taRightJustify, true},
    {"-", "03", "pct03", tyDouble, 57, 7, 3, 2, taRightJustify, true},
    {"-", "04", "pct04", tyDouble, 57, 7, 3, 2, taRightJustify, true},
    {"-", "05", "pct05", tyDouble, 57, 7, 3, 2, taRightJustify, true},
    {"-", "06", "pct06", tyDouble, 57, 7, 3, 2, taRightJustify, true},
    {"-", "07", "pct07", tyDouble, 57, 7, 3, 2, taRightJustify, true},
    {"-", "08", "pct08", tyDouble, 57, 7, 3, 2, taRightJustify, true},
    {"-", "09", "pct09", tyDouble, 57, 7, 3, 2, taRightJustify, true},
    {"-", "10", "pct10", tyDouble, 57, 7, 3, 2, taRightJustify, true},
    {"-", "11", "pct11", tyDouble, 57, 7, 3, 2, taRightJustify, true},
    {"-", "12", "pct12", tyDouble, 57, 7, 3, 2, taRightJustify, true},
    {"Månedsfordeling år 0", "01", "pct13", tyDouble, 57, 7, 3, 2, taRightJustify, true},
    {"-", "02", "pct14", tyDouble, 57, 7, 3, 2, taRightJustify, true},
    {"-", "03", "pct15", tyDouble, 57, 7, 3, 2, taRightJustify, true},
    {"-", "04", "pct16", tyDouble, 57, 7, 3, 2, taRightJustify, true},
    {"-", "05", "pct17", tyDouble, 57, 7, 3, 2, taRightJustify, true},
    {"-", "06", "pct18", tyDouble, 57, 7, 3, 2, taRightJustify, true},
    {"-", "07", "pct19", tyDouble, 57, 7, 3, 2, taRightJustify, true},
    {"-", "08", "pct20", tyDouble, 57, 7, 3, 2, taRightJustify, true},
    {"-", "09", "pct21", tyDouble, 57, 7, 3, 2, taRightJustify, true},
    {"-", "10", "pct22", tyDouble, 57, 7, 3, 2, taRightJustify, true},
    {"-", "11", "pct23", tyDouble, 57, 7, 3, 2, taRightJustify, true},
    {"-", "12", "pct24", tyDouble, 57, 7, 3, 2, taRightJustify, true},
    {"Ajourført", "Af", "ajourIniMf", tyString, 50, 6},
    {"-", "Dato", "ajourDatoMf", tyDate, 75},
};
// Ties the table to the column count in the header. The marker column is addressed by its index,
// so a column inserted to the left of the row without a property name also requires MarkoerKolonne
// to be moved, which this check does not notice.
static_assert(std::size(kKalkuledefinitionKolonner) == TfrmKalkuledefinition::KolonneAntal);

const QColor kKdOpslag(0xD2, 0xE1, 0xF6);
const QColor kKdMarkoerTekst(Qt::red);

const QString kKdFordelingsKode = QStringLiteral("fordelingsKode");
const QString kKdProdukt = QStringLiteral("produkt");
// The marker column has no property name in the table, so the grid callbacks recognise it by its
// column number written as text.
const QString kKdMarkoer = QString::number(TfrmKalkuledefinition::MarkoerKolonne);

bool KdErKontoKolonne(const QString &Egenskab)
{
    return Egenskab == QLatin1String("kontonummer") || Egenskab == QLatin1String("kontonummerFra")
        || Egenskab == QLatin1String("kontonummerTil");
}

// The basic-information kind of a price or quantity column: 1 price, 3 amount, 2 quantity; 0 for others.
int KdBasisArt(const QString &Egenskab)
{
    // The kind follows the caption, not the property name: the column "Beløb" is stored as pris2
    // and gives 3, while pris1 gives 1. Both quantity columns share 2. Zero doubles as "no lookup
    // here" for BasisKolonneAktiv and KdErOpslagsKolonne.
    if (Egenskab == QLatin1String("pris1"))
        return 1;
    if (Egenskab == QLatin1String("pris2"))
        return 3;
    if (Egenskab == QLatin1String("maengde1") || Egenskab == QLatin1String("maengde2"))
        return 2;
    return 0;
}

// True for the columns that get the lookup background. They are the same nine that OpretGrid
// registers a lookup for, so a new lookup column has to be added in both places.
bool KdErOpslagsKolonne(const QString &Egenskab)
{
    return KdBasisArt(Egenskab) != 0 || KdErKontoKolonne(Egenskab) || Egenskab == kKdProdukt
        || Egenskab == kKdFordelingsKode;
}

// pct01 to pct24: the month's number, else 0.
int KdProcentmaaned(const QString &Egenskab)
{
    // The length test allows exactly two characters after "pct": "pct07" goes on and gives 7,
    // while "pct7" and "pct007" give 0 here.
    if (!Egenskab.startsWith(QLatin1String("pct")) || Egenskab.size() != 5)
        return 0;
    bool tal = false;
    // The flag is needed because toInt also returns 0 for text that is no number. "pct24" gives
    // 24, "pct25" falls outside the range and gives 0.
    const int maaned = Egenskab.mid(3).toInt(&tal);
    return tal && maaned >= 1 && maaned <= 24 ? maaned : 0;
}

// The handler lives in a function-local static, created at the first call, so it can be registered
// at any time during start-up. It is returned by reference: the setter and the caller reach the
// same object. It is empty until something is registered, and has to be tested before it is
// called, since calling an empty std::function throws.
TfrmKalkuledefinition::TVisSystemkalkule &KdVisSystemkalkuleHandling()
{
    static TfrmKalkuledefinition::TVisSystemkalkule handling;
    return handling;
}

// Held in the same way as the handler above. Its result matters to KontoInterval: true makes the
// screen read the line again.
TfrmKalkuledefinition::TVisKontoIntervaller &KdVisKontoIntervallerHandling()
{
    static TfrmKalkuledefinition::TVisKontoIntervaller handling;
    return handling;
}

} // namespace

// Saves a line without needing the screen. It catches nothing itself, so the caller must be ready
// for an error; GemLinie runs it inside KaldOgVisFejl. The first function does the save, the
// second answers whether an earlier attempt already reached the server.
void GemKalkuleLinie(const QString &DefinitionId, TKalkuledefinitionslinieStateCO *Linie)
{
    // A new line whose answer was lost is looked for before the save goes again: its repeat would be refused as a
    // line of the same number.
    GemEnGang([&] { SystemKlasse()->BudgetFacade()->saveKalkuleLinie(DefinitionId, Linie); },
        [&] { return SystemKlasse()->BudgetFacade()->kalkuleLinieGemt(DefinitionId, Linie); });
}

// The handler is shared by all instances of the screen, and a later call replaces the earlier one.
// With an empty function, Systemkalkule only hands in the current row and opens nothing.
void TfrmKalkuledefinition::SetVisSystemkalkule(TVisSystemkalkule Vis)
{
    KdVisSystemkalkuleHandling() = std::move(Vis);
}

// Works like the setter above, for the account intervals. Without a handler, neither the menu item
// nor a click on the marker opens anything.
void TfrmKalkuledefinition::SetVisKontoIntervaller(TVisKontoIntervaller Vis)
{
    KdVisKontoIntervallerHandling() = std::move(Vis);
}

// The order of the steps matters. OpretMenu comes first because the layout takes mnMain and
// OpretGrid takes pmGrid. The grid and the error panel are made next, since the layout places
// their splitter, and OpretGrid comes after Build because it uses pocMain and esMain.
TfrmKalkuledefinition::TfrmKalkuledefinition(QWidget *Owner)
    : TfrmQ27Dialog(Owner)
{
    setObjectName(QStringLiteral("frmKalkuledefinition"));
    setWindowTitle(QStringLiteral("Kalkuledefinition "));
    setSizeGripEnabled(true);
    const auto controller
        = Q27_CONTROLLER(pocMain).Class<TKalkuledefinitionslinieStateCO>().Session(Q27_SESSION(esMain));

    OpretMenu();
    // Creates the grid and the error panel together inside one splitter, which the layout then
    // places as a single stretching widget.
    splFejlpanel = OpretGridMedFejlpanel(this, grid, "grid", fmErrorPanel, "fmErrorPanel", QSize(900, 300));
    Build(this,
        Column({
                   Row({Q27_CONTROL(lbOverskrift1).Caption("Kalkuledefinition"), Stretch(),
                       Q27_CONTROL(sbUdlaesExcel).Caption(QString::fromUtf8("Udlæs til Excel..."))}),
                   Widget(splFejlpanel).Stretch(1),
                   Row({Stretch(), Q27_CONTROL(btnOk).Caption("OK").NoAutoDefault()}),
               })
            .MenuBar(mnMain),
        {controller});
    // The panel starts hidden and takes no room until there is an error to show.
    fmErrorPanel->SkjulPanel();
    QFont titel(QStringLiteral("Arial"));
    titel.setPixelSize(19);
    titel.setBold(true);
    lbOverskrift1->setFont(titel);
    QPalette navy = lbOverskrift1->palette();
    navy.setColor(QPalette::WindowText, QColor(0, 0, 0x80));
    lbOverskrift1->setPalette(navy);
    OpretGrid();

    connect(sbUdlaesExcel, &QToolButton::clicked, this, [this] { UdlaesTilExcel(); });
    connect(btnOk, &QPushButton::clicked, this, [this] { btnOkClick(); });

    // At the top of the screen, as wide as it and 260 pixels short of its height.
    if (const QScreen *skaerm = QGuiApplication::primaryScreen()) {
        // An available area 1920 wide and 1040 high gives a window 1920 wide and 780 high,
        // starting 120 pixels down. On areas less than 740 high the subtraction would give under
        // 480, and the minimum of 480 applies instead.
        const QRect omraade = skaerm->availableGeometry();
        setGeometry(omraade.left(), omraade.top() + 120, omraade.width(), std::max(480, omraade.height() - 260));
    }
    SetFirstControl(grid);
    // A later re-read shows its error in the panel and leaves the screen open. Aabn calls
    // LaesLinier directly instead, so an error at the first read goes to whoever opened the
    // screen.
    SaetGenindlaesning([this] { KaldOgVisFejl(fmErrorPanel, [this] { LaesLinier(); }); });
}

// Detaches the line and empties the grid while the screen's own members still exist. The child
// widgets are destroyed only later, by the Qt base class, and the grid's callbacks hold this, so
// they must not be left with lines to ask about by then.
TfrmKalkuledefinition::~TfrmKalkuledefinition()
{
    pocMain->SetObject(nullptr);
    grid->SetKOVLookupObjectController(nullptr);
    grid->ClearList();
}

// Builds the menu bar first and the popup last, because the popup items are made from finished
// menu items. Most handlers check for a current line themselves, so an item whose state is out of
// date does no harm.
void TfrmKalkuledefinition::OpretMenu()
{
    mnMain = new QMenuBar(this);
    mnMain->setObjectName(QStringLiteral("mnMain"));
    QMenu *menu = TilfoejMenu(mnMain, mniMenu, "mniMenu", QStringLiteral("&Menu"));
    mniVisUdskrift = Handling(this, "mniVisUdskrift")
                         .Caption(QStringLiteral("Vis udskrift"))
                         .Shortcut(QKeySequence(Qt::CTRL | Qt::Key_U))
                         .Menu(menu)
                         .IFormen()
                         .Kald([this] { Udskriv(true); });
    mniUdskriv = Handling(this, "mniUdskriv")
                     .Caption(QStringLiteral("Udskriv"))
                     .Shortcut(QKeySequence(Qt::CTRL | Qt::Key_P))
                     .Menu(menu)
                     .IFormen()
                     .Kald([this] { Udskriv(false); });
    QMenu *rediger = TilfoejMenu(mnMain, mniRediger, "mniRediger", QStringLiteral("&Rediger"));
    mniNyKalkulelinje = Handling(this, "mniNyKalkulelinje")
                            .Caption(QStringLiteral("N&y kalkulelinje"))
                            .Shortcut(QKeySequence(Qt::CTRL | Qt::Key_Y))
                            .Menu(rediger)
                            .IFormen()
                            .Kald([this] { NyLinie(false); });
    mniSletKalkulelinje = Handling(this, "mniSletKalkulelinje")
                              .Caption(QStringLiteral("&Slet kalkulelinje"))
                              .Shortcut(QKeySequence(Qt::CTRL | Qt::Key_Delete))
                              .Menu(rediger)
                              .IFormen()
                              .Kald([this] { SletLinie(); });
    mniKopi = Handling(this, "mniKopi").Caption(QStringLiteral("&Kopi")).Menu(rediger).IFormen().Kald([this] {
        // The state comes from the latest UpdateControlStates. NyLinie tests the line again, since
        // the current row may have changed in the meantime.
        if (mniKopi->isEnabled())
            NyLinie(true);
    });
    mniKopieringAfKalkulelinier = Handling(this, "mniKopieringAfKalkulelinier")
                                      .Dialog()
                                      .Caption(QStringLiteral("Kopiering af kalkule&linier"))
                                      .Menu(rediger)
                                      .IFormen()
                                      .Kald([this] { KopierLinier(); });
    mniFortryd = Handling(this, "mniFortryd")
                     .Caption(QStringLiteral("&Fortryd"))
                     .Shortcut(QKeySequence(Qt::CTRL | Qt::Key_Z))
                     .Menu(rediger)
                     .IFormen()
                     .Kald([this] { Fortryd(); });
    QMenu *vis = TilfoejMenu(mnMain, mniVis, "mniVis", QStringLiteral("&Vis"));
    mniVaerktoejslinie
        = Handling(this, "mniVaerktoejslinie").Caption(QString::fromUtf8("&Værktøjslinie")).Menu(vis).IFormen();
    mniVis->setEnabled(false);
    QMenu *funktioner = TilfoejMenu(mnMain, mniFunktioner, "mniFunktioner", QStringLiteral("&Funktioner"));
    mniKontoplan = Handling(this, "mniKontoplan")
                       .Dialog()
                       .Caption(QStringLiteral("&Kontoplan..."))
                       .Shortcut(QKeySequence(Qt::CTRL | Qt::Key_K))
                       .Menu(funktioner)
                       .IFormen()
                       .Kald([this] { Kontoplan(); });
    mniKontointerval = Handling(this, "mniKontointerval")
                           .Caption(QStringLiteral("Konto&interval..."))
                           .Shortcut(QKeySequence(Qt::CTRL | Qt::Key_I))
                           .Menu(funktioner)
                           .IFormen()
                           .Kald([this] { KontoInterval(); });
    mniProdukt = Handling(this, "mniProdukt")
                     .Dialog()
                     .Caption(QStringLiteral("Produkt..."))
                     .Menu(funktioner)
                     .IFormen()
                     .Kald([this] { Produkt(); });
    mniAabnSystemkalkule = Handling(this, "mniAabnSystemkalkule")
                               .Caption(QString::fromUtf8("&Åbn Systemkalkule..."))
                               .Shortcut(QKeySequence(Qt::CTRL | Qt::Key_O))
                               .Menu(funktioner)
                               .IFormen()
                               .Kald([this] { Systemkalkule(); });
    mniBasisoplysninger = Handling(this, "mniBasisoplysninger")
                              .Dialog()
                              .Caption(QStringLiteral("Basisoplysninger..."))
                              .Shortcut(QKeySequence(Qt::CTRL | Qt::Key_B))
                              .Menu(funktioner)
                              .IFormen()
                              .Kald([this] { Basisoplysninger(); });
    mniFordelingskode = Handling(this, "mniFordelingskode")
                            .Dialog()
                            .Caption(QStringLiteral("&Fordelingskode..."))
                            .Shortcut(QKeySequence(Qt::CTRL | Qt::Key_F))
                            .Menu(funktioner)
                            .IFormen()
                            .Kald([this] { Fordelingskode(); });
    QMenu *opsaetning = TilfoejMenu(mnMain, mniOpsaetning, "mniOpsaetning", QString::fromUtf8("&Opsætning"));
    mniGenerelt = Handling(this, "mniGenerelt").Caption(QStringLiteral("&Generelt...")).Menu(opsaetning).IFormen();
    mniOverspringKasseregistrering = Handling(this, "mniOverspringKasseregistrering")
                                         .Caption(QStringLiteral("Overspring &Kasseregistrering..."))
                                         .Menu(opsaetning)
                                         .IFormen();
    mniOverspringFakturering = Handling(this, "mniOverspringFakturering")
                                   .Caption(QStringLiteral("Overspring &Fakturering..."))
                                   .Menu(opsaetning)
                                   .IFormen();
    QMenu *hjaelp = TilfoejMenu(mnMain, mniHjaelp, "mniHjaelp", QString::fromUtf8("&Hjælp"));
    mniHjaelpAktueltOmraade = Handling(this, "mniHjaelpAktueltOmraade")
                                  .Caption(QString::fromUtf8("&Hjælp til aktuelt område"))
                                  .Shortcut(QKeySequence(Qt::Key_F1))
                                  .Menu(hjaelp)
                                  .IFormen()
                                  .Kald([this] { SystemKlasse()->ShowFormHelp(this); });
    // The topic number is read from the dynamic property HelpContext at the moment of the click. A
    // property that is not set gives 0.
    mniHjaelpKalkuledefinition = Handling(this, "mniHjaelpKalkuledefinition")
                                     .Caption(QString::fromUtf8("H&jælp til Kalkuledefinition"))
                                     .Menu(hjaelp)
                                     .IFormen()
                                     .Kald([this] { SystemKlasse()->ShowHelp(property("HelpContext").toInt()); });
    mniOmQ27
        = Handling(this, "mniOmQ27").Dialog().Caption(QStringLiteral("&Om Q27...")).Menu(hjaelp).IFormen().Kald([] {
              TfrmOm::VisOm();
          });

    // The popup repeats the edit items; its items follow their twins at every idle pass.
    pmGrid = new QMenu(this);
    pmGrid->setObjectName(QStringLiteral("pmGrid"));
    // Takes the pointer by reference so that it fills in the member. The popup item has no handler
    // of its own but triggers its original, so both go the same way. The caption is copied once,
    // which means the original must exist already and that a later change of its caption is not
    // carried over.
    const auto tvilling = [this](QAction *&Punkt, const char *Navn, const QAction *Original) {
        Punkt = Handling(this, Navn).Caption(Original->text()).Menu(pmGrid);
        connect(Punkt, &QAction::triggered, Original, &QAction::trigger);
    };
    tvilling(pmiNyKalkulelinje, "pmiNyKalkulelinje", mniNyKalkulelinje);
    tvilling(pmiSletKalkulelinje, "pmiSletKalkulelinje", mniSletKalkulelinje);
    tvilling(pmiKopi, "pmiKopi", mniKopi);
    tvilling(pmiKopieringAfKalkulelinier, "pmiKopieringAfKalkulelinier", mniKopieringAfKalkulelinier);
    tvilling(pmiFortryd, "pmiFortryd", mniFortryd);

    // These three are carried out by the main window, which is given the object name of the item
    // as the key; renaming an item here therefore changes which action is asked for. The bytes are
    // captured by value so that the pointer from constData stays valid during the call.
    for (QAction *a : {mniGenerelt, mniOverspringKasseregistrering, mniOverspringFakturering}) {
        const QByteArray navn = a->objectName().toLatin1();
        connect(a, &QAction::triggered, this, [navn] { KoerHovedvindueHandling(navn.constData()); });
    }
}

void TfrmKalkuledefinition::OpretGrid()
{
    // The columns must be in the grid before anything below looks one up by name, such as the line
    // type, which gets its drop-down list here.
    TilfoejKolonner(grid, kKalkuledefinitionKolonner);
    TObjectColumn *type = grid->FindColumn(QStringLiteral("linieType"));
    type->ColButtonStyle = cbsCombo;
    type->ComboItems = {QStringLiteral("DEFAULTLINIE"), QStringLiteral("DBIALT"), QStringLiteral("BESFORSKYDNING"),
        QStringLiteral("BESSTATUSPRIMO"), QStringLiteral("BESSTATUSULTIMO")};
    OpsaetRedigerbartGrid(grid, pocMain, true);
    grid->SetPopupMenu(pmGrid);
    grid->KOVSortCollection()->AddSort(QStringLiteral("linienr"), soAscending);

    // The lookups ignore the controller they are given and find the column through the grid's
    // current column. That is why one method can serve several columns, and why it must be the
    // current column that opens the lookup.
    grid->RegistrerVisMulighed(QStringLiteral("pris1"), [this](TVisMulighederController *) { Basisoplysninger(); });
    grid->RegistrerVisMulighed(QStringLiteral("pris2"), [this](TVisMulighederController *) { Basisoplysninger(); });
    grid->RegistrerVisMulighed(QStringLiteral("maengde1"), [this](TVisMulighederController *) { Basisoplysninger(); });
    grid->RegistrerVisMulighed(QStringLiteral("maengde2"), [this](TVisMulighederController *) { Basisoplysninger(); });
    grid->RegistrerVisMulighed(QStringLiteral("kontonummer"), [this](TVisMulighederController *) { Kontoplan(); });
    grid->RegistrerVisMulighed(QStringLiteral("kontonummerFra"), [this](TVisMulighederController *) { Kontoplan(); });
    grid->RegistrerVisMulighed(QStringLiteral("kontonummerTil"), [this](TVisMulighederController *) { Kontoplan(); });
    grid->RegistrerVisMulighed(kKdFordelingsKode, [this](TVisMulighederController *) { Fordelingskode(); });
    grid->RegistrerVisMulighed(kKdProdukt, [this](TVisMulighederController *) { Produkt(); });

    // Everything can be edited except the marker and the four columns that tell who updated the
    // line and when. A new read-only column must be named here; its grey background below follows
    // only if its name begins with "ajour".
    grid->SetOnKOVFieldEditAllowed([](TKOVForretningsKlasse *, const QString &Egenskab, bool &Tilladt) {
        Tilladt = Egenskab != kKdMarkoer && Egenskab != QLatin1String("ajourIni")
            && Egenskab != QLatin1String("ajourDato") && Egenskab != QLatin1String("ajourIniMf")
            && Egenskab != QLatin1String("ajourDatoMf");
    });
    // Supplies a value for the marker column only and leaves the other columns as they are. A line
    // with no interval or one interval gets an empty cell, a line with two or more gets the same
    // marker as the printout. An object that is no line also gives an empty cell.
    grid->SetOnKOVGetValue([](QObject *, TKOVForretningsKlasse *Obj, int Kol, QVariant &Value) {
        const auto *linie = dynamic_cast<const TKalkuledefinitionslinieStateCO *>(Obj);
        if (Kol == MarkoerKolonne)
            Value = linie && linie->kontoIntervalAntal() > 1 ? TUdskrivKalkuledefinition::Markoer : QString();
    });
    // The first matching case wins: the marker column, then the lookup columns, then the update
    // columns. Other columns, "tekst" for instance, keep the colours they came with.
    grid->SetOnKOVCellColors([](TKOVForretningsKlasse *, const QString &Egenskab, QColor &Baggrund, QColor &Tekst) {
        if (Egenskab == kKdMarkoer) {
            Baggrund = Qt::white;
            Tekst = kKdMarkoerTekst;
        } else if (KdErOpslagsKolonne(Egenskab)) {
            Baggrund = kKdOpslag;
        } else if (Egenskab.startsWith(QLatin1String("ajour"))) {
            Baggrund = kIkkeRedigerbar;
        }
    });
    grid->SetOnKOVNewValue([this](TKOVForretningsKlasse *Obj, const QString &Egenskab, TKOVError *&Fejl) {
        NyVaerdi(Obj, Egenskab, Fejl);
    });
    // Both indexes start at -1, so a point outside the cells passes neither test. Comparing with
    // FixedRows keeps clicks on the headings out. The row found is used for nothing else:
    // KontoInterval takes its line from pocMain.
    grid->SetOnMouseUp([this](QObject *, Qt::MouseButton Knap, TShiftState, int X, int Y) {
        int kolonne = -1;
        int raekke = -1;
        grid->MouseToCell(X, Y, kolonne, raekke);
        if (Knap == Qt::LeftButton && kolonne == MarkoerKolonne && raekke >= grid->FixedRows())
            KontoInterval();
    });
    // This is the only place GemLinie is called from. A handler that changes a line therefore does
    // not save it, but marks the row as modified and leaves the rest to the commit.
    esMain->SetOnKOVPostCommit([this](QObject *) { GemLinie(); });
    VisRaekkefejl(esMain, fmErrorPanel);
}

// The screen is deleted when the modal showing ends. It keeps only a pointer to the definition, so
// the caller must keep the definition alive throughout. If the lines cannot be read, the error
// leaves Aabn and the window is not shown at all.
int TfrmKalkuledefinition::Vis(TKalkuledefinitionStateCO *Definition)
{
    const std::unique_ptr<TfrmKalkuledefinition> skaerm(TfrmQ27Dialog::Create<TfrmKalkuledefinition>());
    skaerm->Aabn(Definition);
    return skaerm->exec();
}

int TfrmKalkuledefinition::VisDefinition(const QString &DefinitionId)
{
    TKOVObjectList *definitioner = nullptr;
    // The guard holds the pointer by reference because the list is assigned afterwards. It runs
    // only when the method returns, so a definition found in the list stays alive while Vis shows
    // it. Without a list, or without a match on the id, the result is 0 and nothing opens.
    const auto frigiv = qScopeGuard([&definitioner] { FreeAndNilObjectList(definitioner); });
    definitioner = MedGenforsoeg([] { return SystemKlasse()->BudgetFacade()->listKalkuleDefinition(); });
    for (int i = 0; definitioner && i < definitioner->Count(); ++i) {
        auto *definition = dynamic_cast<TKalkuledefinitionStateCO *>(definitioner->Objects(i));
        if (definition && definition->ObjectID() == DefinitionId)
            return Vis(definition);
    }
    return 0;
}

void TfrmKalkuledefinition::Aabn(TKalkuledefinitionStateCO *Definition)
{
    // Must be set before LaesLinier, which does nothing without a definition. The screen does not
    // own the definition and does not free it.
    FDefinition = Definition;
    LaesLinier();
    grid->setFocus();
}

void TfrmKalkuledefinition::LaesLinier()
{
    if (!FDefinition)
        return;
    TKOVObjectList *linier = nullptr;
    // Set up before the call so that the list is freed on every way out, also when filling the
    // grid fails.
    const auto frigiv = qScopeGuard([&linier] { FreeAndNilObjectList(linier); });
    const QString id = FDefinition->ObjectID();
    {
        // The inner block ends the hourglass as soon as the server has answered, before the grid
        // is filled.
        const TTimeglas timeglas;
        linier = MedGenforsoeg([&id] { return SystemKlasse()->BudgetFacade()->listKalkuleLinier(id); });
    }
    grid->GenindlaesListe(linier);
}

// Null when there is no current row, and also when the current object is of another class. Callers
// must test the result.
TKalkuledefinitionslinieStateCO *TfrmKalkuledefinition::AktuelLinie() const
{
    return dynamic_cast<TKalkuledefinitionslinieStateCO *>(pocMain->CurrentObject());
}

// An empty text when no column is current. It matches none of the column tests, so callers need no
// check of their own.
QString TfrmKalkuledefinition::AktuelEgenskab() const
{
    const TObjectColumn *kolonne = grid->GetCurrentColumn();
    return kolonne ? kolonne->PropertyName : QString();
}

bool TfrmKalkuledefinition::BasisKolonneAktiv() const
{
    // The focus may be in the grid itself or in the editor of an open cell, and both count. With
    // the focus elsewhere the answer is false, even if the current column is a price. It controls
    // both the menu item and the start of Basisoplysninger.
    return grid->hasFocus() || grid->EditorHasFocus() ? KdBasisArt(AktuelEgenskab()) != 0 : false;
}

void TfrmKalkuledefinition::GemLinie()
{
    fmErrorPanel->RydFejl();
    TKalkuledefinitionslinieStateCO *linie = AktuelLinie();
    if (!FDefinition || !linie)
        return;
    // UpdateObject comes first so that Validate judges the line as it stands after the edit; if it
    // fails, Validate is not run. In either case the line's own error is shown and the server is
    // not called.
    if (!pocMain->UpdateObject() || !linie->Validate()) {
        VisFejl(fmErrorPanel, linie->Error(), linie);
        return;
    }
    const QString id = FDefinition->ObjectID();
    if (!KaldOgVisFejl(fmErrorPanel,
            [&id, linie] {
                const TTimeglas timeglas;
                GemKalkuleLinie(id, linie);
            },
            {.Ryd = true, .Obj = linie, .KastUdenFejl = false}))
        return;
    // Reached only after a successful save. The save was given the line object itself, so the
    // redraw also shows whatever the call has changed in it.
    grid->RedrawCurrentRow();
}

// Keeps the distribution code and the 24 monthly percentages in step. A new code fetches its
// percentages, and a new percentage clears the code. Other columns pass through untouched.
void TfrmKalkuledefinition::NyVaerdi(TKOVForretningsKlasse *Obj, const QString &Egenskab, TKOVError *&Fejl)
{
    auto *linie = dynamic_cast<TKalkuledefinitionslinieStateCO *>(Obj);
    if (!linie)
        return;
    if (Egenskab == kKdFordelingsKode) {
        int kode = linie->fordelingsKode();
        // A negative code counts as 0 and is corrected on the line before the lookup: -3 becomes
        // 0, and the distribution for 0 is fetched.
        if (kode < 0) {
            kode = 0;
            const TKOVSessionScope session(esMain);
            linie->SetfordelingsKode(0);
        }
        TKOVObjectList *fordelinger = nullptr;
        const auto frigiv = qScopeGuard([&fordelinger] { FreeAndNilObjectList(fordelinger); });
        // The first distribution returned is used. With none, only Fejl is set: the percentages
        // already on the line are left as they were, and the error is tied to the code column.
        fordelinger = SystemKlasse()->BudgetFacade()->listMaanedsFordelinger(kode, 0);
        if (fordelinger && fordelinger->Count() > 0)
            KopierFordeling(linie, dynamic_cast<const TMaanedsFordelingsStateCO *>(fordelinger->Objects(0)));
        else
            Fejl = TKOVError::CreateCode(kKdFordelingsKode, FordelingskodeUkendt, QString());
    } else if (KdProcentmaaned(Egenskab) > 0) {
        // A typed percentage leaves the distribution of the code.
        const TKOVSessionScope session(esMain);
        // Typing a new value in pct05 on a line with code 7 sets the code to 0, so that the line
        // does not show a code its percentages no longer follow. The 24 percentages themselves are
        // kept.
        linie->SetfordelingsKode(0);
        grid->SetRowModified();
        grid->RedrawCurrentRow();
    }
}

void TfrmKalkuledefinition::KopierFordeling(
    TKalkuledefinitionslinieStateCO *Linie, const TMaanedsFordelingsStateCO *Fordeling)
{
    // The caller may pass the result of a failed cast, so null is accepted and changes nothing.
    if (!Linie || !Fordeling)
        return;
    const QList<double> procenter = Fordeling->pctArray();
    {
        const TKOVSessionScope session(esMain);
        Linie->SetfordelingsKode(Fordeling->kode());
        // The month is padded to two digits to form the property name, while the list counts from
        // 0: month 5 is "pct05" and takes element 4. Months the list does not reach are set to 0,
        // so a list of 12 values clears pct13 to pct24 instead of leaving old percentages there.
        for (int m = 1; m <= 24; ++m)
            Linie->SetPropertyByName(QStringLiteral("pct%1").arg(m, 2, 10, QLatin1Char('0')),
                m - 1 < procenter.size() ? procenter.at(m - 1) : 0.0);
    }
    grid->SetRowModified();
    grid->RedrawCurrentRow();
}

void TfrmKalkuledefinition::NyLinie(bool Kopi)
{
    TKalkuledefinitionslinieStateCO *aktuel = AktuelLinie();
    // A copy needs a source line that has been saved. A new empty line, on the other hand, can be
    // made without any current line.
    if (Kopi && (!aktuel || TKOVCorbaObject::IsNewID(aktuel)))
        return;
    TKalkuledefinitionslinieStateCO *ny = CreateNew<TKalkuledefinitionslinieStateCO>();
    // Gives up this method's own hold on the line when it returns. From then on the line lives
    // through the grid it was inserted in.
    const auto frigiv = qScopeGuard([ny] { TKOVForretningsKlasse::Free(ny); });
    {
        const TKOVSessionScope session(esMain);
        if (Kopi) {
            // Assign takes over the whole line, so the number and the text are cleared afterwards.
            // If the number were kept, the copy would clash with its source when saved, as the
            // server refuses two lines of the same number.
            ny->Assign(aktuel);
            ny->Setlinienr(0);
            ny->Settekst(QString());
        }
    }
    const TKOVObjectList *liste = grid->GetObjectList();
    const int antal = liste ? liste->Count() : 0;
    const int index = liste ? liste->IndexOf(aktuel) : -1;
    // Below the current row; on the empty last row, or in an empty grid, in its place.
    int plads = antal;
    // With five lines and the current one saved at index 2, the new line goes in at 3. If the
    // current line is itself new, at index 4, the new one takes index 4. Without a current line it
    // goes last, at 5.
    if (index >= 0 && !TKOVCorbaObject::IsNewID(liste->Objects(index)))
        plads = index + 1;
    else if (index >= 0)
        plads = index;
    grid->InsertObject(ny, std::min(plads, antal), true, true);
    // A copy has content from the start and is marked so that it counts as changed. An empty line
    // stays unmarked until something is entered.
    if (Kopi)
        grid->SetRowModified();
    grid->setFocus();
}

void TfrmKalkuledefinition::SletLinie()
{
    fmErrorPanel->RydFejl();
    TKalkuledefinitionslinieStateCO *linie = AktuelLinie();
    if (!linie)
        return;
    // Holds the line for the rest of the method. The rollback and the removal from session and
    // grid could otherwise release it while it is still in use.
    linie->IncRefCount();
    const auto frigiv = qScopeGuard([linie] { TKOVForretningsKlasse::Free(linie); });
    // Pending edits are dropped before the deletion, the open cell first, so that no change to the
    // line is left waiting to be committed. If the server then refuses, the line stays in the
    // grid, but the unsaved edits are gone.
    grid->CancelCellEdit();
    esMain->Rollback();
    if (!KaldOgVisFejl(fmErrorPanel,
            [linie] {
                const TTimeglas timeglas;
                MedGenforsoeg([linie] { SystemKlasse()->BudgetFacade()->deleteKalkuleLinie(linie); });
            },
            {.Ryd = true, .Obj = linie, .KastUdenFejl = false}))
        return;
    // The line leaves the session and the grid only once the server has deleted it. It may no
    // longer be in the grid's list at this point, hence the test before removing it there.
    esMain->RemoveObject(linie);
    if (grid->GetObjectList()->IndexOf(linie) >= 0)
        grid->RemoveObject(linie);
    grid->setFocus();
}

void TfrmKalkuledefinition::Fortryd()
{
    fmErrorPanel->RydFejl();
    // Two layers are undone: first the text in an open cell, then the changes set on the line
    // under esMain. What has been committed is already sent to the server and is not brought back
    // by this.
    grid->CancelCellEdit();
    esMain->Rollback();
    grid->RedrawCurrentRow();
}

void TfrmKalkuledefinition::KopierLinier()
{
    // The state of this menu item is not controlled by UpdateControlStates, so it can be chosen
    // without a current line; nothing opens then.
    TKalkuledefinitionslinieStateCO *linie = AktuelLinie();
    if (!linie)
        return;
    TfrmKalkuleLinieKopi::Vis(this, FDefinition, linie);
}

void TfrmKalkuledefinition::Kontoplan()
{
    TKalkuledefinitionslinieStateCO *linie = AktuelLinie();
    if (!linie)
        return;
    // The column is noted before the dialog opens, and the same name decides where the account
    // goes and where the cursor returns to. Outside the three account columns the chart of
    // accounts opens for viewing only: it gets no start account, and a choice is not written to
    // the line.
    const QString egenskab = AktuelEgenskab();
    const bool kontoKolonne = KdErKontoKolonne(egenskab);
    const std::unique_ptr<TQ27KontoNr> valgt(TfrmKontoplanDialog::VaelgKontonummer(
        kontoKolonne ? grid->GetKolonneTekst(egenskab) : QString(), kontoKolonne));
    if (!valgt || !kontoKolonne)
        return;
    {
        const TKOVSessionScope session(esMain);
        // Only the three account columns get this far, so the last branch is the end of the
        // interval. The chosen account is owned by this method and is freed when it returns.
        if (egenskab == QLatin1String("kontonummer"))
            linie->Setkontonummer(valgt.get());
        else if (egenskab == QLatin1String("kontonummerFra"))
            linie->SetkontonummerFra(valgt.get());
        else
            linie->SetkontonummerTil(valgt.get());
    }
    grid->SetRowModified();
    grid->RedrawCurrentRow();
    grid->GaaTilKolonne(egenskab);
}

void TfrmKalkuledefinition::GenlaesLinie(TKalkuledefinitionslinieStateCO *Linie)
{
    const TTimeglas timeglas;
    // The call fills the existing line object instead of returning a new one, so the row keeps its
    // object and needs only a redraw. The marker then follows the new number of intervals.
    MedGenforsoeg([Linie] { SystemKlasse()->BudgetFacade()->listKalkuleLinie(Linie); });
    grid->RedrawCurrentRow();
}

void TfrmKalkuledefinition::KontoInterval()
{
    // The handler gets only the ids of the definition and the line, not the values on the screen.
    // Edits in the row are therefore handed in first, and the line is looked up afterwards.
    grid->UpdateCurrentRow();
    TKalkuledefinitionslinieStateCO *linie = AktuelLinie();
    if (!linie || !FDefinition || !KdVisKontoIntervallerHandling())
        return;
    // True from the handler leads to a re-read of this one line; otherwise the grid is left alone.
    if (KdVisKontoIntervallerHandling()(this, FDefinition->ObjectID(), linie->ObjectID()))
        GenlaesLinie(linie);
}

void TfrmKalkuledefinition::Produkt()
{
    TKalkuledefinitionslinieStateCO *linie = AktuelLinie();
    if (!linie)
        return;
    // The dialog starts at the line's own product only when the product column is current, and a
    // negative number counts as 0. From any other column it starts at 0.
    const int start = AktuelEgenskab() == kKdProdukt ? std::max(0, linie->produkt()) : 0;
    TProduktStateCO *produkt = nullptr;
    if (!TfrmProdukt::Vaelg(start, true, produkt))
        return;
    // After a choice the product belongs to this method and must be freed here. The guard comes
    // after the test because there is nothing to free when the user cancels.
    const auto frigiv = qScopeGuard([produkt] { TKOVForretningsKlasse::Free(produkt); });
    {
        const TKOVSessionScope session(esMain);
        linie->Setprodukt(produkt->produktNr());
    }
    grid->SetRowModified();
    // The product is written to its own column whichever column was current, so the cursor is
    // moved there to show the change.
    grid->GaaTilKolonne(kKdProdukt);
    grid->RedrawCurrentRow();
}

void TfrmKalkuledefinition::Systemkalkule()
{
    // The calculation is asked for by the id of the definition alone, so the current row must be
    // handed in first if its edits are to count.
    grid->UpdateCurrentRow();
    // A calculation the server cannot make is refused in the panel; the screen stays as it was.
    if (FDefinition && KdVisSystemkalkuleHandling())
        KaldOgVisFejl(
            fmErrorPanel, [this] { KdVisSystemkalkuleHandling()(this, FDefinition->ObjectID()); }, {.Ryd = true});
}

void TfrmKalkuledefinition::Basisoplysninger()
{
    const QString egenskab = AktuelEgenskab();
    const int art = KdBasisArt(egenskab);
    TKalkuledefinitionslinieStateCO *linie = AktuelLinie();
    if (!BasisKolonneAktiv() || !linie || !FDefinition)
        return;
    // Cannot be null here: BasisKolonneAktiv is true only when the current column has one of the
    // price or quantity names.
    const TObjectColumn *kolonne = grid->GetCurrentColumn();
    const int start = std::max(0, linie->GetPropertyByName(egenskab).toInt());
    const int valgt = Tfrmbasisoplysninger::vaelgBasisnummer(FDefinition->ObjectID(), kolonne->SubCaption, art, start);
    // Only -1 means that nothing was chosen. The value 0 is a valid answer and is written to the
    // line.
    if (valgt == -1)
        return;
    {
        const TKOVSessionScope session(esMain);
        linie->SetPropertyByName(egenskab, valgt);
    }
    grid->SetRowModified();
    grid->RedrawCurrentRow();
}

void TfrmKalkuledefinition::Fordelingskode()
{
    TKalkuledefinitionslinieStateCO *linie = AktuelLinie();
    // Decided before the dialog opens. In the code column the user may choose, and the choice
    // brings its percentages with it through KopierFordeling. Elsewhere, or without a line, the
    // dialog can still be opened, but the line is not changed.
    const bool maaVaelge = linie && AktuelEgenskab() == kKdFordelingsKode;
    TMaanedsFordelingsStateCO *valgt = nullptr;
    if (!TfrmMaanedsFordelingsKodeDialog::VaelgKode(this, valgt, maaVaelge, false) || !valgt)
        return;
    const auto frigiv = qScopeGuard([valgt] { TKOVForretningsKlasse::Free(valgt); });
    if (maaVaelge)
        KopierFordeling(linie, valgt);
}

void TfrmKalkuledefinition::UdlaesTilExcel()
{
    if (!FDefinition)
        return;
    // The file is chosen before the server is asked, so cancelling costs no call. The report is
    // written byte for byte as received, and is opened only if the file could be written. The
    // figures come from the server, so edits not yet saved are not in them.
    const QString fil = VaelgKalkuleEksportfil(this);
    if (fil.isEmpty())
        return;
    auto soegeParam = std::make_shared<budget::TKommasepareretRapportSoegeParamState>();
    soegeParam->setId(FDefinition->ObjectID());
    QByteArray rapport;
    if (!LaesOgVisFejl(fmErrorPanel, [&soegeParam, &rapport] {
            const TTimeglas timeglas;
            SystemKlasse()->BudgetFacade()->hentKommasepareretRapport(2, soegeParam, rapport);
        }))
        return;
    if (TQ27FileUtils::WriteBytesToFile(fil, rapport))
        TQ27FileUtils::ShellOpen(fil);
}

void TfrmKalkuledefinition::Udskriv(bool Preview)
{
    // The printout is built from the grid as it stands, not from a new read, and the window title
    // supplies the name of the definition. The extract is declared before the printout that uses
    // it and therefore outlives it.
    const TKalkuledefinitionGitter gitter = TKalkuledefinitionGitter::FraGrid(windowTitle(), grid, MarkoerKolonne);
    TUdskrivKalkuledefinition udskrift(gitter);
    if (Preview)
        udskrift.VisUdskrift(this);
    else
        udskrift.Udskriv();
}

void TfrmKalkuledefinition::btnOkClick()
{
    // The dialog closes only if the grid accepts the current row. Otherwise it stays open, and the
    // edits can be corrected or undone with Fortryd.
    if (grid->UpdateCurrentRow())
        done(Q27ModalResult::mrOk);
}

void TfrmKalkuledefinition::reject()
{
    // Escape presses "OK".
    btnOkClick();
}

void TfrmKalkuledefinition::UpdateControlStates()
{
    TfrmQ27Dialog::UpdateControlStates();
    // A call during construction can come before the grid exists. The menu items are made before
    // the grid, so once the grid is there they can be used without further tests.
    if (!grid)
        return;
    setWindowTitle(QStringLiteral("Kalkuledefinition ") + (FDefinition ? FDefinition->navn() : QString()));
    const TKalkuledefinitionslinieStateCO *linie = AktuelLinie();
    mniBasisoplysninger->setEnabled(BasisKolonneAktiv());
    mniFortryd->setEnabled(true);
    mniNyKalkulelinje->setEnabled(true);
    mniSletKalkulelinje->setEnabled(linie != nullptr);
    // Uses the same condition as NyLinie: a line that has not been saved cannot be copied.
    mniKopi->setEnabled(linie && !TKOVCorbaObject::IsNewID(linie));
    // Must come after the lines above, because each popup item takes over the state its menu item
    // has just been given.
    for (const auto &[popup, menu] : {std::pair{pmiNyKalkulelinje, mniNyKalkulelinje},
             std::pair{pmiSletKalkulelinje, mniSletKalkulelinje}, std::pair{pmiKopi, mniKopi},
             std::pair{pmiKopieringAfKalkulelinier, mniKopieringAfKalkulelinier}, std::pair{pmiFortryd, mniFortryd}})
        popup->setEnabled(menu->isEnabled());
    // The splitter holds the grid as well: only the panel comes and goes.
    TSplitterController::OpdaterFejlpanelOgGrid(grid, nullptr, fmErrorPanel);
}

// Errors meant for a control on this screen are sent to the panel below the grid, and the caller
// gets the panel's answer back.
bool TfrmKalkuledefinition::visFejlmeddelelse(TKOVError *Error, QWidget *Control)
{
    return VisFejlIPanel(fmErrorPanel, Error, Control);
}
