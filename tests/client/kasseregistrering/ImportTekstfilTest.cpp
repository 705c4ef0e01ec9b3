// Writing an import file back: each encoding with its byte-order mark and CR LF line ends, read back as
// written, and a character the encoding cannot hold or a folder that does not exist refused with the
// file as it was. Reading line by line gives what reading the whole file gives, or the same refusal.

#include <gtest/gtest.h>

#include "modules/kasseregistrering/controlclasses/ImportTekstfil.h"

#include "BankdataTestFil.h"

namespace ImportTekstfilTest {

using namespace bankdatatests;

// The path already holds other bytes when Skriv is called, so each case also shows that the old
// content is replaced and not added to.
TEST(ImportTekstfil, WritesTheLinesInTheEncodingWithItsMarkAndReadsThemBack)
{
    const TTestMappe mappe;
    // The letters ø and æ take one byte in windows-1252 and two in UTF-8, and € lies outside
    // Latin-1 but has the byte 0x80 in windows-1252, so a wrong choice of encoding shows at once.
    const QStringList linjer{QString::fromUtf8("Dato;Tekst;Beløb"), QString::fromUtf8("02-01-2024;Mælk;€ 5")};
    const struct
    {
        TTekstKodning Kodning;
        // The start of the file, not always all of it: the UTF-16 rows give only the mark and the
        // first two characters. Their length of 4 is written out because a QByteArray made from a
        // plain C string would end at the first NUL byte.
        QByteArray Forventet;
    } cases[] = {
        {TTekstKodning::Ansi,
            "Dato;Tekst;Bel\xF8"
            "b\r\n02-01-2024;M\xE6lk;\x80 5\r\n"},
        {TTekstKodning::Utf8, "\xEF\xBB\xBF" + (linjer.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n")).toUtf8()},
        {TTekstKodning::Utf16LE, QByteArray("\xFF\xFE") + QByteArray("D\0a\0", 4)},
        {TTekstKodning::Utf16BE, QByteArray("\xFE\xFF") + QByteArray("\0D\0a", 4)},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(int(c.Kodning));
        const QString sti = mappe.Fil(QStringLiteral("ud.csv"), "gammel");
        TImportTekstfil::Skriv(sti, linjer, c.Kodning);
        EXPECT_TRUE(TTestMappe::Indhold(sti).startsWith(c.Forventet));
        // The encoding has to be found from the bytes alone. The Ansi file has no mark, but F8
        // never occurs in valid UTF-8, so it is still read back as Ansi.
        const TImportTekst laest = TImportTekstfil::Laes(sti, false);
        EXPECT_EQ(laest.Linjer, linjer);
        EXPECT_EQ(laest.Kodning, c.Kodning);
    }
}

// The first line can be written in every case and only the second is refused, so the check at the
// end of the loop shows that no part of the first line reached the file.
TEST(ImportTekstfil, RefusesACharacterTheEncodingCannotHoldAndLeavesTheFileAsItWas)
{
    const TTestMappe mappe;
    const struct
    {
        TTekstKodning Kodning;
        QString Linje;
        // The message names the whole code point: 😀 is two QChar units in the string but is
        // reported as U+1F600. The last two rows hold half a surrogate pair, which neither UTF-8
        // nor UTF-16 can carry.
        const char *Tegn;
    } cases[] = {
        {TTekstKodning::Ansi, QString::fromUtf8("Łódź"), "U+0141"},
        {TTekstKodning::Ansi, QString::fromUtf8("ok 😀"), "U+1F600"},
        {TTekstKodning::Utf8, QStringLiteral("a") + QChar(0xDC00), "U+DC00"},
        {TTekstKodning::Utf16LE, QString(QChar(0xD800)), "U+D800"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.Tegn);
        const QString sti = mappe.Fil(QStringLiteral("ud.csv"), "gammel");
        try {
            TImportTekstfil::Skriv(sti, {QStringLiteral("første"), c.Linje}, c.Kodning);
            FAIL();
        } catch (const EImportTekstfil &e) {
            EXPECT_TRUE(e.Message().startsWith(QStringLiteral("Linje 2 "))) << e.Message().toStdString();
            EXPECT_TRUE(e.Message().contains(QString::fromLatin1(c.Tegn))) << e.Message().toStdString();
        }
        EXPECT_EQ(TTestMappe::Indhold(sti), QByteArray("gammel"));
    }
    EXPECT_THROW(
        TImportTekstfil::Skriv(mappe.Sti(QStringLiteral("ingen/ud.csv")), {QStringLiteral("a")}, TTekstKodning::Ansi),
        EImportTekstfil);
}

// The longest matching end counts, so CR LF is one end while LF CR would be two. In "a\n\r\nb" the
// LF ends a, the CR LF ends an empty line, and b follows. An end at the very end of the text opens
// no further line: "a\r\n" gives one line, "\n" gives one empty line, and an empty text gives
// none.
TEST(ImportTekstfil, SplitsLinesAtCrOrLfOrCrLf)
{
    const struct
    {
        QString Tekst;
        QStringList Linjer;
    } cases[] = {
        {QStringLiteral("a\r\nb\nc\rd"), {"a", "b", "c", "d"}},
        {QStringLiteral("a\r\n"), {"a"}},
        {QStringLiteral("a\n\r\nb"), {"a", "", "b"}},
        {QStringLiteral("\n"), {""}},
        {QString(), {}},
    };
    for (const auto &c : cases)
        EXPECT_EQ(TImportTekstfil::DelLinjer(c.Tekst), c.Linjer) << c.Tekst.toStdString();
}

// The lines or the refusal of a read.
struct TLaesning
{
    QStringList Linjer;
    TTekstKodning Kodning = TTekstKodning::Ansi;
    // Empty when the read succeeded, otherwise the message of the refusal.
    QString Fejl;
};

// The two readers are compared with each other and not with fixed lines, so a row needs only its
// bytes; what the right lines are is settled by the other tests.
TEST(ImportTekstfil, ReadsLineByLineWhatTheWholeFileReadGives)
{
    const TTestMappe mappe;
    // Every kind of line end, empty lines, and a last line without its end.
    const QString blandet = QString::fromUtf8("Dato;Tekst;Beløb\r\n02-01;Mælk;€ 5\n\n03-01;Æg\r\r\n04-01;Øl\n\r"
                                              "05-01;Å\r \r\n\t\n06-01;sidst");
    // The literal is split after \xF8 because the b that follows is a hex digit and would be taken
    // into the escape. The same holds for the oem bytes below.
    const QByteArray ansi = "Bel\xF8"
                            "b\r\nM\xE6lk\n\x80 5\r\r\nsidst";
    const QByteArray oem = "Bel\x9B"
                           "b\r\nM\x91lk\n\x86\x92\r";
    const struct
    {
        const char *Navn;
        QByteArray Indhold;
        bool OemTest;
    } cases[] = {
        {"windows-1252", ansi, false},
        {"windows-1252 with the oem test", ansi, true},
        {"oem with the test", oem, true},
        {"oem without the test", oem, false},
        {"utf-8", "\xEF\xBB\xBF" + blandet.toUtf8(), false},
        {"utf-8 ending in CR LF", "\xEF\xBB\xBF" + (blandet + QStringLiteral("\r\n")).toUtf8(), false},
        {"utf-8 mark only", "\xEF\xBB\xBF", false},
        {"utf-16 LE", Utf16(blandet, true), false},
        {"utf-16 BE", Utf16(blandet, false), false},
        {"utf-16 LE with a pair", Utf16(QStringLiteral("a\r\n") + QString::fromUtf8("😀") + QStringLiteral("\n"), true),
            false},
        {"empty", "", false},
        {"only line ends", "\r\n\n\r", false},
        {"utf-8 invalid in the middle",
            "\xEF\xBB\xBF"
            "a\r\nb\xE6"
            "c\r\nd",
            false},
        {"utf-8 cut inside a character at a line end",
            "\xEF\xBB\xBF"
            "a\xC3\r\nb",
            false},
        {"utf-8 with a NUL", "\xEF\xBB\xBF" + QByteArray("a\r\nb\0c\r\nd", 9), false},
        {"utf-8 with a NUL before invalid bytes", "\xEF\xBB\xBF" + QByteArray("a\0\r\nb\xFF", 7), false},
        {"utf-16 odd", Utf16(blandet, true) + 'x', false},
        {"utf-16 lone surrogate at a line end",
            Utf16(QStringLiteral("a") + QChar(0xD800) + QStringLiteral("\nb"), true), false},
        {"utf-16 with a NUL", Utf16(QStringLiteral("a\nb") + QChar(0) + QStringLiteral("c"), false), false},
        {"windows-1252 with a NUL", QByteArray("a\r\nb\0", 5), false},
        {"utf-8 without mark", blandet.toUtf8(), false},
        {"utf-8 without mark and the oem test", blandet.toUtf8(), true},
        {"utf-8 without mark, invalid at the end", blandet.toUtf8() + "\xE6", false},
    };
    int nr = 0;
    for (const auto &c : cases) {
        SCOPED_TRACE(c.Navn);
        const QString sti = mappe.Fil(QStringLiteral("l%1.csv").arg(++nr), c.Indhold);
        TLaesning hel;
        try {
            const TImportTekst tekst = TImportTekstfil::Laes(sti, c.OemTest);
            hel.Linjer = tekst.Linjer;
            hel.Kodning = tekst.Kodning;
        } catch (const EImportTekstfil &e) {
            hel.Fejl = e.Message();
        }
        TLaesning linjevis;
        try {
            // LaesLinjer hands out the lines through the callback and returns the encoding only at
            // the end, so after a refusal Kodning keeps its default.
            linjevis.Kodning = TImportTekstfil::LaesLinjer(
                sti, c.OemTest, [&linjevis](const QString &Linje) { linjevis.Linjer.append(Linje); });
        } catch (const EImportTekstfil &e) {
            linjevis.Fejl = e.Message();
        }
        EXPECT_EQ(linjevis.Fejl, hel.Fejl);
        // After a refusal the lines are not compared: the line reader may have handed some out
        // before it met the bad bytes, while the whole read gives none.
        if (hel.Fejl.isEmpty()) {
            EXPECT_EQ(linjevis.Linjer, hel.Linjer);
            EXPECT_EQ(linjevis.Kodning, hel.Kodning);
        }
    }
}

// Banks export UTF-8 without a byte-order mark: such a file is read as UTF-8 when its bytes are valid
// UTF-8 and hold a character beyond ASCII; every other file without mark keeps the code page.
TEST(ImportTekstfil, AFileWithoutMarkIsUtf8OnlyWhenItsBytesAreValidUtf8BeyondAscii)
{
    const TTestMappe mappe;
    const struct
    {
        const char *Navn;
        QByteArray Indhold;
        bool OemTest;
        // The expected text, itself in UTF-8. In the row that is not UTF-8 throughout, C3 A6 would
        // be a valid æ, but the lone E6 at the end makes the whole file windows-1252, so the pair
        // is read as the two characters Ã¦. Plain ASCII is valid UTF-8 too, yet it reports Ansi
        // because nothing in it goes beyond ASCII.
        const char *Linje;
        TTekstKodning Kodning;
    } cases[] = {
        {"utf-8", "M\xC3\xA6lk", false, "Mælk", TTekstKodning::Utf8},
        {"utf-8 with the oem test", "M\xC3\xA6lk;\xC3\x86g", true, "Mælk;Æg", TTekstKodning::Utf8},
        {"windows-1252", "M\xE6lk", false, "Mælk", TTekstKodning::Ansi},
        {"oem with the test", "M\x91lk", true, "Mælk", TTekstKodning::Ansi},
        {"windows-1252 that is not utf-8 throughout", "M\xC3\xA6lk \xE6", false, "MÃ¦lk æ", TTekstKodning::Ansi},
        {"ascii only", "Maelk", false, "Maelk", TTekstKodning::Ansi},
    };
    int nr = 0;
    for (const auto &c : cases) {
        SCOPED_TRACE(c.Navn);
        const QString sti = mappe.Fil(QStringLiteral("m%1.csv").arg(++nr), c.Indhold);
        const TImportTekst hel = TImportTekstfil::Laes(sti, c.OemTest);
        EXPECT_EQ(hel.Linjer, QStringList{QString::fromUtf8(c.Linje)});
        EXPECT_EQ(hel.Kodning, c.Kodning);
        QStringList linjer;
        // The line reader must settle on the same encoding, also where the byte that rules out
        // UTF-8 is the last one in the file.
        EXPECT_EQ(
            TImportTekstfil::LaesLinjer(sti, c.OemTest, [&linjer](const QString &Linje) { linjer.append(Linje); }),
            c.Kodning);
        EXPECT_EQ(linjer, hel.Linjer);
    }
}
} // namespace ImportTekstfilTest
