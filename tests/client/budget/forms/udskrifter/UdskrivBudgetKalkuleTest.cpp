/*
 * Checks the printouts of unit calculations, national and per property, mostly by reading the
 * laid-out report instead of printed output. The fixture builds lines, headers and criteria and
 * passes them to a printout, whose Rapport() gives pages that the helper functions search by text
 * and position. The lists are handed over as plain pointers, so they are kept alive for as long as
 * the printout. The last two tests go on to the printer, with TKoe in place of the real print
 * system. That replacement is global and is removed in TearDown.
 */
#include <memory>
#include <vector>

#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include "client/StateCOTestUtil.h"
#include "interfaces/budget/co/EnhedsKalkuleEjendomStateCO.h"
#include "interfaces/budget/co/EnhedsKalkuleLandStateCO.h"
#include "interfaces/budget/co/UdvaelgelsesKriterieStateCO.h"
#include "interfaces/budget/dk_kov_q27_budget_i.h"
#include "kovtools/KOVDate.h"
#include "kovtools/KOVList.h"
#include "modules/budget/businessclasses/BudgetRegistration.h"
#include "modules/budget/businessclasses/EnhedsKalkuleLinieStateCO.h"
#include "modules/budget/forms/udskrifter/UdskrivBudgetEjendomskalkule.h"
#include "modules/budget/forms/udskrifter/UdskrivBudgetlandskalkule.h"
#include "platform/Exception.h"
#include "platform/Report.h"
#include "platform/Udskrivning.h"

namespace UdskrivBudgetKalkuleTest {

// A print system with the printers given; the files it is handed are kept as their bytes.
class TKoe : public IPrintKoe
{
public:
    // Job belongs to the test and is only borrowed. The queue itself is handed over to
    // TUdskrivning, so the vector is how the test gets at the bytes afterwards.
    explicit TKoe(QStringList Printere, std::vector<QByteArray> *Job)
        : FPrintere(std::move(Printere))
        , FJob(Job)
    { }
    QStringList Printere() override { return FPrintere; }
    // value(0) gives an empty name when the list has no printers, where at(0) would be out of
    // range.
    QString StandardPrinter() override { return FPrintere.value(0); }
    int UdskrivFil(const QString &, const QString &Fil, const QString &) override
    {
        QFile f(Fil);
        f.open(QIODevice::ReadOnly);
        // The contents are read during the call, so the test does not depend on how long the file
        // exists. The number returned counts from 1.
        FJob->push_back(f.readAll());
        return int(FJob->size());
    }

private:
    QStringList FPrintere;
    std::vector<QByteArray> *FJob;
};

struct TLinieData
{
    QString Tekst;
    double Maengde;
    double Beloeb;
};

using TListe = std::unique_ptr<TKOVObjectList, void (*)(TKOVObjectList *)>;

// The deleter is a function pointer, and such a unique_ptr has no default constructor. The list
// members of the fixture are therefore initialised with NyListe() and not left bare.
TListe NyListe()
{
    return {new TKOVObjectList, [](TKOVObjectList *L) { FreeAndNilObjectList(L); }};
}

class UdskrivBudgetKalkule : public ::testing::Test
{
protected:
    void SetUp() override
    {
        RegisterBudgetClasses();
        // Dates are given as year, month and day in one number: 20260101 is 1 January 2026.
        FFra.SetAsInteger(20260101);
        FTil.SetAsInteger(20261231);
    }
    // The print system is shared by the whole process. Without this reset the queue of one test
    // would still be in place for the next.
    void TearDown() override { TUdskrivning::SetPrintKoe(nullptr); }

    TListe Linier(const std::vector<TLinieData> &Data)
    {
        TListe liste = NyListe();
        for (const TLinieData &d : Data) {
            auto *linie
                = static_cast<TEnhedsKalkuleLinieStateCO *>(TEnhedsKalkuleLinieStateCO::StaticClass()->CreateNew());
            linie->Settekst(d.Tekst);
            linie->Setmaengde1(d.Maengde);
            linie->Setmaengde1Decimaler(2);
            linie->Setenhed1(QStringLiteral("hkg"));
            // -1e125 stands for "no value" and prints as a blank cell, unlike 0, which prints as
            // "0,00". The price and the second quantity and price are left empty this way.
            linie->Setpris1(-1e125);
            linie->Setmaengde2(-1e125);
            linie->Setpris2(-1e125);
            linie->SetbeloebIAlt(d.Beloeb);
            linie->SetbeloebIAltDecimaler(2);
            liste->Add(linie);
        }
        return liste;
    }

    // Makes one header for each name, for either kind of calculation: CO only needs the setters
    // used here. The production branches count up from 110 in steps of 10, so a second header gets
    // 120, which the detailed title shows before the name.
    template<class CO>
    TListe Hoveder(const QStringList &Navne)
    {
        TListe liste = NyListe();
        int gren = 110;
        for (const QString &navn : Navne) {
            auto *hoved = static_cast<CO *>(CO::StaticClass()->CreateNew());
            hoved->Setnavn(navn);
            hoved->Setprodgren(gren);
            gren += 10;
            // The line break is there to be replaced: the note is expected on one line as "Første
            // anden", with two spaces.
            hoved->Setkommentar(QStringLiteral("Første\r\nanden"));
            // Deliberately another period than FFra to FTil. The heading "Budgetperiode" is
            // expected to show the dates given to the constructor, not these.
            hoved->kalkuleperiodeFra()->SetAsInteger(20250701);
            hoved->kalkuleperiodeTil()->SetAsInteger(20260630);
            liste->Add(hoved);
        }
        return liste;
    }

    std::unique_ptr<TUdskrivBudgetlandskalkule> Land(TKOVObjectList *Linier, bool VisDetaljer)
    {
        // The header list is kept in the fixture because the printout gets only its pointer. A
        // second call replaces the list and frees the old one, so a printout from an earlier call
        // must be finished with by then. Criteria must be added to FKriterier before the call.
        FLandHoveder = Hoveder<TEnhedsKalkuleLandStateCO>({QStringLiteral("Kartofler")});
        return std::make_unique<TUdskrivBudgetlandskalkule>(FLandHoveder.get(), QList<TKOVObjectList *>{Linier},
            QList<TKOVObjectList *>{FKriterier.get()}, VisDetaljer, nullptr, &FFra, &FTil);
    }

    std::unique_ptr<TUdskrivBudgetEjendomskalkule> Ejendom(TKOVObjectList *Linier, bool VisDetaljer)
    {
        // Held in the fixture for the same reason as in Land. The constructor for property
        // calculations takes no criteria.
        FEjendomHoveder = Hoveder<TEnhedsKalkuleEjendomStateCO>({QStringLiteral("Kartofler")});
        return std::make_unique<TUdskrivBudgetEjendomskalkule>(
            FEjendomHoveder.get(), QList<TKOVObjectList *>{Linier}, VisDetaljer, nullptr, &FFra, &FTil);
    }

    TKOVDate FFra;
    TKOVDate FTil;
    TListe FEjendomHoveder = NyListe();
    TListe FLandHoveder = NyListe();
    TListe FKriterier = NyListe();
};

// The text objects of a page in their order.
std::vector<const TReportText *> Tekster(const TReportPage &Side)
{
    // The pointers refer to objects the page owns, so they are valid only while the report exists.
    // The kind is checked before the cast, since a page can hold other objects than texts.
    std::vector<const TReportText *> tekster;
    for (const auto &o : Side.Objects()) {
        if (o->Kind() == TReportObjectKind::Text)
            tekster.push_back(static_cast<const TReportText *>(o.get()));
    }
    return tekster;
}

// The bold filled cells of the table heading row.
std::vector<const TReportText *> Overskrift(const TReportPage &Side, double Y)
{
    std::vector<const TReportText *> celler;
    for (const TReportText *t : Tekster(Side)) {
        // Heading cells are recognised by position, height and bold type together. The positions
        // are compared exactly, so a layout that moves the row by a fraction gives an empty list.
        if (t->Bounds.top() == Y && t->Bounds.height() == 20 && t->Bold)
            celler.push_back(t);
    }
    return celler;
}

// Matches the whole text, including trailing spaces, and returns the first hit in page order or
// nullptr. Tests use the nullptr to show that a text is absent.
const TReportText *Find(const TReportPage &Side, const QString &Tekst)
{
    for (const TReportText *t : Tekster(Side)) {
        if (t->Text == Tekst)
            return t;
    }
    return nullptr;
}

TEST_F(UdskrivBudgetKalkule, LaysOutTitleAndHeadingWithOrWithoutDetails)
{
    // The production branch appears in the title only with details. The widths fit the amount's
    // right edge, checked last: without details the amount ends the table at 495, and with details
    // the IO column follows it and takes the remaining 720 - 695 = 25.
    struct TCase
    {
        bool VisDetaljer;
        QString Titel;
        QStringList Overskrifter;
        double Bredde;
    };
    const TCase cases[] = {
        {true, QStringLiteral("110 Kartofler"),
            {"Konti", "Emne", "Kvantum2", "", "Pris2", "Kvantum", "", "Pris", "Beløb", "IO"}, 720},
        {false, QStringLiteral("Kartofler"), {"Emne", "Kvantum", "", "Pris", "Beløb"}, 495},
    };
    for (const TCase &c : cases) {
        SCOPED_TRACE(c.VisDetaljer);
        TListe linier = Linier({{QStringLiteral("Udbytte"), 350, 42000}});
        auto udskrift = Land(linier.get(), c.VisDetaljer);
        const TReport &rapport = udskrift->Rapport();
        ASSERT_EQ(rapport.PageCount(), 1);
        const TReportPage &side = rapport.Page(0);
        const TReportText *titel = Find(side, c.Titel);
        ASSERT_NE(titel, nullptr);
        EXPECT_EQ(titel->Bounds.top(), 30);
        EXPECT_EQ(titel->FontSize, 18);
        EXPECT_NE(Find(side, QStringLiteral("Enhedskalkule - Land")), nullptr);
        EXPECT_NE(Find(side, QStringLiteral("Budgetperiode %1 - %2").arg(FFra.FormatDate(true), FTil.FormatDate(true))),
            nullptr);
        QStringList overskrifter;
        double bredde = 0;
        for (const TReportText *t : Overskrift(side, 160)) {
            overskrifter.append(t->Text);
            bredde += t->Bounds.width();
        }
        EXPECT_EQ(overskrifter, c.Overskrifter);
        EXPECT_DOUBLE_EQ(bredde, c.Bredde);
        // The line shares the heading's column edges.
        const TReportText *beloeb = Find(side, QStringLiteral("42.000,00"));
        ASSERT_NE(beloeb, nullptr);
        // The heading row starts at 160 and is 20 high, so the first line starts at 180.
        EXPECT_EQ(beloeb->Bounds.top(), 180);
        EXPECT_DOUBLE_EQ(beloeb->Bounds.right(), c.VisDetaljer ? 695 : 495);
    }
}

TEST_F(UdskrivBudgetKalkule, AnEmptyValuePrintsBlankAndAZeroWithItsDecimals)
{
    TListe linier = Linier({{QStringLiteral("Tom"), -1e125, 0}});
    auto udskrift = Land(linier.get(), false);
    const TReportPage &side = udskrift->Rapport().Page(0);
    QStringList celler;
    for (const TReportText *t : Tekster(side)) {
        if (t->Bounds.top() == 180)
            celler.append(t->Text);
    }
    // The unit is printed even though its quantity is empty. The fourth cell is the price, which
    // Linier leaves empty.
    EXPECT_EQ(celler, QStringList({"Tom", "", "hkg", "", "0,00"}));
}

TEST_F(UdskrivBudgetKalkule, BlueAndGreenColourCodesColourTheirCells)
{
    TListe linier = Linier({{QStringLiteral("Udbytte"), 350, 100}});
    // The list still owns the line. The pointer is used only to set the colour codes before the
    // printout is made.
    auto *linie = static_cast<TEnhedsKalkuleLinieStateCO *>(linier->Objects(0));
    linie->Setmaengde1Farve(budget::FarveKode::BLAA);
    linie->SetbeloebIAltFarveKode(budget::FarveKode::GROEN);
    auto udskrift = Land(linier.get(), false);
    const TReportPage &side = udskrift->Rapport().Page(0);
    EXPECT_EQ(Find(side, QStringLiteral("350,00"))->FontColour, QColor(0, 0, 255));
    EXPECT_EQ(Find(side, QStringLiteral("100,00"))->FontColour, QColor(0, 0x80, 0));
    EXPECT_EQ(Find(side, QStringLiteral("Udbytte"))->FontColour, QColor(Qt::black));
}

TEST_F(UdskrivBudgetKalkule, ALongListContinuesAtY40WithoutRepeatingTheHeading)
{
    std::vector<TLinieData> data;
    for (int i = 1; i <= 40; ++i)
        data.push_back({QStringLiteral("Linie %1").arg(i), double(i), 1});
    TListe linier = Linier(data);
    auto udskrift = Ejendom(linier.get(), true);
    const TReport &rapport = udskrift->Rapport();
    ASSERT_EQ(rapport.PageCount(), 2);
    EXPECT_EQ(Find(rapport.Page(0), QStringLiteral("Linie 39"))->Bounds.top(), 940);
    EXPECT_EQ(Find(rapport.Page(1), QStringLiteral("Linie 40"))->Bounds.top(), 40);
    EXPECT_EQ(Find(rapport.Page(1), QStringLiteral("Emne")), nullptr);
    EXPECT_EQ(rapport.Name, QStringLiteral("Budgetkalkuler"));
    // The bands every page shows.
    EXPECT_DOUBLE_EQ(rapport.PageHeader.Height, 30 * 3.77953);
    EXPECT_DOUBLE_EQ(rapport.PageFooter.Height, 25 * 3.77953);
    // In the report the page number is still the placeholder [Page]. It is filled in on the way to
    // the printer, where the PDF test expects "Side 1".
    bool side = false;
    for (const auto &o : rapport.PageHeader.Objects())
        side = side || static_cast<const TReportText &>(*o).Text == QStringLiteral("Side [Page]");
    EXPECT_TRUE(side);
}

TEST_F(UdskrivBudgetKalkule, NotesMoveToANewPageWhenTheyDoNotFitAboveTheFooter)
{
    struct TCase
    {
        int Linier;
        int Sider;
        // The notes start 50 below the top of the last row: 740 + 50 = 790 for 29 lines. Without
        // lines the heading row counts as the last one, 160 + 50 = 210. On a new page they start
        // at 30.
        double NoterY;
    };
    // 29 lines end at y 740, the notes at 790 fit; 30 lines end at 760 and 810 + 150 passes the footer.
    for (const TCase c : {TCase{0, 1, 210}, TCase{29, 1, 790}, TCase{30, 2, 30}}) {
        SCOPED_TRACE(c.Linier);
        std::vector<TLinieData> data(size_t(c.Linier), TLinieData{QStringLiteral("x"), 1, 1});
        TListe linier = Linier(data);
        auto udskrift = Ejendom(linier.get(), false);
        const TReport &rapport = udskrift->Rapport();
        ASSERT_EQ(rapport.PageCount(), c.Sider);
        const TReportPage &sidste = rapport.Page(c.Sider - 1);
        const TReportText *noter = Find(sidste, QStringLiteral("Noter:   "));
        ASSERT_NE(noter, nullptr);
        EXPECT_EQ(noter->Bounds.top(), c.NoterY);
        EXPECT_TRUE(noter->WordWrap);
        const TReportText *kommentar = Find(sidste, QStringLiteral("Første  anden"));
        ASSERT_NE(kommentar, nullptr);
        EXPECT_EQ(kommentar->Bounds.top(), c.NoterY + 20);
    }
}

TEST_F(UdskrivBudgetKalkule, TheNationalPrintoutShowsTheChosenCriterionOfTheFirstList)
{
    auto *kriterie
        = static_cast<TUdvaelgelsesKriterieStateCO *>(TUdvaelgelsesKriterieStateCO::StaticClass()->CreateNew());
    kriterie->Settekst(QStringLiteral("Dyrkningsform"));
    QList<std::shared_ptr<budget::TMuligeUdvaelgelsesKriterierState>> mulige;
    for (const auto &[kode, tekst] : {std::pair{1, "Konventionel"}, std::pair{2, "Økologisk"}}) {
        auto mulig = std::make_shared<budget::TMuligeUdvaelgelsesKriterierState>();
        mulig->setKriterieKode(kode);
        mulig->setKriterieTekst(QString::fromUtf8(tekst));
        mulige.append(mulig);
    }
    kriterie->SetmuligeKriterier(mulige);
    // The printout looks up the text by this code among the possible criteria: 2 gives
    // "Økologisk". The code must therefore match one of the entries added above.
    kriterie->SetaktuelKriterieKode(2);
    FKriterier->Add(kriterie);
    TListe linier = Linier({});
    auto udskrift = Land(linier.get(), false);
    const TReportPage &side = udskrift->Rapport().Page(0);
    const TReportText *overskrift = Find(side, QStringLiteral("Udvælgelseskriterier for mængde og pris"));
    ASSERT_NE(overskrift, nullptr);
    EXPECT_EQ(overskrift->Bounds.top(), 210);
    EXPECT_EQ(Find(side, QStringLiteral("Dyrkningsform"))->Bounds.top(), 230);
    EXPECT_EQ(Find(side, QStringLiteral("Økologisk"))->Bounds.left(), 300);
    // The criteria push the notes down: their heading is at 210, the single row at 230, and the
    // notes follow 50 below that row.
    EXPECT_EQ(Find(side, QStringLiteral("Noter:   "))->Bounds.top(), 280);
}

TEST_F(UdskrivBudgetKalkule, EachPropertyCalculationStartsOnANewPage)
{
    TListe hoveder = Hoveder<TEnhedsKalkuleEjendomStateCO>({QStringLiteral("Kartofler"), QStringLiteral("Byg")});
    TListe a = Linier({{QStringLiteral("Udbytte"), 1, 1}});
    TListe b = Linier({{QStringLiteral("Kerne"), 2, 2}});
    // Headers and line lists belong together by position: the first list goes with "Kartofler" and
    // the second with "Byg". The lists are declared before the printout, so they are destroyed
    // after it.
    TUdskrivBudgetEjendomskalkule udskrift(hoveder.get(), {a.get(), b.get()}, true, nullptr, &FFra, &FTil);
    const TReport &rapport = udskrift.Rapport();
    ASSERT_EQ(rapport.PageCount(), 2);
    EXPECT_NE(Find(rapport.Page(0), QStringLiteral("110 Kartofler")), nullptr);
    EXPECT_NE(Find(rapport.Page(0), QStringLiteral("Enhedskalkule - Ejendom")), nullptr);
    EXPECT_NE(Find(rapport.Page(1), QStringLiteral("120 Byg")), nullptr);
    EXPECT_NE(Find(rapport.Page(1), QStringLiteral("Kerne")), nullptr);
    EXPECT_EQ(Find(rapport.Page(0), QStringLiteral("Udvælgelseskriterier for mængde og pris")), nullptr);
}

TEST_F(UdskrivBudgetKalkule, WithoutAPrinterNothingIsShownOrPrinted)
{
    std::vector<QByteArray> job;
    TUdskrivning::SetPrintKoe(std::make_unique<TKoe>(QStringList(), &job));
    TListe linier = Linier({});
    auto udskrift = Land(linier.get(), false);
    // Each lambda has its own type, so both are wrapped in std::function to fit in one list. The
    // printout is created outside the try block: it can be laid out without a printer, and only
    // printing and showing are refused.
    for (const auto &kald : {std::function<void()>([&] { udskrift->udskriv(); }),
             std::function<void()>([&] { udskrift->visUdskrift(); })}) {
        try {
            kald();
            ADD_FAILURE() << "no exception";
        } catch (const Exception &E) {
            EXPECT_EQ(E.Message(), QStringLiteral("Der er ikke tilknyttet en Windows printer."));
        }
    }
    EXPECT_TRUE(job.empty());
}

TEST_F(UdskrivBudgetKalkule, PrintingHandsThePagesAsAPdfToThePrinter)
{
    // The text is read back with an external program, so the test is skipped where that program is
    // not installed.
    if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty())
        GTEST_SKIP() << "pdftotext is not installed";
    std::vector<QByteArray> job;
    TUdskrivning::SetPrintKoe(std::make_unique<TKoe>(QStringList{QStringLiteral("Kontor")}, &job));
    TListe linier = Linier({{QStringLiteral("Dækningsbidrag"), 350, 12345.5}});
    auto udskrift = Land(linier.get(), true);
    udskrift->udskriv();
    // An assertion that stops the test, because front() below must not be called on an empty
    // vector.
    ASSERT_EQ(job.size(), 1U);
    QTemporaryDir dir;
    QFile pdf(dir.filePath(QStringLiteral("k.pdf")));
    ASSERT_TRUE(pdf.open(QIODevice::WriteOnly));
    pdf.write(job.front());
    // Closing writes out what is still buffered, so that the other process reads a complete file.
    pdf.close();
    QProcess p;
    // With -layout the text keeps its arrangement on the page, and the final "-" sends it to
    // standard output, where it is read below.
    p.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf.fileName(), QStringLiteral("-")});
    ASSERT_TRUE(p.waitForFinished(30000));
    const QString tekst = QString::fromUtf8(p.readAllStandardOutput());
    for (const char *s : {"110 Kartofler", "Dækningsbidrag", "12.345,50", "Side 1", "Budgetkalkuler"})
        EXPECT_TRUE(tekst.contains(QString::fromUtf8(s))) << s << "\n" << tekst.toStdString();
    EXPECT_FALSE(tekst.contains(QStringLiteral("[Page]")));
}

} // namespace UdskrivBudgetKalkuleTest
