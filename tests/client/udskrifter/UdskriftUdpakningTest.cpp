/*
 * Checks how the bytes of a printout from the server become text lines of 193 characters. The data
 * may be plain text or a packed form with counted records and runs of blanks, and either may lie
 * in a zip under one fixed entry name. PakTekstUd decodes, DelILinier cuts, PakUdskriftUd unzips
 * before decoding, and PakUdskriftUdILinier does it all in one call, adding to the caller's list.
 * Bad input ends in EUdskriftUdpakning with a Danish message, which the helpers here turn into a
 * string so that cases can be compared in tables.
 */
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include "client/ZipTestUtil.h"
#include "modules/udskrifter/linebrowser/UdskriftUdpakning.h"

namespace UdskriftUdpakningTest {

// The common start of the refusals' messages; the reason follows it directly, so the trailing
// blank belongs to it.
const QString kPrefix = QStringLiteral("Kan ikke udpakke data fra server. Årsag: ");

// Gives the bytes of an archive with these entries. It is written to a temporary directory that
// goes away on return, so the unpacking under test has nothing but the bytes in memory.
QByteArray Zip(const TArchiveEntries &Entries)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("data.zip"));
    // Empty bytes mean that no archive could be made. They would be refused like any bad data, so
    // a test that expects a refusal may need to rule this out first.
    if (!MakeArchive(path, Entries))
        return {};
    // Declared after the directory and therefore closed before it is removed, which matters on
    // systems that do not delete open files.
    QFile file(path);
    file.open(QIODevice::ReadOnly);
    return file.readAll();
}

// The refusal's message, or "" when the bytes were unpacked.
QString Refusal(const QByteArray &Packed)
{
    try {
        // Only the unpacking's own exception is turned into a message. Another kind goes on to the
        // test and fails it.
        TUdskriftUdpakning::PakTekstUd(Packed);
    } catch (const EUdskriftUdpakning &e) {
        return e.Message();
    }
    return {};
}

// The refusal's message for a zipped printout part, or "" when it was unpacked.
QString ZipAfvisning(const QByteArray &Zip)
{
    try {
        TUdskriftUdpakning::PakUdskriftUd(Zip);
    } catch (const EUdskriftUdpakning &e) {
        return e.Message();
    }
    return {};
}

TEST(UdskriftUdpakning, PackedRecordsAreDecodedOneAfterAnotherIntoBlankLines)
{
    // \x1e opens the packed form, then come the record count and, for each record, a length and
    // that many bytes, all numbers as three digits. The first record's 6 bytes are A, B, \x1f and
    // 010, where \x1f with its count means 10 blanks. The literals are split because a hex escape
    // would swallow the digits after it.
    const QByteArray packed = QByteArray("\x1e"
                                         "002"
                                         "006"
                                         "AB\x1f"
                                         "010"
                                         "003"
                                         "XYZ");
    const QString text = TUdskriftUdpakning::PakTekstUd(packed);
    // Two records make room for two lines, 386 characters, filled with blanks. The second record
    // goes on where the first stopped and does not begin a new line: 2 letters, 10 blanks and XYZ
    // are the first 15 characters.
    ASSERT_EQ(text.size(), 2 * 193);
    EXPECT_EQ(text.left(15), QStringLiteral("AB          XYZ"));
    EXPECT_EQ(text.mid(15).trimmed(), QString());

    // A full line and no lines at all.
    const QByteArray full = QByteArray("\x1e"
                                       "001"
                                       "193")
        + QByteArray(193, 'x');
    EXPECT_EQ(TUdskriftUdpakning::PakTekstUd(full), QString(193, u'x'));
    EXPECT_EQ(TUdskriftUdpakning::PakTekstUd(QByteArray("\x1e"
                                                        "000")),
        QString());
}

TEST(UdskriftUdpakning, ControlBytesBecomeBlanksAndTheRestIsWindows1252)
{
    // Without \x1e in front the bytes are plain text and are not filled up to 193. Each control
    // byte gives one blank, so \r\n gives two, and 0x80 is the euro sign, which Latin-1 does not
    // have there.
    EXPECT_EQ(TUdskriftUdpakning::PakTekstUd(QByteArray("A\tB\r\nC\x01\xe6\x80")), QStringLiteral("A B  C æ€"));
    // The same holds inside a packed record. The literal is split before the b because b is a hex
    // digit and would become part of \x07.
    EXPECT_EQ(TUdskriftUdpakning::PakTekstUd(QByteArray("\x1e"
                                                        "001"
                                                        "003"
                                                        "a\x07"
                                                        "b"))
                  .left(3),
        QStringLiteral("a b"));
}

TEST(UdskriftUdpakning, TextIsCutIntoLinesOf193)
{
    QStringList lines;
    // 400 characters give 193 + 193 + 14; the last line keeps its length and is not filled up.
    TUdskriftUdpakning::DelILinier(QString(400, u'x'), lines);
    ASSERT_EQ(lines.size(), 3);
    EXPECT_EQ(lines.at(0).size(), 193);
    EXPECT_EQ(lines.at(1).size(), 193);
    EXPECT_EQ(lines.at(2).size(), 14);
    // A second printout part continues the same list.
    TUdskriftUdpakning::DelILinier(QStringLiteral("y"), lines);
    // The y gets a line of its own and does not fill up the 14 characters left from the first
    // part.
    EXPECT_EQ(lines.size(), 4);
    EXPECT_EQ(lines.last(), "y");
}

TEST(UdskriftUdpakning, ZippedPartsAreCutIntoLinesInOneGo)
{
    QStringList lines;
    // The entry's data are plain text here, so the last of the three lines is short, while the
    // packed records below give full lines of 193.
    TUdskriftUdpakning::PakUdskriftUdILinier(Zip({{"Q27zip.dat", QByteArray(400, 'x')}}), lines);
    ASSERT_EQ(lines.size(), 3);
    EXPECT_EQ(lines.at(2), QString(14, u'x'));
    // Both with and without the characters where the code page differs from Latin-1.
    TUdskriftUdpakning::PakUdskriftUdILinier(Zip({{"Q27zip.dat",
                                                 QByteArray("\x1e"
                                                            "001"
                                                            "004"
                                                            "\xe6\x80\t\xf8")}}),
        lines);
    TUdskriftUdpakning::PakUdskriftUdILinier(Zip({{"Q27zip.dat",
                                                 QByteArray("\x1e"
                                                            "001"
                                                            "005"
                                                            "\xe6\x1f"
                                                            "002")}}),
        lines);
    // The calls add to one list: three lines from the plain text and one from each packed entry.
    ASSERT_EQ(lines.size(), 5);
    EXPECT_EQ(lines.at(3), QStringLiteral("æ€ ø").leftJustified(193));
    // The record's \x1f and 002 add two blanks after the letter, which cannot be told from the
    // filling of the line.
    EXPECT_EQ(lines.at(4), QStringLiteral("æ").leftJustified(193));
}

TEST(UdskriftUdpakning, MalformedPackedTextIsRefusedAndNothingIsWrittenPastTheLines)
{
    // Each case breaks one rule of the packed form. "Blanks beyond 193" has one letter and 193
    // blanks, 194 in all. Numbers must be three plain digits, so "-01" and "0x0" are refused. A
    // blank count has to lie within its record: with length 002 the record ends after \x1f and 0.
    // Nothing may follow the last counted record.
    const struct
    {
        const char *Name;
        QByteArray Packed;
    } cases[] = {
        {"a record longer than 193",
            QByteArray("\x1e"
                       "001"
                       "194")
                + QByteArray(194, 'x')},
        {"blanks beyond 193",
            QByteArray("\x1e"
                       "001"
                       "005"
                       "x\x1f"
                       "193")},
        {"a count that is no digits",
            QByteArray("\x1e"
                       "0a2")},
        {"a count cut short",
            QByteArray("\x1e"
                       "01")},
        {"a length that is no digits",
            QByteArray("\x1e"
                       "001"
                       "-01x")},
        {"a blank count that is no digits",
            QByteArray("\x1e"
                       "001"
                       "004"
                       "\x1f"
                       "0x0")},
        {"a blank count cut by the record's end",
            QByteArray("\x1e"
                       "001"
                       "002"
                       "\x1f"
                       "01")},
        {"a record running past the data",
            QByteArray("\x1e"
                       "001"
                       "010"
                       "abc")},
        {"records past the line count",
            QByteArray("\x1e"
                       "001"
                       "001"
                       "a"
                       "001"
                       "b")},
    };
    for (const auto &c : cases) {
        const QString message = Refusal(c.Packed);
        EXPECT_TRUE(message.startsWith(kPrefix)) << c.Name << ": " << message.toStdString();
        // The prefix alone is not enough; a reason has to stand after it.
        EXPECT_GT(message.size(), kPrefix.size()) << c.Name;
    }
}

TEST(UdskriftUdpakning, OnlyTheEntryQ27zipDatIsReadFromTheZipInMemory)
{
    const QByteArray dat = QByteArray("\x1e"
                                      "001"
                                      "005"
                                      "Konto");
    // Where the entry "../x" would land if it were unpacked relative to the temporary directory. A
    // file may already be there, so its presence is compared with what it was before.
    const QString outside = QDir::temp().absoluteFilePath(QStringLiteral("../x"));
    const bool existedBefore = QFile::exists(outside);
    // The wanted entry stands among others whose names lead out of a directory, so neither the
    // first nor the last entry may be taken, and none of them may reach the disk.
    const QByteArray zip = Zip({{"../x", "ude"}, {"/x", "rod"}, {"Q27zip.dat", dat}, {"andet.dat", "y"}});
    ASSERT_FALSE(zip.isEmpty());
    // The decoded line is filled with blanks to 193; trimming leaves the word itself.
    EXPECT_EQ(TUdskriftUdpakning::PakUdskriftUd(zip).trimmed(), QStringLiteral("Konto"));
    EXPECT_EQ(QFile::exists(outside), existedBefore);
    EXPECT_FALSE(QFile::exists(QDir::current().absoluteFilePath(QStringLiteral("x"))));

    const auto refusal = [](const QByteArray &Bytes) {
        try {
            TUdskriftUdpakning::PakUdskriftUd(Bytes);
        } catch (const EUdskriftUdpakning &e) {
            return e.Message();
        }
        // An unpacking that succeeds gives an empty string, which fails the checks for the prefix
        // below.
        return QString();
    };
    const QString missing = refusal(Zip({{"andet.dat", "y"}}));
    EXPECT_TRUE(missing.startsWith(kPrefix)) << missing.toStdString();
    // The reason names the entry that was looked for, so a zip with other contents can be told
    // from data that are no zip.
    EXPECT_TRUE(missing.contains(QStringLiteral("Q27zip.dat")));
    EXPECT_TRUE(refusal(QByteArray("ikke en zip")).startsWith(kPrefix));
    EXPECT_TRUE(refusal(QByteArray()).startsWith(kPrefix));
}

// The reasons come in Danish: the zip library's own texts are English.
TEST(UdskriftUdpakning, TheReasonsOfARefusedZipAreDanish)
{
    const QByteArray zip = Zip({{"Q27zip.dat", QByteArray(400, 'x')}});
    // A byte of the deflated data changed, after the local header (30 bytes) and its name (10).
    const auto aendret = [&zip](int At) {
        // A copy is changed, so the cases do not affect each other. Offset 40 is the first
        // deflated byte, 41 and 43 the second and fourth. What a changed byte leads to depends on
        // the compressed data, so the offsets fit this entry's name and content only.
        QByteArray bytes = zip;
        bytes[At] = char(bytes[At] ^ 0x55);
        return bytes;
    };
    // The reason is compared in full together with the prefix, so a text added by the library
    // would fail the case.
    const struct
    {
        const char *Name;
        QByteArray Bytes;
        QString Aarsag;
    } cases[] = {
        // That it is no zip archive at all the reason says once.
        {"no zip", QByteArray("ikke en zip"), QStringLiteral("Data fra serveren er ikke en zip-fil")},
        {"damaged data", aendret(43), QStringLiteral("Filen Q27zip.dat kan ikke læses (Fejl i komprimeringen)")},
        // The deflated data end before the entry's size, without an error of the library's.
        {"data ending early", aendret(41),
            QStringLiteral("Filen Q27zip.dat kan ikke læses (Data slutter for tidligt)")},
    };
    for (const auto &c : cases)
        EXPECT_EQ(ZipAfvisning(c.Bytes).toStdString(), (kPrefix + c.Aarsag).toStdString()) << c.Name;
}

} // namespace UdskriftUdpakningTest
