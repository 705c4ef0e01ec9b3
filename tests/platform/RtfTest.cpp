// Rich text read into and written from a text document: what survives the round trip, and what the
// reader makes of text as other editors write it.

#include <functional>

#include <QColor>
#include <QFont>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextList>

#include <gtest/gtest.h>

#include "platform/Rtf.h"

namespace RtfTest {

// One line per paragraph: alignment, bullet, and each run with its format.
QString Beskriv(const QTextDocument &Dokument)
{
    // Turns a document into text so that two documents can be compared as strings: a centred
    // paragraph with the bold run "fed" in Arial 11 becomes "C [fed|Arial 11b]". What is not
    // described here, such as indents and spacing, can differ without any test noticing.
    QStringList linier;
    for (QTextBlock blok = Dokument.begin(); blok.isValid(); blok = blok.next()) {
        // The mask drops the vertical flags. A paragraph that is not justified, centred or
        // right-aligned counts as left.
        const Qt::Alignment a = blok.blockFormat().alignment() & Qt::AlignHorizontal_Mask;
        QString linie = (a & Qt::AlignJustify) ? QStringLiteral("J")
            : (a & Qt::AlignHCenter)           ? QStringLiteral("C")
            : (a & Qt::AlignRight)             ? QStringLiteral("R")
                                               : QStringLiteral("L");
        linie += blok.textList() ? QStringLiteral("*") : QStringLiteral(" ");
        // Neighbouring pieces of text with the same format come out as one run, so it does not
        // matter in how many steps the text was inserted. An empty paragraph has no runs and
        // leaves just its two-character prefix.
        for (auto it = blok.begin(); !it.atEnd(); ++it) {
            const QTextCharFormat f = it.fragment().charFormat();
            // The format holds only the properties set on the run; the document's default font
            // fills in the rest. A family or size missing from the run therefore shows up as that
            // default.
            const QFont skrift = f.font().resolve(Dokument.defaultFont());
            // Each later arg call fills the lowest marker left, so the calls must keep this order.
            // Colour is shown only where the run sets one: explicit black gives #000000, no colour
            // gives nothing.
            linie += QStringLiteral("[%1|%2 %3%4%5%6%7]")
                         .arg(it.fragment().text(), skrift.family())
                         .arg(skrift.pointSizeF())
                         .arg(f.fontWeight() >= QFont::Bold ? "b" : "")
                         .arg(f.fontItalic() ? "i" : "")
                         .arg(f.fontUnderline() ? "u" : "")
                         .arg(f.hasProperty(QTextFormat::ForegroundBrush) ? f.foreground().color().name() : "");
        }
        linier << linie;
    }
    return linier.join(u'\n');
}

// Sets family, size, weight, italic and underline explicitly, also when they are off. Only the
// colour stays unset, when Farve is the invalid default QColor.
QTextCharFormat Format(const QString &Familie, qreal Punkter, bool Fed = false, bool Kursiv = false,
    bool Understreg = false, QColor Farve = QColor())
{
    QTextCharFormat f;
    f.setFontFamilies({Familie});
    f.setFontPointSize(Punkter);
    f.setFontWeight(Fed ? QFont::Bold : QFont::Normal);
    f.setFontItalic(Kursiv);
    f.setFontUnderline(Understreg);
    if (Farve.isValid())
        f.setForeground(Farve);
    return f;
}

// One case of the round trip: Byg fills an empty document through the cursor, and Skrevet ties the
// case to the RTF itself, which a comparison of the two documents alone would not check.
struct TRundtur
{
    const char *Navn;
    std::function<void(QTextCursor &)> Byg;
    // A piece the written RTF holds.
    const char *Skrevet;
};

TEST(RtfTest, EachFormatAndCharacterSurvivesTheRoundTrip)
{
    const QString arial = QStringLiteral("Arial");
    const QString times = QStringLiteral("Times New Roman");
    const TRundtur tilfaelde[] = {
        {"bold, italic, underline",
            [&](QTextCursor &C) {
                C.insertText(QStringLiteral("fed"), Format(arial, 11, true));
                C.insertText(QStringLiteral(" kursiv"), Format(arial, 11, false, true));
                C.insertText(QStringLiteral(" under"), Format(arial, 11, false, false, true));
                C.insertText(QStringLiteral(" alt"), Format(arial, 11, true, true, true));
            },
            "\\b"},
        {"two fonts and sizes",
            [&](QTextCursor &C) {
                C.insertText(QStringLiteral("stor"), Format(times, 18));
                // RTF gives font sizes in half points, so 8.5 must be written as 17. A writer that
                // rounded to whole points would fail here.
                C.insertText(QStringLiteral(" lille"), Format(arial, 8.5));
            },
            "\\fs17"},
        {"a colour",
            [&](QTextCursor &C) {
                C.insertText(QStringLiteral("rød"), Format(arial, 11, false, false, false, Qt::red));
            },
            "\\red255\\green0\\blue0;"},
        {"alignments",
            [&](QTextCursor &C) {
                const Qt::Alignment justeringer[] = {Qt::AlignLeft, Qt::AlignHCenter, Qt::AlignRight, Qt::AlignJustify};
                for (const Qt::Alignment j : justeringer) {
                    // A new document already has one empty paragraph, which the first,
                    // left-aligned pass uses. The other three add their own, giving four
                    // paragraphs in all.
                    if (j != Qt::AlignLeft)
                        C.insertBlock();
                    QTextBlockFormat b;
                    b.setAlignment(j);
                    C.setBlockFormat(b);
                    C.insertText(QStringLiteral("afsnit"), Format(arial, 11));
                }
            },
            "\\qj"},
        {"bullets between plain paragraphs",
            [&](QTextCursor &C) {
                C.insertText(QStringLiteral("før"), Format(arial, 11));
                C.insertBlock();
                C.createList(QTextListFormat::ListDisc);
                C.insertText(QStringLiteral("et"), Format(arial, 11));
                // The new paragraph inherits the list from the one before, so "to" is a bullet
                // without another createList.
                C.insertBlock();
                C.insertText(QStringLiteral("to"), Format(arial, 11));
                C.insertBlock();
                // The third paragraph has inherited the list too. It must leave the list, and then
                // get a plain block format, before "efter" counts as text outside it.
                C.currentList()->remove(C.block());
                C.setBlockFormat(QTextBlockFormat());
                C.insertText(QStringLiteral("efter"), Format(arial, 11));
            },
            "\\pnlvlblt"},
        {"Danish letters", [&](QTextCursor &C) { C.insertText(QString::fromUtf8("æøå ÆØÅ"), Format(arial, 11)); },
            "\\'e6\\'f8\\'e5"},
        {"the euro sign", [&](QTextCursor &C) { C.insertText(QString::fromUtf8("5 €"), Format(arial, 11)); }, "\\'80"},
        {"a Greek letter outside the code page",
            [&](QTextCursor &C) { C.insertText(QString::fromUtf8("α og Ω"), Format(arial, 11)); }, "\\u945?"},
        {"characters RTF gives a meaning, tabs and line breaks",
            [&](QTextCursor &C) {
                // Backslash and braces must be escaped, or they would be read back as control
                // words and groups. The line separator breaks the line within the paragraph, so
                // the result is still one paragraph.
                C.insertText(QStringLiteral("a\\b{c}\td") + QChar(QChar::LineSeparator) + QStringLiteral("e"),
                    Format(arial, 11));
            },
            "a\\\\b\\{c\\}\\tab d\\line e"},
        {"an empty paragraph between two",
            [&](QTextCursor &C) {
                C.insertText(QStringLiteral("et"), Format(arial, 11));
                C.insertBlock();
                // The second insertBlock in a row leaves the middle paragraph without text; it
                // must come back as a line of its own, "L ".
                C.insertBlock();
                C.insertText(QStringLiteral("tre"), Format(arial, 11));
            },
            "\\par\r\n"},
    };
    for (const TRundtur &t : tilfaelde) {
        SCOPED_TRACE(t.Navn);
        QTextDocument original;
        original.setDefaultFont(QFont(QStringLiteral("Arial"), 11));
        QTextCursor markoer(&original);
        t.Byg(markoer);
        const QString rtf = Rtf::Skriv(original);
        EXPECT_TRUE(rtf.startsWith(QLatin1String("{\\rtf1"))) << rtf.toStdString();
        EXPECT_TRUE(rtf.contains(QString::fromUtf8(t.Skrevet))) << rtf.toStdString();
        // Written RTF is 7-bit: any code page reads it alike.
        for (const QChar c : rtf)
            ASSERT_LT(c.unicode(), 0x80) << rtf.toStdString();
        QTextDocument laest;
        // Deliberately another default font than the original's Arial 11: a font or size the
        // writer leaves out, or the reader ignores, then shows as Courier New or 9 instead of
        // matching by chance.
        laest.setDefaultFont(QFont(QStringLiteral("Courier New"), 9));
        Rtf::Laes(rtf, laest);
        EXPECT_EQ(Beskriv(laest).toStdString(), Beskriv(original).toStdString()) << rtf.toStdString();
    }
}

TEST(RtfTest, TheReaderTakesWhatOtherEditorsWrite)
{
    // As a rich-edit control writes it: a generator group, a bullet with its shown text, a character as a
    // negative Unicode escape with its fallback, and a group of its own that no reader knows.
    const QString rtf = QString::fromLatin1(
        "{\\rtf1\\ansi\\ansicpg1252\\deff0\\nouicompat{\\fonttbl{\\f0\\fnil\\fcharset0 Calibri;}"
        "{\\f1\\fnil\\fcharset2 Symbol;}}\r\n{\\colortbl ;\\red0\\green0\\blue255;}\r\n"
        "{\\*\\generator Riched20 10.0.19041}\\viewkind4\\uc1 \r\n"
        "\\pard\\sa200\\sl276\\slmult1\\qc\\f0\\fs22\\lang6 Overskrift \\b fed\\b0\\par\r\n"
        "\\pard{\\pntext\\f1\\'B7\\tab}{\\*\\pn\\pnlvlblt\\pnf1\\pnindent0{\\pntxtb\\'B7}}\\fi-360\\li720 "
        "\\cf1 punkt\\cf0\\par\r\n"
        "\\pard\\ul k\\'f8\\ulnone r \\u-3913?\\u8364\\'80 {\\*\\ukendt skjult}{\\mystery synlig}\\~x\\par\r\n}\r\n");
    QTextDocument dokument;
    Rtf::Laes(rtf, dokument);
    // Size 22 in half points is 11. Colour 1 is the blue entry, as the empty entry before it is
    // number 0. The escape -3913 stands for 65536 - 3913 = 61623, which is U+F0B7, and the one
    // fallback character after each escape is skipped. An unknown group marked with \* disappears,
    // while one without the mark keeps its text. The last \par ends the third paragraph and opens
    // no fourth.
    EXPECT_EQ(Beskriv(dokument).toStdString(),
        QString::fromUtf8("C [Overskrift |Calibri 11][fed|Calibri 11b]\n"
                          "L*[punkt|Calibri 11#0000ff]\n"
                          "L [kø|Calibri 11u][r \uF0B7€ synlig\u00A0x|Calibri 11]")
            .toStdString());
}

TEST(RtfTest, TextThatIsNotRtfLoadsAsPlainText)
{
    QTextDocument dokument;
    // Braces and \b in the middle of ordinary text must not be taken for formatting; the text
    // comes through unchanged.
    Rtf::Laes(QStringLiteral("bare tekst {\\b ikke fed}"), dokument);
    EXPECT_EQ(dokument.toPlainText(), QStringLiteral("bare tekst {\\b ikke fed}"));
    EXPECT_FALSE(Rtf::ErRtf(QStringLiteral("bare tekst")));
    // Spaces ahead of the opening brace do not stop text from being recognised as RTF.
    EXPECT_TRUE(Rtf::ErRtf(QStringLiteral("  {\\rtf1 x}")));
}

TEST(RtfTest, BrokenRtfEndsWithoutReadingPastItsEnd)
{
    // The texts stop inside an escape, leave groups open, close too many, give a number beyond 32
    // bits, or ask to skip 99 fallback characters where only a few remain.
    const char *const tekster[] = {"{\\rtf1 a\\", "{\\rtf1 a\\'", "{\\rtf1 a\\'4", "{\\rtf1 {{{a", "{\\rtf1 a}}}b",
        "{\\rtf1 \\u", "{\\rtf1 \\u-99999999999 x}", "{\\rtf1 \\fs999999 a\\uc99 \\u945 bc}"};
    for (const char *tekst : tekster) {
        SCOPED_TRACE(tekst);
        QTextDocument dokument;
        Rtf::Laes(QString::fromLatin1(tekst), dokument);
        // The count includes the final paragraph's separator, so an empty document has 1 and the
        // limit leaves room for seven characters. What exactly is salvaged is left open.
        EXPECT_LE(dokument.characterCount(), 8);
    }
}

} // namespace RtfTest
