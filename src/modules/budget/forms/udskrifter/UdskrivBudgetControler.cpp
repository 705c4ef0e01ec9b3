/*
 * Turns the production budget's tree grid into a paged report with a header, an optional footer,
 * column titles and one text for each printed cell. The caller sets the grid and the layout
 * values, calls BuildReport, and then Print or Preview, which pass on the finished FRapport.
 * BuildReport makes the header and footer first, because their heights decide where rows start and
 * stop, then works out the column positions, and finally adds titles and rows. BeforePrint fills
 * each row cell from the grid's text, colours and column settings.
 */
#include "modules/budget/forms/udskrifter/UdskrivBudgetControler.h"

#include <algorithm>
#include <vector>

#include <QFont>
#include <QGuiApplication>
#include <QScopeGuard>

#include "controls/Q27TreeGrid.h"
#include "interfaces/budget/co/ProduktionsBudgetLinieStateCO.h"
#include "kovtools/KOVObjectListCtrlColumns.h"
#include "modules/budget/forms/udskrifter/UdskrivBudgetKalkule.h"
#include "modules/hovedmodul/businessclasses/MedlemsoplysningerStateCO.h"
#include "modules/main/SystemKlasse.h"
#include "platform/Report.h"

namespace {

// Converts millimetres to report units: the header's 48 mm become about 181.4 units.
constexpr double kControlerMm = 3.77953;
// The widths the grid's first eleven columns get while the report is built.
constexpr int kControlerKolonne0 = 152;
constexpr int kControlerKolonneN = 70;
constexpr int kControlerFasteBredder = 11;

TReportText *ControlerTekst(TReportBand &Baand, const QString &Tekst, const QRectF &Bounds, double Stoerrelse)
{
    auto *tekst = Baand.Add<TReportText>();
    tekst->Text = Tekst;
    tekst->Bounds = Bounds;
    tekst->FontSize = Stoerrelse;
    // Text longer than its bounds may run past them; the column titles turn clipping on again for
    // themselves.
    tekst->Clipped = false;
    return tekst;
}

} // namespace

TUdskrivBudgetControler::TUdskrivBudgetControler()
    : FRapport(std::make_shared<TReport>())
{ }

TUdskrivBudgetControler::~TUdskrivBudgetControler() = default;

void TUdskrivBudgetControler::OpbygSidehoved(double Bredde)
{
    TReportBand &hoved = FRapport->PageHeader;
    // The height must be set before the column titles are placed, since BuildReport measures them
    // upwards from the header's bottom edge.
    hoved.Height = 48 * kControlerMm;
    TReportText *budget = ControlerTekst(hoved, QStringLiteral("Budget"), QRectF(0, 0, 150, 9 * kControlerMm), 12);
    budget->Bold = true;
    budget->FontColour = TitleColour;
    // As wide as the page's millimetres less its margins and 50, taken as units.
    const double titelBredde = 210 - 2 * TReportPage::MarginMm - 50;
    TReportText *produktion
        = ControlerTekst(hoved, QStringLiteral("Produktion"), QRectF(0, 30, titelBredde, 9 * kControlerMm), 18);
    produktion->Bold = true;
    produktion->FontColour = TitleColour;
    produktion->FillColour = TitleFill;
    TReportText *side = ControlerTekst(hoved, QStringLiteral("Side [Page]"), QRectF(0, 0, Bredde, 8 * kControlerMm), 8);
    side->HAlign = TReportText::THAlign::Right;
}

void TUdskrivBudgetControler::OpbygSidefod(double Bredde)
{
    TReportBand &fod = FRapport->PageFooter;
    fod.Height = 25 * kControlerMm;
    // Both footer texts share the last 8 mm of the band, so they start 17 mm down, at about 64.3
    // units.
    const double top = fod.Height - 8 * kControlerMm;
    TReportText *dato
        = ControlerTekst(fod, TUdskrivBudgetKalkule::DatoOgEjendom(), QRectF(0, top, Bredde, 8 * kControlerMm), 8);
    dato->HAlign = TReportText::THAlign::Right;
    const TSystemKlasse *system = SystemKlasse();
    // With no system object or no current member, the footer is still printed, just without a
    // name.
    const TMedlemsoplysningerStateCO *medlem = system ? system->aktueltMedlem() : nullptr;
    TReportText *navn
        = ControlerTekst(fod, QStringLiteral("Budget         ") + (medlem ? medlem->medlemNavn() : QString()),
            QRectF(0, top, 210 - 2 * TReportPage::MarginMm - 50, 8 * kControlerMm), 8);
    navn->FrameLines = TReportText::FrameTop;
    navn->FrameWidth = 3;
    navn->FrameColour = TitleFill;
}

// Values such as Scale, FontSize, MaxColumns and CellFill are read here, so a change made
// afterwards has no effect until the report is built again.
void TUdskrivBudgetControler::BuildReport(const QString &Titel)
{
    // Clearing comes before the grid test, so a rebuild does not add to old pages and a missing
    // grid leaves no earlier report behind.
    FRapport->Clear();
    if (!FGrid)
        return;
    const QString program = QGuiApplication::applicationDisplayName();
    FRapport->Name
        = program + (Titel.trimmed().isEmpty() ? QStringLiteral(" - Udskrift") : QStringLiteral(" - ") + Titel);
    const TReportOrientation retning = Portrait ? TReportOrientation::Portrait : TReportOrientation::Landscape;
    const QSizeF omraade = TReportPage(retning).PrintableSize();
    OpbygSidehoved(omraade.width());
    if (Footer || !FooterLines.isEmpty())
        OpbygSidefod(omraade.width());

    // The grid's first columns get the printout's widths while it is laid out.
    std::vector<int> bredder;
    for (int c = 0; c < std::min(kControlerFasteBredder, FGrid->ColCount()); ++c)
        bredder.push_back(FGrid->ColWidths(c));
    // The grid is the one on the screen, so its own widths must come back however the method ends,
    // also by an exception. Only the saved columns are touched: with 8 columns 8 widths are
    // restored, with 20 only the first 11.
    const auto gendan = qScopeGuard([this, &bredder] {
        for (int c = 0; c < int(bredder.size()); ++c)
            FGrid->SetColWidths(c, bredder[size_t(c)]);
    });
    for (int c = 0; c < int(bredder.size()); ++c)
        FGrid->SetColWidths(c, c == 0 ? kControlerKolonne0 : kControlerKolonneN);

    // A column titled "-" continues the group of the column before it.
    const int antal = std::min(MaxColumns, FGrid->ColCount());
    // For each column these hold the first and last column of its group; a column outside a group
    // is its own start and end. x holds the left edges plus the right edge of the last column,
    // hence one entry more. A negative MaxColumns counts as 0.
    std::vector<int> gruppeStart(size_t(std::max(antal, 0)));
    std::vector<int> gruppeSlut(gruppeStart.size());
    std::vector<double> x(gruppeStart.size() + 1, 0);
    for (int c = 0; c < antal; ++c) {
        gruppeStart[size_t(c)] = gruppeSlut[size_t(c)] = c;
        // With Scale 0.85 the widths 152 and 70 become 129.2 and 59.5, so the first three columns
        // start at 0, 129.2 and 188.7.
        x[size_t(c) + 1] = x[size_t(c)] + Scale * FGrid->ColWidths(c);
    }
    const auto kolonne = [this](int C) { return FGrid->GetColumnByGridCol(C); };
    const auto harUndertitel = [&](int C) { return kolonne(C) && !kolonne(C)->SubCaption.trimmed().isEmpty(); };
    for (int c = 0; c < antal; ++c) {
        if (!harUndertitel(c))
            continue;
        // The start is passed on from the left neighbour, so it reaches across several "-"
        // columns. If columns 1 to 3 have sub-titles and are named "A", "-" and "-", all get start
        // 1. Column 3 finds no further "-" and sets the end of all three to 3.
        if (c > 0 && kolonne(c)->ColName.trimmed() == QLatin1String("-"))
            gruppeStart[size_t(c)] = gruppeStart[size_t(c) - 1];
        if (c == antal - 1 || !kolonne(c + 1) || kolonne(c + 1)->ColName.trimmed() != QLatin1String("-")) {
            for (int g = gruppeStart[size_t(c)]; g <= c; ++g)
                gruppeSlut[size_t(g)] = c;
        }
    }

    // Title cells at the header's bottom, group cells above those with a sub-title.
    TReportBand &hoved = FRapport->PageHeader;
    const double raekke0 = FGrid->RowHeights(0);
    // With a single fixed row this is 0, and the titles then take up only the height of row 0.
    const double raekke1 = FGrid->FixedRows() > 1 ? FGrid->RowHeights(1) : 0;
    const auto titelCelle = [&](const QString &Tekst, double X, double Y, double B, double H) {
        TReportText *celle = ControlerTekst(hoved, Tekst, QRectF(X, Y, B, H), FontSize);
        celle->HAlign = TReportText::THAlign::Center;
        celle->VAlign = TReportText::TVAlign::Center;
        celle->GapX = celle->GapY = 2;
        celle->FillColour = TitleFill;
        // A column's heading holds its lines as the grid shows them (the task's title over its period).
        celle->WordWrap = true;
        celle->Clipped = true;
    };
    for (int c = 0; c < antal; ++c) {
        const double bredde = x[size_t(c) + 1] - x[size_t(c)];
        // The row loop below skips columns by the same test, so titles and cells stay in line.
        if (bredde <= 0)
            continue;
        if (harUndertitel(c)) {
            titelCelle(FGrid->Cells(c, 1), x[size_t(c)], hoved.Height - raekke1, bredde, raekke1);
            // Only the group's last column draws the group cell, once, from the left edge of the
            // first column to its own right edge and with the first column's name.
            if (gruppeSlut[size_t(c)] == c) {
                const int start = gruppeStart[size_t(c)];
                titelCelle(kolonne(start)->ColName, x[size_t(start)], hoved.Height - raekke1 - raekke0,
                    x[size_t(c) + 1] - x[size_t(start)], raekke0);
            }
        } else {
            // Without a sub-title one cell covers the height of both title rows.
            titelCelle(FGrid->Cells(c, 0), x[size_t(c)], hoved.Height - raekke1 - raekke0, bredde, raekke0 + raekke1);
        }
    }

    // One row per line of the grid, continued on new pages.
    const double hoejde = FGrid->DefaultRowHeight();
    const double foerste = hoved.Height + 1;
    const double bund = omraade.height() - FRapport->PageFooter.Height;
    TReportPage *side = FRapport->AddPage(retning);
    double y = foerste;
    for (int r = FGrid->FixedRows(); r < FGrid->RowCount(); ++r) {
        // A row without an object is left out and takes no space, because y moves only after a
        // printed row.
        if (!FGrid->ObjectOfRow(r))
            continue;
        // A row that ends exactly at bund still fits: with bund 900 and height 20 it is printed at
        // y 880, while at 881 it moves to a new page.
        if (y + hoejde > bund) {
            side = FRapport->AddPage(retning);
            y = foerste;
        }
        for (int c = 0; c < antal; ++c) {
            const double bredde = x[size_t(c) + 1] - x[size_t(c)];
            if (bredde <= 0)
                continue;
            auto *celle = side->Add<TReportText>();
            celle->Name = QStringLiteral("ColNo%1").arg(c);
            celle->Bounds = QRectF(x[size_t(c)], y, bredde, hoejde);
            celle->GapX = celle->GapY = 2;
            celle->VAlign = TReportText::TVAlign::Center;
            BeforePrint(*celle, c, r);
        }
        y += hoejde;
    }
}

// Kol and Raekke are grid indices, with the fixed rows counted. The caller has checked that the
// row has an object, but the column may be null.
void TUdskrivBudgetControler::BeforePrint(TReportText &Celle, int Kol, int Raekke)
{
    TObjectColumn *kolonne = FGrid->GetColumnByGridCol(Kol);
    TKOVForretningsKlasse *linie = FGrid->ObjectOfRow(Raekke);
    // Starting values that CellColors may replace. The background is not carried over to the
    // print; the fill is chosen from the line below.
    QColor baggrund = CellFill;
    QColor forgrund = FGrid->palette().color(QPalette::Text);
    QFont skrift = FGrid->font();
    // The screen's own rules: bold and italic lines, the colour of typed and computed figures.
    FGrid->CellColors(Kol, Raekke, kolonne, baggrund, forgrund, skrift);
    Celle.FontName = skrift.family();
    Celle.FontSize = FontSize;
    Celle.Bold = skrift.bold();
    Celle.Italic = skrift.italic();
    Celle.FontColour = forgrund;
    const auto *produktion = dynamic_cast<const TProduktionsBudgetLinieStateCO *>(linie);
    // Branch lines, those with a number above 0, get a light grey fill; other rows keep CellFill.
    Celle.FillColour = produktion && produktion->produktionsgrensNr() > 0 ? QColor(242, 242, 242) : CellFill;

    QString tekst = FGrid->Cells(Kol, Raekke);
    // At most four leading spaces are removed: a text with eight keeps four, so deeper levels
    // still stand indented under the first.
    if (Kol == 0) {
        // The tree's indentation of the first level.
        if (tekst.startsWith(QLatin1String("    ")))
            tekst = tekst.mid(4);
    } else if (tekst.length() > 10) {
        // Measured before the alignment space is added, so a text of exactly 10 characters keeps
        // the normal size and one of 11 gets the smaller.
        Celle.FontSize = 7;
    }
    if (kolonne && kolonne->ColType == tyBoolean)
        tekst = tekst != QLatin1String("0") && !tekst.isEmpty() ? QStringLiteral("X") : QString();
    // A cell without a column is set to the left. The space added below keeps left and right
    // aligned text off the cell's edge.
    const TAlignment justering = kolonne ? kolonne->ColAlignment : taLeftJustify;
    if (justering == taRightJustify) {
        Celle.HAlign = TReportText::THAlign::Right;
        tekst += QLatin1Char(' ');
    } else if (justering == taCenter) {
        Celle.HAlign = TReportText::THAlign::Center;
    } else {
        Celle.HAlign = TReportText::THAlign::Left;
        tekst.prepend(QLatin1Char(' '));
    }
    Celle.Text = tekst;
}

void TUdskrivBudgetControler::Print()
{
    TUdskrivBudgetKalkule::UdskrivRapport(*FRapport);
}

void TUdskrivBudgetControler::Preview(QWidget *Ejer)
{
    // Hands over the shared pointer, where Print passes the report itself, so the preview can keep
    // the report after this object is gone.
    TUdskrivBudgetKalkule::VisRapport(FRapport, Ejer);
}
