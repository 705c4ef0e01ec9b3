// Temporary files, whole-file reads and writes, the log's append and the PDF helpers.

#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include "common/ExceptionText.h"
#include "common/FakePrintKoe.h"
#include "modules/main/Q27FileUtils.h"

namespace Q27FileUtilsTest {

// The temporary folder of the tests is a fresh one, so the helpers' subfolders are private.
class Q27FileUtilsTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(FTemp.isValid());
        // Kept for TearDown, since the environment belongs to the whole process and outlives the
        // test.
        FSavedTmp = qgetenv("TMPDIR");
        qputenv("TMPDIR", QFile::encodeName(FTemp.path()));
    }
    void TearDown() override
    {
        // qgetenv answers empty both for an unset variable and for an empty one, so either ends up
        // unset.
        if (FSavedTmp.isEmpty())
            qunsetenv("TMPDIR");
        else
            qputenv("TMPDIR", FSavedTmp);
        // The probe and the print queue are set through static functions and would otherwise stay
        // in place for the next test.
        TQ27FileUtils::SetDiskFreeProbe(nullptr);
        TUdskrivning::SetPrintKoe(nullptr);
    }
    // An empty answer can mean an empty file or one that cannot be opened, so tests that expect a
    // file to be gone ask QFile::exists instead.
    static QByteArray Read(const QString &Path)
    {
        QFile file(Path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    // Removes the folder and its content when the fixture is destroyed, which is after TearDown
    // has put TMPDIR back.
    QTemporaryDir FTemp;
    QByteArray FSavedTmp;
};

TEST_F(Q27FileUtilsTest, TemporaryFoldersAndNames)
{
    EXPECT_EQ(TQ27FileUtils::GetTempDir(), QDir::cleanPath(FTemp.path()));
    // A name of blanks counts as no subfolder and gives the temporary folder itself.
    EXPECT_EQ(TQ27FileUtils::GetTempSubDir(QStringLiteral("  ")), QDir::cleanPath(FTemp.path()));
    const QString sub = TQ27FileUtils::GetTempSubDir(QStringLiteral("q27pdfprint"));
    // Asking for the path has also created the folder.
    EXPECT_TRUE(QFileInfo(sub).isDir());

    const QString a
        = TQ27FileUtils::MakeTempFileName(QStringLiteral("q27"), QStringLiteral("pdf"), QStringLiteral("q27pdfprint"));
    const QString b
        = TQ27FileUtils::MakeTempFileName(QStringLiteral("q27"), QStringLiteral("pdf"), QStringLiteral("q27pdfprint"));
    EXPECT_NE(a, b);
    EXPECT_TRUE(QFileInfo(a).fileName().startsWith(QLatin1String("q27")));
    EXPECT_TRUE(a.endsWith(QLatin1String(".pdf")));
    EXPECT_EQ(QFileInfo(a).absolutePath(), sub);
    // Only a name is made, not a file. The two names must therefore differ without the first one
    // being taken on disk.
    EXPECT_FALSE(QFile::exists(a));

    TQ27FileUtils::WriteBytesToFile(sub + QStringLiteral("/gammel.txt"), "x");
    // Asking for the path of a fixed name also deletes a file left there earlier, so the caller
    // starts without old content.
    EXPECT_EQ(TQ27FileUtils::TempFilePath(QStringLiteral("q27pdfprint"), QStringLiteral("gammel.txt")),
        sub + QStringLiteral("/gammel.txt"));
    EXPECT_FALSE(QFile::exists(sub + QStringLiteral("/gammel.txt")));
}

TEST_F(Q27FileUtilsTest, AppendTextWritesUtf16WithoutByteOrderMark)
{
    const QString path = FTemp.filePath(QStringLiteral("log.txt"));
    TQ27FileUtils::AppendText(path, QStringLiteral("æb"), true);
    TQ27FileUtils::AppendText(path, QStringLiteral("c\r\n"), true);
    // Five UTF-16 units of two bytes, low byte first: æ is E6 00, and the line end is 0D 00 0A 00.
    // The length 10 is given because the text holds zero bytes, at which a plain C string would
    // end. A byte order mark would have put FF FE in front.
    EXPECT_EQ(Read(path), QByteArray("\xE6\0b\0c\0\r\0\n\0", 10));
    // Without CreateIfMissing an existing file is replaced.
    TQ27FileUtils::AppendText(path, QStringLiteral("z"), false);
    EXPECT_EQ(Read(path), QByteArray("z\0", 2));
}

TEST_F(Q27FileUtilsTest, WholeFileReadsAndWrites)
{
    const QString path = FTemp.filePath(QStringLiteral("data.bin"));
    TQ27ByteArrayHolder holder;
    holder.SetbyteArray(QByteArray("\x00\x01\x02 bytes", 9));
    EXPECT_TRUE(TQ27FileUtils::WriteHolderToFile(path, holder));
    // Four bytes written over nine. Reading back exactly "kort" shows that the rest of the longer
    // content was cut off.
    EXPECT_TRUE(TQ27FileUtils::WriteBufferToFile(path, "kort", 4));
    EXPECT_EQ(Read(path), QByteArray("kort"));

    TQ27ByteArrayHolder into;
    into.SetbyteArray("urørt");
    // A missing file leaves the holder's bytes as they were and does not empty it.
    TQ27FileUtils::ReadFileToHolder(FTemp.filePath(QStringLiteral("missing")), false, into);
    EXPECT_EQ(into.byteArray(), QByteArray("urørt"));
    // The true argument deletes the file once it has been read.
    TQ27FileUtils::ReadFileToHolder(path, true, into);
    EXPECT_EQ(into.byteArray(), QByteArray("kort"));
    EXPECT_FALSE(QFile::exists(path));
    // The file is gone by now, and this reader answers a missing file with an empty array.
    EXPECT_TRUE(TQ27FileUtils::ReadFileToBytes(path, false).isEmpty());

    // Mixed line ends, and none after the last line. The reader gives every line a CR LF, so the
    // text comes back longer than the file.
    TQ27FileUtils::WriteBytesToFile(path, "en\r\nto\nblåbær");
    QString text;
    EXPECT_TRUE(TQ27FileUtils::ReadTextFile(path, true, text));
    EXPECT_EQ(text, QStringLiteral("en\r\nto\r\nblåbær\r\n"));
    EXPECT_FALSE(QFile::exists(path));
    EXPECT_FALSE(TQ27FileUtils::ReadTextFile(path, false, text));
    // E5 is å in Latin-1 but an incomplete sequence in UTF-8, so this file reads correctly only
    // with the encoding passed along.
    TQ27FileUtils::WriteBytesToFile(path, "bl\xE5");
    EXPECT_TRUE(TQ27FileUtils::ReadTextFile(path, false, text, QStringConverter::Latin1));
    EXPECT_EQ(text, QStringLiteral("blå\r\n"));
}

TEST_F(Q27FileUtilsTest, SaveByteArrayToFileNeedsRoomForTheBytesAndOneMebibyteMore)
{
    const QString path = FTemp.filePath(QStringLiteral("doc.pdf"));
    TQ27ByteArrayHolder holder;
    holder.SetbyteArray("x");
    // One byte needs 1 + 1048576 = 1048577 bytes free. The probe answers 524288, so the save is
    // refused before a file is made.
    TQ27FileUtils::SetDiskFreeProbe([](const QString &) { return qint64(512 * 1024); });
    EXPECT_EQ(MessageOf([&] { TQ27FileUtils::SaveByteArrayToFile(path, holder); }),
        QStringLiteral("Fejl ved forsøg på at danne ") + path + QStringLiteral(" : Der er ikke nok diskplads nok."));
    EXPECT_FALSE(QFile::exists(path));

    // Exactly the 1048577 bytes needed, so the limit itself is enough.
    TQ27FileUtils::SetDiskFreeProbe([](const QString &) { return qint64(1048576 + 1); });
    EXPECT_TRUE(TQ27FileUtils::SaveByteArrayToFile(path, holder));
    EXPECT_EQ(Read(path), QByteArray("x"));

    // A folder that does not exist cannot take the file.
    TQ27FileUtils::SetDiskFreeProbe(nullptr);
    const QString nowhere = FTemp.filePath(QStringLiteral("mangler/doc.pdf"));
    EXPECT_EQ(MessageOf([&] { TQ27FileUtils::SaveByteArrayToFile(nowhere, holder); }),
        QStringLiteral("Fejl ved forsøg på at danne ") + nowhere + QStringLiteral(" : Fejl ved save fil"));
    // A path whose folder is missing still gets a positive figure. The failure above therefore
    // came from the saving and not from the check of free space.
    EXPECT_GT(TQ27FileUtils::DiskFree(nowhere), 0);
}

TEST_F(Q27FileUtilsTest, DeleteOldFilesNeedsFolderAndMask)
{
    const QString sub = TQ27FileUtils::GetTempSubDir(QStringLiteral("q27pdfprint"));
    for (const char *name : {"q27a.pdf", "q27b.pdf", "andet.pdf", "q27c.txt"})
        TQ27FileUtils::WriteBytesToFile(sub + QLatin1Char('/') + QLatin1String(name), "x");
    EXPECT_EQ(MessageOf([] { TQ27FileUtils::DeleteOldFiles(QStringLiteral("q27pdfprint"), QStringLiteral(" ")); }),
        QStringLiteral("For ensikkerheds skyld SKAL både subfolder og fileMask angives"));
    EXPECT_EQ(MessageOf([] { TQ27FileUtils::DeleteOldFiles(QString(), QStringLiteral("*")); }),
        QStringLiteral("For ensikkerheds skyld SKAL både subfolder og fileMask angives"));
    // Both refusals came before any deletion, so the four files are still there.
    EXPECT_EQ(QDir(sub).entryList(QDir::Files).size(), 4);
    // The mask must match the whole name: andet.pdf fails on its beginning and q27c.txt on its
    // ending, so two of the four go.
    TQ27FileUtils::DeleteOldFiles(QStringLiteral("q27pdfprint"), QStringLiteral("q27*.pdf"));
    EXPECT_EQ(QDir(sub).entryList(QDir::Files), QStringList({QStringLiteral("andet.pdf"), QStringLiteral("q27c.txt")}));

    // An empty name and a file that is already gone, as in the second of the two equal calls, must
    // both pass quietly.
    TQ27FileUtils::deleteFileIfExists(QString());
    TQ27FileUtils::deleteFileIfExists(sub + QStringLiteral("/andet.pdf"));
    TQ27FileUtils::deleteFileIfExists(sub + QStringLiteral("/andet.pdf"));
    EXPECT_FALSE(QFile::exists(sub + QStringLiteral("/andet.pdf")));
}

TEST_F(Q27FileUtilsTest, PrintPdfReplacesOlderFilesAndPrintsWithoutShowing)
{
    // The fake queue has to be in place before the first PrintPdf, which would otherwise not reach
    // it.
    const auto koe = TFakePrintKoe::Installer();
    TUdskrivning::SetAktuelPrinter(QStringLiteral("Lager"));
    const QString first = TQ27FileUtils::PrintPdf("%PDF-1 first", true);
    const QString second = TQ27FileUtils::PrintPdf("%PDF-1 second", true);
    // Fatal on a wrong count, because the lines below index both entries.
    ASSERT_EQ(koe->Udskrifter.size(), 2U);
    EXPECT_EQ(koe->Udskrifter[0].Fil, first);
    EXPECT_EQ(koe->Udskrifter[0].Printer, QStringLiteral("Lager"));
    // Compared with what the fake recorded, since the second print has deleted the first file by
    // now.
    EXPECT_EQ(koe->Udskrifter[0].Indhold, QByteArray("%PDF-1 first"));
    EXPECT_EQ(koe->Udskrifter[1].Fil, second);
    EXPECT_FALSE(QFile::exists(first));
    EXPECT_EQ(Read(second), QByteArray("%PDF-1 second"));
    EXPECT_EQ(QFileInfo(second).absolutePath(), TQ27FileUtils::GetPrivateTempSubDir(QStringLiteral("q27pdfprint")));
}

TEST_F(Q27FileUtilsTest, PrintoutsGoToAFolderClosedToTheMachinesOtherUsers)
{
    const auto koe = TFakePrintKoe::Installer();
    const QString fil = TQ27FileUtils::PrintPdf("%PDF-1 regnskab", true);
    const QFileInfo mappe(QFileInfo(fil).absolutePath());
    EXPECT_EQ(mappe.ownerId(), getuid());
    // The mask is nonzero if any of the three permissions is set, so a single one fails the check.
    EXPECT_EQ(mappe.permissions() & (QFileDevice::ReadGroup | QFileDevice::ReadOther | QFileDevice::WriteOther), 0);

    // Opened to others (or made so by someone else first): nothing is written there or printed.
    ASSERT_EQ(chmod(QFile::encodeName(mappe.filePath()).constData(), 0777), 0);
    EXPECT_EQ(MessageOf([] { TQ27FileUtils::PrintPdf("%PDF-1 igen", true); }),
        QStringLiteral("Kan ikke oprette directory ") + mappe.filePath());
    // The one entry is the print made before the folder was opened.
    EXPECT_EQ(koe->Udskrifter.size(), 1U);
    ASSERT_EQ(chmod(QFile::encodeName(mappe.filePath()).constData(), 0700), 0);
}

TEST_F(Q27FileUtilsTest, APdfTheQueueRefusesRaisesItsReason)
{
    const auto koe = TFakePrintKoe::Installer();
    koe->Afviser[QStringLiteral("Kontor")] = QStringLiteral("Printeren er stoppet");
    // ADD_FAILURE is reached only if PrintPdf returns normally. An exception of another type
    // passes the catch, and the test framework reports it as a failure.
    try {
        TQ27FileUtils::PrintPdf("%PDF-1", true);
        ADD_FAILURE() << "no refusal";
    } catch (const EUdskrivningAfvist &E) {
        EXPECT_EQ(E.Message(), QStringLiteral("Printeren er stoppet"));
    }
    EXPECT_TRUE(koe->Udskrifter.empty());
}

TEST_F(Q27FileUtilsTest, CopyFolderCopiesMatchingEntriesWithTheirContent)
{
    const QString source = FTemp.filePath(QStringLiteral("kilde"));
    const QString target = FTemp.filePath(QStringLiteral("maal/ny"));
    QDir().mkpath(source + QStringLiteral("/under"));
    TQ27FileUtils::WriteBytesToFile(source + QStringLiteral("/a.txt"), "a");
    TQ27FileUtils::WriteBytesToFile(source + QStringLiteral("/b.dat"), "b");
    TQ27FileUtils::WriteBytesToFile(source + QStringLiteral("/under/c.txt"), "c");
    QDir().mkpath(target);
    // The target already holds a file of the same name, which the copy must overwrite.
    TQ27FileUtils::WriteBytesToFile(target + QStringLiteral("/a.txt"), "old");

    TQ27FileUtils::CopyFolder(source, target, QStringLiteral("*"));
    EXPECT_EQ(Read(target + QStringLiteral("/a.txt")), QByteArray("a"));
    // With the mask "*" the subfolder matches too and is copied with its content.
    EXPECT_EQ(Read(target + QStringLiteral("/under/c.txt")), QByteArray("c"));

    const QString onlyText = FTemp.filePath(QStringLiteral("tekst"));
    // The target does not exist beforehand and is created by the copy, while b.dat is left out by
    // the mask.
    TQ27FileUtils::CopyFolder(source, onlyText, QStringLiteral("*.txt"));
    EXPECT_EQ(QDir(onlyText).entryList(QDir::Files), QStringList{QStringLiteral("a.txt")});
    // A missing source is no error, and no empty target folder is left behind.
    TQ27FileUtils::CopyFolder(
        FTemp.filePath(QStringLiteral("ingen")), FTemp.filePath(QStringLiteral("x")), QStringLiteral("*"));
    EXPECT_FALSE(QFile::exists(FTemp.filePath(QStringLiteral("x"))));
}

TEST_F(Q27FileUtilsTest, ForceDirectoriesAndLastPos)
{
    EXPECT_TRUE(TQ27FileUtils::ForceDirectories(FTemp.filePath(QStringLiteral("a/b/c"))));
    EXPECT_TRUE(QFileInfo(FTemp.filePath(QStringLiteral("a/b/c"))).isDir());
    // Positions count from 1: in c:\a\b.txt the backslashes stand at 3 and 5, and the last one is
    // answered. That leaves 0 free to mean not found, which is also the answer for an empty search
    // text.
    EXPECT_EQ(TQ27FileUtils::LastPos(QStringLiteral("\\"), QStringLiteral("c:\\a\\b.txt")), 5);
    EXPECT_EQ(TQ27FileUtils::LastPos(QStringLiteral("x"), QStringLiteral("abc")), 0);
    EXPECT_EQ(TQ27FileUtils::LastPos(QString(), QStringLiteral("abc")), 0);
}

} // namespace Q27FileUtilsTest
