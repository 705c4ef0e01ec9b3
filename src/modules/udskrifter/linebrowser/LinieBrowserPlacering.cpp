/*
 * Puts the cut fields of one print line on a report page. PlaceFields picks a layout, by heading
 * variant first and by ident otherwise, creates a memo for each field, and removes it again when
 * the field has no slot or its text is blank. PlaceField turns a slot into bounds, using the
 * margins that BuildPages sets beforehand. Rules that belong to a whole line are drawn last and do
 * not depend on the line having fields.
 */
#include <QStringList>

#include "modules/udskrifter/linebrowser/LinieBrowserLayout.h"
#include "modules/udskrifter/linebrowser/LinieBrowserMetaLinie.h"
#include "modules/udskrifter/linebrowser/LinieBrowserOverskrifter.h"
#include "modules/udskrifter/linebrowser/LinieBrowserUdskrift.h"
#include "modules/udskrifter/linebrowser/LinieBrowserUtility.h"
#include "modules/udskrifter/linebrowser/Q27frxClass.h"
#include "platform/Report.h"

namespace {

// "ddmmyy" as "dd.mm.yy".
QString FodDato(const QString &Text)
{
    // Cuts by position without checking the text: a short text gives short parts, and an empty one
    // gives "..".
    return Text.mid(0, 2) + QLatin1Char('.') + Text.mid(2, 2) + QLatin1Char('.') + Text.mid(4, 2);
}

// Felt counts from 1, as the slots do. A number past the end of the list gives an empty text, so a
// footer with too few fields is still put together.
QString FodFelt(const QStringList &Fields, int Felt)
{
    return Felt <= Fields.size() ? Fields.at(Felt - 1) : QString();
}

// The footer texts of B00 and B01: labels before the edition, period, date, time, place and property.
QString SammensatFodtekst(TLinieLayout::TSammensat Slags, int Felt, const QStringList &Fields, const QString &Text)
{
    // Fields 4 and 9 pull in their neighbours: with "1234", "05" and "006" in fields 9 to 11, B00
    // shows "ejd  1234-05-006". A slot for field 5, 10 or 11 would therefore print that text a
    // second time. The fixed parts also keep the text from being blank, so PlaceFields keeps these
    // memos even when the source field is blank.
    const bool lang = Slags == TLinieLayout::TSammensat::B01;
    switch (Felt) {
    case 3:
        return (lang ? QStringLiteral("Udgave  ") : QStringLiteral("Udg  ")) + Text;
    case 4:
        return (lang ? QStringLiteral("Periode ") : QString()) + FodDato(Text) + QLatin1Char('-')
            + FodDato(FodFelt(Fields, 5));
    case 6:
        return QStringLiteral("Beregnet den ") + FodDato(Text);
    case 7:
        return (lang ? QStringLiteral("klok ") : QStringLiteral("kl ")) + Text.mid(0, 2) + QLatin1Char('.')
            + Text.mid(2, 2);
    case 8:
        return (lang ? QStringLiteral("sted  ") : QStringLiteral("st  ")) + Text;
    case 9:
        return (lang ? QStringLiteral("ejendom  ") : QStringLiteral("ejd  ")) + Text + QLatin1Char('-')
            + FodFelt(Fields, 10) + QLatin1Char('-') + FodFelt(Fields, 11);
    default:
        return Text;
    }
}

// Leading blanks stay. A text of blanks alone becomes empty, and its memo is then removed by
// PlaceFields.
QString UdenEfterstillede(const QString &Text)
{
    qsizetype slut = Text.size();
    while (slut > 0 && Text.at(slut - 1).isSpace())
        --slut;
    return Text.left(slut);
}

// The idents whose "T" lines hold one text, placed by the column digit instead of by field number.
bool ErTLinieIdent(const QString &Ident)
{
    return Ident == QLatin1String("090") || Ident == QLatin1String("091") || Ident == QLatin1String("092")
        || Ident == QLatin1String("095");
}

// X, Y and Bredde are print units and are converted here, with the margins added to X and Y.
// Hoejde is passed on as it is, so callers must give it in report units.
void TegnEgenLinie(
    TReportPage &Page, const TLinieBrowserUdskrift &Udskrift, double X, double Y, double Bredde, int Hoejde)
{
    auto *line = Page.Add<TReportLine>();
    line->Bounds = QRectF(TLinieBrowserUtility::ToUnits(Udskrift.LeftMargin + X),
        TLinieBrowserUtility::ToUnits(Udskrift.TopMargin + Y), TLinieBrowserUtility::ToUnits(Bredde), Hoejde);
    line->Colour = Qt::black;
    line->FrameWidth = 2;
}

} // namespace

void TLinieBrowserUdskrift::PlaceFields(int Index, const TLinieBrowserUdskriftsmetalinie &Line,
    const QStringList &Fields, double LineHeight, double Position, TReportPage &Page)
{
    Q_UNUSED(Index);
    const QString &ident = Line.Ident;
    // Position is the lower edge of the text, so a size "D" line grows upwards; BuildPages moves
    // such a line one extra line height down to make room.
    const double height = Line.SizeCode == QLatin1String("D") ? 2 * LineHeight : LineHeight;
    QString format = Line.RecordFormat.trimmed();
    if (format.isEmpty())
        format = RecordFormatForIdent(Line);
    const TOverskriftsvariant *variant = FindOverskriftsvariant(Line.Meta);
    // The format must agree here just as in SplitFields. Otherwise the fields hold data, and the
    // heading layout would put them in the wrong slots.
    const TLinieLayout *layout = variant && variant->Format == format ? FindVariantLayout(Line.Meta) : nullptr;
    if (!layout)
        layout = FindIdentLayout(ident);
    const bool uLinie = Line.Kind == QLatin1String("U");
    const bool altFed = ident == QLatin1String("025") && Line.Kind == QLatin1String("O")
        && (Line.Digit == QLatin1String("1") || Line.Digit == QLatin1String("2") || Line.Digit == QLatin1String("3")
            || Line.Digit == QLatin1String("5"));
    // Limits the digit to 1-9 before it is turned into a number; digit 1 stands for field 3 and
    // digit 9 for field 11.
    const bool digitTegn
        = Line.Digit.size() == 1 && Line.Digit.at(0) >= QLatin1Char('1') && Line.Digit.at(0) <= QLatin1Char('9');
    QString sizeCode = Line.SizeCode;
    bool tLinie = false;

    for (int i = 1; i <= Fields.size(); ++i) {
        if (i >= 3 && ErTLinieIdent(ident) && digitTegn && Line.Kind == QLatin1String("T"))
            tLinie = true;
        // Without a layout the line shows one notice with its meta field instead of its data. This
        // comes before the "T" line lookup, so the "T" idents need a layout too. A line with no
        // fields never gets here and shows nothing.
        if (!layout) {
            if (i == 1) {
                TQ27frxMemoView *memo
                    = TLinieBrowserUtility::CreateMemo(Page, sizeCode, Line.StyleCode, {}, FontSizeStep);
                memo->Text = QStringLiteral("Ukendt PSFIdent: ") + Line.Meta;
                memo->FontSize = 7;
                memo->Bold = true;
                PlaceField(Page, *memo, 0, Position, 174, height, 16);
            }
            break;
        }
        TQ27frxMemoView *memo = TLinieBrowserUtility::CreateMemo(
            Page, sizeCode, Line.StyleCode, i <= 2 ? QString() : Fields.at(i - 1), FontSizeStep);
        // Takes effect from the next field on. Field 1 never has a slot, so the fields that are
        // shown get size "9".
        if (ident == QLatin1String("060") && sizeCode == QLatin1String("0"))
            sizeCode = QStringLiteral("9");

        int felt = i;
        const TFeltPlads *plads = nullptr;
        // A "T" line takes its text from field 3 but its slot from the digit, and the loop ends
        // after that one field.
        if (tLinie) {
            felt = Line.Digit.toInt() + 2;
            plads = FindTLinePlads(ident, Line.Digit);
        } else if (i >= 3) {
            plads = layout->Find(felt, uLinie, Line.Digit);
        }
        if (plads) {
            if (plads->Stoerrelse > 0)
                memo->FontSize = plads->Stoerrelse;
            if (plads->Fed >= 0)
                memo->Bold = plads->Fed == 1;
            if (plads->Courier)
                memo->FontName = QStringLiteral("Courier New");
            // Comes after the slot's own bold setting so that it overrides it.
            if (altFed)
                memo->Bold = true;
            if (layout->Sammensat != TLinieLayout::TSammensat::Ingen)
                memo->Text = SammensatFodtekst(layout->Sammensat, felt, Fields, memo->Text);
            // A right-aligned text ends at its slot's edge; the blanks that fill its field would move it left.
            if (plads->Hoejre)
                memo->Text = UdenEfterstillede(memo->Text);
            PlaceField(Page, *memo, plads->X, plads->RaekkeOver ? Position - LineHeight : Position, plads->Bredde,
                height, plads->Hoejre ? 17 : 16);
            // Called before the blank test below, while the memo still exists, so a blank field
            // can have its rule as well.
            if (plads->Regel > 0)
                TLinieBrowserUtility::DrawRule(Page, *memo, Line.Kind, Line.Digit, plads->Regel, Line.StyleCode,
                    plads->RegelBredde > 0 ? plads->RegelBredde : plads->Bredde);
        }
        // The memo is already on the page at this point, so leaving it unplaced is not enough.
        // Fields 1 and 2, carriage control and meta, go this way.
        if (!plads || memo->Text.trimmed().isEmpty())
            Page.Remove(memo);
        if (tLinie)
            break;
    }

    const bool landscape = Page.Orientation() == TReportOrientation::Landscape;
    // BuildPages has moved S04 and S05 down by 5 already: from position 100 the line is at 105 and
    // its rule at 102, 2 below the text before it.
    if (ident == QLatin1String("S04"))
        TegnEgenLinie(Page, *this, 0, Position - 3, 174, TLinieBrowserUtility::ToUnits(1));
    else if (ident == QLatin1String("S05"))
        TegnEgenLinie(Page, *this, 16, Position - 3, 142, TLinieBrowserUtility::ToUnits(1));
    else if (ident == QLatin1String("B00") || ident == QLatin1String("B01"))
        TegnEgenLinie(Page, *this, landscape ? -2 : 0, landscape ? 188 : 275, landscape ? 255 : 174, 0);
    else if (ident == QLatin1String("H00") || ident == QLatin1String("H01"))
        TegnEgenLinie(Page, *this, 0, Position, landscape ? 255 : 174, 0);
    const QString &meta = Line.Meta;
    // The offsets match the extra steps in BuildPages. From position 100, with a size other than
    // "D", "100**O1** " ends at 110 and "105**O1** " at 115, so 8 and 13 both put the rule at 102.
    if (meta == QLatin1String("100**O1** ") || meta == QLatin1String("102**O1** "))
        TegnEgenLinie(Page, *this, 0, Position - 8, 174, TLinieBrowserUtility::ToUnits(1));
    else if (meta == QLatin1String("105**O1** ") || meta == QLatin1String("107**O1** ")
        || ident == QLatin1String("F09"))
        TegnEgenLinie(Page, *this, 0, Position - 13, 174, TLinieBrowserUtility::ToUnits(1));
}

void TLinieBrowserUdskrift::PlaceField(
    TReportPage &Page, TQ27frxMemoView &Memo, double X, double Position, double Width, double Height, int Flags) const
{
    const double pageWidth = Page.Orientation() == TReportOrientation::Landscape ? 252 : 186;
    // These four keep the slot itself, whatever the width mode; the widening below affects Bounds
    // alone.
    Memo.BoundLeft = TLinieBrowserUtility::ToUnits(LeftMargin + X);
    Memo.BoundTop = TLinieBrowserUtility::ToUnits(TopMargin + Position - Height);
    Memo.BoundRight = TLinieBrowserUtility::ToUnits(Width) + Memo.BoundLeft;
    Memo.BoundBottom = TLinieBrowserUtility::ToUnits(Height) + Memo.BoundTop;

    // Widened fields let an overlong text run on to the page edge (left fields) or back to the margin
    // (right fields) instead of being cut at the slot.
    const bool left = Flags == 16;
    const bool right = Flags == 17;
    // Mode 1 widens both kinds, 2 right fields and 3 left fields; other modes leave the slot as it
    // is.
    const bool widen = (left && (WidthMode == 1 || WidthMode == 3)) || (right && (WidthMode == 1 || WidthMode == 2));
    double x = TLinieBrowserUtility::ToUnits(LeftMargin + X);
    double width = TLinieBrowserUtility::ToUnits(Width);
    // In portrait a left field at 100 becomes 86 wide and ends at 186. A right field at 100 with
    // width 20 starts at the margin and becomes 120 wide, so its right edge does not move.
    if (widen && left) {
        width = TLinieBrowserUtility::ToUnits(pageWidth - X);
    } else if (widen && right) {
        x = TLinieBrowserUtility::ToUnits(LeftMargin);
        width = TLinieBrowserUtility::ToUnits(X + Width);
    }
    Memo.Bounds = QRectF(
        x, TLinieBrowserUtility::ToUnits(TopMargin + Position - Height), width, TLinieBrowserUtility::ToUnits(Height));
    Memo.SetAlignFlags(Flags);
}
