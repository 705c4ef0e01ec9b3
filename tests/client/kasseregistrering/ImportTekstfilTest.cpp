// Writing an import file back: each encoding with its byte-order mark and CR LF line ends, read back as
// written, and a character the encoding cannot hold or a folder that does not exist refused with the
// file as it was.

#include <gtest/gtest.h>

#include "modules/kasseregistrering/controlclasses/ImportTekstfil.h"

#include "BankdataTestFil.h"

using namespace bankdatatests;

TEST(ImportTekstfil, WritesTheLinesInTheEncodingWithItsMarkAndReadsThemBack)
{
    const TTestMappe mappe;
    const QStringList linjer{QString::fromUtf8("Dato;Tekst;Beløb"), QString::fromUtf8("02-01-2024;Mælk;€ 5")};
    const struct
    {
        TTekstKodning Kodning;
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
        const TImportTekst laest = TImportTekstfil::Laes(sti, false);
        EXPECT_EQ(laest.Linjer, linjer);
        EXPECT_EQ(laest.Kodning, c.Kodning);
    }
}

TEST(ImportTekstfil, RefusesACharacterTheEncodingCannotHoldAndLeavesTheFileAsItWas)
{
    const TTestMappe mappe;
    const struct
    {
        TTekstKodning Kodning;
        QString Linje;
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
