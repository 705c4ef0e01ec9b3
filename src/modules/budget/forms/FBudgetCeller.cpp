// What a cell of the budget screen's five grids shows: its value (blank where the line says so), its
// number text, font and colours.

#include <algorithm>

#include <QAction>
#include <QFont>

#include "controls/Q27OpdateringsAdgang.h"
#include "controls/Q27Panel.h"
#include "controls/Q27RadioButton.h"
#include "controls/Q27TreeGrid.h"
#include "interfaces/budget/dk_kov_q27_budget_i.h"
#include "kovtools/DecimalConfiguration.h"
#include "kovtools/KOVForretningsKlasse.h"
#include "kovtools/KOVObjectListCtrlColumns.h"
#include "modules/budget/businessclasses/KolonneOpstillingStateCO.h"
#include "modules/budget/forms/FBudget.h"

namespace {

// The blank marker. The value methods return it instead of 0, because 0 is a figure that can be
// shown, such as a zero amount on a production line that has units.
constexpr double kBudgetTom = TDecimalConfiguration::UndefinedValue;
// Grey is the starting background on the five grids. The colour methods set it first and replace
// it later, so an early return leaves the cell grey.
const QColor kBudgetGraa(0xEA, 0xEA, 0xEA);
const QColor kBudgetHvid(0xFF, 0xFF, 0xFF);
const QColor kBudgetLyseblaa(0xD2, 0xE1, 0xF6);
const QColor kBudgetKoblingsFarve(0xB2, 0xB4, 0xBF);
const QColor kBudgetBlaa(0x00, 0x00, 0xFF);
// White as the packed integer the lines carry in their colour properties. It is compared as an int
// before any QColor is made, and on most grids a figure in this colour counts as hidden.
constexpr int kBudgetHvidServerFarve = 0xFFFFFF;

// The helpers below read lines through this single call. The cast lets them take const lines
// although GetPropertyByName is called on a non-const one.
QVariant BudgetEgenskab(const TKOVForretningsKlasse *Linie, const QString &Navn)
{
    return const_cast<TKOVForretningsKlasse *>(Linie)->GetPropertyByName(Navn);
}

// QVariant gives 0 when it cannot convert, so callers cannot tell a missing number from a real 0.
// The same goes for BudgetHeltal, and BudgetFlag gives false.
double BudgetTal(const TKOVForretningsKlasse *Linie, const QString &Navn)
{
    return BudgetEgenskab(Linie, Navn).toDouble();
}

int BudgetHeltal(const TKOVForretningsKlasse *Linie, const QString &Navn)
{
    return BudgetEgenskab(Linie, Navn).toInt();
}

bool BudgetFlag(const TKOVForretningsKlasse *Linie, const QString &Navn)
{
    return BudgetEgenskab(Linie, Navn).toBool();
}

// The line's node: whether it is unfolded and has children (false, false for a line without a node).
struct TBudgetNodeTilstand
{
    bool Udfoldet = false;
    bool Boern = false;
};

TBudgetNodeTilstand BudgetNodeTilstand(const TQ27TreeGrid *Grid, const TKOVForretningsKlasse *Linie)
{
    TBudgetNodeTilstand tilstand;
    // A negative index means the grid has no node for the line, so the list must not be read and
    // both flags stay false.
    const int i = Grid->NodeIndex(Linie);
    if (i >= 0) {
        const TNode *node = Grid->nodeListe()->Items(i);
        tilstand.Udfoldet = node->udfoldet;
        tilstand.Boern = node->HarBoern();
    }
    return tilstand;
}

// True when the line's unfold type says that it shows no sum of its own once unfolded. The value
// methods combine this with the node state, since a folded line of this type still shows its
// figure.
bool BudgetUdfoldUdenSum(const TKOVForretningsKlasse *Linie)
{
    return BudgetHeltal(Linie, QStringLiteral("udfold")) == int(budget::UdfoldType::UDFOLDUDENSUM);
}

// The account text of a line: its indentation, and with the numbers switched on "1234 05 " before the text.
QString BudgetKontoTekst(const TKOVForretningsKlasse *Linie, bool VisNumre)
{
    // Levels below 1 count as level 1, so the indentation never gets shorter than 4 spaces. Level
    // 1 gives 4 spaces and level 3 gives 4 + 4 * 2 = 12.
    const int niveau = std::max(BudgetHeltal(Linie, QStringLiteral("niveau")), 1);
    QString tekst(4 + 4 * (niveau - 1), QLatin1Char(' '));
    // Both the menu choice and the line's own flag must be set. The second number is padded to two
    // digits, so 5 becomes "05", while a longer number is kept whole.
    if (VisNumre && BudgetFlag(Linie, QStringLiteral("visKontonummer")))
        tekst += QString::number(BudgetHeltal(Linie, QStringLiteral("kontoGrund"))) + QLatin1Char(' ')
            + QString::number(BudgetHeltal(Linie, QStringLiteral("kontoSpec"))).rightJustified(2, QLatin1Char('0'))
            + QLatin1Char(' ');
    return tekst + BudgetEgenskab(Linie, QStringLiteral("linietekst")).toString();
}

QChar BudgetPrivatKode(const TKOVForretningsKlasse *Linie)
{
    const QString kode = BudgetEgenskab(Linie, QStringLiteral("kodeVirkprivat")).toString();
    // An empty code gives a null QChar, since at(0) on an empty string is out of range.
    return kode.isEmpty() ? QChar() : kode.at(0);
}

bool BudgetErVaerdiCelle(const QString &Underoverskrift)
{
    // The caption with "ø" goes through fromUtf8, because QLatin1String would read its two UTF-8
    // bytes as two characters and never match.
    return Underoverskrift == QString::fromUtf8("Beløb") || Underoverskrift == QLatin1String("Pris")
        || Underoverskrift == QLatin1String("Kvantum");
}

} // namespace

// Translates a grid column to the number N that the line's property names end in, so N = 3 reads
// for example "resultatKol3". The value, text and colour methods all go through here and so agree
// on what a column means. N = 0 stands for a column without such a number, and callers test for it
// before they build a name.
TfrmBudget::TCelle TfrmBudget::Celle(const TQ27TreeGrid *Grid, int Kol) const
{
    TCelle celle;
    const TObjectColumn *kolonne = Grid->GetColumnByGridCol(Kol);
    if (!kolonne)
        return celle;
    celle.Underoverskrift = kolonne->SubCaption;
    celle.Overskrift = kolonne->ColName;
    // On the four account grids the same grid column can mean different things, depending on the
    // detail level and the column chosen on that tab. The production grid needs neither.
    const int niveau = detaljeNiveau();
    if (Grid == gridProduktion) {
        celle.N = produktionKolonneNr(Kol);
    } else if (Grid == gridResultat) {
        celle.N = resultatKolonneNr(Kol, niveau, valgtKolonneResultat);
    } else if (Grid == gridFinansiering) {
        celle.N = resultatKolonneNr(Kol, niveau, valgtKolonneFinansiering);
    } else if (Grid == gridBalance) {
        celle.N = balanceKolonneNr(Kol, niveau, valgtKolonneBalance);
        celle.Primo = erPrimoKolonne(Kol, niveau, valgtKolonneBalance);
    } else if (Grid == gridEgenkapital) {
        celle.N = egenkapitalKolonneNr(Kol, niveau, valgtKolonneEgenkapital);
    }
    // Numbers outside 1 to 5 become 0, so no property name is built with a number beyond that
    // range.
    if (celle.N < 0 || celle.N > 5)
        celle.N = 0;
    return celle;
}

QColor TfrmBudget::ServerFarve(int RGB)
{
    // The integer is packed as 0xRRGGBB, so 0xD2E1F6 gives red 210, green 225 and blue 246. Bits
    // above the lowest 24 are ignored.
    return QColor((RGB >> 16) & 0xFF, (RGB >> 8) & 0xFF, RGB & 0xFF);
}

// Production lines carry a colour code and not a packed colour, so they need this instead of
// ServerFarve. Codes other than the two named ones become black.
QColor TfrmBudget::farveKodeTilFarve(int FarveKode)
{
    switch (budget::FarveKode(FarveKode)) {
    case budget::FarveKode::BLAA:
        return kBudgetBlaa;
    case budget::FarveKode::GROEN:
        return QColor(0x00, 0x80, 0x00);
    default:
        return QColor(Qt::black);
    }
}

// Makes a colour lighter or darker by Luminans steps while hue and saturation stay the same. A
// negative value darkens.
QColor TfrmBudget::SkyggeFarve(const QColor &Farve, int Luminans)
{
    // The toolkit's lightness runs from 0 to 240.
    const QColor hsl = Farve.toHsl();
    // Qt's 0 to 255 is converted to the 240 scale, moved, and converted back with integer
    // division. Grey 234 with -25 goes 234 to 220, then 195, then 207. The clamp keeps the result
    // in range, since fromHsl gives an invalid colour outside it.
    const int lys240 = std::clamp(hsl.lightness() * 240 / 255 + Luminans, 0, 240);
    return QColor::fromHsl(hsl.hslHue(), hsl.hslSaturation(), lys240 * 255 / 240).toRgb();
}

// Values ------------------------------------------------------------------------------------------------------

QVariant TfrmBudget::gridProduktionKOVGetValue(TKOVForretningsKlasse *Obj, int Kol)
{
    if (Kol == 0) {
        const int niveau = std::max(BudgetHeltal(Obj, QStringLiteral("niveau")), 1);
        // The indentation here starts at 5 spaces, one more than BudgetKontoTekst uses, and grows
        // by 4 for each level.
        QString tekst(5 + 4 * (niveau - 1), QLatin1Char(' '));
        const int gren = BudgetHeltal(Obj, QStringLiteral("produktionsgrensNr"));
        // Number 0 means the line has no number to show, so the text follows the indentation
        // directly.
        if (mniVisproduktionsgrennr->isChecked() && gren != 0)
            tekst += QString::number(gren) + QLatin1Char(' ');
        return tekst + BudgetEgenskab(Obj, QStringLiteral("linietekst")).toString();
    }
    const TCelle celle = Celle(gridProduktion, Kol);
    if (celle.N < 1)
        return QString();
    const QString n = QString::number(celle.N);
    const bool enheder = celle.Underoverskrift == QLatin1String("Enheder");
    const double omfang = BudgetTal(Obj, QStringLiteral("omfangkol") + n);
    const double db = BudgetTal(Obj, QStringLiteral("dbkol") + n);
    const TBudgetNodeTilstand node = BudgetNodeTilstand(gridProduktion, Obj);
    // This comes before the choice between units and amount, so both cells of an unfolded parent
    // without a sum are blank.
    if (node.Udfoldet && node.Boern && BudgetUdfoldUdenSum(Obj))
        return kBudgetTom;
    if (enheder) {
        // A unit count of 0 is shown as blank, never as 0.
        if (BudgetFlag(Obj, QStringLiteral("undertrykVisSum")) || omfang == 0)
            return kBudgetTom;
        return omfang;
    }
    // A zero amount is blank only when the units are 0 too and the column's isEjdKalkulekol flag
    // is off. With 10 units and amount 0 the cell shows 0.
    if (!BudgetFlag(Obj, QStringLiteral("isEjdKalkulekol") + n) && db == 0 && omfang == 0)
        return kBudgetTom;
    return db;
}

// Serves both the Resultat and the Finansiering grid. Grid decides how the columns are numbered
// and which node list is asked, while the property names are the same for both.
QVariant TfrmBudget::gridResultatKOVGetValue(TQ27TreeGrid *Grid, TKOVForretningsKlasse *Obj, int Kol)
{
    if (Kol == 0)
        return BudgetKontoTekst(Obj, mniVisproduktionsgrennr->isChecked());
    const TCelle celle = Celle(Grid, Kol);
    if (Kol < 3) {
        if (Kol == 1) {
            const QChar p = GetKodeVirkPrivatTegn(BudgetPrivatKode(Obj));
            return p.isNull() ? QString() : QString(p);
        }
        return BudgetEgenskab(Obj, QStringLiteral("momsForvalg")).toString();
    }
    if (celle.N < 1)
        return QString();
    const QString n = QString::number(celle.N);
    QString navn;
    QString farve;
    if (celle.Underoverskrift == QLatin1String("Kvantum")) {
        navn = QStringLiteral("kvantumKol");
        farve = QStringLiteral("farveKvantumKol");
    } else if (celle.Underoverskrift == QLatin1String("Pris")) {
        navn = QStringLiteral("prisKol");
        farve = QStringLiteral("farvePrisKol");
    } else {
        // Captions other than Kvantum and Pris are read as amounts.
        navn = QStringLiteral("resultatKol");
        farve = QStringLiteral("farveResultatKol");
    }
    const bool kvantum = navn == QLatin1String("kvantumKol");
    const TBudgetNodeTilstand node = BudgetNodeTilstand(Grid, Obj);
    // A quantity is blank on an unfolded line even when the node has no children, while prices and
    // amounts need children to be blanked.
    if (node.Udfoldet && (kvantum || node.Boern) && BudgetUdfoldUdenSum(Obj))
        return kBudgetTom;
    const double vaerdi = BudgetTal(Obj, navn + n);
    // A figure other than 0 whose colour is white is hidden by returning blank. A white 0 passes
    // this test and is returned as 0.
    if (vaerdi != 0 && BudgetHeltal(Obj, farve + n) == kBudgetHvidServerFarve)
        return kBudgetTom;
    // undertrykVisSum hides quantity and price but leaves the amount standing.
    if (navn != QLatin1String("resultatKol") && BudgetFlag(Obj, QStringLiteral("undertrykVisSum")))
        return kBudgetTom;
    return vaerdi;
}

QVariant TfrmBudget::gridBalanceKOVGetValue(TKOVForretningsKlasse *Obj, int Kol)
{
    if (Kol == 0)
        return BudgetKontoTekst(Obj, mniVisproduktionsgrennr->isChecked());
    if (Kol == 1) {
        const QChar p = GetKodeVirkPrivatTegn(BudgetPrivatKode(Obj));
        return p.isNull() ? QString() : QString(p);
    }
    const TCelle celle = Celle(gridBalance, Kol);
    if (celle.N < 1)
        return QString();
    const QString n = QString::number(celle.N);
    // The opening and closing figures have separate properties. The side is kept with a capital
    // because it stands in the middle of the colour and lock names, and is lowered where it begins
    // the value name.
    const QString side = celle.Primo ? QStringLiteral("Primo") : QStringLiteral("Ultimo");
    QString vaerdiNavn;
    if (celle.Underoverskrift == QLatin1String("Kvantum"))
        vaerdiNavn = QStringLiteral("KvantumKol");
    else if (celle.Underoverskrift == QLatin1String("Pris"))
        vaerdiNavn = QStringLiteral("PrisKol");
    else
        vaerdiNavn = QStringLiteral("ResultatKol");
    const bool kvantum = vaerdiNavn == QLatin1String("KvantumKol");
    const TBudgetNodeTilstand node = BudgetNodeTilstand(gridBalance, Obj);
    if (node.Udfoldet && (kvantum || node.Boern) && BudgetUdfoldUdenSum(Obj))
        return kBudgetTom;
    // For an opening quantity in column 2 the value is read from "primoKvantumKol2" and its colour
    // from "farvePrimoKvantumKol2".
    const double vaerdi = BudgetTal(Obj, side.toLower() + vaerdiNavn + n);
    if (vaerdi != 0 && BudgetHeltal(Obj, QStringLiteral("farve") + side + vaerdiNavn + n) == kBudgetHvidServerFarve)
        return kBudgetTom;
    if (vaerdiNavn != QLatin1String("ResultatKol") && BudgetFlag(Obj, QStringLiteral("undertrykVisSum")))
        return kBudgetTom;
    return vaerdi;
}

QVariant TfrmBudget::gridEgenkapitalKOVGetValue(TKOVForretningsKlasse *Obj, int Kol)
{
    if (Kol == 0)
        return BudgetKontoTekst(Obj, mniVisproduktionsgrennr->isChecked());
    if (Kol == 1) {
        const QChar p = GetKodeVirkPrivatTegn(BudgetPrivatKode(Obj));
        return p.isNull() ? QString() : QString(p);
    }
    const TCelle celle = Celle(gridEgenkapital, Kol);
    if (celle.N < 1)
        return QString();
    const QString n = QString::number(celle.N);
    // Here being unfolded is enough; the node is not asked whether it has children, as it is on
    // the other grids.
    if (BudgetNodeTilstand(gridEgenkapital, Obj).Udfoldet && BudgetUdfoldUdenSum(Obj))
        return kBudgetTom;
    const double vaerdi = BudgetTal(Obj, QStringLiteral("resultatKol") + n);
    // Unlike the other tabs, a figure painted white is shown; only a white 0 is blank.
    if (vaerdi == 0 && BudgetHeltal(Obj, QStringLiteral("farveResultatKol") + n) == kBudgetHvidServerFarve)
        return kBudgetTom;
    return vaerdi;
}

// Number texts ------------------------------------------------------------------------------------------------

void TfrmBudget::gridProduktionKOVNumberPresentation(TKOVForretningsKlasse *Obj, int Kol, QString &Tekst)
{
    // An empty text is a blank cell and must stay empty, or the brackets would appear alone.
    if (Tekst.isEmpty() || Celle(gridProduktion, Kol).Underoverskrift != QLatin1String("Enheder"))
        return;
    // A unit count whose line has undertrykBeregnSum set is put in brackets, so "12" becomes
    // "(12)".
    if (BudgetFlag(Obj, QStringLiteral("undertrykBeregnSum")))
        Tekst = QLatin1Char('(') + Tekst + QLatin1Char(')');
}

void TfrmBudget::gridResultatKOVNumberPresentation(
    TQ27TreeGrid *Grid, TKOVForretningsKlasse *Obj, int Kol, QString &Tekst)
{
    const TCelle celle = Celle(Grid, Kol);
    if (Tekst.isEmpty() || celle.N < 1 || celle.Underoverskrift != QLatin1String("Kvantum"))
        return;
    // The colour tested below belongs to the amount in the same column, not to the quantity being
    // written. On Finansiering the test is skipped and the unit is added regardless.
    const QString n = QString::number(celle.N);
    // On Resultat the unit goes with a hidden amount.
    if (Grid == gridResultat && BudgetTal(Obj, QStringLiteral("resultatKol") + n) != 0
        && BudgetHeltal(Obj, QStringLiteral("farveResultatKol") + n) == kBudgetHvidServerFarve)
        return;
    Tekst += QLatin1Char(' ') + BudgetEgenskab(Obj, QStringLiteral("enhedKvantumKol") + n).toString();
}

void TfrmBudget::gridBalanceKOVNumberPresentation(TKOVForretningsKlasse *Obj, int Kol, QString &Tekst)
{
    const TCelle celle = Celle(gridBalance, Kol);
    if (Tekst.isEmpty() || celle.N < 1 || celle.Underoverskrift != QLatin1String("Kvantum"))
        return;
    // The unit's property name has no side in it, so opening and closing quantities in the same
    // column share one unit.
    Tekst += QLatin1Char(' ')
        + BudgetEgenskab(Obj, QStringLiteral("enhedKvantumKol") + QString::number(celle.N)).toString();
}

void TfrmBudget::gridProduktionKOVNumberDecimals(TKOVForretningsKlasse *Obj, int Kol, int &Decimaler, int &Afrunding)
{
    // Only the odd columns 1, 3, 5, 7 and 9 are handled, the ones that hold units at 2 * N - 1.
    // For others both output values keep what the caller put in them.
    if (Kol < 1 || Kol > 9 || Kol % 2 == 0)
        return;
    // The limit is inclusive for two decimals: 5999 gives 2 and 6000 gives 0.
    Decimaler = BudgetHeltal(Obj, QStringLiteral("produktionsgrensNr")) > 5999 ? 0 : 2;
    Afrunding = rsTrunc;
}

void TfrmBudget::gridKOVCellFont(TKOVForretningsKlasse *Obj, QFont &Skrift)
{
    // Both properties are set to on or off, so a font that arrives bold from another cell does not
    // stay bold on a plain line.
    Skrift.setBold(BudgetFlag(Obj, QStringLiteral("fed")));
    Skrift.setItalic(BudgetFlag(Obj, QStringLiteral("kursiv")));
}

// Colours -----------------------------------------------------------------------------------------------------

void TfrmBudget::gridProduktionKOVCellColors(TKOVForretningsKlasse *Obj, int Kol, QColor &Baggrund, QColor &Forgrund)
{
    Baggrund = kBudgetGraa;
    const TCelle celle = Celle(gridProduktion, Kol);
    const TKolonneOpstillingStateCO *kolonne = celle.N >= 1 ? Kolonne(celle.N) : nullptr;
    // Without a column state the text colour is left as the caller set it.
    if (!kolonne || Kol < 1 || Kol > 10)
        return;
    const QString n = QString::number(celle.N);
    const bool enheder = celle.Underoverskrift == QLatin1String("Enheder");
    Forgrund = farveKodeTilFarve(BudgetHeltal(
        Obj, (enheder ? QStringLiteral("omfangkol") : QStringLiteral("dbkol")) + n + QStringLiteral("Farve")));
    // From here on only the background is at stake. Each test that fails leaves the cell grey, and
    // light blue is reached when all are passed. The text colour is already set, so locked cells
    // keep theirs.
    if (kolonne->budgetOpgaveLaast())
        return;
    if (!HarOpdateringsAdgang(QLatin1Char('E'), false) || BudgetFlag(Obj, QStringLiteral("skriveBeskyttet"))
        || BudgetHeltal(Obj, QStringLiteral("produktionsgrensNr")) == 0)
        return;
    const auto opgType = kolonne->opgType();
    // These tests concern unit cells alone. In a BUDGETOPGAVE column of type BLANK with stedNr -1
    // the units stay grey while the amount beside them can still turn light blue.
    if (enheder
        && (opgType == budget::OpgaveType::DEFAULTOPGAVE
            || (opgType == budget::OpgaveType::BUDGETOPGAVE && kolonne->kolType() == budget::KolonneType::BLANK
                && kolonne->stedNr() == -1)))
        return;
    // Both cells of a pair look at the unit column's heading, so N = 3 asks grid column 5 from
    // either cell. A column without a heading stays grey.
    const TObjectColumn *enhedsKolonne = gridProduktion->GetColumnByGridCol(2 * celle.N - 1);
    if (enhedsKolonne && !enhedsKolonne->ColName.isEmpty() && opgType != budget::OpgaveType::DEFAULTOPGAVE)
        Baggrund = kBudgetLyseblaa;
}

// Colours for Resultat and Finansiering. The background is built in layers where a later one
// overrides an earlier: base, white for unlocked cells, grey for unfolded parents, shading outside
// the chosen column, and last the copy marking. Changing the order changes which one wins.
void TfrmBudget::gridResultatKOVCellColors(
    TQ27TreeGrid *Grid, TKOVForretningsKlasse *Obj, int Kol, QColor &Baggrund, QColor &Forgrund)
{
    Baggrund = BudgetFlag(Obj, QStringLiteral("isKontokoblingLinie")) ? kBudgetKoblingsFarve : kBudgetGraa;
    const TCelle celle = Celle(Grid, Kol);
    if (Kol == 0) {
        if (BudgetFlag(Obj, QStringLiteral("isDiverseLinie")))
            Forgrund = kBudgetBlaa;
        return;
    }
    if (Kol < 3 || celle.N < 1)
        return;
    const QString n = QString::number(celle.N);
    QString laasNavn;
    if (celle.Underoverskrift == QLatin1String("Kvantum")) {
        Forgrund = ServerFarve(BudgetHeltal(Obj, QStringLiteral("farveKvantumKol") + n));
        laasNavn = QStringLiteral("isKvantumLaastKol");
    } else if (celle.Underoverskrift == QLatin1String("Pris")) {
        Forgrund = ServerFarve(BudgetHeltal(Obj, QStringLiteral("farvePrisKol") + n));
        laasNavn = QStringLiteral("isPrisLaastKol");
    } else {
        Forgrund = ServerFarve(BudgetHeltal(Obj, QStringLiteral("farveResultatKol") + n));
        laasNavn = QStringLiteral("isResultatLaastKol");
    }
    const TKolonneOpstillingStateCO *kolonne = Kolonne(celle.N);
    // The budget lock applies to amount, price and quantity cells. Such cells skip the white and
    // unfolded steps and keep the base colour, but still get shading and copy marking.
    const bool laastOpgave = kolonne && kolonne->budgetOpgaveLaast() && BudgetErVaerdiCelle(celle.Underoverskrift);
    const int detalje = Grid == gridResultat ? valgtKolonneResultat : valgtKolonneFinansiering;
    if (!laastOpgave) {
        const TQ27Panel *panel = Grid == gridResultat ? panFordeling : panFordelingFinansiering;
        // isVisibleTo asks whether the panel would show if the form did, so the answer does not
        // depend on the form itself being visible. This return also skips shading and copy
        // marking.
        if (!HarOpdateringsAdgang(QLatin1Char('E'), false) || panel->isVisibleTo(this) || detaljeNiveau() == 3)
            return;
        if (!BudgetFlag(Obj, laasNavn + n))
            Baggrund = kBudgetHvid;
        const TBudgetNodeTilstand node = BudgetNodeTilstand(Grid, Obj);
        // An unfolded parent goes back to grey even if its own cell is unlocked, except on a line
        // flagged isHovedKontokoblingLinie, which keeps the colour it has.
        if (node.Boern && node.Udfoldet && !BudgetFlag(Obj, QStringLiteral("isHovedKontokoblingLinie")))
            Baggrund = kBudgetGraa;
    }
    // With a column chosen for detail, the cells of the others are darkened, white from 255 to
    // 228. A choice of 0 means none and shades nothing.
    if (detalje > 0 && celle.N != detalje)
        Baggrund = SkyggeFarve(Baggrund, -25);
    const int raekke = Grid->RowOfObject(Obj);
    // The numbered columns start after columns 0 to 2, so N = 1 matches kopiKolonne 3. Both end
    // rows belong to the marked range.
    if (celle.N + 2 == kopiKolonne && raekke >= kopiFraRaekke && raekke <= kopiTilRaekke)
        Baggrund = kopiFarve;
}

void TfrmBudget::gridBalanceKOVCellColors(TKOVForretningsKlasse *Obj, int Kol, QColor &Baggrund, QColor &Forgrund)
{
    Baggrund = kBudgetGraa;
    if (Kol == 0) {
        if (BudgetFlag(Obj, QStringLiteral("isDiverseLinie")))
            Forgrund = kBudgetBlaa;
        return;
    }
    const TCelle celle = Celle(gridBalance, Kol);
    if (Kol < 2 || celle.N < 1)
        return;
    const QString n = QString::number(celle.N);
    const QString side = celle.Primo ? QStringLiteral("Primo") : QStringLiteral("Ultimo");
    QString vaerdi = QStringLiteral("ResultatKol");
    if (celle.Underoverskrift == QLatin1String("Kvantum"))
        vaerdi = QStringLiteral("KvantumKol");
    else if (celle.Underoverskrift == QLatin1String("Pris"))
        vaerdi = QStringLiteral("PrisKol");
    Forgrund = ServerFarve(BudgetHeltal(Obj, QStringLiteral("farve") + side + vaerdi + n));
    const TKolonneOpstillingStateCO *kolonne = Kolonne(celle.N);
    // A locked budget returns here, before the copy marking, so unlike on Resultat its cells are
    // never marked.
    if (kolonne && kolonne->budgetOpgaveLaast())
        return;
    if (!HarOpdateringsAdgang(QLatin1Char('E'), false) || panFordelingBalance->isVisibleTo(this))
        return;
    // chopped(3) removes "Kol" so that "LaastKol" can follow: "KvantumKol" on the opening side in
    // column 2 gives "isPrimoKvantumLaastKol2".
    if (!BudgetFlag(Obj, QStringLiteral("is") + side + vaerdi.chopped(3) + QStringLiteral("LaastKol") + n))
        Baggrund = kBudgetHvid;
    const TBudgetNodeTilstand node = BudgetNodeTilstand(gridBalance, Obj);
    if (node.Boern && node.Udfoldet)
        Baggrund = kBudgetGraa;
    const int raekke = gridBalance->RowOfObject(Obj);
    // The grid column itself is compared here, not N + 2, since one N can stand for both an
    // opening and a closing column.
    if (Kol == kopiKolonne && raekke >= kopiFraRaekke && raekke <= kopiTilRaekke)
        Baggrund = kopiFarve;
}

// The background is grey in every cell on this grid, with no white, shading or copy marking. The
// text colour is taken from the line for amount cells and otherwise left to the caller.
void TfrmBudget::gridEgenkapitalKOVCellColors(TKOVForretningsKlasse *Obj, int Kol, QColor &Baggrund, QColor &Forgrund)
{
    Baggrund = kBudgetGraa;
    const TCelle celle = Celle(gridEgenkapital, Kol);
    if (celle.N >= 1 && celle.Underoverskrift == QString::fromUtf8("Beløb"))
        Forgrund = ServerFarve(BudgetHeltal(Obj, QStringLiteral("farveResultatKol") + QString::number(celle.N)));
}
