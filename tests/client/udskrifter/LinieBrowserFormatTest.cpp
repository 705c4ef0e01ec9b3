/*
 * Checks how a print line of fixed columns is cut into fields, and how the memos and rules of the
 * printed page get their font, size, position and alignment. The cutting tests build a line with
 * Linie, pass it through Cut and compare the fields with Columns() on the same line. The record
 * format written in the line decides the cut; where it is blank, it is derived from the ident and
 * the kind. The later tests call the drawing helpers directly and share no state with the others.
 */
#include <QStringList>

#include <gtest/gtest.h>

#include "modules/udskrifter/linebrowser/LinieBrowserMetaLinie.h"
#include "modules/udskrifter/linebrowser/LinieBrowserUdskrift.h"
#include "modules/udskrifter/linebrowser/LinieBrowserUtility.h"
#include "modules/udskrifter/linebrowser/Q27frxClass.h"
#include "platform/Report.h"

namespace LinieBrowserFormatTest {

// Columns 12-179 where every column shows its own number's last digit, so a field shows where it was cut.
QString Data()
{
    QString data;
    // Column 12 gives '2', column 57 '7' and column 179 '9', so a field cut one column off begins
    // with the wrong digit.
    for (int column = 12; column <= 179; ++column)
        data += QChar(u'0' + column % 10);
    return data;
}

// Builds all 193 columns: carriage control in 1, meta in 2-11, data in 12-179, record format in
// 180-183 and a tail in 184-193. leftJustified pads but does not shorten, so a Meta of more than
// 10 characters would push everything after it to the right.
QString Linie(const QString &Meta, const QString &Rf = {}, const QString &Cc = QStringLiteral(" "))
{
    return Cc + Meta.leftJustified(10) + Data() + Rf.leftJustified(4) + QStringLiteral("TAILTAIL10");
}

// The result starts with the carriage control and the meta, so the first data field is at index 2.
// A line that no record format cuts gives an empty list, without even those two.
QStringList Cut(const QString &Text)
{
    QStringList fields;
    TLinieBrowserUdskrift::SplitFields(fields, TLinieBrowserUdskriftsmetalinie(Text));
    return fields;
}

TEST(PrintLine, ColumnsAreReadFromAPaddedLine)
{
    // The first eleven characters fill columns 1 to 11, with the kind U in column 7. The x's run
    // to column 150, and the constructor pads the rest to 193.
    const TLinieBrowserUdskriftsmetalinie line(QStringLiteral("1H00AFU7**-").leftJustified(150, u'x'));
    EXPECT_EQ(line.Line.size(), 193);
    EXPECT_EQ(line.CarriageControl, "1");
    EXPECT_EQ(line.Meta, "H00AFU7**-");
    EXPECT_EQ(line.Ident, "H00");
    EXPECT_EQ(line.SizeCode, "A");
    EXPECT_EQ(line.StyleCode, "F");
    EXPECT_EQ(line.Kind, "U");
    EXPECT_EQ(line.Digit, "7");
    EXPECT_EQ(line.Spacing, "-");
    // A 150-character line has a blank record format, taken from its ident.
    EXPECT_EQ(line.RecordFormat, "    ");
    // The kind U decides here: a plain H00 line gives RF10.
    EXPECT_EQ(TLinieBrowserUdskrift::RecordFormatForIdent(line), "RF01");
    EXPECT_TRUE(line.StartsPage());

    const TLinieBrowserUdskriftsmetalinie longer(QString(250, u'y'));
    EXPECT_EQ(longer.Line.size(), 250);
}

TEST(PrintLine, StopAndTheMarker)
{
    // STOP overrides the carriage control '1' that otherwise starts a page, whether it follows at
    // once or, as further down, stands in columns 6-9. The ident is three characters wide, hence
    // STO.
    const TLinieBrowserUdskriftsmetalinie stop(QStringLiteral("1STOP"));
    EXPECT_FALSE(stop.StartsPage());
    EXPECT_EQ(stop.Ident, "STO");
    EXPECT_TRUE(Cut(stop.Line).isEmpty());
    EXPECT_FALSE(TLinieBrowserUdskriftsmetalinie(QStringLiteral("1H00 STOP")).StartsPage());

    EXPECT_TRUE(TLinieBrowserUdskriftsmetalinie(QStringLiteral(" 001000**Q2701")).IsMarker());
    EXPECT_FALSE(TLinieBrowserUdskriftsmetalinie(QStringLiteral(" 001000**Q2702")).IsMarker());
}

TEST(PrintLine, BlankRecordFormatsAreDerivedFromIdentAndKind)
{
    // The sixth character of Meta lands in column 7, the kind: "010" gives RF02 but "010  U" gives
    // RF01. An empty Format means that none is derived, as for 111, which is cut only when the
    // line itself names a format.
    const struct
    {
        const char *Meta;
        const char *Format;
    } cases[] = {{"001", "RF01"}, {"003", "RF08"}, {"010", "RF02"}, {"082", "RF02"}, {"010  U", "RF01"},
        {"999  U", "RF01"}, {"080", "RF12"}, {"081", "RF12"}, {"090  T", "RF01"}, {"090", "RF09"}, {"092", "RF09"},
        {"095", "RF01"}, {"100", "RF03"}, {"102", "RF04"}, {"105", "RF05"}, {"107", "RF06"}, {"108", "RF07"},
        {"109", "RF16"}, {"119", "RF01"}, {"120", "RF13"}, {"122", "RF14"}, {"124", "RF15"}, {"125", "RF01"},
        {"B00", "RF11"}, {"B01", "RF11"}, {"F00", "RF01"}, {"F04", "RF10"}, {"FS9", "RF01"}, {"FF3", "RF01"},
        {"H00", "RF10"}, {"H02", "RF10"}, {"O20", "RF01"}, {"O80", "RF01"}, {"025", "RF18"}, {"111", ""}, {"115", ""},
        {"O70", ""}, {"BLK", ""}, {"S05", ""}, {"STO", ""}};
    for (const auto &c : cases) {
        const TLinieBrowserUdskriftsmetalinie line(Linie(QString::fromLatin1(c.Meta)));
        EXPECT_EQ(TLinieBrowserUdskrift::RecordFormatForIdent(line), QString::fromLatin1(c.Format)) << c.Meta;
    }
}

// Every record format: the number of data fields and where its first and last field were cut.
TEST(PrintLine, EveryRecordFormatCutsItsIdentsAtTheirColumns)
{
    const struct
    {
        const char *Meta;
        const char *Rf;
        int DataFields;
        // Columns count from 1. A LastLength of 0 skips the check of the last field, as for F04.
        // The last field of 080 lies beyond the record format, in the tail at 184-193.
        int FirstStart, FirstLength, LastStart, LastLength;
    } cases[] = {
        {"001", "", 1, 12, 120, 12, 120},
        {"F00", "", 1, 12, 45, 12, 45},
        {"FS3", "", 1, 12, 45, 12, 45},
        {"F02", "", 2, 12, 45, 57, 45},
        {"FD3", "", 2, 12, 45, 57, 45},
        {"125", "", 3, 12, 45, 102, 20},
        {"O20", "", 3, 12, 45, 102, 20},
        {"010", "", 11, 12, 7, 130, 50},
        {"073", "RF02", 11, 12, 7, 130, 50},
        {"100", "", 9, 12, 8, 57, 45},
        {"102", "", 13, 12, 8, 75, 45},
        {"105", "", 23, 12, 7, 55, 45},
        {"107", "", 19, 12, 7, 51, 45},
        {"108", "", 4, 12, 4, 65, 45},
        {"003", "", 2, 12, 7, 19, 120},
        {"091", "", 5, 12, 12, 60, 12},
        {"F04", "", 4, 12, 3, 0, 0},
        {"B00", "", 10, 12, 1, 46, 18},
        {"080", "", 8, 12, 7, 184, 10},
        {"120", "", 11, 12, 7, 70, 45},
        {"122", "", 8, 12, 7, 72, 45},
        {"124", "", 14, 12, 7, 90, 45},
        {"109", "", 7, 12, 2, 47, 45},
        {"025", "", 5, 12, 15, 117, 21},
        {"111", "RF19", 2, 12, 6, 18, 80},
        {"112", "RF20", 7, 12, 20, 98, 3},
        {"113", "RF21", 19, 12, 18, 79, 2},
        {"114", "RF22", 10, 12, 1, 57, 3},
        {"115", "RF23", 19, 12, 1, 71, 3},
    };
    for (const auto &c : cases) {
        const QString text = Linie(QString::fromLatin1(c.Meta), QString::fromLatin1(c.Rf));
        const TLinieBrowserUdskriftsmetalinie line(text);
        const QStringList fields = Cut(text);
        // The 2 is for the carriage control and the meta: 010 has 11 data fields and gives 13
        // entries. The assertion ends the test on a wrong count, before at(2) could reach outside
        // a short list.
        ASSERT_EQ(fields.size(), c.DataFields + 2) << c.Meta;
        EXPECT_EQ(fields.at(0), line.CarriageControl);
        EXPECT_EQ(fields.at(1), line.Meta);
        EXPECT_EQ(fields.at(2), line.Columns(c.FirstStart, c.FirstLength)) << c.Meta;
        if (c.LastLength > 0) {
            EXPECT_EQ(fields.last(), line.Columns(c.LastStart, c.LastLength)) << c.Meta;
        }
    }
}

TEST(PrintLine, LinesThatCutToNothingOrToOtherFields)
{
    // RF17 does not exist, another name is no record format, and a format cuts only its own idents.
    EXPECT_TRUE(Cut(Linie(QStringLiteral("010"), QStringLiteral("RF17"))).isEmpty());
    EXPECT_TRUE(Cut(Linie(QStringLiteral("010"), QStringLiteral("XY12"))).isEmpty());
    EXPECT_TRUE(Cut(Linie(QStringLiteral("100"), QStringLiteral("RF02"))).isEmpty());
    EXPECT_TRUE(Cut(Linie(QStringLiteral("F04"), QStringLiteral("RF01"))).isEmpty());

    // A "U" line of an account ident is one field of 120 columns, not RF02.
    const QString u = Linie(QStringLiteral("0100NU"));
    EXPECT_EQ(Cut(u), QStringList({" ", "0100NU    ", TLinieBrowserUdskriftsmetalinie(u).Columns(12, 120)}));

    // 090 as a "T" line is one field; as an ordinary line five of 12.
    EXPECT_EQ(Cut(Linie(QStringLiteral("0900NT1"))).size(), 3);
    EXPECT_EQ(Cut(Linie(QStringLiteral("0900N"))).size(), 7);

    // O70 has no record format of its own; under RF01 it is cut in two halves like the column headings.
    EXPECT_TRUE(Cut(Linie(QStringLiteral("O70"))).isEmpty());
    const QString o70 = Linie(QStringLiteral("O70"), QStringLiteral("RF01"));
    // The halves are columns 12-71 and 72-131, together the 120 columns that a 001 line has as one
    // field.
    const TLinieBrowserUdskriftsmetalinie o70Line(o70);
    EXPECT_EQ(Cut(o70), QStringList({" ", o70Line.Meta, o70Line.Columns(12, 60), o70Line.Columns(72, 60)}));
    // A "U" line of a column heading carries its one field and the two halves.
    EXPECT_EQ(Cut(Linie(QStringLiteral("O10  U"))).size(), 7);

    // The page headings' fourth field is the fixed "Side", except for H02.
    EXPECT_EQ(Cut(Linie(QStringLiteral("H00"))).last(), "Side");
    EXPECT_EQ(Cut(Linie(QStringLiteral("H01"))).last(), "Side");
    EXPECT_EQ(Cut(Linie(QStringLiteral("H02"))).size(), 5);
}

TEST(PrintLine, HeadingVariantsCarryFixedTexts)
{
    // With the stars, the O and a blank in column 11 the line is a heading: its fields are fixed
    // texts, and none of the digits in the data columns appear. There are eight here, against nine
    // fields in an ordinary 100 line.
    EXPECT_EQ(Cut(Linie(QStringLiteral("100**O1** "))),
        QStringList({" ", "100**O1** ", "Dato", "Tekst", "Be", "Bilag", "Id-nr", "Beløb", "Konto", "M"}));
    EXPECT_EQ(Cut(Linie(QStringLiteral("025**O3** "))), QStringList({" ", "025**O3** ", "", "periode", "periode", ""}));
    EXPECT_EQ(Cut(Linie(QStringLiteral("105**O2** "))).size(), 30);
    EXPECT_EQ(Cut(Linie(QStringLiteral("124**O*** "))).at(10), "Beløb");
    // Another character in column 11 makes it an ordinary 100 line.
    EXPECT_EQ(
        Cut(Linie(QStringLiteral("100**O1**0"))).at(2), TLinieBrowserUdskriftsmetalinie(Linie("100")).Columns(12, 8));
    // A record format other than the ident's own cuts as written, not the headings.
    EXPECT_TRUE(Cut(Linie(QStringLiteral("100**O1** "), QStringLiteral("RF01"))).isEmpty());
}

TEST(LinieBrowserUtility, ToUnitsAndPadNumber)
{
    // The pairs fit 3.6 units a step plus 1, with the fraction dropped: 14 gives 51.4 and so 51,
    // and 1 gives 4.6 and so 4, not 5.
    const std::pair<double, int> units[] = {{0, 1}, {1, 4}, {2, 8}, {14, 51}, {174, 627}, {255, 919}, {-10, -35}};
    for (const auto &[x, expected] : units)
        EXPECT_EQ(TLinieBrowserUtility::ToUnits(x), expected) << x;
    EXPECT_EQ(TLinieBrowserUtility::PadNumber(u'0', 12, 8), "00000012");
    EXPECT_EQ(TLinieBrowserUtility::PadNumber(u' ', 3, 3), "  3");
    // The width is a minimum: 1234 keeps its four digits where three are asked for.
    EXPECT_EQ(TLinieBrowserUtility::PadNumber(u'0', 1234, 3), "1234");
}

TEST(LinieBrowserUtility, MemosTakeSizeAndStyleFromTheCodes)
{
    // The codes run on after 9: 0 is 10, A is 11 and D is 14. The step is added, so A with -2
    // gives 9. A blank, empty or unknown code gives 7, and the step is then ignored.
    const struct
    {
        const char *Size;
        int Step;
        int Expected;
    } sizes[]
        = {{"9", 0, 9}, {"0", 1, 11}, {"A", -2, 9}, {"D", 0, 14}, {"", 2, 7}, {" ", 0, 7}, {"12", 1, 13}, {"x", 2, 7}};
    for (const auto &c : sizes)
        EXPECT_EQ(TLinieBrowserUtility::FontSize(QString::fromLatin1(c.Size), c.Step), c.Expected) << c.Size;

    TReportPage page;
    const struct
    {
        const char *Style;
        bool Bold;
    } styles[] = {{"F", true}, {"N", false}, {" ", false}, {"X", false}};
    for (const auto &c : styles) {
        const TQ27frxMemoView *memo
            = TLinieBrowserUtility::CreateMemo(page, QStringLiteral("0"), QString::fromLatin1(c.Style), "t", 0);
        EXPECT_EQ(memo->Bold, c.Bold) << c.Style;
        EXPECT_EQ(memo->FontName, "Ariel");
        EXPECT_EQ(memo->GapX, 2);
        EXPECT_EQ(memo->GapY, 3);
    }
}

TEST(LinieBrowserUtility, RulesFollowTheSlotAndOnlyForTheirDigit)
{
    TReportPage page;
    TQ27frxMemoView memo;
    memo.BoundLeft = 335;
    memo.BoundBottom = 100;
    const TReportLine *rule = TLinieBrowserUtility::DrawRule(page, memo, "V", "2", 2, "F", 26);
    ASSERT_NE(rule, nullptr);
    // The rule starts 9 units to the right of the memo's left edge at 335 and 4 above its bottom
    // at 100; the height of 0 makes it horizontal.
    EXPECT_EQ(rule->Bounds, QRectF(344, 96, TLinieBrowserUtility::ToUnits(24) - 1, 0));
    EXPECT_EQ(rule->FrameWidth, 2);
    // Null means that no rule was drawn: here the digits 3 and 2 differ, and in the next call the
    // code is blank instead of V.
    EXPECT_EQ(TLinieBrowserUtility::DrawRule(page, memo, "V", "3", 2, "F", 26), nullptr);
    EXPECT_EQ(TLinieBrowserUtility::DrawRule(page, memo, " ", "2", 2, "F", 26), nullptr);
    EXPECT_EQ(TLinieBrowserUtility::DrawRule(page, memo, "V", "2", 2, "N", 26)->FrameWidth, 1);
    // Four calls but two objects: those that returned null added nothing to the page.
    EXPECT_EQ(page.Objects().size(), 2U);
}

TEST(Q27frxMemoView, AlignFlags)
{
    // The low two bits choose left, right, center or justify for 0 to 3; 8 centers vertically and
    // 16 puts the text at the bottom. With both, as in 24, the bottom wins; with neither, as in 2,
    // the text is at the top.
    const struct
    {
        int Flags;
        TReportText::THAlign H;
        TReportText::TVAlign V;
    } cases[] = {{16, TReportText::THAlign::Left, TReportText::TVAlign::Bottom},
        {17, TReportText::THAlign::Right, TReportText::TVAlign::Bottom},
        {2, TReportText::THAlign::Center, TReportText::TVAlign::Top},
        {3 | 8, TReportText::THAlign::Justify, TReportText::TVAlign::Center},
        {24, TReportText::THAlign::Left, TReportText::TVAlign::Bottom}};
    for (const auto &c : cases) {
        TQ27frxMemoView memo;
        memo.SetAlignFlags(c.Flags);
        EXPECT_EQ(memo.HAlign, c.H) << c.Flags;
        EXPECT_EQ(memo.VAlign, c.V) << c.Flags;
    }
    TQ27frxMemoView turned;
    turned.SetAlignFlags(4);
    EXPECT_EQ(turned.Rotation, 90);
}

} // namespace LinieBrowserFormatTest
