// The follow-up screens' grids: listing a tab, building its columns, what a cell shows, whether it may be
// edited, storing a typed value and saving the line through the screen's save call.

#include <algorithm>
#include <memory>

#include <QAction>
#include <QTimer>

#include "controls/Q27OpdateringsAdgang.h"
#include "controls/Q27Panel.h"
#include "controls/Q27RadioButton.h"
#include "interfaces/budget/dk_kov_q27_budget_i.h"
#include "kovtools/DecimalConfiguration.h"
#include "kovtools/KOVEditSession.h"
#include "kovtools/KOVForretningsKlasseError.h"
#include "kovtools/KOVList.h"
#include "kovtools/KOVObjectListCtrlColumns.h"
#include "modules/budget/businessclasses/KolonneOpstillingStateCO.h"
#include "modules/budget/forms/FBudget.h"
#include "modules/budget/forms/frameMaanedsfordeling.h"
#include "modules/budget/forms/opfoelgning/FBudgetKontrolSuper.h"
#include "modules/main/MultiError.h"
#include "modules/main/ServerKald.h"

namespace {

// Stands for "no figure" in a value cell: CelleVaerdi returns it where nothing is to be shown, and
// GemVaerdi turns it back into 0 before storing.
constexpr double kKontrolTom = TDecimalConfiguration::UndefinedValue;
const QColor kKontrolGraa(0xEA, 0xEA, 0xEA);
const QColor kKontrolHvid(0xFF, 0xFF, 0xFF);
const QColor kKontrolBlaa(0x00, 0x00, 0xFF);
// White as the server's integer colour. A non-zero figure with this colour is left blank by
// CelleVaerdi. White reads the same whichever end red is stored in, so it can be compared without
// going through ServerFarve.
constexpr int kKontrolHvidServerFarve = 0xFFFFFF;
// One letter per line, so that the heading fits a column only 18 wide; the title row's height in
// OpbygKolonner has to leave room for the six letters.
const QString kKontrolPrivat = QStringLiteral("P\r\nr\r\ni\r\nv\r\na\r\nt");
const QString kKontrolMoms = QStringLiteral("M\r\no\r\nm\r\ns");
// Heading of the grid columns that continue the screen column to their left.
const QString kKontrolFortsat = QStringLiteral("-");

QVariant Egenskab(const TKOVForretningsKlasse *Linie, const QString &Navn)
{
    return const_cast<TKOVForretningsKlasse *>(Linie)->GetPropertyByName(Navn);
}

// "prisKol" -> "farvePrisKol".
QString FarveNavn(const QString &Vaerdi)
{
    // Needs a non-empty name, since at(0) reads the first character unchecked.
    return QStringLiteral("farve") + Vaerdi.at(0).toUpper() + Vaerdi.mid(1);
}

// The sub-caption decides whether a grid column holds figures. The text columns are built with an
// empty one, so Celle gives them column number 0.
bool ErVaerdiKolonne(const QString &Underoverskrift)
{
    return Underoverskrift == QString::fromUtf8("Beløb") || Underoverskrift == QLatin1String("Pris")
        || Underoverskrift == QLatin1String("Kvantum") || Underoverskrift == QLatin1String("Primo")
        || Underoverskrift == QLatin1String("Ultimo");
}

// An unfolded heading with children (whose own figures the grid does not show when it sums without them).
struct TNodeTilstand
{
    bool Udfoldet = false;
    bool Boern = false;
};

// Looks the line up in the grid's node list. A line that is not there gives False for both, and is
// thus treated like a line without children.
TNodeTilstand NodeTilstand(const TQ27TreeGrid *Grid, const TKOVForretningsKlasse *Linie)
{
    TNodeTilstand t;
    const int i = Grid->NodeIndex(Linie);
    if (i >= 0) {
        const TNode *node = Grid->nodeListe()->Items(i);
        t.Udfoldet = node->udfoldet;
        t.Boern = node->HarBoern();
    }
    return t;
}

// Builds the indented account text. Level 1 gets 4 spaces and level 3 gets 4 + 4 * 2 = 12; a
// missing or lower level counts as 1. Account 1200 with specification 5 gives "1200 05 " before
// the line text, and only when visKontonummer is set.
QString KontoTekst(const TKOVForretningsKlasse *Linie)
{
    const int niveau = std::max(Egenskab(Linie, QStringLiteral("niveau")).toInt(), 1);
    QString tekst(4 + 4 * (niveau - 1), QLatin1Char(' '));
    if (Egenskab(Linie, QStringLiteral("visKontonummer")).toBool())
        tekst += QString::number(Egenskab(Linie, QStringLiteral("kontoGrund")).toInt()) + QLatin1Char(' ')
            + QString::number(Egenskab(Linie, QStringLiteral("kontoSpec")).toInt()).rightJustified(2, QLatin1Char('0'))
            + QLatin1Char(' ');
    return tekst + Egenskab(Linie, QStringLiteral("linietekst")).toString();
}

std::unique_ptr<TNodeContainer> NodeContainer(TfrmBudgetKontrolSuper::TFane Fane)
{
    if (Fane == TfrmBudgetKontrolSuper::fBalance)
        return std::make_unique<TBalanceKontrolNodeContainer>();
    return std::make_unique<TResultatBudgetKontrolNodeContainer>();
}

} // namespace

// Listing ------------------------------------------------------------------------------------------------------

void TfrmBudgetKontrolSuper::IndlaesFane(TFane Fane)
{
    // The position is read before the listing and put back after the columns are rebuilt, so that
    // a reload leaves the user at the same cell and scroll position.
    TQ27TreeGrid *grid = faneGrid(Fane);
    const int raekke = grid->Row();
    const int kolonne = grid->Col();
    const int top = grid->TopRow();
    {
        TTimeglas timeglas;
        // Asked once, before the call, because the question also clears the filter-only flag; a
        // second call could give another answer.
        const bool fuldt = skalBeregneFuldt();
        // The grid keeps its lines and the columns of the last listing when the listing fails.
        IndlaesFaneListe(
            grid,
            [this, Fane, fuldt](TKOVObjectList *&Kolonner, TKOVObjectList *&Linier, TMultiError *&Fejl) {
                ListFane(Fane, Kolonner, Linier, Fejl, fuldt);
            },
            [Fane] { return NodeContainer(Fane); });
    }
    // Follows the listing, because the number of columns and their headings come from the column
    // list just received.
    OpbygKolonner(Fane);
    grid->SetCurrentRow(raekke);
    grid->SetCurrentCol(kolonne);
    grid->SetTopRowChecked(top);
}

// Columns ------------------------------------------------------------------------------------------------------

void TfrmBudgetKontrolSuper::OpbygKolonner(TFane Fane)
{
    TQ27TreeGrid *grid = faneGrid(Fane);
    // The builders only add columns, so the old ones must go first.
    grid->KOVColumns()->Clear();
    if (Fane == fBalance)
        OpbygBalanceKolonner();
    else
        OpbygResultatKolonner(grid, Valgt(Fane), PanelVist(Fane));
    grid->ReloadColumns();
    grid->SetRowHeights(0, 85);
}

// Grid columns 0 to 2 are text, private and VAT; figures start at 3. With three screen columns,
// Detalje = 2 and no pane, column 1 is at 3, column 2 has quantity, price and amount at 4 to 6,
// and column 3 is at 7. TfrmBudget::resultatKolonneNr maps positions back to numbers, so a change
// in this layout must be matched there.
void TfrmBudgetKontrolSuper::OpbygResultatKolonner(TQ27TreeGrid *Grid, int Detalje, bool PanelErVist)
{
    const QColor sort(Qt::black);
    // A default QColor is invalid, which here means that no particular colour is given for the
    // figure columns.
    const QColor standard;
    const TKOVImageList *laase = imgListPadlocks.get();
    const QString beloeb = QString::fromUtf8("Beløb");
    TfrmBudget::tilfoejKolonne(Grid, TekstKolonneOverskrift(), QString(), QString(), QString(), sort, 310, 0, laase);
    TfrmBudget::tilfoejKolonne(Grid, kKontrolPrivat, QString(), QString(), QString(), sort, 18, 0, laase);
    TfrmBudget::tilfoejKolonne(Grid, kKontrolMoms, QString(), QString(), QString(), sort, 18, 0, laase);
    for (int n = 1; n <= AntalKolonner(); ++n) {
        const THoved h = KolonneHoved(n);
        const QString vm = QString::number(n);
        // Beside an open pane only the chosen column is kept; with Detalje 0 no figure column is
        // added.
        if (PanelErVist) {
            if (n == Detalje)
                TfrmBudget::tilfoejKolonne(Grid, h.Overskrift, beloeb, h.Undertekst, vm, standard, 175, h.Laas, laase);
        } else if (n == Detalje) {
            TfrmBudget::tilfoejKolonne(
                Grid, h.Overskrift, QStringLiteral("Kvantum"), QString(), vm, standard, 125, h.Laas, laase);
            TfrmBudget::tilfoejKolonne(
                Grid, kKontrolFortsat, QStringLiteral("Pris"), QString(), QString(), standard, 125, h.Laas, laase);
            TfrmBudget::tilfoejKolonne(
                Grid, kKontrolFortsat, beloeb, h.Undertekst, QString(), standard, 125, h.Laas, laase);
        } else {
            // Narrower at level 2, where the chosen column takes up three grid columns.
            TfrmBudget::tilfoejKolonne(Grid, h.Overskrift, beloeb, h.Undertekst, vm, standard,
                detaljeNiveau() == 2 ? 125 : 175, h.Laas, laase);
        }
    }
}

// There is no VAT column here, so figures start at grid column 2. Without a chosen column, primo
// and ultimo of the listed columns are shown; otherwise the choice picks one pair, or at level 2
// two groups of three. balanceKolonneNr and erPrimoKolonne must agree with this order.
void TfrmBudgetKontrolSuper::OpbygBalanceKolonner()
{
    TQ27TreeGrid *grid = gridBalance;
    const QColor sort(Qt::black);
    const QColor standard;
    const TKOVImageList *laase = imgListPadlocks.get();
    const QString beloeb = QString::fromUtf8("Beløb");
    TfrmBudget::tilfoejKolonne(grid, TekstKolonneOverskrift(), QString(), QString(), QString(), sort, 250, 0, laase);
    TfrmBudget::tilfoejKolonne(grid, kKontrolPrivat, QString(), QString(), QString(), sort, 18, 0, laase);
    const auto par = [&](int N) {
        const THoved h = KolonneHoved(N);
        const QString vm = QString::number(N);
        TfrmBudget::tilfoejKolonne(
            grid, h.Overskrift, QStringLiteral("Primo"), h.Undertekst, vm, standard, 95, h.Laas, laase);
        TfrmBudget::tilfoejKolonne(
            grid, kKontrolFortsat, QStringLiteral("Ultimo"), h.Undertekst, vm, standard, 95, h.Laas, laase);
    };
    // Quantity, price and amount of the primo or ultimo values of column N.
    const auto tre = [&](int N, const QString &Side) {
        const THoved h = KolonneHoved(N);
        const QString vm = QString::number(N);
        TfrmBudget::tilfoejKolonne(grid, h.Overskrift, QStringLiteral("Kvantum"), QString(),
            Side + QLatin1Char(' ') + vm, standard, 95, h.Laas, laase);
        TfrmBudget::tilfoejKolonne(
            grid, kKontrolFortsat, QStringLiteral("Pris"), QString(), vm, standard, 95, h.Laas, laase);
        TfrmBudget::tilfoejKolonne(grid, kKontrolFortsat, beloeb, h.Undertekst, vm, standard, 95, h.Laas, laase);
    };
    const int b = valgtKolonneBalance;
    if (b <= 0) {
        for (int n = 1; n <= AntalKolonner(); ++n)
            par(n);
        return;
    }
    // Two choices fall on one screen column: 3 gives (3 - 1) / 2 + 1 = 2, and 4 gives 3 / 2 + 1 =
    // 2 by integer division.
    const int k = (b - 1) / 2 + 1;
    // The choice can point past the listed columns; then only the text columns remain.
    if (k > AntalKolonner())
        return;
    // Outside level 2 an odd and an even choice show the same pair.
    if (detaljeNiveau() != 2) {
        par(k);
    } else if (b % 2 == 1) {
        tre(k, QStringLiteral("Primo"));
        tre(k, QStringLiteral("Ultimo"));
    } else {
        tre(k, QStringLiteral("Ultimo"));
        // The last column has no following primo: with five columns, choice 10 gives k = 5 and
        // shows ultimo 5 alone.
        if (k + 1 <= AntalKolonner())
            tre(k + 1, QStringLiteral("Primo"));
    }
}

// Works from the grid's current position and the detail level. The limit is the fixed maximum of
// 5, not the number of listed columns, which Celle checks for itself.
int TfrmBudgetKontrolSuper::KolonneNrPaaFane(TFane Fane) const
{
    const TQ27TreeGrid *grid = faneGrid(Fane);
    const int c = grid->Col();
    const int niveau = detaljeNiveau();
    int n = 0;
    if (Fane == fBalance) {
        // Level 3 works on one chosen column, so without a choice there is no current column.
        if (niveau == 3 && valgtKolonneBalance <= 0)
            return 0;
        n = TfrmBudget::balanceKolonneNr(c, niveau, valgtKolonneBalance);
    } else {
        n = TfrmBudget::resultatKolonneNr(
            c, niveau, Fane == fResultat ? valgtKolonneResultat : valgtKolonneFinansiering);
    }
    return n >= 1 && n <= 5 ? n : 0;
}

bool TfrmBudgetKontrolSuper::ErPrimoCelle(int GridKolonne) const
{
    return TfrmBudget::erPrimoKolonne(GridKolonne, detaljeNiveau(), valgtKolonneBalance);
}

// Translates a grid column for the cell methods below. N = 0 is their common sign that the cell
// holds no figure, and they test it before building a property name from N.
TfrmBudgetKontrolSuper::TCelle TfrmBudgetKontrolSuper::Celle(TFane Fane, int Kol) const
{
    TCelle celle;
    const TQ27TreeGrid *grid = faneGrid(Fane);
    const TObjectColumn *kolonne = grid->GetColumnByGridCol(Kol);
    if (!kolonne)
        return celle;
    celle.Underoverskrift = kolonne->SubCaption;
    const int niveau = detaljeNiveau();
    if (Fane == fBalance) {
        celle.N = niveau == 3 && valgtKolonneBalance <= 0
            ? 0
            : TfrmBudget::balanceKolonneNr(Kol, niveau, valgtKolonneBalance);
        celle.Primo = ErPrimoCelle(Kol);
    } else {
        celle.N = TfrmBudget::resultatKolonneNr(
            Kol, niveau, Fane == fResultat ? valgtKolonneResultat : valgtKolonneFinansiering);
    }
    // Only N is reset; the sub-caption and the primo side stay as found, so callers must look at N
    // first.
    if (celle.N < 1 || celle.N > AntalKolonner() || !ErVaerdiKolonne(celle.Underoverskrift))
        celle.N = 0;
    return celle;
}

// Cells --------------------------------------------------------------------------------------------------------

QVariant TfrmBudgetKontrolSuper::CelleVaerdi(TFane Fane, TKOVForretningsKlasse *Obj, int Kol)
{
    if (!Obj)
        return QString();
    if (Kol == 0)
        return KontoTekst(Obj);
    if (Kol == 1) {
        const QString kode = Egenskab(Obj, QStringLiteral("kodeVirkprivat")).toString();
        // An empty code is passed on as a null character, since at(0) may not be used on an empty
        // string.
        const QChar p = GetKodeVirkPrivatTegn(kode.isEmpty() ? QChar() : kode.at(0));
        return p.isNull() ? QString() : QString(p);
    }
    // On Balance grid column 2 is already the first figure, so it must go on to the lookup below.
    if (Kol == 2 && Fane != fBalance)
        return Egenskab(Obj, QStringLiteral("momsForvalg")).toString();
    const TCelle celle = Celle(Fane, Kol);
    if (celle.N < 1)
        return kKontrolTom;
    // Property names are a value name plus the column number: "prisKol" and 2 read "prisKol2",
    // with its colour in "farvePrisKol2".
    const QString vaerdi = VaerdiNavn(celle.Underoverskrift, Fane == fBalance, celle.Primo);
    const QString n = QString::number(celle.N);
    const TNodeTilstand node = NodeTilstand(faneGrid(Fane), Obj);
    // UDFOLDUDENSUM hides the heading's own figures only while it is unfolded; folded, it shows
    // them again.
    if (node.Boern && node.Udfoldet
        && Egenskab(Obj, QStringLiteral("udfold")).toInt() == int(budget::UdfoldType::UDFOLDUDENSUM))
        return kKontrolTom;
    const double tal = Egenskab(Obj, vaerdi + n).toDouble();
    // A zero is not tested for colour and goes on to the next check.
    if (tal != 0 && Egenskab(Obj, FarveNavn(vaerdi) + n).toInt() == kKontrolHvidServerFarve)
        return kKontrolTom;
    // The first letter is left out so that both "resultatKol" and a longer name ending in
    // "ResultatKol" match. Those amounts are shown even when undertrykVisSum is set.
    if (!vaerdi.endsWith(QLatin1String("esultatKol")) && Egenskab(Obj, QStringLiteral("undertrykVisSum")).toBool())
        return kKontrolTom;
    return tal;
}

// Appends the unit to the number text. An empty text stays empty, so a blank cell never shows a
// unit alone. Prices get none; Beløb, Primo and Ultimo take theirs from BeloebEnhed.
void TfrmBudgetKontrolSuper::TalTekst(TFane Fane, TKOVForretningsKlasse *Obj, int Kol, QString &Tekst)
{
    const TCelle celle = Celle(Fane, Kol);
    if (Tekst.isEmpty() || celle.N < 1 || !Obj)
        return;
    QString enhed;
    if (celle.Underoverskrift == QLatin1String("Kvantum"))
        enhed = Egenskab(Obj, QStringLiteral("enhedKvantumKol") + QString::number(celle.N)).toString();
    else if (celle.Underoverskrift != QLatin1String("Pris"))
        enhed = BeloebEnhed(Obj, celle.N);
    if (!enhed.isEmpty())
        Tekst += QLatin1Char(' ') + enhed;
}

// The background starts grey, turns white for an unlocked value, goes back to grey for an unfolded
// heading and is shaded last; the order matters because later steps override earlier ones.
// Forgrund keeps the caller's colour where it is not set.
void TfrmBudgetKontrolSuper::CelleFarver(
    TFane Fane, TKOVForretningsKlasse *Obj, int Kol, QColor &Baggrund, QColor &Forgrund)
{
    Baggrund = kKontrolGraa;
    if (!Obj)
        return;
    if (Kol == 0) {
        if (Egenskab(Obj, QStringLiteral("isDiverseLinie")).toBool())
            Forgrund = kKontrolBlaa;
        return;
    }
    const TCelle celle = Celle(Fane, Kol);
    if (celle.N < 1)
        return;
    const QString n = QString::number(celle.N);
    const QString vaerdi = VaerdiNavn(celle.Underoverskrift, Fane == fBalance, celle.Primo);
    Forgrund = TfrmBudget::ServerFarve(Egenskab(Obj, FarveNavn(vaerdi) + n).toInt());
    // Nothing can be typed in these states, so the cell stays grey, but the server's text colour
    // above still applies.
    if (!HarOpdateringsAdgang(QLatin1Char('E'), false) || detaljeNiveau() == 3 || PanelVist(Fane))
        return;
    if (Fane == fBalance && KolonneHoved(celle.N).Laas != LaasIngen)
        return;
    if (!Egenskab(Obj, LaasNavn(vaerdi) + n).toBool())
        Baggrund = kKontrolHvid;
    const TNodeTilstand node = NodeTilstand(faneGrid(Fane), Obj);
    if (node.Boern && node.Udfoldet)
        Baggrund = kKontrolGraa;
    // 0 on Balance, which therefore gets no shading of the columns outside the choice.
    const int valgt = Fane == fResultat ? valgtKolonneResultat : Fane == fFinansiering ? valgtKolonneFinansiering : 0;
    if (valgt > 0 && celle.N != valgt)
        Baggrund = TfrmBudget::SkyggeFarve(Baggrund, -25);
}

// Editing ------------------------------------------------------------------------------------------------------

bool TfrmBudgetKontrolSuper::FeltRedigerbar(TFane Fane, TKOVForretningsKlasse *Obj, int Kol)
{
    const TCelle celle = Celle(Fane, Kol);
    // Set before the refusals below, so it follows the cell asked about even when that cell may
    // not be edited, and becomes 0 for a text column.
    if (Fane == fBalance)
        valgtKolonneBalanceRedigering = celle.N;
    if (!Obj || celle.N < 1 || !HarOpdateringsAdgang(QLatin1Char('E'), false) || detaljeNiveau() == 3
        || PanelVist(Fane))
        return false;
    // The same test greys the cell in CelleFarver; the two should be changed together.
    const TNodeTilstand node = NodeTilstand(faneGrid(Fane), Obj);
    if (node.Boern && node.Udfoldet)
        return false;
    if (Fane == fBalance && KolonneHoved(celle.N).Laas != LaasIngen)
        return false;
    if (!KolonneMaaRedigeres(Fane, celle.N, celle.Primo))
        return false;
    const QString vaerdi = VaerdiNavn(celle.Underoverskrift, Fane == fBalance, celle.Primo);
    return !Egenskab(Obj, LaasNavn(vaerdi) + QString::number(celle.N)).toBool();
}

// Puts the typed number on the line object and sets its "Tastet" mark, for example "prisKol2" and
// "prisKol2Tastet". Nothing is sent here; NyVaerdi does that through GemLinie.
void TfrmBudgetKontrolSuper::GemVaerdi(TFane Fane, TKOVForretningsKlasse *Obj, int Kol, const QVariant &Vaerdi)
{
    const TCelle celle = Celle(Fane, Kol);
    if (!Obj || celle.N < 1)
        return;
    // An emptied cell stores 0, not the empty value.
    double tal = Vaerdi.isValid() ? Vaerdi.toDouble() : 0;
    if (tal == kKontrolTom)
        tal = 0;
    const QString navn = VaerdiNavn(celle.Underoverskrift, Fane == fBalance, celle.Primo) + QString::number(celle.N);
    Obj->SetPropertyByName(navn, tal);
    Obj->SetPropertyByName(navn + QStringLiteral("Tastet"), true);
    // Replaces the previous list, so only the latest cell is handed to GemLinie's TUloggetGem.
    FTastede = {{navn, tal}, {navn + QStringLiteral("Tastet"), true}};
}

void TfrmBudgetKontrolSuper::NyVaerdi(TFane Fane, TKOVForretningsKlasse *Obj, int Kol)
{
    const TCelle celle = Celle(Fane, Kol);
    // Must come before the save: GemLinie clears the flag of its own tab on success, which leaves
    // the other two stale until they are refreshed.
    markerAlleForaeldede(true);
    ClearFejlPanel();
    // A price alone is not saved.
    if (Fane != fBalance && celle.Underoverskrift == QLatin1String("Pris") && celle.N >= 1) {
        // With amount and quantity both 0 the price stays on the line object, without a save or a
        // refresh. The typed list is emptied so that it does not follow a later save.
        const QString n = QString::number(celle.N);
        if (Egenskab(Obj, QStringLiteral("resultatKol") + n).toDouble() == 0
            && Egenskab(Obj, QStringLiteral("kvantumKol") + n).toDouble() == 0) {
            FTastede.clear();
            return;
        }
    }
    GemLinie(Fane);
    // Also runs when the save failed, as it is what shows the error kept in FGemFejl.
    opdaterVisningUdenFuldBeregn();
}

void TfrmBudgetKontrolSuper::opdaterVisningUdenFuldBeregn()
{
    // A listing rebuilds the grid's columns, so it waits until the grid has finished storing the cell.
    QTimer::singleShot(0, this, [this] {
        // The refresh comes first and the kept error after it. Moving the error out empties
        // FGemFejl, so it is shown once. With this as context, Qt drops the call if the screen is
        // destroyed before it runs.
        opdaterSide(false);
        if (const std::unique_ptr<TKOVError> fejl = std::move(FGemFejl))
            VisFejlIPanel(fejl.get(), false);
    });
}

// Sends the grid's current line through the screen's GemFaneLinie, with GemBekraeftet handling
// questions and KaldOgVisFejl handling failures. The result is False until SaetGemt is reached, so
// a missing line, an invalid line, a No and a server error all end alike.
bool TfrmBudgetKontrolSuper::GemLinie(TFane Fane)
{
    ClearFejlPanel();
    TQ27TreeGrid *grid = faneGrid(Fane);
    TKOVEditSession *session = Session(Fane);
    TKOVForretningsKlasse *linie = grid->GetCurrentObject();
    if (!linie)
        return false;
    if (!LinieGyldig(linie))
        return false;
    TUloggetGem tastning(session, linie, grid, FTastede);
    // The answer, lines and errors are local to the lambda, so a repeated run starts unconfirmed
    // and with empty lists.
    const auto gem = [&]() {
        bool bekraeftet = false;
        TEjetObjektListe linier;
        std::unique_ptr<TMultiError> fejl;
        const auto send
            = [&](TKOVObjectList *&Nye, TMultiError *&ModtagetFejl, bool Bekraeftet, TMultiError *&Spoergsmaal) {
                  GemFaneLinie(Fane, linie, Nye, ModtagetFejl, Bekraeftet, Spoergsmaal);
              };
        if (!GemBekraeftet(send, bekraeftet, linier, fejl))
            return;
        // Reached only after GemBekraeftet has accepted the save; any earlier exit leaves the
        // typing marked as unsaved.
        tastning.SaetGemt();
        // The returned lines change owner: release gives them up here and the grid's unique_ptr
        // takes over.
        if (linier)
            grid->ReloadList(std::unique_ptr<TKOVObjectList>(linier.release()));
        FForaeldet[Fane] = false;
        // Messages can come with a save that succeeded; they are shown, and the result is still
        // True.
        if (fejl && fejl->Count() > 0)
            VisFejlIPanel(fejl.get(), false);
    };
    KaldOgVisFejl(fmErrorPanel, [&] { MedGenforsoeg(gem); },
        {.Ryd = true, .KastUdenFejl = false, .Derefter = [&](const EKOVSaveException &E) {
             // The error belongs to the call that failed, so a clone is kept for the refresh that
             // runs later from the event loop.
             const TKOVError *fejl = KaldetsFejl(E);
             FGemFejl.reset(fejl ? fejl->Clone() : nullptr);
             grid->CancelCellEdit();
         }});
    return tastning.Gemt();
}
