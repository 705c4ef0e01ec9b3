// The country's standard print templates of the invoicing, one of each kind, and the demo district's own
// invoice: designs in the client's template format, laid out as a farm's invoice, order, quote, giro
// slip, account statement and lists on A4 (report units, 1/96 inch, in a printable width of 700). The
// invoicing master data of Østergård (10001) name them as its layouts.

#include <QString>

#include <sqlite3.h>

#include "StandinDatabase.h"
#include "modules/fakturering/Fakturering.h"
#include "modules/hovedmodul/Hovedmodul.h"
#include "modules/udskrifter/Udskrifter.h"
#include "platform/ReportDesign.h"

namespace Udskrifter {

namespace {

using THAlign = TReportText::THAlign;

// The rules, the slip and the logo take their place from this width, but the column positions are
// written out as numbers that end at it (575 + 125 = 700), so a change here does not move the
// columns.
constexpr double kBredde = 700;
constexpr double kLinie = 18;
const QString kBeloebFormat = QStringLiteral("%2.2n");

// Writes a design band by band, each below the one before.
class TSkabelonTegner
{
public:
    TSkabelonTegner() { FSide = FDesign.AddPage(); }

    // FTop is the running lower edge. On a plain invoice the head takes 0 to 290, the line band
    // then starts at 290, the totals at 310 and the payment band at 386. The order of the calls is
    // therefore the order on the page, and a height must cover all that is put in the band.
    TDesignBand *Band(TBandKind Kind, double Hoejde, const QString &DataSet = {})
    {
        TDesignBand *band = FSide->AddBand(Kind);
        band->Name = QStringLiteral("Band%1").arg(FSide->Bands().size());
        band->Top = FTop;
        band->Height = Hoejde;
        band->DataSet = DataSet;
        FTop += Hoejde;
        return band;
    }

    // X and Y count from the band's own corner. The memo is returned so that a caller can set what
    // the parameters do not cover, such as PrintIf, HideWhenEmpty or another font.
    TDesignMemo *Tekst(TDesignBand *Band, double X, double Y, double W, const QString &Tekst,
        THAlign Align = THAlign::Left, double Stoerrelse = 9, bool Fed = false)
    {
        TDesignMemo *memo = Band->Add<TDesignMemo>();
        // Memos and rules share one counter, so a number is used once in a design: five memos and
        // then a rule give Memo1 to Memo5 and Line6.
        memo->Name = QStringLiteral("Memo%1").arg(++FAntal);
        // Up to 11 pt a memo is one standard line high, 18 units; a larger one grows with its
        // font, so 14 pt gives 25.2 and 16 pt gives 28.8.
        memo->Bounds = QRectF(X, Y, W, Stoerrelse > 11 ? Stoerrelse * 1.8 : kLinie);
        memo->Text = Tekst;
        memo->HAlign = Align;
        memo->Font.Size = Stoerrelse;
        memo->Font.Bold = Fed;
        // Without wrapping, a long name or address stays on its one line and does not run into the
        // memo 18 units below.
        memo->WordWrap = false;
        return memo;
    }

    TDesignMemo *Beloeb(TDesignBand *Band, double X, double Y, double W, const QString &Felt, bool Fed = false)
    {
        // The size is fixed at 9 pt here; a caller that wants another sets it on the returned
        // memo, whose height then stays at 18.
        TDesignMemo *memo = Tekst(Band, X, Y, W, Felt, THAlign::Right, 9, Fed);
        memo->DisplayFormat = kBeloebFormat;
        return memo;
    }

    // A label and its value on one line, both printed under the condition PrintIf.
    void Felt(TDesignBand *Band, double X, double Y, double W, const QString &Ledetekst, const QString &Vaerdi,
        const QString &PrintIf = {})
    {
        // The label takes 45 percent of the width and the value the rest. With X = 420 and W = 280
        // the label is 126 wide, and the value starts at 546 and ends at the right edge, 700. Both
        // get the same condition, so that a label does not stand without its value.
        Tekst(Band, X, Y, W * 0.45, Ledetekst)->PrintIf = PrintIf;
        Tekst(Band, X + W * 0.45, Y, W * 0.55, Vaerdi, THAlign::Right)->PrintIf = PrintIf;
    }

    void Streg(TDesignBand *Band, double Y, double Tykkelse = 1)
    {
        TDesignLine *streg = Band->Add<TDesignLine>();
        streg->Name = QStringLiteral("Line%1").arg(++FAntal);
        // The rule has no height of its own, its thickness being the pen width, and it crosses the
        // whole printable width whatever columns stand above it.
        streg->Bounds = QRectF(0, Y, kBredde, 0);
        streg->Width = Tykkelse;
    }

    // Column headings with a rule below them.
    void Overskrifter(
        TDesignBand *Band, double Y, std::initializer_list<std::tuple<double, double, QString, bool>> Kolonner)
    {
        // Each tuple is the left edge, the width, the text and whether the heading is
        // right-aligned, as it must be above a column of amounts.
        for (const auto &[x, w, tekst, hoejre] : Kolonner)
            Tekst(Band, x, Y, w, tekst, hoejre ? THAlign::Right : THAlign::Left, 9, true);
        // The rule lies 20 units below Y, so the band must reach further than that: headings at
        // 262 put it at 282, inside the invoice head of 290.
        Streg(Band, Y + kLinie + 2);
    }

    QByteArray Xml() const { return FDesign.SaveToXml(); }

private:
    TReportDesign FDesign;
    // Points to the one page that FDesign holds; the constructor sets it before a band can be
    // added.
    TDesignPage *FSide = nullptr;
    double FTop = 0;
    int FAntal = 0;
};

// The sender at the top left, with the logo of place 1 at the right.
void Afsender(TSkabelonTegner &T, TDesignBand *Band)
{
    // The bracketed expressions go into the design as plain text and are filled in when a report
    // is printed; nothing is looked up here. The block ends at 100 (82 + 18), and the callers
    // place their own texts from 108 down.
    T.Tekst(Band, 0, 0, 420, QStringLiteral("[Ejendom.\"Navn\"]"), THAlign::Left, 14, true);
    T.Tekst(Band, 0, 28, 420, QStringLiteral("[Ejendom.\"Adresse\"]"));
    T.Tekst(Band, 0, 46, 420, QStringLiteral("[Ejendom.\"Postnr. og by\"]"));
    T.Tekst(Band, 0, 64, 420, QStringLiteral("Tlf. [Ejendom.\"Telefonnr.\"]   [Ejendom.\"Emailadresse\"]"));
    T.Tekst(Band, 0, 82, 420, QStringLiteral("CVR-nr. [Ejendom.\"CVRnr.\"]"));
    TDesignPicture *logo = Band->Add<TDesignPicture>();
    logo->Name = QStringLiteral("Logo1");
    logo->TagStr = QStringLiteral("Logo1");
    // Right-aligned to the page: it spans 520 to 700, clear of the sender's texts, which end at
    // 420.
    logo->Bounds = QRectF(kBredde - 180, 0, 180, 90);
}

// The sender's line at the foot of every page, with the page number.
void Sidefod(TSkabelonTegner &T)
{
    // The templates call this last, because the band gets the top below all the bands made before
    // it.
    TDesignBand *fod = T.Band(TBandKind::PageFooter, 30);
    T.Streg(fod, 2, 0.5);
    T.Tekst(fod, 0, 8, 560,
        QStringLiteral("[Ejendom.\"Navn\"] - [Ejendom.\"Adresse\"] - [Ejendom.\"Postnr. og by\"] - "
                       "[Ejendom.\"Webadresse\"]"),
        THAlign::Left, 8);
    T.Tekst(fod, 580, 8, 120, QStringLiteral("Side [Page]"), THAlign::Right, 8);
}

// An invoice and a giro invoice differ only in the payment band, an order differs from an invoice
// in its title and number, and a quote reads other data sets and leaves out the fields that only
// an invoice has.
enum class TBlanketSkabelon { Faktura, Girokort, Ordre, Tilbud };

// What asks for payment (the due date, the terms, the interest and the slip) is left off a credit note.
const QString kBetalingKraeves = QStringLiteral("[Faktura.\"Type\"] <> 'Kreditnota'");

// An invoice, credit note or draft (its kind in its head), an order, a quote, or an invoice with the giro
// slip at its foot.
QByteArray BlanketSkabelon(TBlanketSkabelon Art)
{
    // Only the quote has data sets of its own. An order is read from the invoice's sets, so the
    // field names below are built from hoved and linie wherever both kinds have the field.
    const bool tilbud = Art == TBlanketSkabelon::Tilbud;
    const QString hoved = tilbud ? QStringLiteral("Tilbud") : QStringLiteral("Faktura");
    const QString linie = tilbud ? QStringLiteral("Tilbudlinie") : QStringLiteral("Fakturalinie");
    TSkabelonTegner t;
    TDesignBand *top = t.Band(TBandKind::PageHeader, 290);
    Afsender(t, top);
    t.Tekst(top, 0, 130, 340, QStringLiteral("[Kunde.\"Navn\"]"), THAlign::Left, 10, true);
    t.Tekst(top, 0, 148, 340, QStringLiteral("[Kunde.\"Adresse1\"]"), THAlign::Left, 10);
    t.Tekst(top, 0, 166, 340, QStringLiteral("[Kunde.\"Landsbynavn\"]"), THAlign::Left, 10);
    t.Tekst(top, 0, 184, 340, QStringLiteral("[Kunde.\"Postnr. og by\"]"), THAlign::Left, 10);
    t.Tekst(top, 0, 202, 340, QStringLiteral("Att.: [Kunde.\"Attention\"]"), THAlign::Left, 9)->HideWhenEmpty = true;
    // The invoice's title is a field, not a fixed text, so one design serves the invoice, the
    // credit note and the draft. It is the same field that kBetalingKraeves tests.
    const QString titel = Art == TBlanketSkabelon::Ordre ? QStringLiteral("Ordrebekræftelse")
        : tilbud                                         ? QStringLiteral("Tilbud")
                                                         : QStringLiteral("[Faktura.\"Type\"]");
    t.Tekst(top, 420, 112, 280, titel, THAlign::Right, 16, true);
    double y = 150;
    if (Art == TBlanketSkabelon::Ordre)
        t.Felt(top, 420, y, 280, QStringLiteral("Ordrenr."), QStringLiteral("[Faktura.\"Ordre nummer\"]"));
    else if (!tilbud)
        t.Felt(top, 420, y, 280, QStringLiteral("Fakturanr."), QStringLiteral("[Faktura.\"Fakturanr.\"]"));
    // The step is taken for a quote too, which prints no number: its first row stays blank and the
    // date stands at 168, the customer number at 186, as on the other forms.
    y += kLinie;
    t.Felt(top, 420, y, 280, QStringLiteral("Dato"), QStringLiteral("[%1.\"Dato\"]").arg(hoved));
    y += kLinie;
    t.Felt(top, 420, y, 280, QStringLiteral("Kundenr."), QStringLiteral("[Kunde.\"Kundenr.\"]"));
    y += kLinie;
    // Both the field and its condition name the Faktura data set, which a quote does not use.
    if (!tilbud)
        t.Felt(top, 420, y, 280, QStringLiteral("Betales senest"), QStringLiteral("[Faktura.\"Betales senest\"]"),
            kBetalingKraeves);
    // These left edges and widths are repeated by hand in the line band below, so a column must be
    // moved in both places.
    t.Overskrifter(top, 262,
        {{0, 320, QStringLiteral("Tekst"), false}, {325, 75, QStringLiteral("Antal"), true},
            {410, 55, QStringLiteral("Enhed"), false}, {470, 100, QStringLiteral("Pris"), true},
            {575, 125, QString::fromUtf8("Beløb"), true}});

    // The band is bound to the line data set and prints once for each of its records; the other
    // bands of the form name no data set.
    TDesignBand *linier = t.Band(TBandKind::MasterData, 20, linie);
    // The item text is the one column that is not a field expression: the design holds a sample
    // text, and the object is marked by its tag "RTF". It has the width of the "Tekst" heading,
    // 320.
    TDesignRichText *tekst = linier->Add<TDesignRichText>();
    tekst->Name = QStringLiteral("Varetekst");
    tekst->TagStr = QStringLiteral("RTF");
    tekst->Bounds = QRectF(0, 1, 320, kLinie);
    // The line texts print in the view's own face and size: Arial 9 pt, as the amounts beside them.
    tekst->Rtf = QStringLiteral("{\\rtf1\\ansi\\ansicpg1252\\deff0{\\fonttbl{\\f0\\fnil Arial;}}\\f0\\fs18 Varetekst}");
    // The quantity is set as an amount too, so it is right-aligned and has two decimals like the
    // price.
    t.Beloeb(linier, 325, 1, 75, QStringLiteral("[%1.\"Antal\"]").arg(linie));
    t.Tekst(linier, 410, 1, 55, QStringLiteral("[%1.\"Enhed\"]").arg(linie));
    t.Beloeb(linier, 470, 1, 100, QStringLiteral("[%1.\"Pris\"]").arg(linie));
    t.Beloeb(linier, 575, 1, 125, QString::fromUtf8("[%1.\"Beløb\"]").arg(linie));

    TDesignBand *sum = t.Band(TBandKind::ReportSummary, 76);
    t.Streg(sum, 4);
    t.Tekst(sum, 420, 12, 150, QStringLiteral("I alt uden moms"));
    // The totals are read from the head's own fields; the template adds up no lines.
    t.Beloeb(sum, 575, 12, 125, QStringLiteral("[%1.\"I alt uden moms\"]").arg(hoved));
    t.Tekst(sum, 420, 30, 150, QStringLiteral("Moms"));
    t.Beloeb(sum, 575, 30, 125, QStringLiteral("[%1.\"Moms\"]").arg(hoved));
    TDesignMemo *iAlt = t.Tekst(sum, 420, 50, 150, QStringLiteral("I alt"), THAlign::Left, 10, true);
    // This replaces the running name that Tekst gave the memo. The counter has already moved on,
    // so the number is skipped and not used again.
    iAlt->Name = QStringLiteral("I alt");
    // Set to 10 pt to match its label. The height needs no change, as sizes up to 11 share the 18
    // units.
    t.Beloeb(sum, 575, 50, 125, QStringLiteral("[%1.\"I alt\"]").arg(hoved), true)->Font.Size = 10;
    t.Tekst(sum, 0, 12, 400,
        QStringLiteral("[Indbetalingsmåde.\"Type\"] reg.nr. [Indbetalingsmåde.\"Regnr.\"] konto "
                       "[Indbetalingsmåde.\"Kontonr.\"]"));
    if (!tilbud)
        t.Tekst(sum, 0, 30, 400, QStringLiteral("[Faktura.\"Fravælg Moms\"]"));

    const bool girokort = Art == TBlanketSkabelon::Girokort;
    // A summary band apart from the totals, so that its condition can drop the payment part as a
    // whole while the totals still print. The plain band holds texts down to 44; the giro one must
    // also hold the slip, which ends at 254 (54 + 200).
    TDesignBand *betaling = t.Band(TBandKind::ReportSummary, girokort ? 260 : 48);
    // The condition reads a field of Faktura, so a quote gets none and prints its terms
    // unconditionally.
    if (!tilbud)
        betaling->PrintIf = kBetalingKraeves;
    t.Tekst(betaling, 0, 4, 400, QStringLiteral("Betalingsbetingelser: [Betalingsbetingelser.\"Navn\"]"));
    t.Tekst(betaling, 0, 26, kBredde, QString::fromUtf8("Ved betaling efter forfald beregnes rente efter renteloven."),
        THAlign::Left, 8);
    if (girokort) {
        // The slip: the reading line in OCR-B, as the banks' readers want it.
        TDesignShape *kort = betaling->Add<TDesignShape>();
        // The filled box is added ahead of the texts that lie on it. As it belongs to the payment
        // band, the slip disappears with that band on a credit note.
        kort->Name = QStringLiteral("Girokort");
        kort->Bounds = QRectF(0, 54, kBredde, 200);
        kort->FillColour = QColor(0xFF, 0xF4, 0xE0);
        t.Tekst(betaling, 10, 64, 400, QStringLiteral("INDBETALINGSKORT"), THAlign::Left, 10, true);
        t.Tekst(betaling, 10, 94, 330, QStringLiteral("Indbetaler: [Kunde.\"Navn\"]"));
        t.Tekst(betaling, 10, 112, 330, QStringLiteral("[Kunde.\"Adresse1\"], [Kunde.\"Postnr. og by\"]"));
        t.Tekst(betaling, 360, 94, 330, QStringLiteral("Betalingsmodtager: [Ejendom.\"Navn\"]"));
        t.Beloeb(betaling, 360, 112, 330, QStringLiteral("[Faktura.\"I alt\"]"), true);
        // The plus and less-than signs are fixed characters of the reading line, and the three
        // fields are set between them. At 12 pt the memo is 21.6 high, so it ends at 235.6, inside
        // the slip.
        TDesignMemo *ocr = t.Tekst(betaling, 10, 214, 680,
            QStringLiteral("+[Indbetalingsmåde.\"Girokortartkode\"]< [Indbetalingsmåde.\"Girobetalingsid\"] "
                           "+[Indbetalingsmåde.\"FIKnr.\"]<"),
            THAlign::Left, 12);
        ocr->Font.Name = QStringLiteral("OCRBB12");
    }
    Sidefod(t);
    return t.Xml();
}

// One column of a list, used twice by ListeSkabelon: for the heading in the page head and for the
// field in each record's row, so the two cannot get out of line.
struct TListeKolonne
{
    double X;
    double W;
    // Heading and field name are UTF-8 literals with Danish letters, such as "Købspris", and must
    // be read with fromUtf8.
    const char *Overskrift;
    // The bare field name; the data set and the brackets are added when the row is written.
    const char *Felt;
    // Right-aligns heading and value and prints the value with two decimals.
    bool Beloeb;
};

// A list of one data set's records under a title, with the sums of the head's fields below it.
QByteArray ListeSkabelon(const QString &Titel, const QString &DataSet, std::initializer_list<TListeKolonne> Kolonner,
    const QString &Hoved = {}, std::initializer_list<std::pair<const char *, const char *>> Summer = {})
{
    // Hoved names the data set that holds the period and the sums. It may be empty for a list
    // without either, but must be given whenever Summer has entries, since their fields are looked
    // up in it.
    TSkabelonTegner t;
    TDesignBand *top = t.Band(TBandKind::PageHeader, 170);
    Afsender(t, top);
    t.Tekst(top, 0, 108, 500, Titel, THAlign::Left, 14, true);
    if (!Hoved.isEmpty())
        t.Tekst(top, 0, 126, 500, QStringLiteral("Periode [%1.\"Periode fra\"] - [%1.\"Periode til\"]").arg(Hoved),
            THAlign::Left, 9);
    t.Tekst(top, 500, 126, 200, QStringLiteral("Udskrevet [Date]"), THAlign::Right, 8);
    // The headings go into the page head itself, not a band of their own, so they print again with
    // it on each page. They stand at 146, and the rule at 166 is just inside the height of 170.
    TDesignBand *overskrift = top;
    for (const TListeKolonne &k : Kolonner)
        t.Tekst(overskrift, k.X, 146, k.W, QString::fromUtf8(k.Overskrift), k.Beloeb ? THAlign::Right : THAlign::Left,
            9, true);
    t.Streg(overskrift, 166);
    TDesignBand *data = t.Band(TBandKind::MasterData, 19, DataSet);
    for (const TListeKolonne &k : Kolonner) {
        // For the item list and "Købspris" this gives [Vare."Købspris"]. Both names are put in by
        // one call of arg, so a percent sign in the first could not be taken for a place of the
        // second.
        const QString felt = QString::fromUtf8("[%1.\"%2\"]").arg(DataSet, QString::fromUtf8(k.Felt));
        if (k.Beloeb)
            t.Beloeb(data, k.X, 1, k.W, felt);
        else
            t.Tekst(data, k.X, 1, k.W, felt);
    }
    if (Summer.size() > 0) {
        // The height follows the number of sums: four give 96, with rows at 8, 26, 44 and 62, the
        // last of them ending at 80.
        TDesignBand *sum = t.Band(TBandKind::ReportSummary, 24 + 18 * double(Summer.size()));
        t.Streg(sum, 3);
        double y = 8;
        for (const auto &[ledetekst, felt] : Summer) {
            t.Tekst(sum, 300, y, 250, QString::fromUtf8(ledetekst), THAlign::Left, 9, true);
            t.Beloeb(sum, 560, y, 140, QString::fromUtf8("[%1.\"%2\"]").arg(Hoved, QString::fromUtf8(felt)), true);
            y += 18;
        }
    }
    Sidefod(t);
    return t.Xml();
}

QByteArray KontoudtogSkabelon()
{
    // The head is filled closely: the last period row ends at 222 where the opening balance
    // starts, the headings follow at 244, and their rule at 264 leaves 6 units of the band. A
    // further row needs a taller head and everything below it moved.
    TSkabelonTegner t;
    TDesignBand *top = t.Band(TBandKind::PageHeader, 270);
    Afsender(t, top);
    t.Tekst(top, 0, 130, 340, QStringLiteral("[Kunde.\"Navn\"]"), THAlign::Left, 10, true);
    t.Tekst(top, 0, 148, 340, QStringLiteral("[Kunde.\"Adresse1\"]"), THAlign::Left, 10);
    t.Tekst(top, 0, 166, 340, QStringLiteral("[Kunde.\"Postnr. og by\"]"), THAlign::Left, 10);
    t.Tekst(top, 420, 112, 280, QStringLiteral("Kontoudtog"), THAlign::Right, 16, true);
    t.Felt(top, 420, 150, 280, QStringLiteral("Dato"), QStringLiteral("[Kontoudtog.\"Dato\"]"));
    t.Felt(top, 420, 168, 280, QStringLiteral("Kundenr."), QStringLiteral("[Kunde.\"Kundenr.\"]"));
    t.Felt(top, 420, 186, 280, QStringLiteral("Periode fra"), QStringLiteral("[Kontoudtog.\"Periode fra\"]"));
    t.Felt(top, 420, 204, 280, QStringLiteral("Periode til"), QStringLiteral("[Kontoudtog.\"Periode til\"]"));
    t.Tekst(top, 0, 222, 400, QStringLiteral("Primo saldo"), THAlign::Left, 9, true);
    t.Beloeb(top, 575, 222, 125, QStringLiteral("[Kontoudtog.\"Primo saldo\"]"), true);
    t.Overskrifter(top, 244,
        {{0, 80, QStringLiteral("Dato"), false}, {85, 60, QStringLiteral("Bilag"), false},
            {150, 300, QStringLiteral("Tekst"), false}, {455, 110, QStringLiteral("Betales senest"), false},
            {575, 125, QString::fromUtf8("Beløb"), true}});
    // The columns repeat the edges and widths of the headings above and must be changed together
    // with them.
    TDesignBand *linier = t.Band(TBandKind::MasterData, 19, QStringLiteral("Kontoudtoglinie"));
    t.Tekst(linier, 0, 1, 80, QStringLiteral("[Kontoudtoglinie.\"Dato\"]"));
    t.Tekst(linier, 85, 1, 60, QStringLiteral("[Kontoudtoglinie.\"Bilag\"]"));
    t.Tekst(linier, 150, 1, 300, QStringLiteral("[Kontoudtoglinie.\"Tekst\"]"));
    t.Tekst(linier, 455, 1, 110, QStringLiteral("[Kontoudtoglinie.\"Betales senest\"]"));
    t.Beloeb(linier, 575, 1, 125, QString::fromUtf8("[Kontoudtoglinie.\"Beløb\"]"));
    TDesignBand *sum = t.Band(TBandKind::ReportSummary, 110);
    t.Streg(sum, 3);
    t.Tekst(sum, 300, 8, 250, QStringLiteral("Saldo"), THAlign::Left, 10, true);
    // The balance is read from the customer, while the opening balance and the amount owed to the
    // customer are fields of the statement.
    t.Beloeb(sum, 560, 8, 140, QStringLiteral("[Kunde.\"Saldo\"]"), true);
    t.Tekst(sum, 300, 28, 250, QStringLiteral("Os til gode"));
    t.Beloeb(sum, 560, 28, 140, QStringLiteral("[Kontoudtog.\"Os til gode\"]"));
    t.Tekst(sum, 0, 60, 500,
        QStringLiteral("Indbetaling: [Indbetalingsmåde.\"Type\"] reg.nr. [Indbetalingsmåde.\"Regnr.\"] konto "
                       "[Indbetalingsmåde.\"Kontonr.\"]"));
    Sidefod(t);
    return t.Xml();
}

// One row of the table that SeedStandardSkabeloner runs through: the kind, the name, the function
// that draws it, and the two setters by which the master data refer to it.
struct TStandardSkabelon
{
    const char *Type;
    const char *Navn;
    // A plain function without arguments, which is why each kind of BlanketSkabelon and
    // ListeSkabelon has a small wrapper below; KontoudtogSkabelon fits as it is.
    QByteArray (*Design)();
    // The master-data layout field that names it: its id and its name.
    void (fakturering::TStamdataFaktureringState::*SaetId)(const QString &);
    void (fakturering::TStamdataFaktureringState::*SaetNavn)(const QString &);
};

QByteArray StandardFaktura()
{
    return BlanketSkabelon(TBlanketSkabelon::Faktura);
}
QByteArray StandardGirokort()
{
    return BlanketSkabelon(TBlanketSkabelon::Girokort);
}
QByteArray StandardOrdre()
{
    return BlanketSkabelon(TBlanketSkabelon::Ordre);
}
QByteArray StandardTilbud()
{
    return BlanketSkabelon(TBlanketSkabelon::Tilbud);
}
QByteArray StandardKundeliste()
{
    // No head data set is given, so the list has neither a period line nor sums. The columns end
    // at 590 + 110 = 700.
    return ListeSkabelon(QStringLiteral("Kundeliste"), QStringLiteral("Kunde"),
        {{0, 70, "Kundenr.", "Kundenr.", false}, {75, 200, "Navn", "Navn", false},
            {280, 170, "Adresse", "Adresse1", false}, {455, 130, "Postnr. og by", "Postnr. og by", false},
            {590, 110, "Saldo", "Saldo", true}});
}
QByteArray StandardVareliste()
{
    // Headings and field names differ in places: "Salgspris" shows the field Enhedspris, and
    // "Kostpris" shows Købspris.
    return ListeSkabelon(QStringLiteral("Vareliste"), QStringLiteral("Vare"),
        {{0, 80, "Varenr.", "Varenr.", false}, {85, 260, "Varebetegnelse", "Varebetegnelse", false},
            {350, 60, "Enhed", "Enhed1", false}, {415, 95, "Konto", "Kontonr.", false},
            {515, 90, "Salgspris", "Enhedspris", true}, {610, 90, "Kostpris", "Købspris", true}});
}
QByteArray StandardDebitorliste()
{
    return ListeSkabelon(QStringLiteral("Debitorliste"), QStringLiteral("Debitorlinie"),
        {{0, 70, "Kundenr.", "Kundenr.", false}, {75, 225, "Kunde", "Kundenavn", false},
            {300, 100, "Primo saldo", "Primo saldo", true}, {400, 100, "Under 1 md.", "Saldo under 1 måned", true},
            {500, 100, "Over 1 md.", "Saldo over 1 måned", true}, {600, 100, "Saldo", "Saldo", true}},
        QStringLiteral("Debitorliste"),
        {{"Primo saldo i alt", "Primo saldo"}, {"Under 1 måned i alt", "I alt under 1 måned"},
            {"Over 1 måned i alt", "I alt over 1 måned"}, {"Saldo i alt", "I alt"}});
}

using TS = fakturering::TStamdataFaktureringState;
// A new kind needs only a row here, provided both setters belong to the same layout field; the
// compiler cannot tell a mismatched pair, as all the setters have the same signature.
const TStandardSkabelon kStandardSkabeloner[] = {
    {"UDSKTYPE_FAKTURA", "Standard faktura", &StandardFaktura, &TS::setFakturaUdskLayoutIdx,
        &TS::setFakturaUdskLayoutNavn},
    {"UDSKTYPE_GIRO", "Standard girokort", &StandardGirokort, &TS::setGirokortUdskLayoutIdx,
        &TS::setGirokortUdskLayoutNavn},
    {"UDSKTYPE_TILBUD", "Standard tilbud", &StandardTilbud, &TS::setTilbudUdskLayoutIdx, &TS::setTilbudUdskLayoutNavn},
    {"UDSKTYPE_ORDRE", "Standard ordre", &StandardOrdre, &TS::setOrdreUdskLayoutIdx, &TS::setOrdreUdskLayoutNavn},
    {"UDSKTYPE_KONTOUDTOG", "Standard kontoudtog", &KontoudtogSkabelon, &TS::setKontoudtogUdskLayoutIdx,
        &TS::setKontoudtogUdskLayoutNavn},
    {"UDSKTYPE_KUNDELISTE", "Standard kundeliste", &StandardKundeliste, &TS::setKundelisteUdskLayoutIdx,
        &TS::setKundelisteUdskLayoutNavn},
    {"UDSKTYPE_VARELISTE", "Standard vareliste", &StandardVareliste, &TS::setVarelisteUdskLayoutIdx,
        &TS::setVarelisteUdskLayoutNavn},
    {"UDSKTYPE_DEBITORLISTE", "Standard debitorliste", &StandardDebitorliste, &TS::setDebitorlisteUdskLayoutIdx,
        &TS::setDebitorlisteUdskLayoutNavn},
};

// Kreds 0 holds the templates of the whole country, another number those of one district; the
// system number is 0 in both cases, so no template belongs to a single property.
QString GemStandardSkabelon(sqlite3 *Db, int Kreds, const QString &Type, const QString &Navn, const QByteArray &Xml)
{
    TSqlStatement(Db,
        "INSERT INTO udskrift_skabelon (version, kreds_nummer, system_nummer, skabelontype, navn, skabelon, "
        "ajour_dato, ajour_ini) VALUES (1, ?1, 0, ?2, ?3, ?4, ?5, 'KOV')")
        .Bind(1, Kreds)
        .Bind(2, Type)
        .Bind(3, Navn)
        .Bind(4, QString::fromUtf8(Xml))
        .Bind(5, Hovedmodul::Today())
        .Run();
    // Must be read straight after the insert on the same connection, because the next insert there
    // replaces the value.
    return Hovedmodul::IdOfRow(sqlite3_last_insert_rowid(Db));
}

} // namespace

void SeedStandardSkabeloner(sqlite3 *Db)
{
    // The system number by which the master data row is keyed, not the property number 10001.
    constexpr int kOestergaard = 5001;
    TSqlStatement laes(Db, "SELECT vaerdi FROM faktura_stamdata WHERE system_nummer = ?1");
    laes.Bind(1, kOestergaard);
    const bool harStamdata = laes.Step();
    // Without a row an empty state stands in, so the loop can call the setters without a test. The
    // templates are stored all the same, and the state is then dropped.
    auto stamdata = harStamdata ? Fakturering::AfWireTekst<TS>(laes.Text(0)) : std::make_shared<TS>();
    for (const TStandardSkabelon &s : kStandardSkabeloner) {
        const QString navn = QString::fromUtf8(s.Navn);
        // The template is stored first, as its id exists only after the insert; the id and the
        // same name then go into the layout fields.
        const QString id = GemStandardSkabelon(Db, 0, QString::fromLatin1(s.Type), navn, s.Design());
        ((*stamdata).*s.SaetId)(id);
        ((*stamdata).*s.SaetNavn)(navn);
    }
    // The district's template has the design of the standard invoice under another name. Its id is
    // not kept, so the master data still point to the country's template.
    GemStandardSkabelon(
        Db, 4, QStringLiteral("UDSKTYPE_FAKTURA"), QStringLiteral("Landboforeningens faktura"), StandardFaktura());
    // Written once after the loop, with all eight layouts set, and only if there was a row to
    // update.
    if (harStamdata)
        TSqlStatement(Db, "UPDATE faktura_stamdata SET vaerdi = ?2 WHERE system_nummer = ?1")
            .Bind(1, kOestergaard)
            .Bind(2, Fakturering::WireTekst(stamdata))
            .Run();
}

} // namespace Udskrifter
