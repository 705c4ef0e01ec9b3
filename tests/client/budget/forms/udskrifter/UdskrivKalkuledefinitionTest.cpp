// The calculation-definition printout built from a grid of 73 columns: its four slices, its page breaks
// with the slice's title rows repeated, its tick and marker cells, its stamp, and the PDF it prints.

#include <map>
#include <memory>
#include <vector>

#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include "modules/budget/forms/udskrifter/UdskrivKalkuledefinition.h"
#include "platform/Exception.h"
#include "platform/Report.h"
#include "platform/Udskrivning.h"

namespace UdskrivKalkuledefinitionTest {

using TArt = TKalkuledefinitionGitter::TArt;

// A print queue that keeps the bytes of the printed file instead of sending them anywhere. It
// writes through FPdf without owning it, so the byte array must live at least until the queue is
// replaced.
class TKoe : public IPrintKoe
{
public:
    explicit TKoe(QStringList Printere, QByteArray *Pdf)
        : FPrintere(std::move(Printere))
        , FPdf(Pdf)
    { }
    QStringList Printere() override { return FPrintere; }
    // With an empty list value(0) gives an empty string instead of reading out of range, so a
    // queue without printers has no default printer either.
    QString StandardPrinter() override { return FPrintere.value(0); }
    int UdskrivFil(const QString &, const QString &Fil, const QString &) override
    {
        // The file is read whole during the call, so the bytes remain for the checks whatever
        // becomes of the file once printing is over.
        QFile f(Fil);
        f.open(QIODevice::ReadOnly);
        *FPdf = f.readAll();
        return 1;
    }

private:
    QStringList FPrintere;
    QByteArray *FPdf;
};

// 73 columns in groups of three ("G<n>", "-", "-"), column 5 a check box, column 10 the marker; each
// cell's text "r<row>c<col>", the check box "1" on even rows and "0" on odd, the marker set on row 0.
TKalkuledefinitionGitter Gitter(int Raekker)
{
    TKalkuledefinitionGitter g;
    g.Titel = QStringLiteral("Kalkuledefinition Vinterhvede");
    g.Raekkehoejde = 20;
    for (int c = 0; c < 73; ++c) {
        TKalkuledefinitionGitter::TKolonne k;
        // A column whose remainder by three is 0 opens a group and the two "-" columns after it
        // continue it: G3 covers columns 3, 4 and 5. As 73 is 24 times 3 plus 1, column 72 has a
        // group alone.
        k.Gruppe = c % 3 == 0 ? QStringLiteral("G%1").arg(c) : QStringLiteral("-");
        k.Tekst = QStringLiteral("K%1").arg(c);
        k.Bredde = 20;
        k.Art = c == 5 ? TArt::Afkrydsning : c == 10 ? TArt::Markoer : TArt::Tekst;
        g.Kolonner.push_back(k);
    }
    // A column without caption gets a title cell two rows high.
    g.Kolonner[46].Gruppe = QStringLiteral("Fordelingskode");
    // 46 % 3 is 1, so this column would have continued the group of 45; with its own name it
    // breaks that group off after one column.
    g.Kolonner[46].Tekst.clear();
    for (int r = 0; r < Raekker; ++r) {
        QStringList tekster;
        for (int c = 0; c < 73; ++c)
            tekster.append(QStringLiteral("r%1c%2").arg(r).arg(c));
        // Columns 5 and 10 lose their unique texts here, so their cells are found by position in a
        // row that is looked up through column 0.
        tekster[5] = r % 2 == 0 ? QStringLiteral("1") : QStringLiteral("0");
        tekster[10] = r == 0 ? QStringLiteral("x") : QString();
        g.Raekker.push_back(tekster);
    }
    return g;
}

struct TFundet
{
    // Side -1 and a null Tekst mean not found. Tekst points into the report's own objects, so it
    // is valid as long as the printout lives.
    int Side = -1;
    const TReportText *Tekst = nullptr;
};

// The first exact match in page order wins, so a title repeated on later pages gives its earliest
// place. Because the whole text must match, "r1c1" does not hit "r1c17".
TFundet Find(const TReport &R, const QString &Tekst, int FraSide = 0)
{
    for (int p = FraSide; p < R.PageCount(); ++p)
        for (const auto &o : R.Page(p).Objects())
            if (auto *t = dynamic_cast<const TReportText *>(o.get()); t && t->Text == Tekst)
                return {p, t};
    return {};
}

// The texts of the page's cells at the height of the given cell, left to right.
QStringList RaekkeAf(const TReport &R, const TFundet &Celle)
{
    // The map sorts the cells by left edge, so the order in which the report added them does not
    // matter. The cell passed in must have been found, since its page and its height are read
    // unchecked.
    std::map<double, QString> raekke;
    for (const auto &o : R.Page(Celle.Side).Objects())
        if (auto *t = dynamic_cast<const TReportText *>(o.get()); t && t->Bounds.top() == Celle.Tekst->Bounds.top())
            raekke[t->Bounds.left()] = t->Text;
    QStringList tekster;
    for (const auto &[x, tekst] : raekke)
        tekster.append(tekst);
    return tekster;
}

// Three rows are few enough that all four slices lie on one page. The check that each slice's top
// is greater than the last one's depends on this, as it compares heights without looking at the
// page.
TEST(UdskrivKalkuledefinitionTest, SeventyThreeColumnsPrintAsFourSlicesDownTheA3Pages)
{
    const TKalkuledefinitionGitter g = Gitter(3);
    const TUdskrivKalkuledefinition u(g);
    const TReport &r = u.Rapport();
    EXPECT_EQ(r.Name, QStringLiteral("Kalkuledefinition Vinterhvede - Udskrift"));
    ASSERT_GE(r.PageCount(), 1);
    EXPECT_EQ(r.Page(0).Paper(), TReportPaper::A3);
    EXPECT_EQ(r.Page(0).Orientation(), TReportOrientation::Landscape);

    struct TSnit
    {
        int Foerste;
        int Antal;
    };
    // First column and number of columns of each slice. They join without gap or overlap: 0 + 17 =
    // 17, 17 + 22 = 39, 39 + 19 = 58, and 58 + 15 = 73.
    const TSnit snit[] = {{0, 17}, {17, 22}, {39, 19}, {58, 15}};
    // Lies above every possible top, 0 included, so the first slice passes the comparison too.
    double forrige = -1;
    for (const TSnit &s : snit) {
        SCOPED_TRACE(s.Foerste);
        const TFundet celle = Find(r, QStringLiteral("r1c%1").arg(s.Foerste));
        // Must stop the test here, since the next step follows the pointer.
        ASSERT_NE(celle.Tekst, nullptr);
        const QStringList raekke = RaekkeAf(r, celle);
        ASSERT_EQ(raekke.size(), s.Antal);
        EXPECT_EQ(raekke.first(), QStringLiteral("r1c%1").arg(s.Foerste));
        EXPECT_EQ(raekke.last(), QStringLiteral("r1c%1").arg(s.Foerste + s.Antal - 1));
        // Positions start over in each slice: column 17 is at the left edge just as column 0 is.
        EXPECT_EQ(celle.Tekst->Bounds.left(), 0);
        // Each slice below the one before, framed, centred, in size 8.
        EXPECT_GT(celle.Tekst->Bounds.top(), forrige);
        forrige = celle.Tekst->Bounds.top();
        EXPECT_EQ(celle.Tekst->FrameLines, 15);
        EXPECT_EQ(celle.Tekst->HAlign, TReportText::THAlign::Center);
        EXPECT_EQ(celle.Tekst->FontSize, 8);
    }

    // Ticks where the check box is not "0"; the marker where the cell holds anything.
    EXPECT_EQ(RaekkeAf(r, Find(r, QStringLiteral("r0c0"))).at(5), TUdskrivKalkuledefinition::Flueben);
    // Row 1 has "0" in column 5 and nothing in column 10. Both still print as empty cells,
    // otherwise the positions after them in the row would shift.
    EXPECT_EQ(RaekkeAf(r, Find(r, QStringLiteral("r1c0"))).at(5), QString());
    EXPECT_EQ(RaekkeAf(r, Find(r, QStringLiteral("r0c0"))).at(10), TUdskrivKalkuledefinition::Markoer);
    EXPECT_EQ(RaekkeAf(r, Find(r, QStringLiteral("r1c0"))).at(10), QString());
}

TEST(UdskrivKalkuledefinitionTest, TitleRowsWidenGroupsAndSpanTwoRowsWithoutCaption)
{
    const TKalkuledefinitionGitter g = Gitter(1);
    const TUdskrivKalkuledefinition u(g);
    const TReport &r = u.Rapport();
    const TFundet gruppe = Find(r, QStringLiteral("G3"));
    ASSERT_NE(gruppe.Tekst, nullptr);
    // Columns 3, 4 and 5 at 20 each.
    EXPECT_EQ(gruppe.Tekst->Bounds.width(), 60);
    const TFundet undertitel = Find(r, QStringLiteral("K3"));
    EXPECT_EQ(undertitel.Tekst->Bounds.top(), gruppe.Tekst->Bounds.top() + 20);
    // The second slice begins inside the group of column 15 and names it again.
    int antal = 0;
    // Group 15 covers columns 15 to 17 while the first slice ends at 16, so the title stands once
    // above 15 and 16 and once above 17. The count needs its own loop because Find stops at the
    // first match.
    for (int p = 0; p < r.PageCount(); ++p)
        for (const auto &o : r.Page(p).Objects())
            if (auto *t = dynamic_cast<const TReportText *>(o.get()); t && t->Text == QLatin1String("G15"))
                ++antal;
    EXPECT_EQ(antal, 2);
    const TFundet kode = Find(r, QStringLiteral("Fordelingskode"));
    ASSERT_NE(kode.Tekst, nullptr);
    // Two title rows of 20.
    EXPECT_EQ(kode.Tekst->Bounds.height(), 40);
}

TEST(UdskrivKalkuledefinitionTest, ALongDefinitionRepeatsTheSlicesTitleRowsOnEveryPage)
{
    const TKalkuledefinitionGitter g = Gitter(120);
    const TUdskrivKalkuledefinition u(g);
    const TReport &r = u.Rapport();
    // The rows alone take 4 slices x 120 rows x 20 = 9600 units, before any title rows.
    ASSERT_GT(r.PageCount(), 4);
    const double top = r.PageHeader.Height;
    // A page of the same paper and orientation, made just to get the printable height; the
    // footer's height is taken off to find where cells must end.
    const double bund
        = TReportPage(TReportOrientation::Landscape, TReportPaper::A3).PrintableSize().height() - r.PageFooter.Height;
    // Page 0 opens with the first slice's own titles, so the pages after a break are the ones to
    // look at.
    for (int p = 1; p < r.PageCount(); ++p) {
        SCOPED_TRACE(p);
        // Every page starts with a first title row at the top and the captions below it.
        bool gruppeOeverst = false;
        bool undertitel = false;
        for (const auto &o : r.Page(p).Objects()) {
            auto *t = dynamic_cast<const TReportText *>(o.get());
            ASSERT_NE(t, nullptr);
            EXPECT_LE(t->Bounds.bottom(), bund + 0.01);
            // The flags gather over all objects, so no order on the page is assumed. Data cells
            // begin with "r" and cannot pass for a title or a caption.
            gruppeOeverst |= t->Bounds.top() == top && t->Text.startsWith(QLatin1Char('G'));
            undertitel |= t->Bounds.top() == top + 20 && t->Text.startsWith(QLatin1Char('K'));
        }
        EXPECT_TRUE(gruppeOeverst);
        EXPECT_TRUE(undertitel);
    }
    // Every row of every slice is printed once.
    for (int c : {0, 17, 39, 58}) {
        // Rows count from 0, so 119 is the last one; 60 is from the middle, where page breaks fall
        // around it.
        EXPECT_NE(Find(r, QStringLiteral("r119c%1").arg(c)).Tekst, nullptr);
        EXPECT_NE(Find(r, QStringLiteral("r60c%1").arg(c)).Tekst, nullptr);
    }
}

TEST(UdskrivKalkuledefinitionTest, HeaderFooterAndStampWithoutAProperty)
{
    const TKalkuledefinitionGitter g = Gitter(1);
    const TUdskrivKalkuledefinition u(g);
    const TReport &r = u.Rapport();
    EXPECT_NEAR(r.PageHeader.Height, TReportPage::MmToUnits(30), 0.01);
    EXPECT_NEAR(r.PageFooter.Height, TReportPage::MmToUnits(25), 0.01);
    ASSERT_EQ(r.PageHeader.Objects().size(), 1u);
    const auto *titel = static_cast<const TReportText *>(r.PageHeader.Objects().front().get());
    EXPECT_EQ(titel->Text, g.Titel);
    EXPECT_TRUE(titel->Bold);
    QStringList fod;
    for (const auto &o : r.PageFooter.Objects())
        fod.append(static_cast<const TReportText *>(o.get())->Text);
    ASSERT_EQ(fod.size(), 2);
    // The report still holds the placeholder; the number is put in on printing, where the PDF
    // reads "Side 1".
    EXPECT_EQ(fod.at(0), QStringLiteral("Side [Page]"));
    // No system object, so no property: the stamp ends with the time.
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^Dato \\d\\d\\.\\d\\d\\.\\d{4} Kl\\. \\d\\d:\\d\\d:\\d\\d$"))
                    .match(fod.at(1))
                    .hasMatch())
        << fod.at(1).toStdString();
}

TEST(UdskrivKalkuledefinitionTest, PrintingWritesAPdfHoldingTheFourSlicesAndNeedsAPrinter)
{
    const TKalkuledefinitionGitter g = Gitter(2);
    TUdskrivKalkuledefinition u(g);
    // The queues below write into this array, so the last of them is removed before the array goes
    // out of scope.
    QByteArray pdf;
    TUdskrivning::SetPrintKoe(std::make_unique<TKoe>(QStringList(), &pdf));
    try {
        u.Udskriv();
        // Reached if no exception came; it marks the test as failed but lets it go on to the
        // printing with a printer.
        ADD_FAILURE() << "printed without a printer";
    } catch (const Exception &E) {
        EXPECT_EQ(E.Message(), QStringLiteral("Der er ikke tilknyttet en Windows printer."));
    }
    TUdskrivning::SetPrintKoe(std::make_unique<TKoe>(QStringList{QStringLiteral("Kontor")}, &pdf));
    u.Udskriv();
    // The queue is shared state of TUdskrivning. It is cleared before the first assertion that can
    // leave the test, so no later test meets a queue pointing at this array.
    TUdskrivning::SetPrintKoe(nullptr);
    ASSERT_TRUE(pdf.startsWith("%PDF"));
    // The PDF's signature has been checked by now; its text can be read only with the external
    // tool.
    if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty())
        GTEST_SKIP() << "pdftotext is not installed";
    QTemporaryDir dir;
    QFile fil(dir.filePath(QStringLiteral("kalkuledefinition.pdf")));
    ASSERT_TRUE(fil.open(QIODevice::WriteOnly));
    fil.write(pdf);
    // Closing flushes the bytes to disk before another process opens the file.
    fil.close();
    QProcess p;
    p.start(QStringLiteral("pdftotext"), {fil.fileName(), QStringLiteral("-")});
    ASSERT_TRUE(p.waitForFinished(30000));
    const QString tekst = QString::fromUtf8(p.readAllStandardOutput());
    EXPECT_TRUE(tekst.contains(QStringLiteral("Kalkuledefinition Vinterhvede")));
    EXPECT_TRUE(tekst.contains(QStringLiteral("Side 1")));
    // The first and last column of each slice, so a slice cut short at either edge shows up.
    for (int c : {0, 16, 17, 38, 39, 57, 58, 72})
        EXPECT_TRUE(tekst.contains(QStringLiteral("r1c%1").arg(c))) << c;
}

} // namespace UdskrivKalkuledefinitionTest
