#pragma once

// Declares the placed texts and rules of a PDF page and the A4 document of such pages.
//
// A page is laid out as a printout is: each text at its own place, so that columns line up whatever the
// widths of the letters. Texts are Helvetica (bold when Fed) in Latin-1; a right-aligned text is measured
// by the font's own widths so that it ends at its X.

#include <vector>

#include <QByteArray>
#include <QString>

namespace Udskrifter {

// The width and height of an upright A4 page in points.
constexpr double kPdfBredde = 595;
constexpr double kPdfHoejde = 842;

// A text whose baseline is Y points below the page's top; it starts at X points from the left edge, or
// ends there when Hoejre.
struct TPdfTekst
{
    double X = 0;
    double Y = 0;
    QString Tekst;
    double Stoerrelse = 10;
    bool Fed = false;
    bool Hoejre = false;
};

// A horizontal rule from X1 to X2, Y points below the page's top.
struct TPdfStreg
{
    double X1 = 0;
    double X2 = 0;
    double Y = 0;
};

struct TPdfSide
{
    std::vector<TPdfTekst> Tekster;
    std::vector<TPdfStreg> Streger;
    // The A4 page turned across, for columns that do not fit its width upright.
    bool Tvaers = false;

    double Bredde() const { return Tvaers ? kPdfHoejde : kPdfBredde; }
    double Hoejde() const { return Tvaers ? kPdfBredde : kPdfHoejde; }
};

// The width in points of Tekst in the font of size Stoerrelse.
double PdfBredde(const QString &Tekst, double Stoerrelse, bool Fed = false);
// Tekst cut at its end so that it is at most Bredde points wide.
QString PdfAfkortet(const QString &Tekst, double Bredde, double Stoerrelse, bool Fed = false);
// The document of the pages, one empty page when there are none.
QByteArray PlaceretPdf(const std::vector<TPdfSide> &Sider);

} // namespace Udskrifter
