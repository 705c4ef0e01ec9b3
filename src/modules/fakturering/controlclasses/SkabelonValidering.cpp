/*
 * Checks a template design against field rules chosen by its kind and stops at the first breach,
 * so the order of the checks decides which code the caller sees. Valider builds the rules, then
 * walks pages, bands and objects: CheckLineBand looks at a line band as a whole before CheckView
 * looks at the views in it. The texts met on the way are collected, and only after the walk are
 * missing required fields and the size judged. Raise stores code and text and throws.
 */
#include "modules/fakturering/controlclasses/SkabelonValidering.h"

#include <algorithm>

#include "interfaces/fakturering/dk_kov_q27_fakturering_i.h"
#include "platform/Exception.h"
#include "platform/ReportDesign.h"

namespace {

// One report unit is 1/96 inch; the size rules are in centimetres.
constexpr double kEnhederPrCm = 37.78;
constexpr double kMindsteBreddeCm = 0.5;
constexpr double kMindsteHoejdeCm = 0.2;

const char kFakturaKraevede[] = "Fakturalinie.Tekst,[Kunde.\"Navn\"],[Kunde.\"Adresse1\"],[Kunde.\"Postnr. og by\"],"
                                "[Faktura.\"Fakturanr.\"],[Faktura.\"Dato\"],[Faktura.\"I alt\"],[Faktura.\"Moms\"],"
                                "[Ejendom.\"CVRnr.\"],[Fakturalinie.\"Antal\"],[Fakturalinie.\"Pris\"],"
                                "[Fakturalinie.\"Beløb\"]";
// Differs from the invoice list only in asking for the order number instead of the invoice number.
const char kOrdreKraevede[] = "Fakturalinie.Tekst,[Kunde.\"Navn\"],[Kunde.\"Adresse1\"],[Kunde.\"Postnr. og by\"],"
                              "[Faktura.\"Ordre nummer\"],[Faktura.\"Dato\"],[Faktura.\"I alt\"],[Faktura.\"Moms\"],"
                              "[Ejendom.\"CVRnr.\"],[Fakturalinie.\"Antal\"],[Fakturalinie.\"Pris\"],"
                              "[Fakturalinie.\"Beløb\"]";
// The "Enhed" entry stands in neither required list, so only CheckLineBand demands it.
const char kFakturaLinjefelter[] = "Fakturalinie.Tekst,[Fakturalinie.\"Antal\"],[Fakturalinie.\"Enhed\"],"
                                   "[Fakturalinie.\"Pris\"],[Fakturalinie.\"Beløb\"]";

// Kept in order without regard to case; an entry equal to one already there but for case is dropped.
void TilfoejSorteretValidering(QStringList &Liste, const QString &Tekst)
{
    const auto mindre = [](const QString &A, const QString &B) { return A.compare(B, Qt::CaseInsensitive) < 0; };
    // The binary search relies on the list being sorted by this same comparison, so entries must
    // only be put in through this function.
    const auto plads = std::lower_bound(Liste.begin(), Liste.end(), Tekst, mindre);
    if (plads != Liste.end() && plads->compare(Tekst, Qt::CaseInsensitive) == 0)
        return;
    Liste.insert(plads, Tekst);
}

// The first entry, in the list's order, that the text shows; empty when none.
QString FoersteIValidering(const QStringList &Regel, const QString &Tekst)
{
    // Rules are sorted, so a text with both [Kunde."Navn"] and [Faktura."Dato"] answers with the
    // latter, and an error names that field alone.
    for (const QString &felt : Regel)
        if (Tekst.contains(felt))
            return felt;
    return QString();
}

// A null band, as for a view without a parent, is no line band.
bool ErLinjebaand(const TDesignBand *Band)
{
    return Band && (Band->Kind == TBandKind::MasterData || Band->Kind == TBandKind::DetailData)
        && Band->DataSet == QLatin1String("Fakturalinie");
}

QString UdenLinjeskift(QString Tekst)
{
    // A field broken over two lines in a memo would otherwise not match its rule entry.
    Tekst.remove(QLatin1Char('\r'));
    Tekst.remove(QLatin1Char('\n'));
    return Tekst;
}

} // namespace

// Must stay equal to the unbracketed entry of the rule texts, or rich-text views would no longer
// satisfy it.
const QString TSkabelonValidering::FakturalinieTekst = QStringLiteral("Fakturalinie.Tekst");

QStringList TSkabelonValidering::SplitRule(const QString &Rule)
{
    QStringList entries;
    QString entry;
    int depth = 0;
    // Blanks and commas count as separators only at depth 0: "a, [b c,d]" gives "a" and "[b c,d]",
    // which keeps [Kunde."Postnr. og by"] whole.
    for (const QChar c : Rule) {
        if (c == QLatin1Char('[')) {
            ++depth;
            entry += c;
        } else if (c == QLatin1Char(']')) {
            --depth;
            entry += c;
        } else if (depth == 0 && c == QLatin1Char(' ')) {
            continue;
        } else if (depth == 0 && c == QLatin1Char(',')) {
            if (!entry.isEmpty())
                entries << entry;
            entry.clear();
        } else
            entry += c;
    }
    // The last entry has no comma after it to store it. One with an unclosed bracket is dropped:
    // "a,[b" gives only "a".
    if (!entry.isEmpty() && depth == 0)
        entries << entry;
    return entries;
}

void TSkabelonValidering::BuildRules(const QString &Skabelontype)
{
    FRequiredFields.clear();
    FLineFields.clear();
    using namespace fakturering;
    const char *kraevede = nullptr;
    if (Skabelontype == UDSKTYPE_FAKTURA.toString() || Skabelontype == UDSKTYPE_GIRO.toString())
        kraevede = kFakturaKraevede;
    else if (Skabelontype == UDSKTYPE_ORDRE.toString())
        kraevede = kOrdreKraevede;
    // Any other kind leaves both lists empty, so of Valider's checks only the size limit can still
    // fail.
    if (!kraevede)
        return;
    for (const QString &felt : SplitRule(QString::fromUtf8(kraevede)))
        TilfoejSorteretValidering(FRequiredFields, felt);
    for (const QString &felt : SplitRule(QString::fromUtf8(kFakturaLinjefelter)))
        TilfoejSorteretValidering(FLineFields, felt);
}

void TSkabelonValidering::Valider(const TReportDesign &Design, const QString &Skabelontype, qint64 StoredBytes)
{
    BuildRules(Skabelontype);
    if (Skabelontype.isEmpty())
        return;

    QStringList viste;
    for (const auto &page : Design.Pages()) {
        for (const auto &band : page->Bands()) {
            if (ErLinjebaand(band.get()))
                CheckLineBand(*band);
            for (const auto &object : band->Objects()) {
                if (object->Kind() == TDesignObjectKind::Memo) {
                    const QString tekst = UdenLinjeskift(static_cast<const TDesignMemo &>(*object).Text);
                    TilfoejSorteretValidering(viste, tekst);
                    CheckView(*object, tekst);
                } else if (object->Kind() == TDesignObjectKind::RichText && ErLinjebaand(object->Parent)) {
                    // The view's own content is not read: any rich text in a line band counts as
                    // showing the line text, and rich text in other bands is passed over.
                    TilfoejSorteretValidering(viste, FakturalinieTekst);
                    CheckView(*object, FakturalinieTekst);
                }
            }
        }
    }

    for (const QString &felt : std::as_const(FRequiredFields)) {
        const bool vist
            = std::any_of(viste.begin(), viste.end(), [&felt](const QString &T) { return T.contains(felt); });
        if (!vist)
            Raise(1632005, felt);
    }

    // Divided as double so that a single byte over counts: 524288 bytes give exactly 512 and pass,
    // 524289 are refused.
    if (double(StoredBytes) / 1024.0 > MaksKiB)
        Raise(1632006, QString::number(MaksKiB));
}

void TSkabelonValidering::CheckView(const TDesignObject &View, const QString &Text)
{
    // Visibility, size and colour matter only for a view that shows a required field; other views
    // may be hidden or tiny.
    const QString kraevet = FoersteIValidering(FRequiredFields, Text);
    if (!kraevet.isEmpty()) {
        if (!View.Visible)
            Raise(1632000, kraevet);
        // A width of 18 units is 0.476 cm and is refused, 19 is 0.503 cm and passes; for the
        // height, 7 units are refused and 8 pass.
        if (!(View.Bounds.width() / kEnhederPrCm >= kMindsteBreddeCm))
            Raise(1632001, kraevet);
        if (View.Bounds.height() / kEnhederPrCm < kMindsteHoejdeCm)
            Raise(1632002, kraevet);
        // Only a memo has one font colour; a rich-text view's colours are its document's.
        if (View.Kind() == TDesignObjectKind::Memo
            && (static_cast<const TDesignMemo &>(View).Font.Colour.rgb() & 0xFFFFFF) == 0xFFFFFF)
            Raise(1632003, kraevet);
    }
    const QString linjefelt = FoersteIValidering(FLineFields, Text);
    // The same code as for a field missing from a line band: here the field is shown, but in a
    // band that does not repeat per invoice line.
    if (!linjefelt.isEmpty() && !ErLinjebaand(View.Parent))
        Raise(1632004, linjefelt);
}

void TSkabelonValidering::CheckLineBand(const TDesignBand &Band)
{
    QStringList tekster;
    for (const auto &object : Band.Objects()) {
        if (object->Kind() == TDesignObjectKind::Memo)
            tekster << UdenLinjeskift(static_cast<const TDesignMemo &>(*object).Text);
        else if (object->Kind() == TDesignObjectKind::RichText && object->TagStr == QLatin1String("RTF"))
            tekster << FakturalinieTekst;
    }
    for (const QString &felt : std::as_const(FLineFields)) {
        // The whole text must equal the field, though not in case: a memo reading "Antal:
        // [Fakturalinie."Antal"]" does not count here, while the required-field check, which
        // searches within the text, accepts it.
        const bool fundet = std::any_of(tekster.begin(), tekster.end(),
            [&felt](const QString &T) { return T.compare(felt, Qt::CaseInsensitive) == 0; });
        if (!fundet)
            Raise(1632004, felt);
    }
}

void TSkabelonValidering::Raise(int Code, const QString &Text)
{
    // Set before the throw, since the exception carries only the code and the field's name is read
    // from LastErrorText afterwards.
    FLastErrorCode = Code;
    FLastErrorText = Text;
    throw Exception(QString::number(Code));
}
