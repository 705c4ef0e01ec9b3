// Zip archives: unpacking with folder names and replaced files, the entries that would leave the target
// folder, packing with the update rule, and the archive of a block of bytes.

#include <csignal>

#include <sys/resource.h>

#include <QDateTime>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include "ZipTestUtil.h"
#include "common/ExceptionText.h"
#include "kovtools/KOVSystemClass.h"
#include "modules/main/Q27ZipController.h"
#include "platform/Kalender.h"

namespace Q27ZipControllerTest {

// Runs Zip, Unzip and ZipBytes against real files in a folder made for each test. Archives come
// either from Zip itself or from MakeArchive, which lets a test choose entry names that Zip would
// not produce. The results are read back with ReadArchiveFile, FilesBelow and Read. A raised error
// is turned into text by MessageOf and compared with the two prefixes below, while ZipBytes
// reports through the message box hook. TMPDIR, that hook and, in one test, the file size limit
// belong to the whole process, so each is put back before the next test.
const QString kUnzipError = QStringLiteral("TQ27ZipController.zipFile: Fejl ved unzipning af filer");
// The two spaces before "af" belong to the expected text: startsWith compares character by
// character.
const QString kZipError = QStringLiteral("TQ27ZipController.zipFile: Fejl ved zipning  af filer");

// A private temporary folder (TMPDIR) with a target folder "ud" for unpacking and "ind" for sources.
class Q27ZipControllerTest : public ::testing::Test
{
protected:
    // FTemp already exists here, made under the original TMPDIR. Only then is the variable pointed
    // into it, so the q27tmpzip folder that the ZipBytes tests look for ends up directly below
    // FTemp.
    void SetUp() override
    {
        ASSERT_TRUE(FTemp.isValid());
        FSavedTmp = qgetenv("TMPDIR");
        qputenv("TMPDIR", QFile::encodeName(FTemp.path()));
        ASSERT_TRUE(QDir(FTemp.path()).mkpath(QStringLiteral("ud")));
        ASSERT_TRUE(QDir(FTemp.path()).mkpath(QStringLiteral("ind")));
    }
    void TearDown() override
    {
        // A variable that was unset and one that was set but empty both arrive here as empty, and
        // both end as unset.
        if (FSavedTmp.isEmpty())
            qunsetenv("TMPDIR");
        else
            qputenv("TMPDIR", FSavedTmp);
        // The hook of the ZipBytes failure test holds a reference to a local vector, which is gone
        // once the test body ends.
        SetMessageBoxHook(nullptr);
    }

    QString Path(const QString &Relative) const { return FTemp.filePath(Relative); }
    QString Target() const { return Path(QStringLiteral("ud")); }

    // Makes the missing parent folders and replaces old content. A failed ASSERT leaves only this
    // helper; the test is marked as failed but runs on. The file is closed on return, so the bytes
    // are on disk before a following SetTime or Zip.
    static void Write(const QString &File, const QByteArray &Bytes)
    {
        QDir().mkpath(QFileInfo(File).path());
        QFile file(File);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(Bytes);
    }
    // A file that cannot be opened reads like an empty one, so compare only with content that is
    // not empty.
    static QByteArray Read(const QString &File)
    {
        QFile file(File);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
    static void SetTime(const QString &File, const QDateTime &Time)
    {
        // setFileTime needs an open file. ReadWrite keeps the content, where WriteOnly alone would
        // empty it. Call SetTime after Write, since writing sets the time anew.
        QFile file(File);
        ASSERT_TRUE(file.open(QIODevice::ReadWrite));
        ASSERT_TRUE(file.setFileTime(Time, QFileDevice::FileModificationTime));
    }
    // Every file below Folder, relative to it.
    static QStringList FilesBelow(const QString &Folder)
    {
        QStringList files;
        // Hidden also brings out leftovers whose names begin with a dot. Folders are not listed,
        // so an empty one needs a check of its own, and links to folders are not entered.
        QDirIterator it(Folder, QDir::Files | QDir::Hidden | QDir::System, QDirIterator::Subdirectories);
        while (it.hasNext())
            files.append(QDir(Folder).relativeFilePath(it.next()));
        // The iterator promises no order; the expected lists are written in sorted order.
        files.sort();
        return files;
    }

    // Removes the folder with all its content when the fixture object goes, which is after
    // TearDown.
    QTemporaryDir FTemp;
    QByteArray FSavedTmp;
};

TEST_F(Q27ZipControllerTest, ZipAndUnzipRoundTripUnderBareNames)
{
    // The length is given because the leading zero byte would otherwise end the text. Nine bytes
    // are written out, and the literal's closing zero is the tenth.
    const QByteArray binary("\x00\x01\xff zip\r\n", 10);
    Write(Path(QStringLiteral("ind/a/data.bin")), binary);
    Write(Path(QStringLiteral("ind/b/tekst.txt")), "æøå");
    const QString archive = Path(QStringLiteral("pakke.zip"));

    // The sources lie in different folders, yet "ind/a/data.bin" is stored as "data.bin": the
    // folder part is dropped.
    TQ27ZipController::Zip(archive, {Path(QStringLiteral("ind/a/data.bin")), Path(QStringLiteral("ind/b/tekst.txt"))});
    const auto entries = ReadArchiveFile(archive);
    ASSERT_EQ(entries.size(), 2u);
    EXPECT_EQ(entries.at(QStringLiteral("data.bin")), binary);
    EXPECT_EQ(entries.at(QStringLiteral("tekst.txt")), QByteArray("æøå"));

    TQ27ZipController::Unzip(archive, Target());
    EXPECT_EQ(FilesBelow(Target()), QStringList({QStringLiteral("data.bin"), QStringLiteral("tekst.txt")}));
    EXPECT_EQ(Read(Path(QStringLiteral("ud/data.bin"))), binary);
}

TEST_F(Q27ZipControllerTest, UnzipKeepsFolderNamesAndReplacesExistingFiles)
{
    const QString archive = Path(QStringLiteral("pakke.zip"));
    // Each name tests one rule: "tom/" makes an empty folder, "bin/lib/værktøj.so" needs new
    // folders and a name beyond ASCII, "./" is dropped, and backslashes separate folders, so the
    // last entry lands in win/sti/fil.txt.
    ASSERT_TRUE(MakeArchive(archive,
        {{"tom/", {}}, {"bin/lib/værktøj.so", "ELF"}, {"./laes mig.txt", "ny"}, {"win\\sti\\fil.txt", "win"}}));
    // Longer than the new content on purpose: writing "ny" over it without cutting the file would
    // leave "nymmel og længere".
    Write(Path(QStringLiteral("ud/laes mig.txt")), "gammel og længere");
    Write(Path(QStringLiteral("ud/andet.txt")), "bliver");

    // The closing slash is deliberate; the other tests pass the target without one.
    TQ27ZipController::Unzip(archive, Target() + QLatin1Char('/'));

    EXPECT_EQ(FilesBelow(Target()),
        QStringList({QStringLiteral("andet.txt"), QStringLiteral("bin/lib/værktøj.so"), QStringLiteral("laes mig.txt"),
            QStringLiteral("win/sti/fil.txt")}));
    EXPECT_TRUE(QFileInfo(Path(QStringLiteral("ud/tom"))).isDir());
    EXPECT_EQ(Read(Path(QStringLiteral("ud/laes mig.txt"))), QByteArray("ny"));
    EXPECT_EQ(Read(Path(QStringLiteral("ud/win/sti/fil.txt"))), QByteArray("win"));
}

TEST_F(Q27ZipControllerTest, EntriesOutsideTheTargetFolderRefuseTheWholeArchive)
{
    // "a/../../uden.txt" begins inside the target but ends beside it: ud/a, back to ud, then up to
    // FTemp. The names with a drive letter must be refused too, although they are not absolute
    // paths on Linux.
    const std::vector<QByteArray> names{
        "../uden.txt", "a/../../uden.txt", "/tmp/q27-absolut.txt", "..\\uden.txt", "C:\\uden.txt", "c:/uden.txt"};
    for (const QByteArray &name : names) {
        SCOPED_TRACE(name.toStdString());
        const QString archive = Path(QStringLiteral("ond.zip"));
        // A harmless entry first: nothing of the archive may be written once any name is refused.
        ASSERT_TRUE(MakeArchive(archive, {{"god.txt", "god"}, {name, "ond"}}));

        const QString message = MessageOf([&] { TQ27ZipController::Unzip(archive, Target()); });
        EXPECT_TRUE(message.startsWith(kUnzipError + QStringLiteral(": "))) << message.toStdString();
        // The message must give the name as it stands in the archive, backslashes included.
        EXPECT_TRUE(message.contains(QString::fromUtf8(name))) << message.toStdString();
        EXPECT_EQ(FilesBelow(Target()), QStringList());
        EXPECT_FALSE(QFile::exists(Path(QStringLiteral("uden.txt"))));
        EXPECT_FALSE(QFile::exists(QStringLiteral("/tmp/q27-absolut.txt")));
    }
}

TEST_F(Q27ZipControllerTest, UnzipDoesNotFollowALinkOutOfTheTargetFolder)
{
    ASSERT_TRUE(QDir(FTemp.path()).mkpath(QStringLiteral("andetsteds")));
    // The first argument is what the link points to, the second the link itself. The entry name
    // "link/fil.txt" has no ".." and is not absolute, so only a look at the disk can reveal that
    // it leads out of "ud".
    ASSERT_TRUE(QFile::link(Path(QStringLiteral("andetsteds")), Path(QStringLiteral("ud/link"))));
    const QString archive = Path(QStringLiteral("ond.zip"));
    ASSERT_TRUE(MakeArchive(archive, {{"link/fil.txt", "ond"}}));

    const QString message = MessageOf([&] { TQ27ZipController::Unzip(archive, Target()); });
    EXPECT_TRUE(message.startsWith(kUnzipError + QStringLiteral(": "))) << message.toStdString();
    EXPECT_EQ(FilesBelow(Path(QStringLiteral("andetsteds"))), QStringList());
}

TEST_F(Q27ZipControllerTest, UnzipOfWhatIsNoArchiveFails)
{
    Write(Path(QStringLiteral("ikke.zip")), "dette er ingen zip-fil");
    // The zip library's reason in Danish.
    const struct
    {
        const char *Fil;
        // The closing part of the message, brackets included. "mangler.zip" is never written,
        // which gives the second reason.
        const char *Aarsag;
    } cases[] = {{"ikke.zip", "(Ikke et zip-arkiv)"}, {"mangler.zip", "(Filen findes ikke)"}};
    for (const auto &c : cases) {
        const QString message
            = MessageOf([&] { TQ27ZipController::Unzip(Path(QString::fromLatin1(c.Fil)), Target()); });
        EXPECT_TRUE(message.startsWith(kUnzipError + QStringLiteral(": "))) << message.toStdString();
        EXPECT_TRUE(message.endsWith(QString::fromUtf8(c.Aarsag))) << message.toStdString();
    }
    EXPECT_EQ(FilesBelow(Target()), QStringList());
}

// A file the disk cuts short is not put in place of the one there: unpacking fails and the old file stays.
TEST_F(Q27ZipControllerTest, AnEntryTheDiskCutsShortLeavesTheExistingFileWhole)
{
    const QString archive = Path(QStringLiteral("pakke.zip"));
    // The archive and the old file are made before the limit is set, as the limit would hold for
    // these writes too.
    ASSERT_TRUE(MakeArchive(archive, {{"stor.txt", QByteArray(5000, 'x')}}));
    Write(Path(QStringLiteral("ud/stor.txt")), "gammel");
    // Writes beyond 1024 bytes fail (even for root, whom folder rights do not stop).
    rlimit foer{};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &foer), 0);
    // Passing the limit sends SIGXFSZ, which by default ends the process. Ignored, it lets the
    // write return an error that Unzip can report.
    const auto tidligere = std::signal(SIGXFSZ, SIG_IGN);
    // Copied so that the hard limit stays as it was; an ordinary process may raise its soft limit
    // again only up to that.
    rlimit graense = foer;
    graense.rlim_cur = 1024;
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &graense), 0);
    const QString message = MessageOf([&] { TQ27ZipController::Unzip(archive, Target()); });
    // Put back before the checks, and the limit before the signal, so that the default handling
    // never meets the low limit.
    setrlimit(RLIMIT_FSIZE, &foer);
    std::signal(SIGXFSZ, tidligere);
    EXPECT_TRUE(message.startsWith(kUnzipError)) << message.toStdString();
    EXPECT_EQ(Read(Path(QStringLiteral("ud/stor.txt"))), QByteArray("gammel"));
}

TEST_F(Q27ZipControllerTest, ZipStoresAFileOnlyWhenItIsNewer)
{
    const QString source = Path(QStringLiteral("ind/fil.txt"));
    const QString archive = Path(QStringLiteral("pakke.zip"));
    // An hour back leaves room for times on both sides that are still in the past. The steps of 60
    // seconds are far above the two-second precision of a zip entry's basic time field.
    const QDateTime stored = Kalender::Nu().addSecs(-3600);
    Write(source, "første");
    SetTime(source, stored);
    TQ27ZipController::Zip(archive, {source});

    // Changed, but with an older time: the stored entry stays.
    Write(source, "ældre");
    SetTime(source, stored.addSecs(-60));
    TQ27ZipController::Zip(archive, {source});
    EXPECT_EQ(ReadArchiveFile(archive).at(QStringLiteral("fil.txt")), QByteArray("første"));

    Write(source, "nyere");
    // Still 59 minutes in the past: what counts is the time of the stored entry, not the clock.
    SetTime(source, stored.addSecs(60));
    TQ27ZipController::Zip(archive, {source});
    EXPECT_EQ(ReadArchiveFile(archive).at(QStringLiteral("fil.txt")), QByteArray("nyere"));
}

TEST_F(Q27ZipControllerTest, ZipStopsAtTheFirstFailureKeepingWhatWasAdded)
{
    Write(Path(QStringLiteral("ind/a.txt")), "a");
    Write(Path(QStringLiteral("ind/c.txt")), "c");
    const QString archive = Path(QStringLiteral("pakke.zip"));

    const QString message = MessageOf([&] {
        // The missing file stands between two that exist, so the result shows both that "a.txt"
        // was kept and that "c.txt" was not tried after the failure.
        TQ27ZipController::Zip(archive,
            {Path(QStringLiteral("ind/a.txt")), Path(QStringLiteral("ind/mangler.txt")),
                Path(QStringLiteral("ind/c.txt"))});
    });
    EXPECT_TRUE(message.startsWith(kZipError + QStringLiteral(": "))) << message.toStdString();
    EXPECT_TRUE(message.contains(QStringLiteral("mangler.txt"))) << message.toStdString();
    const auto entries = ReadArchiveFile(archive);
    ASSERT_EQ(entries.size(), 1u);
    EXPECT_EQ(entries.begin()->first, QStringLiteral("a.txt"));
}

TEST_F(Q27ZipControllerTest, ZipBytesTwiceGivesEachCallItsOwnBytes)
{
    // An archive left by a call that failed, its entry dated later than any new one: kept, it would
    // keep that entry.
    const QString stale = Path(QStringLiteral("q27tmpzip/q27tmpzip.bin.zip"));
    // The same folder and file name that ZipBytes uses, so the old entry and the new one share the
    // name "q27tmpzip.bin".
    Write(Path(QStringLiteral("q27tmpzip/q27tmpzip.bin")), "gammel blok");
    SetTime(Path(QStringLiteral("q27tmpzip/q27tmpzip.bin")), Kalender::Nu().addDays(1));
    TQ27ZipController::Zip(stale, {Path(QStringLiteral("q27tmpzip/q27tmpzip.bin"))});

    const QByteArray first = TQ27ZipController::ZipBytes("første blok");
    // Called before the first result is looked at: if the two shared a buffer, both would now show
    // "anden blok".
    const QByteArray second = TQ27ZipController::ZipBytes("anden blok");

    const auto firstEntries = ReadArchive(first);
    ASSERT_EQ(firstEntries.size(), 1u);
    EXPECT_EQ(firstEntries.at(QStringLiteral("q27tmpzip.bin")), QByteArray("første blok"));
    const auto secondEntries = ReadArchive(second);
    ASSERT_EQ(secondEntries.size(), 1u);
    EXPECT_EQ(secondEntries.at(QStringLiteral("q27tmpzip.bin")), QByteArray("anden blok"));

    // The archive is read back and removed; the bytes stay until the next call.
    EXPECT_EQ(FilesBelow(Path(QStringLiteral("q27tmpzip"))), QStringList({QStringLiteral("q27tmpzip.bin")}));
    EXPECT_EQ(Read(Path(QStringLiteral("q27tmpzip/q27tmpzip.bin"))), QByteArray("anden blok"));
}

TEST_F(Q27ZipControllerTest, ZipBytesFailureIsShownAndGivesNoBytes)
{
    // A file where the subfolder belongs: the folder cannot be made.
    Write(Path(QStringLiteral("q27tmpzip")), "i vejen");
    std::vector<TKOVMessageBoxRequest> shown;
    // Answers in place of the user and records the request, so no box waits for a click.
    SetMessageBoxHook([&shown](const TKOVMessageBoxRequest &Request) {
        shown.push_back(Request);
        return KOVMessageBox::IDOK;
    });

    // Unlike Zip and Unzip, a failure here does not reach the caller as an exception; the empty
    // result and the box are the signs of it.
    EXPECT_TRUE(TQ27ZipController::ZipBytes("data").isEmpty());
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_TRUE(shown[0].Text.contains(QStringLiteral("q27tmpzip"))) << shown[0].Text.toStdString();
    EXPECT_EQ(shown[0].Flags, KOVMessageBox::MB_OK);
}

} // namespace Q27ZipControllerTest
