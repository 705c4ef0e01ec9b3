/*
 * Lays unit calculations out as portrait report pages and sends the finished report to a preview
 * window or, as a PDF file, to the printer. A derived class's constructor calls opbygRapport,
 * which clears the report, fills the page header and footer and then builds the calculations one
 * after another. Each calculation runs down the page with a moving Y: titles, heading row, lines,
 * the derived class's extra section and the notes. Cells go to FSide, the current page, so nySide
 * must have run before the first of them.
 */
#include "modules/budget/forms/udskrifter/UdskrivBudgetKalkule.h"

#include <span>

#include <QDate>
#include <QLocale>
#include <QTime>

#include "controls/Q27KontoNr.h"
#include "interfaces/budget/dk_kov_q27_budget_decl.h"
#include "kovtools/KOVDate.h"
#include "kovtools/KOVList.h"
#include "kovtools/KOVNumEdit.h"
#include "modules/budget/businessclasses/EnhedsKalkuleLinieStateCO.h"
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

// Marks a number that has no value. Such a number prints as a blank cell, while 0 goes on to the
// formatting.
constexpr double kKalkuleTom = -1e125;

// Red lies in the low byte and blue in the third, the reverse of the usual RRGGBB notation:
// 0xBFE4DA becomes red 218, green 228, blue 191.
QColor KalkuleFarve(unsigned TColor)
{
    return QColor(int(TColor & 0xFF), int((TColor >> 8) & 0xFF), int((TColor >> 16) & 0xFF));
}

QString KalkuleDato(const TKOVDate *Dato)
{
    return Dato ? Dato->FormatDate(true) : QString();
}

QString KalkuleTal(double Vaerdi, int Decimaler)
{
    // The comparison is exact, so a number counts as empty when it holds this very constant and
    // not merely one near it.
    if (Vaerdi == kKalkuleTom)
        return QString();
    return TKOVNumEdit::FormatFloat(Vaerdi, 15, Decimaler, true);
}

// Blue for BLAA, green for GROEN, black for every other code.
QColor KalkuleTekstfarve(budget::FarveKode Kode)
{
    // 0xFF0000 is blue here, because KalkuleFarve reads the third byte as blue.
    if (Kode == budget::FarveKode::BLAA)
        return KalkuleFarve(0xFF0000);
    if (Kode == budget::FarveKode::GROEN)
        return KalkuleFarve(0x008000);
    return Qt::black;
}

// A memo of the page header or footer: unclipped, one line.
TReportText *KalkuleBaandMemo(TReportBand &Baand, const QString &Tekst, const QRectF &Bounds, bool Hoejre)
{
    auto *memo = Baand.Add<TReportText>();
    memo->Text = Tekst;
    memo->Bounds = Bounds;
    memo->FontSize = TUdskrivBudgetKalkule::skriftstoerrelse;
    memo->Clipped = false;
    memo->HAlign = Hoejre ? TReportText::THAlign::Right : TReportText::THAlign::Left;
    return memo;
}

} // namespace

// Stores the input and builds nothing, since the layout needs virtual methods of the derived
// class. The period dates are turned into text at once, with a null date as empty text, but the
// calculations and lines are kept as pointers and must live until opbygRapport has run.
TUdskrivBudgetKalkule::TUdskrivBudgetKalkule(const TKOVObjectList *Kalkuler, const QList<TKOVObjectList *> &Linier,
    bool VisDetaljer, TKolonneOpstillingStateCO *Kolonne, const TKOVDate *PeriodeFra, const TKOVDate *PeriodeTil)
    : FKalkuler(Kalkuler)
    , FLinier(Linier)
    , FVisDetaljer(VisDetaljer)
    , FKolonne(Kolonne)
    , FPeriodeFra(KalkuleDato(PeriodeFra))
    , FPeriodeTil(KalkuleDato(PeriodeTil))
    , FRapport(std::make_shared<TReport>())
{ }

TUdskrivBudgetKalkule::~TUdskrivBudgetKalkule() = default;

void TUdskrivBudgetKalkule::opbygRapport()
{
    FRapport->Clear();
    // FSide points at a page of the report that was just cleared, so it is reset along with it.
    FSide = nullptr;
    opbygSidebaand();
    // Without a list of calculations the report gets its bands but no pages, and UdskrivRapport
    // then prints nothing.
    for (int i = 0; FKalkuler && i < FKalkuler->Count(); ++i)
        opbygKalkule(i);
}

double TUdskrivBudgetKalkule::Sidehoejde() const
{
    return TReportPage(TReportOrientation::Portrait).PrintableSize().height();
}

// The width of the title block and the notes, 50 units less than the printable width. The table
// columns have fixed widths and do not use it.
double TUdskrivBudgetKalkule::Tekstbredde() const
{
    return TReportPage(TReportOrientation::Portrait).PrintableSize().width() - 50;
}

// Fills the two bands once for the whole report, before any page exists. The footer's height must
// be set here, because the page breaks further down subtract it from the page height.
void TUdskrivBudgetKalkule::opbygSidebaand()
{
    const double bredde = TReportPage(TReportOrientation::Portrait).PrintableSize().width();
    TReportBand &hoved = FRapport->PageHeader;
    hoved.Height = 30 * mmTilEnheder;
    TReportText *titel = KalkuleBaandMemo(
        hoved, QStringLiteral("Budgetkalkuler"), QRectF(0, 0, 150 * mmTilEnheder, 9 * mmTilEnheder), false);
    titel->Bold = true;
    titel->FontSize = 12;
    titel->FontColour = KalkuleFarve(titelfarve);
    KalkuleBaandMemo(hoved, QStringLiteral("Side [Page]"), QRectF(0, 0, bredde, 9 * mmTilEnheder), true);

    TReportBand &fod = FRapport->PageFooter;
    fod.Height = 25 * mmTilEnheder;
    // Places the text in the lowest 9 mm of the 25 mm band, so it starts 16 mm down, at about 60
    // units.
    const double top = fod.Height - 9 * mmTilEnheder;
    TSystemKlasse *system = SystemKlasse();
    TMedlemsoplysningerStateCO *medlem = system ? system->aktueltMedlem() : nullptr;
    const QString dato = DatoOgEjendom();
    TReportText *hoejre = KalkuleBaandMemo(fod, dato, QRectF(0, top, bredde, 9 * mmTilEnheder), true);
    hoejre->FrameLines = TReportText::FrameTop;
    // Shares its row with the right-aligned date text: this one is left-aligned and ends 50 units
    // earlier. Without a current member the caption stands alone.
    TReportText *venstre
        = KalkuleBaandMemo(fod, QStringLiteral("Budget         ") + (medlem ? medlem->medlemNavn() : QString()),
            QRectF(0, top, bredde - 50, 9 * mmTilEnheder), false);
    venstre->FrameLines = TReportText::FrameTop;
    venstre->FrameWidth = 3;
    venstre->FrameColour = KalkuleFarve(fyldfarve);
}

void TUdskrivBudgetKalkule::nySide(const QString &TitelTekst)
{
    // The name belongs to the whole report and is set again with each page. UdskrivRapport passes
    // it on with the print file.
    FRapport->Name = TitelTekst;
    FSide = FRapport->AddPage(TReportOrientation::Portrait);
}

void TUdskrivBudgetKalkule::SideSkift(double &Y, double Behov, double Ny)
{
    // Y changes only when a page is started. With a limit of 900 and Behov 150, a Y of 750 stays
    // on the page, while 751 moves to a new page at Ny.
    if (Y + Behov > Sidehoejde() - FRapport->PageFooter.Height) {
        nySide(QStringLiteral("Budgetkalkuler"));
        Y = Ny;
    }
}

// Needs a current page in FSide. The cell is returned so that a caller can change it afterwards,
// as opbygLinie does with the bold type and the text colour.
TReportText *TUdskrivBudgetKalkule::Celle(
    const QString &Tekst, double X, double Y, double Bredde, bool Hoejre, bool Overskrift)
{
    auto *celle = FSide->Add<TReportText>();
    celle->Text = Tekst;
    celle->Bounds = QRectF(X, Y, Bredde, raekkehoejde);
    celle->FontName = QStringLiteral("Arial");
    celle->FontSize = skriftstoerrelse;
    celle->Bold = Overskrift;
    celle->FillColour = Overskrift ? KalkuleFarve(fyldfarve) : QColor(Qt::white);
    celle->GapX = 2;
    celle->GapY = 2;
    celle->VAlign = TReportText::TVAlign::Center;
    celle->HAlign = Hoejre ? TReportText::THAlign::Right : TReportText::THAlign::Left;
    return celle;
}

void TUdskrivBudgetKalkule::opbygKalkule(int Index)
{
    // The page comes first, since the titles and cells below are added to FSide.
    nySide(QStringLiteral("Budgetkalkuler"));
    const THoved hoved = Hoved(Index);
    const double bredde = Tekstbredde();
    // Adds one line of the title block across the text width. Fed gives both the bold type and the
    // title colour.
    const auto titel = [this, bredde](const QString &Tekst, double Top, double Hoejde, int Stoerrelse, bool Fed) {
        auto *memo = FSide->Add<TReportText>();
        memo->Text = Tekst;
        memo->Bounds = QRectF(0, Top, bredde, Hoejde);
        memo->FontSize = Stoerrelse;
        memo->Bold = Fed;
        memo->FillColour = KalkuleFarve(fyldfarve);
        if (Fed)
            memo->FontColour = KalkuleFarve(titelfarve);
    };
    titel(ForsteTitel(Index, hoved), 30, 40, 18, true);
    titel(AndenTitel(), 60, 40, 10, true);
    titel(QStringLiteral("%1 %2 - %3").arg(PeriodeTitel(), hoved.kalkuleperiodeFra, hoved.kalkuleperiodeTil), 90, 70,
        10, false);
    if (MedBudgetperiode())
        titel(QStringLiteral("Budgetperiode %1 - %2").arg(FPeriodeFra, FPeriodeTil), 110, 70, 10, false);
    const double overskrift = MedBudgetperiode() ? 160 : 140;

    struct TKolonne
    {
        const char *Tekst;
        double Bredde;
        bool Hoejre;
    };
    // The widths must add up to those in opbygLinie, or the headings drift from their numbers. The
    // 80 of Kvantum2 covers an amount of 55 and a unit of 25, and the 135 of Kvantum covers 110
    // and 25; both layouts reach the same sums, 720 with details and 495 without. The columns of
    // width 0 take no room.
    static const TKolonne medDetaljer[]
        = {{"Konti", 60, false}, {"Emne", 200, false}, {"Kvantum2", 80, true}, {"", 0, false}, {"Pris2", 60, true},
            {"Kvantum", 135, true}, {"", 0, false}, {"Pris", 60, true}, {"Beløb", 100, true}, {"IO", 25, true}};
    static const TKolonne udenDetaljer[]
        = {{"Emne", 200, false}, {"Kvantum", 135, true}, {"", 0, false}, {"Pris", 60, true}, {"Beløb", 100, true}};
    double x = 0;
    // The two tables differ in length and so in type, and the spans give both branches of the
    // choice one common type.
    for (const TKolonne &k :
        FVisDetaljer ? std::span<const TKolonne>(medDetaljer) : std::span<const TKolonne>(udenDetaljer)) {
        Celle(QString::fromUtf8(k.Tekst), x, overskrift, k.Bredde, k.Hoejre, true);
        x += k.Bredde;
    }

    // y is the top of the row written last, which at this point is the heading row. With the
    // heading at 160 the first line lands at 180.
    double y = overskrift;
    // A calculation without a matching entry in FLinier is printed with its titles, headings and
    // notes but no lines.
    const TKOVObjectList *linier = Index < FLinier.size() ? FLinier.at(Index) : nullptr;
    for (int i = 0; linier && i < linier->Count(); ++i) {
        if (y > Sidehoejde() - FRapport->PageFooter.Height - raekkehoejde) {
            nySide(QStringLiteral("Budgetkalkuler"));
            // The heading row is not repeated on a continued page. The line that caused the break
            // lands at 40, because y is advanced once more below.
            y = raekkehoejde;
        }
        y += raekkehoejde;
        // An object of another type leaves an empty row, as y has already moved.
        if (const auto *linie = dynamic_cast<const TEnhedsKalkuleLinieStateCO *>(linier->Objects(i)))
            opbygLinie(*linie, y);
    }
    // Both sections take y by reference, so the notes follow whatever the extra section has used,
    // even when it has moved to another page.
    opbygEkstra(Index, y);
    opbygNoter(hoved.kommentar, y);
}

QString TUdskrivBudgetKalkule::ForsteTitel(int, const THoved &Hoved) const
{
    return FVisDetaljer ? QString::number(Hoved.prodgren) + QLatin1Char(' ') + Hoved.navn : Hoved.navn;
}

// Writes one line as a row of cells from left to right. X grows by each cell's width, so the order
// of the calls below decides the columns, and a blank value must still write its cell to keep the
// later ones in place.
void TUdskrivBudgetKalkule::opbygLinie(const TEnhedsKalkuleLinieStateCO &Linie, double Y)
{
    double X = 0;
    const auto celle = [this, &X, Y, &Linie](const QString &Tekst, double Bredde, bool Hoejre, QColor Farve) {
        TReportText *c = Celle(Tekst, X, Y, Bredde, Hoejre, false);
        c->Bold = Linie.fed();
        c->FontColour = Farve;
        X += Bredde;
    };
    const QColor sort = Qt::black;
    if (FVisDetaljer) {
        celle(Linie.konto() ? Linie.konto()->AsPresentation() : QString(), 60, false,
            KalkuleTekstfarve(Linie.kontoFarve()));
        celle(Linie.tekst(), 200, false, sort);
        const QColor farve2 = KalkuleTekstfarve(Linie.maengde2Farve());
        // The amount and its unit are two cells under one heading and share the same colour.
        celle(KalkuleTal(Linie.maengde2(), Linie.maengde2Decimaler()), 55, true, farve2);
        celle(Linie.enhed2(), 25, false, farve2);
        celle(KalkuleTal(Linie.pris2(), Linie.pris2Decimaler()), 60, true, KalkuleTekstfarve(Linie.pris2Farve()));
    } else {
        celle(Linie.tekst(), 200, false, sort);
    }
    const QColor farve1 = KalkuleTekstfarve(Linie.maengde1Farve());
    celle(KalkuleTal(Linie.maengde1(), Linie.maengde1Decimaler()), 110, true, farve1);
    celle(Linie.enhed1(), 25, false, farve1);
    celle(KalkuleTal(Linie.pris1(), Linie.pris1Decimaler()), 60, true, KalkuleTekstfarve(Linie.pris1Farve()));
    celle(KalkuleTal(Linie.beloebIAlt(), Linie.beloebIAltDecimaler()), 100, true,
        KalkuleTekstfarve(Linie.beloebIAltFarveKode()));
    if (FVisDetaljer)
        celle(Linie.internOms() ? QStringLiteral("I") : QStringLiteral(" "), 25, true, sort);
}

void TUdskrivBudgetKalkule::opbygEkstra(int, double &) { }

void TUdskrivBudgetKalkule::opbygNoter(const QString &Kommentar, double &Y)
{
    Y += 50;
    // The heading and the start of the text stay together: with fewer than 150 units left above
    // the footer they move to a new page, at 30.
    SideSkift(Y, 150, 30);
    const double bredde = Tekstbredde();
    auto *noter = FSide->Add<TReportText>();
    noter->Text = QStringLiteral("Noter:   ");
    noter->Bounds = QRectF(0, Y, bredde, raekkehoejde);
    noter->Bold = true;
    noter->FontSize = skriftstoerrelse;
    noter->WordWrap = true;
    noter->FillColour = KalkuleFarve(fyldfarve);
    auto *tekst = FSide->Add<TReportText>();
    // Windows line breaks become two spaces, so the comment runs on as one wrapped paragraph. A
    // single line feed is left as it is.
    tekst->Text = QString(Kommentar).replace(QLatin1String("\r\n"), QLatin1String("  "));
    tekst->Bounds = QRectF(0, Y + raekkehoejde, bredde, 500);
    tekst->FontSize = skriftstoerrelse;
    tekst->WordWrap = true;
    tekst->VAlign = TReportText::TVAlign::Top;
}

// Reads the clock when called, so a footer shows the time the report was built and not the time it
// was printed.
QString TUdskrivBudgetKalkule::DatoOgEjendom()
{
    QString ejendom;
    TSystemKlasse *system = SystemKlasse();
    TMedlemsoplysningerStateCO *medlem = system ? system->aktueltMedlem() : nullptr;
    if (medlem) {
        // A negative number is left out. District 12 and property 345 give "12-345", and a missing
        // district gives "-345".
        if (system->aktuelKredsnr() >= 0)
            ejendom = QString::number(system->aktuelKredsnr());
        if (medlem->ejendomsNummer() >= 0)
            ejendom += QLatin1Char('-') + QString::number(medlem->ejendomsNummer());
    }
    // A fixed Danish locale keeps the date format independent of the computer's settings.
    const QLocale dansk(QLocale::Danish);
    return QStringLiteral("Dato %1 Kl. %2     ejd. %3")
        .arg(dansk.toString(Kalender::IDag(), QLocale::ShortFormat),
            Kalender::Klokken().toString(QStringLiteral("HH:mm:ss")), ejendom)
        .trimmed();
}

void TUdskrivBudgetKalkule::KontrollerPrinter()
{
    if (TUdskrivning::AktuelPrinter().isEmpty())
        throw Exception(QStringLiteral("Der er ikke tilknyttet en Windows printer."));
}

void TUdskrivBudgetKalkule::VisRapport(const std::shared_ptr<TReport> &Rapport, QWidget *Ejer)
{
    KontrollerPrinter();
    // The window gets a share of the report, so the pages remain when the builder is destroyed.
    TQ27frxPreview::ShowInWindow(Ejer, Rapport, QStringLiteral("frmKalkuleUdskrift"), QSize(900, 700));
}

void TUdskrivBudgetKalkule::UdskrivRapport(const TReport &Rapport)
{
    KontrollerPrinter();
    // Comes after the printer check, so an empty report also raises the error when there is no
    // printer.
    if (Rapport.PageCount() == 0)
        return;
    const QString fil = TQ27FileUtils::MakeTempFileName(QStringLiteral("Budget"), QStringLiteral("pdf"), QString());
    QString fejl;
    // A failed write is reported with the message from WritePdf, and nothing is sent to the
    // printer.
    if (!ReportOutput::WritePdf(Rapport, fil, &fejl))
        throw Exception(fejl);
    TUdskrivning::UdskrivFil(fil, Rapport.Name);
}

void TUdskrivBudgetKalkule::visUdskrift(QWidget *Ejer)
{
    VisRapport(FRapport, Ejer);
}

void TUdskrivBudgetKalkule::udskriv()
{
    UdskrivRapport(*FRapport);
}
