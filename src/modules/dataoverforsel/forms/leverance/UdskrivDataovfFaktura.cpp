/*
 * Lays out an invoice as an A4 report and shows it in a preview window. VisLeverance and
 * VisPostering differ only in the call that fetches the data; UdfVis then adds the property's
 * master data, builds the report, opens the preview and frees what was fetched. The constructor
 * does the whole layout, so the fetched objects need only live that long, while the report itself
 * is shared with the preview. A single y runs through the layout, from the head through the lines
 * and across page breaks.
 */
#include "modules/dataoverforsel/forms/leverance/UdskrivDataovfFaktura.h"

#include <QDialog>
#include <QScopeGuard>
#include <QStringList>
#include <QTime>

#include "controls/Q27Form.h"
#include "interfaces/dataoverforsel/co/UdskDataoverfoerselFakturaStateCO.h"
#include "interfaces/dataoverforsel/co/UdskDataoverfoerselFakturalinieStateCO.h"
#include "kovtools/KOVDate.h"
#include "kovtools/KOVForretningsKlasseError.h"
#include "kovtools/KOVList.h"
#include "kovtools/KOVUtils.h"
#include "modules/dataoverforsel/businessclasses/DataoverforselFacadeCO.h"
#include "modules/hovedmodul/businessclasses/StamdataFasteDelStateCO.h"
#include "modules/hovedmodul/businessclasses/StamoplysningerFacadeCO.h"
#include "modules/main/ServerKald.h"
#include "modules/main/SystemKlasse.h"
#include "platform/Exception.h"
#include "platform/Kalender.h"
#include "platform/Q27frxPreview.h"
#include "platform/Report.h"
#include "platform/ReportPainter.h"
#include "platform/Udskrivning.h"

namespace {

const QString kUdfTitel = QStringLiteral("Dataoverførsel - faktura");
const QString kUdfSidetal = QStringLiteral("[Page] af [TotalPages#]");

QColor UdfBaandfarve()
{
    return QColor(QRgb(TUdskrivDataovfFaktura::Baandfarve));
}

// The width a text takes in report units, its gaps included: as the report's own painter measures it.
double UdfTekstbredde(const TReportText &Tekst)
{
    static const QImage enhed = [] {
        QImage billede(1, 1, QImage::Format_RGB32);
        // 96 dots per inch: one dot per report unit.
        billede.setDotsPerMeterX(3780);
        // 3780 dots per metre times 0.0254 gives 96 per inch. The image is made once and serves
        // every later measurement.
        billede.setDotsPerMeterY(3780);
        return billede;
    }();
    const QFontMetricsF maal(TReportPainter::FontFor(Tekst, 1, enhed.logicalDpiX()), &enhed);
    // The gap counts on both sides and one unit is added: a text 100 wide with a GapX of 2 takes
    // 105.
    return maal.horizontalAdvance(TReportPainter::PageText(Tekst.Text, 0)) + 2 * Tekst.GapX + 1;
}

// The width is left at 0, because it depends on font settings the caller has yet to make; each
// caller sets the bounds afterwards.
TReportText *UdfBaandtekst(TReportBand &Baand, const QString &Tekst, double X, double Y, double Hoejde)
{
    auto *t = Baand.Add<TReportText>();
    t->Text = Tekst;
    t->Clipped = false;
    t->Bounds = QRectF(X, Y, 0, Hoejde);
    return t;
}

} // namespace

// The order must match the texts BuildReport hands to Raekke. The widths add up to 705 units,
// about 187 mm, and the flag chooses right alignment.
const TUdskrivDataovfFaktura::TKolonne TUdskrivDataovfFaktura::Kolonner[7] = {
    {"Leveret", 80, false},
    {"K/S", 25, false},
    {"Varetekst", 180, false},
    {"Varegruppe", 120, false},
    {"Kvantum 1", 90, true},
    {"Kvantum 2", 90, true},
    {"Beløb", 120, true},
};

TUdskrivDataovfFaktura::TUdskrivDataovfFaktura(const TKOVObjectList *Linier, const TStamdataFasteDelStateCO *Stamdata,
    const TUdskDataoverfoerselFakturaStateCO *Faktura)
    : FLinier(Linier)
    , FStamdata(Stamdata)
    , FFaktura(Faktura)
    , FRapport(std::make_shared<TReport>())
{
    BuildReport();
}

TUdskrivDataovfFaktura::~TUdskrivDataovfFaktura() = default;

// Writes a whole number of hundredths as a decimal number with the separators of FormatSettings.
// With a point and a comma, 123456789 becomes 1.234.567,89 and -5 becomes -0,05.
QString TUdskrivDataovfFaktura::Hundrededele(qint64 Vaerdi)
{
    const TFormatSettings &format = FormatSettings();
    const bool negativ = Vaerdi < 0;
    // Unsigned, so that the smallest value has a magnitude too.
    const quint64 tal = negativ ? quint64(0) - quint64(Vaerdi) : quint64(Vaerdi);
    QString heltal = QString::number(tal / 100);
    // Separators go in from the right, so an insertion does not move the places still to come. For
    // 1234567 they are 4 and then 1; a number of three digits starts at 0 and gets none.
    for (int i = int(heltal.size()) - 3; i > 0; i -= 3)
        heltal.insert(i, format.ThousandSeparator);
    return (negativ ? QStringLiteral("-") : QString()) + heltal + format.DecimalSeparator
        + QStringLiteral("%1").arg(tal % 100, 2, 10, QLatin1Char('0'));
}

// BuildReport compares this with the y of the last row drawn, before it steps down to the next
// one, which is why a row's height is taken off here.
double TUdskrivDataovfFaktura::Graense() const
{
    return FSide->PrintableSize().height() - FRapport->PageFooter.Height - LinieHoejde;
}

TReportText *TUdskrivDataovfFaktura::Tekst(double X, double Y, const QString &Tekst)
{
    auto *t = FSide->Add<TReportText>();
    t->Text = Tekst;
    t->Clipped = false;
    t->Bounds = QRectF(X, Y, 0, 40);
    // Measured from the finished object, so the text has to be in place before the width is set.
    t->Bounds.setWidth(UdfTekstbredde(*t));
    return t;
}

// Draws the seven cells side by side, starting at x 0, 80, 105, 285, 405, 495 and 585.
void TUdskrivDataovfFaktura::Raekke(double Y, const QStringList &Tekster, bool Overskrift)
{
    double x = 0;
    for (int i = 0; i < int(std::size(Kolonner)); ++i) {
        const TKolonne &k = Kolonner[i];
        auto *celle = FSide->Add<TReportText>();
        // value() gives an empty string past the end of the list, so a short row gets blank cells.
        celle->Text = Tekster.value(i);
        celle->Bold = Overskrift;
        celle->GapX = 2;
        celle->GapY = 2;
        celle->VAlign = TReportText::TVAlign::Center;
        celle->HAlign = k.Hoejre ? TReportText::THAlign::Right : TReportText::THAlign::Left;
        celle->FillColour = Overskrift ? UdfBaandfarve() : QColor(Qt::white);
        celle->Bounds = QRectF(x, Y, k.Bredde, LinieHoejde);
        x += k.Bredde;
    }
}

// From here on Tekst, Raekke and Graense work on the new page, so one must have been made before
// any of them is called.
void TUdskrivDataovfFaktura::NySide()
{
    FSide = FRapport->AddPage(TReportOrientation::Portrait, TReportPaper::A4);
}

void TUdskrivDataovfFaktura::BuildReport()
{
    FRapport->Clear();
    // These pointers lead to texts on the report's pages and must be dropped together with them.
    FSidetal.clear();
    FRapport->Name = kUdfTitel;
    // No page has been added yet, so a temporary one of the same format is asked for its width.
    const double bredde = TReportPage(TReportOrientation::Portrait, TReportPaper::A4).PrintableSize().width();

    TReportBand &hoved = FRapport->PageHeader;
    hoved.Height = TReportPage::MmToUnits(HovedMm);
    auto *bjaelke = hoved.Add<TReportShape>();
    bjaelke->Bounds = QRectF(0, 0, bredde, 20);
    bjaelke->FillColour = UdfBaandfarve();
    bjaelke->FrameColour = UdfBaandfarve();
    for (const bool hoejre : {false, true}) {
        TReportText *t
            = UdfBaandtekst(hoved, hoejre ? QString::fromUtf8("Dataoverførsel") : QStringLiteral("FENU"), 0, 0, 20);
        t->Bold = true;
        t->FontSize = 12;
        t->FillColour = UdfBaandfarve();
        // Bold and FontSize both change the width, so they are set before the text is measured.
        const double b = UdfTekstbredde(*t);
        t->Bounds = hoejre ? QRectF(bredde - b, 0, b, 20) : QRectF(0, 0, bredde, 20);
        t->HAlign = hoejre ? TReportText::THAlign::Right : TReportText::THAlign::Left;
    }

    TReportBand &fod = FRapport->PageFooter;
    fod.Height = TReportPage::MmToUnits(FodMm);
    const double tekstHoejde = TReportPage::MmToUnits(10);
    // The footer's texts sit at the band's lower edge, so the band's own height is kept free above them.
    const double top = fod.Height - tekstHoejde;
    // The date is written the Danish way whatever the machine's own locale is.
    const QLocale dansk(QLocale::Danish);
    TReportText *stempel = UdfBaandtekst(fod,
        QStringLiteral("Dato %1 Kl. %2")
            .arg(dansk.toString(Kalender::IDag(), QLocale::ShortFormat),
                Kalender::Klokken().toString(QStringLiteral("HH:mm:ss")))
            .trimmed(),
        0, top, tekstHoejde);
    stempel->HAlign = TReportText::THAlign::Right;
    stempel->FrameLines = TReportText::FrameTop;
    const double stempelBredde = UdfTekstbredde(*stempel);
    stempel->Bounds = QRectF(bredde - stempelBredde, top, stempelBredde, tekstHoejde);
    TReportText *navn
        = UdfBaandtekst(fod, QString::fromUtf8("Dataoverførsel") + QString(9, QLatin1Char(' ')), 0, top, tekstHoejde);
    navn->Bounds.setWidth(bredde - 50);
    navn->FrameLines = TReportText::FrameTop;
    navn->FrameColour = UdfBaandfarve();
    navn->FrameWidth = 3;

    NySide();

    // An invoice of no known property says so in place of the property's name and address.
    const bool ejendomKendt = FFaktura && FFaktura->systemnr() >= 1 && FStamdata;
    const QString ejNavn = ejendomKendt ? FStamdata->navn() : QStringLiteral("Ejendomsoplysninger mangler");
    const QString gadeNr = ejendomKendt ? FStamdata->gadeNr() : QString();
    const QString gade = ejendomKendt ? FStamdata->gade() : QString();
    const QString landsby = ejendomKendt ? FStamdata->landsByNavn() : QString();
    const QString postNr = ejendomKendt ? FStamdata->postNr() : QString();
    const QString by = ejendomKendt ? FStamdata->byNavn() : QString();
    // Without an invoice each field becomes an empty string, so the labels are printed with
    // nothing after them.
    const auto faktura = [this](auto Felt) { return FFaktura ? Felt(*FFaktura) : QString(); };
    const QStringList venstre{ejNavn, gadeNr.isEmpty() ? QString() : gade + QLatin1Char(' ') + gadeNr, landsby,
        (postNr + QLatin1Char(' ') + by).trimmed()};
    const QStringList hoejre{faktura([](const auto &F) { return F.virksomhedsnavn(); }),
        faktura([](const auto &F) { return (F.virkAdr1() + QLatin1Char(' ') + F.virkAdr2()).trimmed(); }),
        faktura([](const auto &F) { return (F.virkAdr3() + QLatin1Char(' ') + F.virkAdr4()).trimmed(); }),
        QStringLiteral("CVR-nr ") + faktura([](const auto &F) { return F.cvrNummer(); })};
    double y = StartY;
    // Both lists hold four texts, and an empty one still takes its 15 units, which keeps the two
    // columns level.
    for (int i = 0; i < 4; ++i) {
        if (i > 0)
            y += 15;
        Tekst(0, y, venstre[i]);
        Tekst(HoejreX, y, hoejre[i]);
    }
    y += 30;
    Tekst(0, y, QStringLiteral("Kundenr : "));
    Tekst(75, y, FFaktura ? QString::number(FFaktura->kundenr()) : QString());
    Tekst(HoejreX, y, QStringLiteral("Fakturanr: "));
    Tekst(VaerdiX, y, faktura([](const auto &F) { return F.fakturanr(); }));
    y += 15;
    Tekst(HoejreX, y, QStringLiteral("Side: "));
    // The total is not known until the last page exists, so the text is remembered and completed
    // at the end.
    FSidetal.push_back(Tekst(VaerdiX, y, kUdfSidetal));
    y += 15;
    Tekst(HoejreX, y, QStringLiteral("Dato: "));
    Tekst(VaerdiX, y, FFaktura && FFaktura->dato() ? FFaktura->dato()->FormatDate(true) : QString());
    y += 50;
    QStringList overskrifter;
    for (const TKolonne &k : Kolonner)
        overskrifter.append(QString::fromUtf8(k.Overskrift));
    Raekke(y, overskrifter, true);

    const int antal = FLinier ? FLinier->Count() : 0;
    for (int i = 0; i < antal; ++i) {
        const auto *linie = dynamic_cast<const TUdskDataoverfoerselFakturalinieStateCO *>(FLinier->Items(i));
        if (!linie)
            continue;
        // A line at the limit still goes on the page; the headings are not repeated on the next.
        if (y > Graense()) {
            NySide();
            y = StartY;
            Tekst(HoejreX, y, QStringLiteral("Side: "));
            FSidetal.push_back(Tekst(600, y, kUdfSidetal));
            y += 50;
        }
        // y is the top of the last row drawn, so the step comes first: the first line lands right
        // under the headings, and the first one on a later page a row's height below the 50 units
        // left after the page number.
        y += LinieHoejde;
        Raekke(y,
            {linie->datolevering(), linie->kskode(), linie->tekst(), linie->varegruppe(), Hundrededele(linie->antal()),
                Hundrededele(linie->antal2()), Hundrededele(linie->beloeb())},
            false);
    }

    // The page count is known now; the page number stays for the painter, which knows each page.
    const QString sider = QString::number(FRapport->PageCount());
    for (TReportText *t : FSidetal) {
        // With three pages the text becomes "[Page] af 3". It is then measured anew with 20 units
        // to spare, as the page's own number is not in it yet.
        t->Text.replace(QStringLiteral("[TotalPages#]"), sider);
        t->Bounds.setWidth(UdfTekstbredde(*t) + 20);
    }
}

// The printer is checked before any window opens, and UdfVis turns the exception into a message in
// the error panel. The window gets a share of the report, so it can stay open after this object is
// gone.
QDialog *TUdskrivDataovfFaktura::Preview(QWidget *Ejer)
{
    if (TUdskrivning::AktuelPrinter().isEmpty())
        throw Exception(QStringLiteral("Der er ikke tilknyttet en Windows printer."));
    return TQ27frxPreview::ShowInWindow(Ejer, FRapport, QStringLiteral("frmDataovfFakturaUdskrift"), QSize(1000, 780));
}

namespace {

// The property's master data for the invoice's head; null for an invoice of no property.
TStamdataFasteDelStateCO *UdfStamdata(const TUdskDataoverfoerselFakturaStateCO *Faktura)
{
    if (!Faktura || Faktura->systemnr() < 1)
        return nullptr;
    return SystemKlasse()->stamoplysningerFacade()->hentStamdataFasteDel(Faktura->kredsnr(), Faktura->systemnr());
}

// Hent fills the two pointers by reference, and the guard refers to the same variables, so
// whatever was assigned is released on every way out, also when a later call fails. Returns null
// when fetching was refused or the preview could not be opened.
QDialog *UdfVis(QWidget *Ejer, TfmErrorPanel *Panel,
    const std::function<void(TKOVObjectList *&, TUdskDataoverfoerselFakturaStateCO *&)> &Hent)
{
    TKOVObjectList *linier = nullptr;
    TUdskDataoverfoerselFakturaStateCO *faktura = nullptr;
    TStamdataFasteDelStateCO *stamdata = nullptr;
    const auto frigiv = qScopeGuard([&] {
        FreeAndNilObjectList(linier);
        TKOVForretningsKlasse::Free(faktura);
        TKOVForretningsKlasse::Free(stamdata);
    });
    if (!TfrmQ27::KaldOgVisFejl(Panel,
            [&] {
                const TTimeglas timeglas;
                Hent(linier, faktura);
                // Comes after Hent because the keys, kredsnr and systemnr, are read from the
                // invoice. Both calls share one error handler, so a refusal of either shows its
                // message and no report is built.
                stamdata = UdfStamdata(faktura);
            },
            {.Ryd = true}))
        return nullptr;
    TUdskrivDataovfFaktura udskrift(linier, stamdata, faktura);
    try {
        // The guard releases the lines and heads as this returns, while the window is still open;
        // the report holds texts already written out and needs none of them.
        return udskrift.Preview(Ejer);
    } catch (const Exception &E) {
        // A machine without a printer is told so where the screen shows its errors.
        const std::unique_ptr<TKOVError> fejl(TKOVError::CreateCode(QString(), 0, E.Message()));
        TfrmQ27::VisFejl(Panel, fejl.get());
        return nullptr;
    }
}

} // namespace

QDialog *TUdskrivDataovfFaktura::VisLeverance(QWidget *Ejer, TfmErrorPanel *Panel, const QString &LeveranceId)
{
    return UdfVis(Ejer, Panel, [&](TKOVObjectList *&Linier, TUdskDataoverfoerselFakturaStateCO *&Faktura) {
        SystemKlasse()->DataoverforselFacade()->hentUdskDataFaktura(LeveranceId, Linier, Faktura);
    });
}

QDialog *TUdskrivDataovfFaktura::VisPostering(
    QWidget *Ejer, TfmErrorPanel *Panel, const QString &Idfelt1, int Idfelt2, int PosteringsDato, int Bilag)
{
    return UdfVis(Ejer, Panel, [&](TKOVObjectList *&Linier, TUdskDataoverfoerselFakturaStateCO *&Faktura) {
        TKOVDate dato;
        // The posting date arrives as a number and is turned into a local date object, which lives
        // only for the duration of the call.
        dato.SetAsInteger(PosteringsDato);
        // The posting is looked up under the current member's system number, so the result depends
        // on which member is chosen at the time.
        SystemKlasse()->DataoverforselFacade()->hentUdskDataFakturaFraKassereg(
            SystemKlasse()->aktueltMedlemSystemNummer(), Idfelt1, &dato, Bilag, Idfelt2, Linier, Faktura);
    });
}
