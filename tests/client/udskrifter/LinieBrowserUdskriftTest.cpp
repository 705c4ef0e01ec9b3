/*
 * Feeds hand-made print lines through TLinieBrowserUdskrift and checks the report objects that
 * come out: positions, fonts, rules, page orientation and click boxes. The line builders put
 * together fixed-column text, Byg turns a list of such lines into a report, and the lookups in
 * TBygget find texts and rules on one page. Expected places are written in print units and
 * converted with U. The last tests write the report to PDF and read it back with command line
 * tools, one of them against a second PDF drawn by a plain reference painter.
 */
#include <QPageLayout>
#include <QPainter>
#include <QPdfWriter>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QStringList>
#include <QTemporaryDir>
#include <QWidget>

#include <gtest/gtest.h>

#include "modules/udskrifter/linebrowser/LinieBrowserUdskrift.h"
#include "modules/udskrifter/linebrowser/LinieBrowserUtility.h"
#include "modules/udskrifter/linebrowser/Q27frxClass.h"
#include "platform/Q27frxPreview.h"
#include "platform/Report.h"
#include "platform/ReportPainter.h"

namespace LinieBrowserUdskriftTest {

// The result is a whole number, so converting a sum and adding two converted parts can differ by a
// report unit. Expectations below therefore keep their grouping, as in U(14 + 90) + U(26), and
// regrouping them can break an exact comparison.
int U(double X)
{
    return TLinieBrowserUtility::ToUnits(X);
}

// A print line: carriage control, the ten meta columns and the data from column 12.
QString L(const QString &Meta, const QString &Data = QStringLiteral("tekst"), const QString &Cc = QStringLiteral(" "))
{
    // A short Meta is padded, but leftJustified does not cut, so one longer than ten would push
    // the data out of its columns. A Meta of exactly ten, such as "0010     *", puts its last
    // character in the tenth meta column.
    return Cc + Meta.leftJustified(10) + Data;
}

// Carriage control 1 makes this line open a page. The first seven characters of the data end in
// the page number and the title follows. The line leaves the print position at 8, so a line of
// height 5 after it stands at 13; many expected positions below start from that.
const QString kSide = L(QStringLiteral("H00"), QStringLiteral("XXX   1Overskrift"), QStringLiteral("1"));

// An account line of RF02: account, the nine amount columns, label.
QString KontoLinie(const QString &Meta, const QString &Konto, const QStringList &Beloeb, const QString &Tekst)
{
    // The label's column depends on the widths before it: 7 for the account, 15 for the first
    // amount and 8 times 12 for the others, 118 characters together. The padding does not cut, so
    // an account or amount wider than its column would move what follows.
    QString data = Konto.leftJustified(7);
    for (int i = 0; i < 9; ++i) {
        const QString amount = i < Beloeb.size() ? Beloeb.at(i) : QString();
        data += amount.rightJustified(i == 0 ? 15 : 12);
    }
    return L(Meta, data + Tekst);
}

// Memo and Lines hand out pointers to objects the report owns, so they are valid as long as this
// struct lives; in a chained call on a temporary, that is to the end of the full expression.
struct TBygget
{
    TReport Report;
    TLinieBrowserUdskrift Udskrift;

    const TQ27frxMemoView *Memo(const QString &Text, int Page = 0) const
    {
        // The page index counts from 0 and the first match in object order wins. Padding around
        // the printed text is ignored. Getting nullptr is also how tests show that a text was left
        // out.
        for (const auto &object : Report.Page(Page).Objects()) {
            const auto *memo = dynamic_cast<const TQ27frxMemoView *>(object.get());
            if (memo && memo->Text.trimmed() == Text)
                return memo;
        }
        return nullptr;
    }
    std::vector<const TReportLine *> Lines(int Page = 0) const
    {
        std::vector<const TReportLine *> lines;
        for (const auto &object : Report.Page(Page).Objects()) {
            if (object->Kind() == TReportObjectKind::Line)
                lines.push_back(static_cast<const TReportLine *>(object.get()));
        }
        return lines;
    }
    // The top of a field of the height placed at the position.
    static int Top(double Position, double Height = 5) { return U(9 + Position - Height); }
};

std::unique_ptr<TBygget> Byg(const QStringList &Lines, int WidthMode = 1, bool ForPrint = false, int Step = 0)
{
    auto bygget = std::make_unique<TBygget>();
    bygget->Udskrift.WidthMode = WidthMode;
    bygget->Udskrift.FontSizeStep = Step;
    bygget->Udskrift.Lines = Lines;
    bygget->Udskrift.BuildPages(bygget->Report, ForPrint);
    return bygget;
}

TEST(LinieBrowserUdskrift, VerticalPositions)
{
    // Position is where the field's bottom stands, written as the sum of the steps that lead
    // there. For "BLK 5, S03 6" the heading leaves 8, BLK adds 5, S03 adds 6 and the line itself
    // 5, which gives 24; with height 5 the top is then U(9 + 24 - 5) = U(28).
    const struct
    {
        const char *Name;
        QStringList Lines;
        QString Text;
        double Position;
        double Height;
    } cases[] = {
        {"001 after H00", {kSide, L("0010", "linie")}, "linie", 13, 5},
        {"size D carried, spacing doubled", {kSide, L("001D", "a"), L("0015", "b")}, "b", 8 + 10 + 10, 10},
        {"F06 before any F08", {L("F00", "Titel", "1"), L("F06", "Gruppe")}, "Gruppe", 32, 5},
        {"F06 after F08", {L("F00", "Titel", "1"), L("F08", "Sum"), L("F06", "Gruppe")}, "Gruppe", 90, 5},
        {"BLK 5, S03 6", {kSide, L("BLK"), L("S03"), L("0010", "x")}, "x", 8 + 5 + 6 + 5, 5},
        {"spacing * stays", {kSide, L("0010", "a"), L("0010     *", "b")}, "b", 13, 5},
        {"spacing 0 and -", {kSide, L("0010     0", "a"), L("0010     -", "b")}, "b", 8 + 10 + 15, 5},
        {"105 first heading, three heights", {kSide, L("0010", "a"), L("105**O1** ", "")}, "Konto", 13 + 15, 5},
        {"105 group headings one row above", {kSide, L("0010", "a"), L("105**O1** ", "")}, "Forvalgskoder", 13 + 10, 5},
        {"100 first heading, two heights", {kSide, L("100**O1** ", "")}, "Dato", 8 + 10, 5},
        {"fixed height of the footer", {kSide, L("0010", "a"), L("B00", "C0101013112011306011745xx900010790Fod")},
            "Fod", 280, 5},
        {"a line without fields takes no space", {kSide, L("111"), L("0010", "a")}, "a", 13, 5},
    };
    for (const auto &c : cases) {
        const auto bygget = Byg(c.Lines);
        const TQ27frxMemoView *memo = bygget->Memo(c.Text);
        ASSERT_NE(memo, nullptr) << c.Name;
        EXPECT_EQ(memo->Bounds.top(), TBygget::Top(c.Position, c.Height)) << c.Name;
        EXPECT_EQ(memo->Bounds.height(), U(c.Height)) << c.Name;
    }
}

// A page opened by a heading takes that heading's orientation, here H01 landscape and F00
// portrait, while one opened by a plain 001 line keeps the orientation of the page before. Five
// lines carry carriage control 1, but H00 STOP opens no page, which leaves four.
TEST(LinieBrowserUdskrift, PagesTakeTheOrientationTheirFirstLineAsksFor)
{
    const auto bygget = Byg({L("0010", "foer siden"), L("H01", "XXX   1Tvaers", "1"), L("001", "ny side", "1"),
        L("F00", "Forside", "1"), L("001", "igen", "1"), L("H00 STOP", "", "1")});
    ASSERT_EQ(bygget->Report.PageCount(), 4);
    EXPECT_EQ(bygget->Report.Page(0).Orientation(), TReportOrientation::Landscape);
    EXPECT_EQ(bygget->Report.Page(1).Orientation(), TReportOrientation::Landscape);
    EXPECT_EQ(bygget->Report.Page(2).Orientation(), TReportOrientation::Portrait);
    EXPECT_EQ(bygget->Report.Page(3).Orientation(), TReportOrientation::Portrait);
    // Lines before the first page are dropped.
    EXPECT_EQ(bygget->Memo("foer siden"), nullptr);
}

// Render replaces what an earlier call left in the report: if the second call added to the first,
// there would be four pages instead of two.
TEST(LinieBrowserUdskrift, RenderingTwiceLeavesThePagesOnce)
{
    TReport report;
    TLinieBrowserUdskrift udskrift;
    const QStringList lines = {kSide, L("0010", "a"), kSide, L("0010", "b")};
    udskrift.Render(report, lines);
    udskrift.Render(report, lines);
    EXPECT_EQ(report.PageCount(), 2);
    EXPECT_EQ(report.Name, "Q27 - Udskrift");
    EXPECT_EQ(udskrift.Lines, lines);
    EXPECT_EQ(report.Page(0).Objects().size(), report.Page(1).Objects().size());

    // Shown in a preview, with the frames the sample generator may ask for.
    QWidget window;
    // The window owns the preview as its child and deletes it. Being declared after the report,
    // the window is destroyed first, so the preview does not outlive the report it points to.
    auto *preview = new TQ27frxPreview(&window);
    udskrift.DrawFrames = true;
    udskrift.Render(report, lines, preview);
    EXPECT_EQ(preview->Report(), &report);
    EXPECT_EQ(preview->PageCount(), 2);
    EXPECT_EQ(preview->PageNo(), 1);
    EXPECT_TRUE(preview->DrawFrames());
    EXPECT_TRUE(window.isVisible());
}

// A marker line takes no height on screen or in print: a stands at 13 and b at 18, as if the
// marker were not there.
TEST(LinieBrowserUdskrift, MarkerLinesAreClickableBoxesOnScreenOnly)
{
    const QString marker = L("0010N   Q2701", "markeret");
    const QStringList lines = {kSide, L("0010", "a"), marker, L("0010", "b")};
    const auto screen = Byg(lines);
    const auto print = Byg(lines, 1, true);
    for (const auto *bygget : {screen.get(), print.get()})
        EXPECT_EQ(bygget->Memo("b")->Bounds.top(), TBygget::Top(18));

    const TReportShape *box = nullptr;
    for (const auto &object : screen->Report.Page(0).Objects()) {
        if (object->Kind() == TReportObjectKind::Shape)
            box = static_cast<const TReportShape *>(object.get());
    }
    ASSERT_NE(box, nullptr);
    // The number is the line's index in the list, counted from 0 and padded to eight digits: kSide
    // is 0, a is 1 and the marker 2. The tag carries the whole line, padded to 193 characters.
    EXPECT_EQ(box->Name, "klik00000002");
    EXPECT_EQ(box->Tag, marker.leftJustified(193));
    // The position is still 13 from the line before, so the box sits beside that line with its top
    // at U(17); at 4 it lies left of the text margin of 14.
    EXPECT_EQ(box->Bounds, QRectF(U(4), U(9 + 13 - 5), U(3), U(4)));
    EXPECT_EQ(box->FillColour, QColor(Qt::yellow));
    EXPECT_EQ(screen->Memo("markeret"), nullptr);
    for (const auto &object : print->Report.Page(0).Objects())
        EXPECT_NE(object->Kind(), TReportObjectKind::Shape);
}

// An account line has nine amount columns, but its ident decides which are shown: 010 prints the
// first three of the seven given here. With V in the sixth meta column, the digit in the seventh
// picks the slot that gets a rule.
TEST(LinieBrowserUdskrift, AccountLinesShowTheirSlotsAndRules)
{
    const QStringList seven = {"A1", "A2", "A3", "A4", "A5", "A6", "A7"};
    {
        const auto bygget = Byg({kSide, KontoLinie("0100", "1234567", seven, "Salg")});
        for (const char *amount : {"A1", "A2", "A3"})
            EXPECT_NE(bygget->Memo(amount), nullptr) << amount;
        for (const char *amount : {"A4", "A5", "A6", "A7"})
            EXPECT_EQ(bygget->Memo(amount), nullptr) << amount;
        EXPECT_NE(bygget->Memo("1234567"), nullptr);
        // Only the page heading's rule.
        EXPECT_EQ(bygget->Lines().size(), 1U);
    }
    {
        const auto bygget = Byg({kSide, KontoLinie("0100NV2", "1234567", seven, "Salg")});
        const auto lines = bygget->Lines();
        ASSERT_EQ(lines.size(), 2U);
        // Slot 2 starts at 116 and is 29 wide. The rule starts 2 print units and 1 report unit
        // inside it, and its width is less by the same amount, so it ends at the slot's right
        // edge.
        EXPECT_EQ(lines[1]->Bounds.left(), U(14 + 116) + U(2) + 1);
        EXPECT_EQ(lines[1]->Bounds.width(), U(29 - 2) - 1);
    }
    {
        const auto bygget = Byg({kSide, KontoLinie("0500FV4", "1234567", seven, "Salg")});
        const auto lines = bygget->Lines();
        ASSERT_EQ(lines.size(), 2U);
        EXPECT_EQ(lines[1]->Bounds.left(), U(14 + 141) + U(2) + 1);
        EXPECT_EQ(lines[1]->Bounds.width(), U(13 - 2) - 1);
        EXPECT_EQ(lines[1]->FrameWidth, 2);
    }
    // 021 shows no account number.
    EXPECT_EQ(Byg({kSide, KontoLinie("0210", "1234567", seven, "Salg")})->Memo("1234567"), nullptr);
}

// Mode 0 leaves both fields in their slots, 1 widens both, 2 the right-aligned one and 3 the
// left-aligned one. A widened label runs on to 186, so from 16 it becomes 170 wide. A widened
// amount starts at the left margin and becomes 90 + 26 = 116 wide; its right edge stays put, so
// the figures do not move.
TEST(LinieBrowserUdskrift, WidthModesWidenLeftAndRightFields)
{
    const struct
    {
        int Mode;
        QRectF Label;
        QRectF Amount;
    } cases[] = {
        {0, QRectF(U(14 + 16), 0, U(74), 0), QRectF(U(14 + 90), 0, U(26), 0)},
        {1, QRectF(U(14 + 16), 0, U(186 - 16), 0), QRectF(U(14), 0, U(90 + 26), 0)},
        {2, QRectF(U(14 + 16), 0, U(74), 0), QRectF(U(14), 0, U(90 + 26), 0)},
        {3, QRectF(U(14 + 16), 0, U(186 - 16), 0), QRectF(U(14 + 90), 0, U(26), 0)},
    };
    for (const auto &c : cases) {
        const auto bygget = Byg({kSide, KontoLinie("0100", "", {"1.234"}, "En meget lang tekst")}, c.Mode);
        const TQ27frxMemoView *label = bygget->Memo("En meget lang tekst");
        const TQ27frxMemoView *amount = bygget->Memo("1.234");
        ASSERT_TRUE(label && amount) << c.Mode;
        EXPECT_EQ(label->Bounds.left(), c.Label.left()) << c.Mode;
        EXPECT_EQ(label->Bounds.width(), c.Label.width()) << c.Mode;
        EXPECT_EQ(amount->Bounds.left(), c.Amount.left()) << c.Mode;
        EXPECT_EQ(amount->Bounds.width(), c.Amount.width()) << c.Mode;
        EXPECT_EQ(amount->HAlign, TReportText::THAlign::Right);
        // The slot stays where it was, whatever the widening.
        EXPECT_EQ(amount->BoundLeft, U(14 + 90));
        EXPECT_EQ(amount->BoundRight, U(14 + 90) + U(26));
    }
}

TEST(LinieBrowserUdskrift, DataLineRules)
{
    // T lines of 095: digit 5 starts at 87, digit 7 shows nothing.
    EXPECT_EQ(Byg({kSide, L("0950NT5", "indrykket")})->Memo("indrykket")->BoundLeft, U(14 + 87));
    EXPECT_EQ(Byg({kSide, L("0950NT7", "indrykket")})->Memo("indrykket"), nullptr);
    EXPECT_EQ(Byg({kSide, L("0900NT2", "indrykket")})->Memo("indrykket")->BoundLeft, U(14 + 5));

    // 060 in size code 0 prints in size 9, plus the step.
    const auto b060 = Byg({kSide, KontoLinie("0600", "1", {"9.999"}, "Tekst")}, 1, false, 1);
    // Both lines are built with step 1, so 10 here stands for a base of 9, and the 11 for 010
    // below for a base of 10.
    EXPECT_EQ(b060->Memo("9.999")->FontSize, 10);
    EXPECT_EQ(Byg({kSide, KontoLinie("0100", "1", {"9.999"}, "Tekst")}, 1, false, 1)->Memo("9.999")->FontSize, 11);

    // An unlisted ident with fields shows the message and its meta field; without fields nothing.
    const auto unknown = Byg({kSide, L("9990NU", "data")});
    const TQ27frxMemoView *message = unknown->Memo("Ukendt PSFIdent: 9990NU");
    ASSERT_NE(message, nullptr);
    EXPECT_EQ(message->FontSize, 7);
    EXPECT_TRUE(message->Bold);
    EXPECT_EQ(unknown->Memo("data"), nullptr);
    EXPECT_NE(Byg({kSide, L("O70", "halvdel").leftJustified(179) + "RF01"})->Memo("Ukendt PSFIdent: O70"), nullptr);

    // 119 is printed in the fixed-pitch font; 025 heading 1 is bold.
    EXPECT_EQ(Byg({kSide, L("1190", "fast")})->Memo("fast")->FontName, "Courier New");
    const auto moms = Byg({kSide, L("025**O1** ", "")});
    EXPECT_TRUE(moms->Memo("Moms af salg")->Bold);
    EXPECT_FALSE(Byg({kSide, L("025**O4** ", "")})->Memo("Pct.")->Bold);

    // S04 and S05 draw their rules.
    const auto rules = Byg({kSide, L("S04"), L("S05")});
    ASSERT_EQ(rules->Lines().size(), 3U);
    // The heading leaves 8 and the two lines take 5 each, so the positions are 13 and 18. Both
    // rules are 1 high with their top 3 above the position, giving U(19) and U(24).
    EXPECT_EQ(rules->Lines()[1]->Bounds, QRectF(U(14), U(9 + 13 - 3), U(174), U(1)));
    EXPECT_EQ(rules->Lines()[2]->Bounds, QRectF(U(14 + 16), U(9 + 18 - 3), U(142), U(1)));
}

TEST(LinieBrowserUdskrift, FrontPagesHeadingsAndFooters)
{
    // The sample footer line.
    const QString footer = QStringLiteral("C0101013112011306011745xx900010790Bundtekst");
    // The footer data is cut by fixed widths: 1 for the letter after Udg, three dates of 6 digits,
    // 4 for the time, 2 for st, 9 for ejd, and the rest is free text. So 010101 and 311201 become
    // 01.01.01-31.12.01, 1745 becomes 17.45 and 900010790 becomes 9000-10-790.
    const auto b00 = Byg({kSide, L("B00", footer)});
    for (const char *text :
        {"Udg  C", "01.01.01-31.12.01", "Beregnet den 13.06.01", "kl 17.45", "st  xx", "ejd  9000-10-790", "Bundtekst"})
        EXPECT_NE(b00->Memo(text), nullptr) << text;
    EXPECT_EQ(b00->Memo("Udg  C")->BoundLeft, U(14 + 42));
    EXPECT_EQ(b00->Memo("Udg  C")->FontSize, 9);
    const auto b00Lines = b00->Lines();
    ASSERT_EQ(b00Lines.size(), 2U);
    EXPECT_EQ(b00Lines[1]->Bounds, QRectF(U(14) + 0, U(9 + 275), U(174), 0));

    const auto b01 = Byg({L("H01", "XXX   1Tvaers", "1"), L("B01", footer)});
    for (const char *text :
        {"Udgave  C", "Periode 01.01.01-31.12.01", "klok 17.45", "sted  xx", "ejendom  9000-10-790"})
        EXPECT_NE(b01->Memo(text), nullptr) << text;
    EXPECT_EQ(b01->Memo("Udgave  C")->BoundLeft, U(14 + 45));
    // The landscape heading's rule is 255 wide, the footer's at 188.
    const auto b01Lines = b01->Lines();
    ASSERT_EQ(b01Lines.size(), 2U);
    EXPECT_EQ(b01Lines[0]->Bounds.width(), U(255));
    EXPECT_EQ(b01Lines[1]->Bounds, QRectF(U(14 - 2), U(9 + 188), U(255), 0));
    // An H01 line on a portrait page draws 174.
    EXPECT_EQ(Byg({kSide, L("H01", "XXX   2Tvaers")})->Lines()[1]->Bounds.width(), U(174));

    // F00 is 36 bold at 35 whatever its codes.
    const auto front = Byg({L("F0090", "Revisionsliste", "1")});
    const TQ27frxMemoView *title = front->Memo("Revisionsliste");
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(title->BoundLeft, U(14 + 35));
    EXPECT_EQ(title->FontSize, 36);
    EXPECT_TRUE(title->Bold);
    EXPECT_EQ(title->Bounds.top(), TBygget::Top(90, 15));

    // H00: the page number right in 165/9 in size 10, the title 14 bold, the fixed "Side".
    const auto heading = Byg({L("H00", "XXX  12Resultatopgørelse", "1")});
    EXPECT_EQ(heading->Memo("12")->BoundRight, U(14 + 165) + U(9));
    EXPECT_EQ(heading->Memo("12")->FontSize, 10);
    EXPECT_EQ(heading->Memo("Resultatopgørelse")->FontSize, 14);
    EXPECT_NE(heading->Memo("Side"), nullptr);

    // O80 places its text by the column digit; a blank digit places nothing.
    EXPECT_EQ(Byg({kSide, L("O800N 5", "Kolonne")})->Memo("Kolonne")->BoundLeft, U(14 + 59));
    EXPECT_EQ(Byg({kSide, L("O800N", "Kolonne")})->Memo("Kolonne"), nullptr);
    // O10 reads the same column digit, and its 2 lands at 116, where slot 2 of a 010 line starts,
    // so the heading stands over its amounts.
    EXPECT_EQ(Byg({kSide, L("O100N 2", "Kolonne")})->Memo("Kolonne")->BoundLeft, U(14 + 116));
}

TEST(LinieBrowserUdskrift, TheSampleListingRendersAllItsKindsOfPages)
{
    const QStringList sample = TLinieBrowserUdskrift::BuildSample();
    EXPECT_EQ(sample.size(), 994);
    // Building the sample again must give the same lines, so its content may not depend on the
    // time, on chance or on state left by the first call.
    EXPECT_EQ(sample, TLinieBrowserUdskrift::BuildSample());
    const auto bygget = Byg(sample);
    const TReport &report = bygget->Report;
    ASSERT_GT(report.PageCount(), 10);
    EXPECT_NE(bygget->Memo("Revisionsliste (F00)", 0), nullptr);
    EXPECT_NE(bygget->Memo("Indhold (H00)", 1), nullptr);
    EXPECT_NE(bygget->Memo("Testside (H00)", 2), nullptr);
    int landscape = 0;
    bool headings = false;
    for (int i = 0; i < report.PageCount(); ++i) {
        if (report.Page(i).Orientation() == TReportOrientation::Landscape)
            ++landscape;
        for (const auto &object : report.Page(i).Objects()) {
            const auto *memo = dynamic_cast<const TQ27frxMemoView *>(object.get());
            if (memo && memo->Text == QLatin1String("Forvalgskoder"))
                headings = true;
        }
    }
    EXPECT_GE(landscape, 3);
    EXPECT_TRUE(headings);
    // The label of 002 is there; its data line has no record format.
    int abcOnPage2 = 0;
    for (const auto &object : report.Page(2).Objects()) {
        const auto *memo = dynamic_cast<const TQ27frxMemoView *>(object.get());
        if (memo && memo->Text.startsWith(QLatin1String("ABC")))
            ++abcOnPage2;
    }
    EXPECT_NE(bygget->Memo("002", 2), nullptr);
    EXPECT_LT(abcOnPage2, 20);
}

TEST(LinieBrowserUdskrift, APrintoutToPdfHoldsItsTextsAndKeepsLandscapePages)
{
    if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty())
        GTEST_SKIP() << "pdftotext is not installed";
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("udskrift.pdf"));
    // Built for print, so the marker line with "skjult" gives no click box. H01 opens the second
    // page, which is the one whose size is measured below.
    const auto bygget
        = Byg({L("H00", "XXX   1Resultatopgørelse", "1"), KontoLinie("0100", "1010", {"12.345"}, "Salg af korn"),
                  L("0010N   Q2701", "skjult"), L("H01", "XXX   2Driftsresultat", "1"), L("0010", "Tværs")},
            1, true);
    ASSERT_TRUE(ReportOutput::WritePdf(bygget->Report, file));

    QProcess text;
    text.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), file, QStringLiteral("-")});
    ASSERT_TRUE(text.waitForFinished(30000));
    const QString out = QString::fromUtf8(text.readAllStandardOutput());
    for (const char *expected :
        {"Resultatopgørelse", "1010", "Salg af korn", "12.345", "Driftsresultat", "Tværs", "Side"})
        EXPECT_TRUE(out.contains(QString::fromUtf8(expected))) << expected << "\n" << out.toStdString();

    QProcess info;
    info.start(QStringLiteral("pdfinfo"),
        {QStringLiteral("-f"), QStringLiteral("1"), QStringLiteral("-l"), QStringLiteral("2"), file});
    ASSERT_TRUE(info.waitForFinished(30000));
    const QString pages = QString::fromUtf8(info.readAllStandardOutput());
    const QRegularExpression size(QStringLiteral("Page +2 size: +([\\d.]+) x ([\\d.]+)"));
    const auto m = size.match(pages);
    ASSERT_TRUE(m.hasMatch()) << pages.toStdString();
    EXPECT_GT(m.captured(1).toDouble(), m.captured(2).toDouble());
}

// The printout drawn the plain way, each text on its own: its font and pen set anew, box-aligned in its inner
// box under a clip of its box, inside a saved state.
void SkrivEnkelt(const TReport &Report, const QString &File)
{
    QPdfWriter writer(File);
    writer.setResolution(600);
    const auto layout = [](const TReportPage &Page) {
        return QPageLayout(QPageSize(QPageSize::A4),
            Page.Orientation() == TReportOrientation::Portrait ? QPageLayout::Portrait : QPageLayout::Landscape,
            QMarginsF(10, 10, 10, 10), QPageLayout::Millimeter);
    };
    writer.setPageLayout(layout(Report.Page(0)));
    QPainter painter(&writer);
    // Report units are 1/96 inch and the writer has 600 dots per inch, so one unit is 6.25 dots; a
    // box 96 wide becomes 600.
    const double scale = writer.logicalDpiX() / 96.0;
    for (int i = 0; i < Report.PageCount(); ++i) {
        if (i > 0) {
            // The layout applies from the next page on, so it is set before newPage; the other way
            // round the page would keep the orientation of the one before.
            writer.setPageLayout(layout(Report.Page(i)));
            writer.newPage();
        }
        for (const auto &object : Report.Page(i).Objects()) {
            const QRectF box(object->Bounds.topLeft() * scale, object->Bounds.size() * scale);
            // What is not a line is cast to a text below, so the report passed in must be one
            // built for print, which has no shapes for marker lines.
            if (object->Kind() == TReportObjectKind::Line) {
                const auto &line = static_cast<const TReportLine &>(*object);
                painter.setPen(QPen(line.Colour, line.FrameWidth * scale, Qt::SolidLine, Qt::FlatCap));
                painter.drawLine(box.topLeft(), box.width() >= box.height() ? box.topRight() : box.bottomLeft());
                continue;
            }
            const auto &text = static_cast<const TReportText &>(*object);
            painter.save();
            // The clip is the full box, while the text is aligned in the box less its gaps. With
            // TextDontClip a long text may run over the gap and is cut at the box's edge.
            painter.setClipRect(box, Qt::IntersectClip);
            painter.setFont(TReportPainter::FontFor(text, scale, writer.logicalDpiY()));
            painter.setPen(text.FontColour);
            const int align = (text.HAlign == TReportText::THAlign::Right ? Qt::AlignRight : Qt::AlignLeft)
                | (text.VAlign == TReportText::TVAlign::Bottom ? Qt::AlignBottom : Qt::AlignTop);
            painter.drawText(box.adjusted(text.GapX * scale, text.GapY * scale, -text.GapX * scale, -text.GapY * scale),
                Qt::TextSingleLine | Qt::TextDontClip | align, text.Text);
            painter.restore();
        }
    }
    // end() finishes the PDF, so the file must not be read before it. A failure here leaves this
    // helper only; the caller goes on.
    ASSERT_TRUE(painter.end());
}

// The texts of a PDF with their positions and fonts, a tenth of a point apart.
QString TeksterOgSkrifter(const QString &File)
{
    QProcess process;
    process.start(QStringLiteral("pdftohtml"),
        {QStringLiteral("-xml"), QStringLiteral("-i"), QStringLiteral("-q"), QStringLiteral("-stdout"),
            QStringLiteral("-zoom"), QStringLiteral("10"), File});
    // Failure gives an empty string, which the caller must rule out before comparing, as two
    // failed runs would look alike.
    if (!process.waitForFinished(30000) || process.exitCode() != 0)
        return {};
    QString out = QString::fromUtf8(process.readAllStandardOutput());
    // The embedded subset's tag is made for each file.
    out.replace(QRegularExpression(QStringLiteral("[A-Z]{6}\\+")), QString());
    return out.mid(out.indexOf(QLatin1String("<page")));
}

// A word's box on a page, in points, as pdftotext reads it.
QRectF OrdPaaSide(const QString &File, const QString &Word)
{
    QProcess process;
    process.start(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), File, QStringLiteral("-")});
    if (!process.waitForFinished(30000))
        return {};
    const QString out = QString::fromUtf8(process.readAllStandardOutput());
    // The word is escaped because amounts hold periods, which a pattern would match with other
    // characters too. The first match in the file counts, whatever its page, so a word should
    // occur once; a null rectangle means not found.
    const QRegularExpression word(
        QStringLiteral("<word xMin=\"([\\d.]+)\" yMin=\"([\\d.]+)\" xMax=\"([\\d.]+)\" yMax=\"([\\d.]+)\">%1</word>")
            .arg(QRegularExpression::escape(Word)));
    const auto m = word.match(out);
    if (!m.hasMatch())
        return {};
    return QRectF(QPointF(m.captured(1).toDouble(), m.captured(2).toDouble()),
        QPointF(m.captured(3).toDouble(), m.captured(4).toDouble()));
}

TEST(LinieBrowserUdskrift, APrintoutToPdfHasItsTextsInTheirFontsWhereTheirSlotsPutThem)
{
    for (const char *program : {"pdftotext", "pdftohtml"}) {
        if (QStandardPaths::findExecutable(QString::fromLatin1(program)).isEmpty())
            GTEST_SKIP() << program << " is not installed";
    }
    QTemporaryDir dir;
    const QString ours = dir.filePath(QStringLiteral("udskrift.pdf"));
    const QString plain = dir.filePath(QStringLiteral("enkelt.pdf"));
    // A statement's page as the server writes it, its title too long for its box, a rule under an amount, a
    // bold line, a landscape page with a heading of its own and a page that starts in the font the last ended in.
    const auto bygget
        = Byg({L("H00", "XXX   1Resultatopgørelse over de samlede driftsgrene for året", "1"),
                  KontoLinie("0100", "1010", {"12.345,00", "99,00", "-7,25"}, "Salg af korn"),
                  KontoLinie("0100NV2", "1020", {"0,00", "4.321,50", "-1,00"}, "Salg af raps"),
                  KontoLinie("0100F", "1030", {"1,00", "2,00", "3,00"}, "Æbler og pærer"),
                  L("0010", "Fri tekst i hele linien"), L("B00", "C0101013112011306011745xx900010790Bundtekst"),
                  L("H01", "XXX   2Driftsresultat", "1"), L("105**O1** ", QString(), " "), L("0010", "Tværs"),
                  L("0010", "Næste side i samme skrift", "1")},
            1, true);
    ASSERT_TRUE(ReportOutput::WritePdf(bygget->Report, ours));
    SkrivEnkelt(bygget->Report, plain);

    const QString expected = TeksterOgSkrifter(plain);
    // Checked first so that two empty outputs cannot pass as equal.
    ASSERT_TRUE(expected.contains(QLatin1String("Salg af korn"))) << expected.toStdString();
    EXPECT_EQ(TeksterOgSkrifter(ours).toStdString(), expected.toStdString());

    // Left fields start their slot's gap inside it, right ones end there; measured from the account, which
    // starts at the left margin's (a print unit is 3.6 report units of 1/96 inch, 0.75 points each).
    const QRectF konto = OrdPaaSide(ours, QStringLiteral("1010"));
    ASSERT_FALSE(konto.isNull());
    // The account's text starts 2 units inside the slot at U(14), so that offset is taken off
    // before scaling by 72/96. The slot of Salg starts 16 print units further right, about 57.6
    // report units or 43 points.
    const auto pt = [&](int Units) { return konto.left() + (Units - U(14) - 2) * 0.75; };
    const struct
    {
        const char *Word;
        // A word is checked on the side it is aligned to, and -1 marks the side left out. Right
        // edges are U(14) plus one converted width, because width mode 1 lets right-aligned fields
        // start at the margin.
        double Left;
        double Right;
    } cases[] = {
        {"Salg", pt(U(14 + 16) + 2), -1},
        {"12.345,00", -1, pt(U(14) + U(90 + 26) - 2)},
        {"4.321,50", -1, pt(U(14) + U(116 + 29) - 2)},
        {"-1,00", -1, pt(U(14) + U(145 + 29) - 2)},
        {"Tværs", konto.left(), -1},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.Word);
        const QRectF word = OrdPaaSide(ours, QString::fromUtf8(c.Word));
        ASSERT_FALSE(word.isNull());
        if (c.Left >= 0) {
            EXPECT_NEAR(word.left(), c.Left, 0.05);
        }
        if (c.Right >= 0) {
            EXPECT_NEAR(word.right(), c.Right, 0.05);
        }
    }
}

} // namespace LinieBrowserUdskriftTest
