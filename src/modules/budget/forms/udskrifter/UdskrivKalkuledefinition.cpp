/*
 * Turns a grid into a landscape A3 report with framed cells, then previews it or prints it as a
 * PDF. FraGrid first copies the titles, widths and texts out of the grid, and the constructor
 * builds the whole report from that copy. A grid too wide for one page is cut into column slices,
 * set one below the other, each with its own title rows. FSide and FY hold the current page and
 * the next free position, and FX holds each column's left edge within its slice.
 */
#include "modules/budget/forms/udskrifter/UdskrivKalkuledefinition.h"

#include <algorithm>

#include <QDate>
#include <QLocale>
#include <QTime>

#include "kovtools/KOVObjectListCtrl.h"
#include "kovtools/KOVObjectListCtrlColumns.h"
#include "modules/hovedmodul/businessclasses/MedlemsoplysningerStateCO.h"
#include "modules/main/Q27FileUtils.h"
#include "modules/main/SystemKlasse.h"
#include "platform/Exception.h"
#include "platform/Kalender.h"
#include "platform/Q27frxPreview.h"
#include "platform/Report.h"
#include "platform/ReportPainter.h"
#include "platform/Udskrivning.h"

namespace {

// As a group title this marks a column that continues the group to its left.
const QString kKdFortsaetter = QStringLiteral("-");
// A font that holds the tick and the arrow; the grid's own font may not.
const QString kKdSymbolSkrift = QStringLiteral("DejaVu Sans");

// Used for measuring only. Its paper and orientation must match the AddPage calls, or Bund and the
// band widths would not fit the real pages.
TReportPage KdForlagSide()
{
    return TReportPage(TReportOrientation::Landscape, TReportPaper::A3);
}

} // namespace

const QString TUdskrivKalkuledefinition::Flueben = QString(QChar(0x2713));
const QString TUdskrivKalkuledefinition::Markoer = QString(QChar(0x25C0));

TKalkuledefinitionGitter TKalkuledefinitionGitter::FraGrid(
    const QString &Titel, TKOVObjectListCtrl *Grid, int Markoerkolonne)
{
    TKalkuledefinitionGitter gitter;
    gitter.Titel = Titel;
    gitter.Skrift = Grid->font().family();
    gitter.Raekkehoejde = Grid->DefaultRowHeight();
    for (int c = 0; c < Grid->ColCount(); ++c) {
        TKolonne kolonne;
        kolonne.Bredde = Grid->ColWidths(c);
        // A grid column without a column object still gets an entry with its width, so the indexes
        // here remain those of the grid.
        if (const TObjectColumn *k = Grid->GetColumnByGridCol(c)) {
            kolonne.Gruppe = k->ColName;
            kolonne.Tekst = k->SubCaption;
            // The marker column is tested first and stays a marker even if its type is boolean.
            if (c == Markoerkolonne)
                kolonne.Art = TArt::Markoer;
            else if (k->ColType == tyBoolean)
                kolonne.Art = TArt::Afkrydsning;
        }
        gitter.Kolonner.push_back(kolonne);
    }
    const TKOVObjectList *linier = Grid->GetObjectList();
    const int antal = linier ? linier->Count() : 0;
    for (int r = 0; r < antal; ++r) {
        QStringList tekster;
        for (int c = 0; c < Grid->ColCount(); ++c)
            tekster.append(Grid->Cells(c, Grid->FixedRows() + r));
        gitter.Raekker.push_back(tekster);
    }
    return gitter;
}

// The bands must be filled before the slices, because Top and Bund are calculated from their
// heights.
TUdskrivKalkuledefinition::TUdskrivKalkuledefinition(const TKalkuledefinitionGitter &Gitter)
    : FGitter(Gitter)
    , FRapport(std::make_shared<TReport>())
{
    FRapport->Name = Gitter.Titel + QStringLiteral(" - Udskrift");
    OpbygBaand();
    const int antal = int(Gitter.Kolonner.size());
    FX.assign(size_t(antal), 0);
    FY = FoersteTop;
    for (size_t s = 0; s < std::size(SnitStart); ++s) {
        const int fra = SnitStart[s];
        // A slice ends where the next one starts or at the last column. With starts 0 and 8, 12
        // columns give 0-7 and 8-11, while 6 columns give 0-5 and an empty second slice that is
        // skipped.
        const int til = s + 1 < std::size(SnitStart) ? std::min(SnitStart[s + 1], antal) : antal;
        if (fra < til)
            OpbygSnit(fra, til);
    }
}

TUdskrivKalkuledefinition::~TUdskrivKalkuledefinition() = default;

// Holds the time of the call, which is when the footer is built. Without a current member the
// trailing space is trimmed away.
QString TUdskrivKalkuledefinition::Udskriftsstempel()
{
    QString ejendom;
    TSystemKlasse *system = SystemKlasse();
    if (const TMedlemsoplysningerStateCO *medlem = system ? system->aktueltMedlem() : nullptr) {
        if (system->aktuelKredsnr() >= 0)
            ejendom = QString::number(system->aktuelKredsnr());
        if (medlem->ejendomsNummer() >= 0)
            ejendom += QLatin1Char('-') + QString::number(medlem->ejendomsNummer());
    }
    const QLocale dansk(QLocale::Danish);
    return QStringLiteral("Dato %1 Kl. %2 %3")
        .arg(dansk.toString(Kalender::IDag(), QLocale::ShortFormat),
            Kalender::Klokken().toString(QStringLiteral("HH:mm:ss")), ejendom)
        .trimmed();
}

void TUdskrivKalkuledefinition::OpbygBaand()
{
    const double bredde = KdForlagSide().PrintableSize().width();
    TReportBand &hoved = FRapport->PageHeader;
    hoved.Height = TReportPage::MmToUnits(HovedMm);
    auto *titel = hoved.Add<TReportText>();
    titel->Text = FGitter.Titel;
    titel->Bold = true;
    titel->FontSize = 10;
    titel->Clipped = false;
    titel->Bounds = QRectF(0, 0, bredde, TReportPage::MmToUnits(6));

    TReportBand &fod = FRapport->PageFooter;
    fod.Height = TReportPage::MmToUnits(FodMm);
    const double hoejde = TReportPage::MmToUnits(8);
    const double top = fod.Height - hoejde;
    // Both footer texts fill the same box over the full width and are kept apart by their
    // alignment.
    const auto tekst = [&fod, bredde, hoejde, top](const QString &Tekst, TReportText::THAlign Justering) {
        auto *t = fod.Add<TReportText>();
        t->Text = Tekst;
        t->FontSize = 8;
        t->HAlign = Justering;
        t->Clipped = false;
        t->Bounds = QRectF(0, top, bredde, hoejde);
    };
    tekst(QStringLiteral("Side [Page]"), TReportText::THAlign::Left);
    tekst(Udskriftsstempel(), TReportText::THAlign::Right);
}

double TUdskrivKalkuledefinition::Top() const
{
    return FRapport->PageHeader.Height;
}

double TUdskrivKalkuledefinition::Bund() const
{
    return KdForlagSide().PrintableSize().height() - FRapport->PageFooter.Height;
}

// Continues on a new page and repeats the slice's title rows, so FY ends up just below them.
void TUdskrivKalkuledefinition::NySide(int Fra, int Til)
{
    FRapport->AddPage(TReportOrientation::Landscape, TReportPaper::A3);
    FSide = FRapport->PageCount() - 1;
    FY = Top();
    if (Fra < Til)
        Titelraekker(Fra, Til);
}

void TUdskrivKalkuledefinition::Celle(
    const QString &Tekst, double X, double Y, double Bredde, double Hoejde, bool Symbol)
{
    auto *celle = FRapport->Page(FSide).Add<TReportText>();
    celle->Text = Tekst;
    celle->Bounds = QRectF(X, Y, Bredde, Hoejde);
    // The tick and the arrow need the symbol font; other texts keep the font of the grid.
    celle->FontName = Symbol ? kKdSymbolSkrift : FGitter.Skrift;
    celle->FontSize = Skriftstoerrelse;
    celle->HAlign = TReportText::THAlign::Center;
    celle->VAlign = TReportText::TVAlign::Center;
    celle->GapX = 0;
    celle->GapY = 0;
    celle->FrameLines
        = TReportText::FrameLeft | TReportText::FrameRight | TReportText::FrameTop | TReportText::FrameBottom;
}

// Draws the two title rows of a slice at FY and moves FY below them. Groups "A", "-", "-" with
// widths 40, 30 and 30 give one cell "A" of 100 over three captions. If the slice starts at the
// second column, the cell still says "A" but is 60 wide.
void TUdskrivKalkuledefinition::Titelraekker(int Fra, int Til)
{
    const double rh = FGitter.Raekkehoejde;
    const auto &k = FGitter.Kolonner;
    // A column of its own title without a caption fills both title rows.
    const auto hoej = [&k](int C) { return k[size_t(C)].Tekst.isEmpty() && k[size_t(C)].Gruppe != kKdFortsaetter; };
    for (int c = Fra; c < Til; ++c) {
        if (hoej(c)) {
            Celle(k[size_t(c)].Gruppe, FX[size_t(c)], FY, k[size_t(c)].Bredde, 2 * rh, false);
            continue;
        }
        // This column is already covered by the wide group cell drawn further left.
        if (k[size_t(c)].Gruppe == kKdFortsaetter && c > Fra)
            continue;
        // A slice that begins inside a group names the group it continues.
        QString gruppe = k[size_t(c)].Gruppe;
        // Walks left past the start of the slice until it meets a real group title or column 0.
        for (int g = c; gruppe == kKdFortsaetter && g > 0; --g)
            gruppe = k[size_t(g - 1)].Gruppe;
        double bredde = k[size_t(c)].Bredde;
        // Stops at Til, so a group that is cut by the slice does not stick out past its last
        // column.
        for (int n = c + 1; n < Til && k[size_t(n)].Gruppe == kKdFortsaetter; ++n)
            bredde += k[size_t(n)].Bredde;
        Celle(gruppe, FX[size_t(c)], FY, bredde, rh, false);
    }
    // The captions go in the lower row. Tall columns are left out, since their cell already fills
    // it.
    for (int c = Fra; c < Til; ++c)
        if (!hoej(c))
            Celle(k[size_t(c)].Tekst, FX[size_t(c)], FY + rh, k[size_t(c)].Bredde, rh, false);
    FY += 2 * rh;
}

void TUdskrivKalkuledefinition::OpbygSnit(int Fra, int Til)
{
    // Positions start from 0 in each slice, so all slices begin at the left edge.
    double x = 0;
    for (int c = Fra; c < Til; ++c) {
        FX[size_t(c)] = x;
        x += FGitter.Kolonner[size_t(c)].Bredde;
    }
    const double rh = FGitter.Raekkehoejde;
    // The first slice creates the first page and starts lower than on later pages. The following
    // slices continue on the page where the previous one ended.
    if (FSide < 0) {
        FRapport->AddPage(TReportOrientation::Landscape, TReportPaper::A3);
        FSide = 0;
        FY = Top() + FoersteTop;
    }
    // The two title rows stay together with at least one line below them.
    if (FY + 3 * rh > Bund())
        NySide(Fra, Til);
    else
        Titelraekker(Fra, Til);

    for (const QStringList &raekke : FGitter.Raekker) {
        if (FY + rh > Bund())
            NySide(Fra, Til);
        for (int c = Fra; c < Til; ++c) {
            const TKalkuledefinitionGitter::TKolonne &k = FGitter.Kolonner[size_t(c)];
            // A row with fewer texts than columns is filled up with empty framed cells.
            QString tekst = c < raekke.size() ? raekke.at(c) : QString();
            bool symbol = false;
            if (k.Art == TKalkuledefinitionGitter::TArt::Afkrydsning) {
                // Any text other than "0" or an empty one counts as ticked.
                tekst = tekst != QLatin1String("0") && !tekst.isEmpty() ? Flueben : QString();
                symbol = true;
            } else if (k.Art == TKalkuledefinitionGitter::TArt::Markoer) {
                tekst = tekst.isEmpty() ? QString() : Markoer;
                symbol = true;
            }
            Celle(tekst, FX[size_t(c)], FY, k.Bredde, rh, symbol);
        }
        FY += rh;
    }
    // Leaves one row of space before the next slice.
    FY += rh;
}

namespace {

void KdKontrollerPrinter()
{
    if (TUdskrivning::AktuelPrinter().isEmpty())
        throw Exception(QStringLiteral("Der er ikke tilknyttet en Windows printer."));
}

} // namespace

void TUdskrivKalkuledefinition::VisUdskrift(QWidget *Ejer)
{
    KdKontrollerPrinter();
    // The window shares the report, so its pages outlive this object if it is destroyed first.
    TQ27frxPreview::ShowInWindow(Ejer, FRapport, QStringLiteral("frmKalkuledefinitionUdskrift"), QSize(1100, 780));
}

void TUdskrivKalkuledefinition::Udskriv()
{
    KdKontrollerPrinter();
    const QString fil
        = TQ27FileUtils::MakeTempFileName(QStringLiteral("Kalkuledefinition"), QStringLiteral("pdf"), QString());
    QString fejl;
    // If the file cannot be written, the message is raised and nothing is printed.
    if (!ReportOutput::WritePdf(*FRapport, fil, &fejl))
        throw Exception(fejl);
    TUdskrivning::UdskrivFil(fil, FRapport->Name);
}
