/*
 * Lays out the grid a caller has set as a paged report and sends it to a printer or a preview
 * window. BuildReport comes first: it empties the report, works out the column groups and adds
 * pages, drawing a page's header and footer before the rows that fill it. Print and Preview check
 * that a printer is present and then use the report as last built. The printer check and the
 * printer set-up can be replaced by functions held in statics, so a replacement applies to every
 * controller.
 */
#include "modules/udskrifter/controlclasses/UdskrivGridController.h"

#include <algorithm>
#include <vector>

#include <QDate>
#include <QDialog>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QLocale>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <QTime>
#include <QVBoxLayout>

#include "controls/Q27Grid.h"
#include "kovtools/KOVList.h"
#include "kovtools/KOVObjectListCtrlColumns.h"
#include "modules/hovedmodul/businessclasses/MedlemsoplysningerStateCO.h"
#include "modules/main/SystemKlasse.h"
#include "platform/Exception.h"
#include "platform/Kalender.h"
#include "platform/Q27frxPreview.h"
#include "platform/Report.h"
#include "platform/ReportPainter.h"

namespace {

// The static is created on first use and starts empty, which Print takes to mean that the print
// dialog is shown. Setting an empty function brings the dialog back.
TUdskrivGridController::TPrinterValg &GridPrinterValg()
{
    static TUdskrivGridController::TPrinterValg valg;
    return valg;
}

TUdskrivGridController::TPrinterFindes &GridPrinterFindes()
{
    static TUdskrivGridController::TPrinterFindes findes;
    return findes;
}

double GridMm(double Mm)
{
    return TReportPage::MmToUnits(Mm);
}

// The width of a text in report units (pixels at 96 dpi), its inner gaps included.
double GridTekstBredde(const QString &Tekst, double Stoerrelse, bool Fed = false)
{
    QFont font(TReportPainter::FamilyFor(QStringLiteral("Arial")));
    // Turns points into pixels at 96 dpi: 8 points give 10.67, rounded to 11. The floor of 1 is
    // there because a font cannot have a pixel size of zero.
    font.setPixelSize(std::max(1, qRound(Stoerrelse * 96.0 / 72.0)));
    font.setBold(Fed);
    // The 4 units are the gaps of 2 that GridTekst sets on the left and the right. The two must
    // change together, or texts measured here no longer fit their boxes.
    return QFontMetricsF(font).horizontalAdvance(Tekst) + 4;
}

// Returns the new text object so that the caller can adjust it further, as GridCelle does with the
// vertical alignment and the page title with bold type.
TReportText *GridTekst(TReportPage &Side, const QString &Navn, const QString &Tekst, const QRectF &Bounds,
    double Stoerrelse, TReportText::THAlign Vandret = TReportText::THAlign::Left)
{
    auto *tekst = Side.Add<TReportText>();
    tekst->Name = Navn;
    tekst->Text = Tekst;
    tekst->Bounds = Bounds;
    tekst->FontSize = Stoerrelse;
    tekst->HAlign = Vandret;
    tekst->GapX = 2;
    tekst->GapY = 2;
    return tekst;
}

// A framed cell: a filled box under its text.
TReportText *GridCelle(TReportPage &Side, const QString &Navn, const QString &Tekst, const QRectF &Bounds,
    double Stoerrelse, const QColor &Fyld, TReportText::THAlign Vandret)
{
    auto *ramme = Side.Add<TReportShape>();
    ramme->Name = Navn + QStringLiteral("Ramme");
    ramme->Bounds = Bounds;
    ramme->FillColour = Fyld;
    TReportText *tekst = GridTekst(Side, Navn, Tekst, Bounds, Stoerrelse, Vandret);
    tekst->VAlign = TReportText::TVAlign::Center;
    return tekst;
}

// Text lines in groups of Antal side by side from x = 10: each group as wide as its widest line (at most
// 140 units), 15 units between groups.
void GridTekstgrupper(
    TReportPage &Side, const QString &Navn, const QStringList &Linier, int Antal, double Top, const double *Toppe)
{
    double x = 10;
    // With Antal 2, five lines make the groups 0-1, 2-3 and 4. The bound on i + j lets the last
    // group be short.
    for (qsizetype i = 0; i < Linier.size(); i += Antal) {
        double bredest = 0;
        bool tekst = false;
        for (int j = 0; j < Antal && i + j < Linier.size(); ++j) {
            const QString linie = Linier[i + j].trimmed();
            // A blank line is skipped but keeps its place: the lines after it in the group still
            // take their own entry in Toppe.
            if (linie.isEmpty())
                continue;
            const double bredde = std::min(GridTekstBredde(linie, 8), 140.0);
            GridTekst(Side, Navn + QString::number(i + j), linie, QRectF(x, Top + Toppe[j], bredde, GridMm(8)), 8);
            bredest = std::max(bredest, bredde);
            tekst = true;
        }
        // A group of blank lines takes no width. Otherwise, a first group 60 units wide puts the
        // next one at 10 + 60 + 15 = 85.
        if (tekst)
            x += 15 + bredest;
    }
}

QString GridStedTekst()
{
    const TSystemKlasse *system = SystemKlasse();
    if (!system || !system->aktueltMedlem())
        return {};
    QString tekst;
    // A negative number counts as not set and is left out. District 12 with property 345 gives
    // "12-345"; without a district the text is "-345".
    if (system->aktuelKredsnr() >= 0)
        tekst = QString::number(system->aktuelKredsnr());
    if (system->aktueltMedlem()->ejendomsNummer() >= 0)
        tekst += QStringLiteral("-") + QString::number(system->aktueltMedlem()->ejendomsNummer());
    return tekst;
}

QString GridCelleTekst(const TObjectColumn *Kolonne, const QString &Tekst)
{
    if (Kolonne->ColType != tyBoolean)
        return Tekst;
    const QString t = Tekst.trimmed();
    // The compare call returns 0 for equal texts, so "False" in any casing counts as not set, like
    // "0" and the empty text. Other texts print as an X.
    const bool sat = !t.isEmpty() && t != QLatin1String("0") && t.compare(QLatin1String("false"), Qt::CaseInsensitive);
    return sat ? QStringLiteral("X") : QString();
}

} // namespace

void TUdskrivGridController::SetPrinterValg(TPrinterValg Valg)
{
    GridPrinterValg() = std::move(Valg);
}

void TUdskrivGridController::SetPrinterFindes(TPrinterFindes Findes)
{
    GridPrinterFindes() = std::move(Findes);
}

TUdskrivGridController::TUdskrivGridController()
    : Report(std::make_shared<TReport>())
{ }

TUdskrivGridController::~TUdskrivGridController() = default;

QString TUdskrivGridController::StripAmpersands(const QString &Text)
{
    // Works on a copy, since remove changes the string it is called on. "&Gem" becomes "Gem".
    return QString(Text).remove(u'&');
}

bool TUdskrivGridController::FitsPortrait() const
{
    if (!Grid)
        return true;
    double bredde = 0;
    for (int c = 0; c < Grid->ColCount(); ++c)
        bredde += Grid->ColWidths(c) * Scale;
    // Converts units at 96 dpi to millimetres. A total of 755 units is 199.8 mm and fits; 756 is
    // just over 200 mm and does not.
    return bredde * 25.4 / 96 < 200;
}

void TUdskrivGridController::BuildReport(const QString &Title)
{
    Report->Clear();
    const QString program = QGuiApplication::applicationDisplayName();
    Report->Name
        = program + (Title.trimmed().isEmpty() ? QStringLiteral(" - Udskrift") : QStringLiteral(" - ") + Title);
    // Without a grid the report is left with a name but no pages, and Print then returns without
    // printing.
    if (!Grid)
        return;

    const TObjectListColumns *kolonner = Grid->KOVColumns();
    // The smallest of the three counts wins. A grid without column definitions gives 0, and that
    // keeps the loops below from using the null pointer.
    const int n = std::min({MaxColumns, Grid->ColCount(), kolonner ? kolonner->Count() : 0});
    const int faste = Grid->FixedRows();
    const double h = GridMm(HeaderMm);
    const double r0 = Grid->RowCount() > 0 ? Grid->RowHeights(0) : Grid->DefaultRowHeight();
    const double r1 = Grid->RowCount() > 1 ? Grid->RowHeights(1) : Grid->DefaultRowHeight();
    const double raekke = Grid->DefaultRowHeight();
    const bool fod = (FooterLines && !FooterLines->isEmpty()) || PrintDateLine || PrintPageNumbers;
    const TReportOrientation retning = Portrait ? TReportOrientation::Portrait : TReportOrientation::Landscape;

    // Column groups: a sub-captioned column titled "-" joins the group before it.
    std::vector<bool> under(size_t(std::max(n, 0)));
    // First and last column of the group each column belongs to. If columns 1 to 3 have
    // sub-captions and are titled "Budget", "-" and "-", all three get start 1 and slut 3.
    std::vector<int> start(size_t(std::max(n, 0)));
    std::vector<int> slut(size_t(std::max(n, 0)));
    for (int c = 0; c < n; ++c) {
        start[size_t(c)] = slut[size_t(c)] = c;
        const TObjectColumn *kolonne = kolonner->GetItem(c);
        under[size_t(c)] = !kolonne->SubCaption.trimmed().isEmpty();
        if (!under[size_t(c)])
            continue;
        if (c > 0 && kolonne->ColName.trimmed() == QLatin1String("-"))
            start[size_t(c)] = start[size_t(c - 1)];
        // The group ends here if this is the last printed column or the next one is not titled
        // "-". Only now is the end known, so it is written back to the whole group.
        if (c == n - 1 || kolonner->GetItem(c + 1)->ColName.trimmed() != QLatin1String("-"))
            for (int g = start[size_t(c)]; g <= c; ++g)
                slut[size_t(g)] = c;
    }

    // Made once, before the first page, so that the pages of one report carry the same time.
    const QString dato = QStringLiteral("Dato %1 Kl. %2 %3")
                             .arg(QLocale().toString(Kalender::IDag(), QLocale::ShortFormat),
                                 QLocale().toString(Kalender::Klokken(), QLocale::LongFormat), GridStedTekst());
    const QColor titelFyld(0xC8, 0xC8, 0xC8);

    TReportPage *side = nullptr;
    double y = 0;
    double fodTop = 0;
    // Starts a page and draws its fixed parts. It also sets side, y and fodTop, which the row loop
    // relies on, so it must have run before a row is placed.
    const auto nySide = [&] {
        side = Report->AddPage(retning);
        const QSizeF flade = side->PrintableSize();
        fodTop = fod ? flade.height() - GridMm(FooterMm) : flade.height();
        const double titelHoejde = 10 * 96.0 / 72 * 1.25 + 4;
        TReportText *titel = GridTekst(*side, QStringLiteral("Titel"), Title, QRectF(0, 0, flade.width(), titelHoejde),
            10, TReportText::THAlign::Center);
        titel->Bold = true;
        if (HeaderLines) {
            const double toppe[] = {GridMm(8), GridMm(13)};
            GridTekstgrupper(*side, QStringLiteral("Hoved"), *HeaderLines, 2, 0, toppe);
        }
        double x = 0;
        double gruppeX = 0;
        double gruppeBredde = 0;
        for (int c = 0; c < n; ++c) {
            const double w = Grid->ColWidths(c) * Scale;
            if (under[size_t(c)]) {
                if (start[size_t(c)] == c) {
                    gruppeX = x;
                    gruppeBredde = 0;
                }
                // Summed unscaled; Scale is applied once, when the group's box is drawn.
                gruppeBredde += Grid->ColWidths(c);
                // The group's box is drawn at its last column, when the full width has been added
                // up. Its caption comes from the first column, as the others are titled "-".
                if (slut[size_t(c)] == c)
                    GridCelle(*side, QStringLiteral("Gruppe%1").arg(c), kolonner->GetItem(start[size_t(c)])->ColName,
                        QRectF(gruppeX, h - r0 - r1, Scale * gruppeBredde, r0), FontSize, titelFyld,
                        TReportText::THAlign::Center);
            }
            // The title cells end at h. With both heights 20, a sub-captioned column gets the
            // lower 20 units and leaves the upper 20 to its group, while a plain column fills all
            // 40.
            const QRectF felt = under[size_t(c)] ? QRectF(x, h - r1, w, r1) : QRectF(x, h - r0 - r1, w, r0 + r1);
            const QString tekst = Grid->Cells(c, under[size_t(c)] && Grid->RowCount() > 1 ? 1 : 0);
            GridCelle(*side, QStringLiteral("Titel%1").arg(c), tekst, felt, FontSize, titelFyld,
                TReportText::THAlign::Center);
            x += w;
        }
        if (fod) {
            if (FooterLines) {
                const double toppe[] = {GridMm(5), GridMm(10), GridMm(15)};
                GridTekstgrupper(*side, QStringLiteral("Fod"), *FooterLines, 3, fodTop, toppe);
            }
            const double linieTop = fodTop + GridMm(FooterMm) - GridMm(8);
            if (PrintPageNumbers) {
                // The new page is already in the report at this point, so the first page counts as
                // 1.
                const QString tekst = QStringLiteral("Side %1").arg(Report->PageCount());
                GridTekst(
                    *side, QStringLiteral("Side"), tekst, QRectF(0, linieTop, GridTekstBredde(tekst, 8), GridMm(8)), 8);
            }
            if (PrintDateLine) {
                const double bredde = GridTekstBredde(dato, 8);
                GridTekst(*side, QStringLiteral("Dato"), dato,
                    QRectF(flade.width() - bredde, linieTop, bredde, GridMm(8)), 8, TReportText::THAlign::Right);
            }
        }
        y = h + 1;
    };

    // The first page is made before the loop, so a grid without objects still gives a page with
    // titles and footer.
    nySide();
    const TKOVObjectList *objekter = Grid->GetObjectList();
    const int antal = objekter ? objekter->Count() : 0;
    // The rows below the objects, such as the grid's empty new row, are not printed.
    for (int r = faste; r < Grid->RowCount() && r - faste < antal; ++r) {
        // A row that would reach into the footer starts a new page; one that ends exactly at
        // fodTop still fits.
        if (y + raekke > fodTop)
            nySide();
        double x = 0;
        for (int c = 0; c < n; ++c) {
            const TObjectColumn *kolonne = kolonner->GetItem(c);
            const double w = Grid->ColWidths(c) * Scale;
            QString tekst = GridCelleTekst(kolonne, Grid->Cells(c, r));
            TReportText::THAlign vandret = TReportText::THAlign::Center;
            if (kolonne->ColAlignment == taLeftJustify) {
                // The space keeps the text off the edge of its frame; right-aligned cells get
                // theirs at the end.
                tekst = QStringLiteral(" ") + tekst;
                vandret = TReportText::THAlign::Left;
            } else if (kolonne->ColAlignment == taRightJustify) {
                tekst += QStringLiteral(" ");
                vandret = TReportText::THAlign::Right;
            }
            GridCelle(
                *side, QStringLiteral("ColNo%1").arg(c), tekst, QRectF(x, y, w, raekke), FontSize, CellColor, vandret);
            x += w;
        }
        y += raekke;
    }
}

void TUdskrivGridController::KontrollerPrinter()
{
    const TPrinterFindes &findes = GridPrinterFindes();
    // A replacement function decides alone; the system's printer list is read only when none has
    // been set.
    if (findes ? !findes() : QPrinterInfo::availablePrinterNames().isEmpty())
        throw Exception(QStringLiteral("Der er ikke tilknyttet en Windows printer."));
}

void TUdskrivGridController::Print(QWidget *Ejer)
{
    KontrollerPrinter();
    if (Report->PageCount() == 0)
        return;
    QPrinter printer(QPrinter::HighResolution);
    printer.setDocName(Report->Name);
    const TPrinterValg &valg = GridPrinterValg();
    bool ok = false;
    if (valg) {
        ok = valg(Ejer, printer);
    } else {
        QPrintDialog dialog(&printer, Ejer);
        ok = dialog.exec() == QDialog::Accepted;
    }
    // Cancelling ends quietly. An exception is raised only when the printer was accepted and the
    // output then failed.
    if (ok && !ReportOutput::Print(*Report, printer))
        throw Exception(QStringLiteral("Udskriften kunne ikke sendes til printeren."));
}

void TUdskrivGridController::Preview(QWidget *Ejer)
{
    KontrollerPrinter();
    auto *vindue = new QDialog(Ejer);
    vindue->setObjectName(QStringLiteral("frmGridUdskrift"));
    // The window is shown without waiting for it to close, so it has to delete itself, and the
    // preview inside goes with it.
    vindue->setAttribute(Qt::WA_DeleteOnClose);
    vindue->setWindowTitle(Report->Name);
    vindue->resize(900, 700);
    auto *preview = new TQ27frxPreview(vindue);
    preview->setObjectName(QStringLiteral("frxPreview"));
    // The window keeps the pages for as long as it shows them.
    std::shared_ptr<TReport> rapport = Report;
    // The lambda does nothing when called. Its captured copy of the shared pointer is what counts:
    // it keeps the report alive until the preview is destroyed, even if the controller has gone
    // before.
    QObject::connect(preview, &QObject::destroyed, [rapport] {});
    preview->SetReport(rapport.get());
    auto *layout = new QVBoxLayout(vindue);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(preview);
    vindue->show();
}
