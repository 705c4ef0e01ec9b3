// The transferred invoice's printout: the address and invoice blocks, the amounts in hundredths, the page
// break before a line past the footer's limit with the page count filled in, a property that is not known,
// and the preview refused without a printer.

#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "client/StateCOTestUtil.h"
#include "interfaces/dataoverforsel/co/UdskDataoverfoerselFakturaStateCO.h"
#include "interfaces/dataoverforsel/co/UdskDataoverfoerselFakturalinieStateCO.h"
#include "kovtools/KOVList.h"
#include "modules/dataoverforsel/businessclasses/DataoverforselRegistration.h"
#include "modules/dataoverforsel/forms/leverance/UdskrivDataovfFaktura.h"
#include "modules/hovedmodul/businessclasses/HovedmodulRegistration.h"
#include "modules/hovedmodul/businessclasses/StamdataFasteDelStateCO.h"
#include "platform/Exception.h"
#include "platform/Report.h"
#include "platform/Udskrivning.h"

namespace UdskrivDataovfFakturaTest {

using statecotests::MakeNew;
using statecotests::TNew;

// A print queue without printers: the list and the default printer's name are both empty.
// UdskrivFil prints nothing and returns 0.
class TIngenPrintere : public IPrintKoe
{
public:
    QStringList Printere() override { return {}; }
    QString StandardPrinter() override { return {}; }
    int UdskrivFil(const QString &, const QString &, const QString &) override { return 0; }
};

// The fixture owns the invoice, the master data and the list of lines; each printout gets plain
// pointers to them. A test can therefore change a value and build a new printout from the same
// objects.
class UdskrivDataovfFakturaTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        RegisterDataoverforselClasses();
        RegisterHovedmodulClasses();
        FFaktura->Setsystemnr(5001);
        FFaktura->Setkredsnr(4);
        FFaktura->Setfakturanr(QStringLiteral("2027-0402"));
        FFaktura->Setkundenr(40117);
        FFaktura->Setvirksomhedsnavn(QString::fromUtf8("Foderstoffen Øst A/S"));
        FFaktura->SetvirkAdr1(QStringLiteral("Havnevej"));
        FFaktura->SetvirkAdr2(QStringLiteral("12"));
        FFaktura->SetvirkAdr3(QStringLiteral("4700"));
        FFaktura->SetvirkAdr4(QString::fromUtf8("Næstved"));
        FFaktura->SetcvrNummer(QStringLiteral("29384762"));
        // Dates are set as year, month and day in one number: 20270102 is expected on the page as
        // 02-01-2027.
        FFaktura->dato()->SetAsInteger(20270102);
        FStamdata->Setnavn(QString::fromUtf8("Østergård v/ Hans Demo"));
        FStamdata->Setgade(QStringLiteral("Bygaden"));
        FStamdata->SetgadeNr(QStringLiteral("7"));
        FStamdata->SetlandsByNavn(QStringLiteral("Lille Demo"));
        FStamdata->SetpostNr(QStringLiteral("4700"));
        FStamdata->SetbyNavn(QString::fromUtf8("Næstved"));
    }
    // Linie gives up its ownership of each line, so the list is the only holder left and is
    // emptied here, before the fixture's members are destroyed.
    void TearDown() override { FLinier.ClearItems(); }

    // Both numbers are hundredths: a Beloeb of 123456 is printed as 1.234,56, and the default
    // Antal of 100 stands for 1,00.
    void Linie(const QString &Tekst, qint64 Beloeb, qint64 Antal = 100)
    {
        auto *l = MakeNew<TUdskDataoverfoerselFakturalinieStateCO>().release();
        l->Setdatolevering(QStringLiteral("20270102"));
        l->Setkskode(QStringLiteral("K"));
        l->Settekst(Tekst);
        l->Setvaregruppe(QString::fromUtf8("Gødning"));
        l->Setantal(Antal);
        l->Setantal2(0);
        l->Setbeloeb(Beloeb);
        FLinier.Add(l);
    }

    // The text objects of a page, by their text.
    static const TReportText *Find(const TReportPage &Side, const QString &Tekst)
    {
        // The whole text must match, and the first match in the page's object order is returned,
        // or null when there is none. Objects that are not texts are passed over by the cast.
        for (const auto &o : Side.Objects()) {
            if (const auto *t = dynamic_cast<const TReportText *>(o.get()); t && t->Text == Tekst)
                return t;
        }
        return nullptr;
    }
    static int Antal(const TReportPage &Side, const QString &Tekst)
    {
        int n = 0;
        for (const auto &o : Side.Objects()) {
            if (const auto *t = dynamic_cast<const TReportText *>(o.get()); t && t->Text == Tekst)
                ++n;
        }
        return n;
    }

    // gtest constructs these members with the fixture, so they exist before SetUp fills them, and
    // each test starts with objects of its own.
    TNew<TUdskDataoverfoerselFakturaStateCO> FFaktura = MakeNew<TUdskDataoverfoerselFakturaStateCO>();
    TNew<TStamdataFasteDelStateCO> FStamdata = MakeNew<TStamdataFasteDelStateCO>();
    TKOVObjectList FLinier;
};

TEST_F(UdskrivDataovfFakturaTest, HundredthsAreWrittenWithThousandsSeparatorsAndTwoDecimals)
{
    // 5 needs a leading zero in both parts, 99999 is the largest amount without a separator, and
    // 100000000 needs two of them.
    const std::vector<std::pair<qint64, const char *>> tilfaelde = {{123456, "1.234,56"}, {0, "0,00"}, {5, "0,05"},
        {-123456, "-1.234,56"}, {100000000, "1.000.000,00"}, {99999, "999,99"}};
    for (const auto &[vaerdi, tekst] : tilfaelde)
        EXPECT_EQ(TUdskrivDataovfFaktura::Hundrededele(vaerdi), QString::fromUtf8(tekst)) << vaerdi;
}

TEST_F(UdskrivDataovfFakturaTest, TheBlocksAndALineStandWhereTheInvoiceHasThem)
{
    // The amount and the quantity differ, so 1.234,56 at x 585 and 3.000,00 at x 405 also prove
    // that the two columns are not exchanged.
    Linie(QStringLiteral("Kalkammonsalpeter 27"), 123456, 300000);
    const TUdskrivDataovfFaktura udskrift(&FLinier, FStamdata.get(), FFaktura.get());
    const TReport &r = udskrift.Rapport();
    ASSERT_EQ(r.PageCount(), 1);
    EXPECT_EQ(r.Name, QString::fromUtf8("Dataoverførsel - faktura"));
    const TReportPage &side = r.Page(0);
    struct TSted
    {
        const char *Tekst;
        double X;
        double Y;
    };
    // The headings stand at y 230 and the first line at 250. In "[Page] af 1" only the count is
    // filled in when the report is built; the [Page] token is still in the text.
    const std::vector<TSted> steder = {{"Østergård v/ Hans Demo", 0, 75}, {"Bygaden 7", 0, 90}, {"Lille Demo", 0, 105},
        {"4700 Næstved", 0, 120}, {"Foderstoffen Øst A/S", 500, 75}, {"Havnevej 12", 500, 90},
        {"4700 Næstved", 500, 105}, {"CVR-nr 29384762", 500, 120}, {"Kundenr : ", 0, 150}, {"40117", 75, 150},
        {"Fakturanr: ", 500, 150}, {"2027-0402", 565, 150}, {"Side: ", 500, 165}, {"[Page] af 1", 565, 165},
        {"Dato: ", 500, 180}, {"02-01-2027", 565, 180}, {"Beløb", 585, 230}, {"Kalkammonsalpeter 27", 105, 250},
        {"1.234,56", 585, 250}, {"3.000,00", 405, 250}};
    // Find would not do here: "4700 Næstved" stands in both address blocks, at 0,120 and at
    // 500,105, and Find returns only the first. Each expected place is therefore sought among all
    // objects by text and position together.
    for (const TSted &s : steder) {
        bool fundet = false;
        for (const auto &o : side.Objects()) {
            const auto *t = dynamic_cast<const TReportText *>(o.get());
            fundet = fundet
                || (t && t->Text == QString::fromUtf8(s.Tekst) && t->Bounds.x() == s.X && t->Bounds.y() == s.Y);
        }
        EXPECT_TRUE(fundet) << s.Tekst << " at " << s.X << "," << s.Y;
    }
    const TReportText *beloeb = Find(side, QStringLiteral("1.234,56"));
    ASSERT_NE(beloeb, nullptr);
    EXPECT_EQ(beloeb->HAlign, TReportText::THAlign::Right);
    EXPECT_EQ(beloeb->Bounds.width(), 120);
    EXPECT_TRUE(Find(side, QStringLiteral("Beløb"))->Bold) << "the headings are bold";
    EXPECT_EQ(Find(side, QStringLiteral("Beløb"))->FillColour, QColor(0xDA, 0xE4, 0xBF));
}

// A line is written on the page as long as the row before it ends above the footer's limit; the next page
// repeats only the page number, and every page counts the pages of the whole printout.
TEST_F(UdskrivDataovfFakturaTest, ALinePastTheLimitBeginsAPageWithoutHeadings)
{
    // This page serves only to measure the printable height, so the limit follows the paper and
    // FodMm instead of being a fixed number. The last 20 units are the height of one row.
    const TReportPage a4(TReportOrientation::Portrait, TReportPaper::A4);
    const double graense = a4.PrintableSize().height() - TReportPage::MmToUnits(TUdskrivDataovfFaktura::FodMm) - 20;
    // Rows at 250, 270, ...: the first page holds those whose predecessor stands at or above the limit.
    int paaFoersteSide = 1;
    // Row n stands at 250 + 20 * (n - 1), and another row follows as long as that is within the
    // limit. With a limit of 300, the rows at 250, 270 and 290 each allow a successor, so the
    // count ends at 4 and the last row stands at 310, past the limit.
    while (250 + 20.0 * (paaFoersteSide - 1) <= graense)
        ++paaFoersteSide;
    // Two lines more than the first page holds, enough to begin a second page but not a third.
    for (int i = 0; i < paaFoersteSide + 2; ++i)
        Linie(QStringLiteral("Linie %1").arg(i), 100 * i);
    const TUdskrivDataovfFaktura udskrift(&FLinier, FStamdata.get(), FFaktura.get());
    const TReport &r = udskrift.Rapport();
    ASSERT_EQ(r.PageCount(), 2);
    // The lines are numbered from 0, so the last one on the first page is paaFoersteSide - 1 and
    // the next number must open the second page.
    EXPECT_NE(Find(r.Page(0), QStringLiteral("Linie %1").arg(paaFoersteSide - 1)), nullptr);
    EXPECT_EQ(Find(r.Page(0), QStringLiteral("Linie %1").arg(paaFoersteSide)), nullptr);
    const TReportText *foerste = Find(r.Page(1), QStringLiteral("Linie %1").arg(paaFoersteSide));
    ASSERT_NE(foerste, nullptr);
    // Without address blocks the first row moves up from 250 to 145, below the page number at 75.
    EXPECT_EQ(foerste->Bounds.y(), 75 + 50 + 20);
    EXPECT_EQ(Find(r.Page(1), QStringLiteral("Varetekst")), nullptr);
    const TReportText *side = Find(r.Page(1), QStringLiteral("[Page] af 2"));
    ASSERT_NE(side, nullptr);
    // The page number has a place of its own on later pages; on the first it stands at 565,165.
    EXPECT_EQ(side->Bounds.topLeft(), QPointF(600, 75));
    EXPECT_EQ(Antal(r.Page(0), QStringLiteral("[Page] af 2")), 1);
}

TEST_F(UdskrivDataovfFakturaTest, WithoutLinesOnePageHoldsTheBlocksAndHeadings)
{
    const TUdskrivDataovfFaktura udskrift(&FLinier, FStamdata.get(), FFaktura.get());
    ASSERT_EQ(udskrift.Rapport().PageCount(), 1);
    for (const char *overskrift : {"Leveret", "K/S", "Varetekst", "Varegruppe", "Kvantum 1", "Kvantum 2", "Beløb"})
        EXPECT_NE(Find(udskrift.Rapport().Page(0), QString::fromUtf8(overskrift)), nullptr) << overskrift;
}

// The master data belong to the caller: a property that is not known is written as missing without them
// being changed, and a street without a number leaves the street line empty.
TEST_F(UdskrivDataovfFakturaTest, MissingPropertyDataAndAStreetWithoutNumber)
{
    // The master data stay filled in, so it is the system number 0 alone that makes the property
    // unknown.
    FFaktura->Setsystemnr(0);
    {
        const TUdskrivDataovfFaktura udskrift(&FLinier, FStamdata.get(), FFaktura.get());
        const TReportPage &side = udskrift.Rapport().Page(0);
        EXPECT_NE(Find(side, QStringLiteral("Ejendomsoplysninger mangler")), nullptr);
        EXPECT_EQ(Find(side, QStringLiteral("Lille Demo")), nullptr);
        EXPECT_EQ(FStamdata->navn(), QString::fromUtf8("Østergård v/ Hans Demo"));
    }
    FFaktura->Setsystemnr(5001);
    FStamdata->SetgadeNr(QString());
    const TUdskrivDataovfFaktura udskrift(&FLinier, FStamdata.get(), FFaktura.get());
    // Find compares whole texts, so the street has to be sought both bare and with the space that
    // would precede the number.
    EXPECT_EQ(Find(udskrift.Rapport().Page(0), QStringLiteral("Bygaden")), nullptr);
    EXPECT_EQ(Find(udskrift.Rapport().Page(0), QStringLiteral("Bygaden ")), nullptr);
    // With no master data at all the property is missing too.
    const TUdskrivDataovfFaktura udenStamdata(&FLinier, nullptr, FFaktura.get());
    // The system number is 5001 again here, so the text comes from the null master data and not
    // from the invoice.
    EXPECT_NE(Find(udenStamdata.Rapport().Page(0), QStringLiteral("Ejendomsoplysninger mangler")), nullptr);
}

TEST_F(UdskrivDataovfFakturaTest, ThePreviewIsRefusedWithoutAPrinter)
{
    // The queue is set for the whole program, not for this printout, which is why it is put back
    // to null at the end of the test.
    TUdskrivning::SetPrintKoe(std::make_unique<TIngenPrintere>());
    TUdskrivDataovfFaktura udskrift(&FLinier, FStamdata.get(), FFaktura.get());
    try {
        udskrift.Preview();
        // ADD_FAILURE records the failure without leaving the test, so the queue is still reset
        // below.
        ADD_FAILURE() << "shown without a printer";
    } catch (const Exception &E) {
        EXPECT_EQ(E.Message(), QStringLiteral("Der er ikke tilknyttet en Windows printer."));
    }
    TUdskrivning::SetPrintKoe(nullptr);
}

} // namespace UdskrivDataovfFakturaTest
