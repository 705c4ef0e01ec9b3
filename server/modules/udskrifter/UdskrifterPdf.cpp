/*
 * Writes a PDF 1.4 document by hand from pages whose texts and rules already have their places.
 * PlaceretPdf turns each page into a content stream through SidensIndhold, puts it into numbered
 * objects and closes with a table of their byte offsets. The same width tables serve PdfBredde and
 * PdfAfkortet, with which a caller measures or cuts a text, and the drawing of right-aligned
 * texts, so that both agree on where a text ends.
 */
#include "modules/udskrifter/UdskrifterPdf.h"

#include <QList>

namespace Udskrifter {

namespace {

// The widths of the characters 32 to 126 in thousandths of the font size, regular and bold.
constexpr short kHelveticaBredder[95] = {278, 278, 355, 556, 556, 889, 667, 191, 333, 333, 389, 584, 278, 333, 278, 278,
    556, 556, 556, 556, 556, 556, 556, 556, 556, 556, 278, 278, 584, 584, 584, 556, 1015, 667, 667, 722, 722, 667, 611,
    778, 722, 278, 500, 667, 556, 833, 722, 778, 667, 778, 722, 667, 611, 722, 667, 944, 667, 667, 611, 278, 278, 278,
    469, 556, 333, 556, 556, 500, 556, 556, 278, 556, 556, 222, 222, 500, 222, 833, 556, 556, 556, 556, 333, 500, 278,
    556, 500, 722, 500, 500, 500, 334, 260, 334, 584};
constexpr short kHelveticaFedBredder[95] = {278, 333, 474, 556, 556, 889, 722, 238, 333, 333, 389, 584, 278, 333, 278,
    278, 556, 556, 556, 556, 556, 556, 556, 556, 556, 556, 333, 333, 584, 584, 584, 611, 975, 722, 722, 722, 722, 667,
    611, 778, 722, 278, 556, 722, 611, 833, 722, 778, 667, 778, 722, 667, 611, 722, 667, 944, 667, 667, 611, 333, 278,
    333, 584, 556, 333, 556, 611, 556, 611, 556, 333, 611, 611, 278, 278, 556, 278, 889, 611, 611, 611, 611, 389, 556,
    333, 611, 556, 778, 556, 556, 500, 389, 280, 389, 584};

// The tables begin at the blank, so a character's index is its code less 32. Characters outside
// them and the Danish letters count as 556, the width of a digit in both fonts.
int TegnBredde(char16_t Tegn, bool Fed)
{
    if (Tegn >= 32 && Tegn <= 126)
        return (Fed ? kHelveticaFedBredder : kHelveticaBredder)[Tegn - 32];
    switch (Tegn) {
    case u'æ':
        return 889;
    case u'ø':
        return 611;
    case u'Æ':
        return 1000;
    case u'Ø':
        return 778;
    case u'Å':
        return Fed ? 722 : 667;
    default:
        return 556;
    }
}

// Parentheses and the backslash get a backslash, since they delimit and escape a PDF string. The
// cast keeps letters such as æ, which are negative where char is signed, from being blanked as
// control characters.
QByteArray PlaceretPdfTekst(const QString &Tekst)
{
    QByteArray ud;
    for (const char c : Tekst.toLatin1()) {
        if (c == '(' || c == ')' || c == '\\')
            ud += '\\';
        ud += static_cast<unsigned char>(c) < 32 ? ' ' : c;
    }
    return ud;
}

QByteArray PdfTal(double Tal)
{
    return QByteArray::number(Tal, 'f', 2);
}

// PDF measures upwards from the page's foot while Y counts downwards from its top, so each height
// is turned: Y 100 on an upright page is written as 742.00.
QByteArray SidensIndhold(const TPdfSide &Side)
{
    const double hoejde = Side.Hoejde();
    QByteArray indhold;
    for (const TPdfStreg &s : Side.Streger)
        indhold += "0.5 w " + PdfTal(s.X1) + ' ' + PdfTal(hoejde - s.Y) + " m " + PdfTal(s.X2) + ' '
            + PdfTal(hoejde - s.Y) + " l S\n";
    for (const TPdfTekst &t : Side.Tekster) {
        const double x = t.Hoejre ? t.X - PdfBredde(t.Tekst, t.Stoerrelse, t.Fed) : t.X;
        indhold += QByteArray("BT ") + (t.Fed ? "/F2 " : "/F1 ") + PdfTal(t.Stoerrelse) + " Tf " + PdfTal(x) + ' '
            + PdfTal(hoejde - t.Y) + " Td (" + PlaceretPdfTekst(t.Tekst) + ") Tj ET\n";
    }
    return indhold;
}

} // namespace

double PdfBredde(const QString &Tekst, double Stoerrelse, bool Fed)
{
    int tusindedele = 0;
    for (const QChar c : Tekst)
        tusindedele += TegnBredde(c.unicode(), Fed);
    return tusindedele * Stoerrelse / 1000;
}

// Measures again after each character dropped; a width too small for even one character gives an
// empty text.
QString PdfAfkortet(const QString &Tekst, double Bredde, double Stoerrelse, bool Fed)
{
    QString tekst = Tekst;
    while (!tekst.isEmpty() && PdfBredde(tekst, Stoerrelse, Fed) > Bredde)
        tekst.chop(1);
    return tekst;
}

QByteArray PlaceretPdf(const std::vector<TPdfSide> &Sider)
{
    // Objects 1 and 2 the catalogue and the page tree, 3 and 4 the fonts, then a page and its content per page.
    const std::vector<TPdfSide> sider = Sider.empty() ? std::vector<TPdfSide>(1) : Sider;
    QByteArray boern;
    // Pages take the odd numbers from 5 and contents the even ones from 6, which must match the
    // order they are pushed in below: page two is object 7, its content 8.
    for (std::size_t i = 0; i < sider.size(); ++i)
        boern += (i == 0 ? "" : " ") + QByteArray::number(qsizetype(5 + 2 * i)) + " 0 R";
    std::vector<QByteArray> objekter = {
        "<< /Type /Catalog /Pages 2 0 R >>",
        "<< /Type /Pages /Kids [" + boern + "] /Count " + QByteArray::number(qsizetype(sider.size())) + " >>",
        "<< /Type /Font /Subtype /Type1 /BaseFont /Helvetica /Encoding /WinAnsiEncoding >>",
        "<< /Type /Font /Subtype /Type1 /BaseFont /Helvetica-Bold /Encoding /WinAnsiEncoding >>",
    };
    for (std::size_t i = 0; i < sider.size(); ++i) {
        const QByteArray indhold = SidensIndhold(sider[i]);
        objekter.push_back("<< /Type /Page /Parent 2 0 R /MediaBox [0 0 " + PdfTal(sider[i].Bredde()) + ' '
            + PdfTal(sider[i].Hoejde()) + "] /Resources << /Font << /F1 3 0 R /F2 4 0 R >> >> /Contents "
            + QByteArray::number(qsizetype(6 + 2 * i)) + " 0 R >>");
        objekter.push_back(
            "<< /Length " + QByteArray::number(indhold.size()) + " >>\nstream\n" + indhold + "\nendstream");
    }
    QByteArray pdf = "%PDF-1.4\n";
    QList<qsizetype> steder;
    int nr = 0;
    for (const QByteArray &o : objekter) {
        // The offset is taken before the object is added, since the table must point at its first
        // byte.
        steder.append(pdf.size());
        pdf += QByteArray::number(++nr) + " 0 obj\n" + o + "\nendobj\n";
    }
    const qsizetype xref = pdf.size();
    pdf += "xref\n0 " + QByteArray::number(nr + 1) + "\n0000000000 65535 f \n";
    // An entry must be exactly 20 bytes: ten digits, the generation, the letter n, a blank and a
    // line end.
    for (const qsizetype s : steder)
        pdf += QByteArray::number(s).rightJustified(10, '0') + " 00000 n \n";
    pdf += "trailer\n<< /Size " + QByteArray::number(nr + 1) + " /Root 1 0 R >>\nstartxref\n" + QByteArray::number(xref)
        + "\n%%EOF\n";
    return pdf;
}

} // namespace Udskrifter
