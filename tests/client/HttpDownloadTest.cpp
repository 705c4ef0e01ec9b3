// Downloads against a loopback HTTP server: Http.Get's lines and failures, and the download form that
// fetches a tool's package and its signature and unpacks it into a private temporary folder.

#include <chrono>
#include <map>
#include <mutex>
#include <thread>
#include <vector>

#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>
#include <httplib.h>

#include "UpdateSigningKey.h"
#include "ZipTestUtil.h"
#include "common/ExceptionText.h"
#include "modules/main/Http.h"
#include "modules/main/HttpDownload.h"

namespace HttpDownloadTest {

// Serves fixed answers by path and keeps the paths asked for.
class TFileServer
{
public:
    // The constructor returns once the listening loop runs, so a test can fetch as soon as its
    // fixture exists. Binding comes before the thread starts, which settles FPort before Url() can
    // be asked for it.
    TFileServer()
    {
        // One route takes every GET path and looks it up in FFiles. It runs on the HTTP library's
        // threads, so it shares FLock with Serve and Requested. The path is noted before the
        // lookup, so a request answered 404 is recorded too.
        FServer.Get(".*", [this](const httplib::Request &Req, httplib::Response &Res) {
            std::lock_guard guard(FLock);
            FRequested.push_back(Req.path);
            const auto found = FFiles.find(Req.path);
            if (found == FFiles.end()) {
                Res.status = 404;
                Res.set_content("ikke fundet", "text/plain");
                return;
            }
            Res.set_content(found->second.toStdString(), "application/octet-stream");
        });
        FPort = FServer.bind_to_any_port("127.0.0.1");
        FThread = std::thread([this] { FServer.listen_after_bind(); });
        // A stop() that arrives before the loop has started would have nothing to stop, and the
        // destructor's join would then wait on a loop that starts afterwards.
        while (!FServer.is_running())
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    ~TFileServer()
    {
        // stop() makes listen_after_bind return, which lets the join finish. Both must come before
        // the members go, because the handler uses the lock, the map and the list.
        FServer.stop();
        FThread.join();
    }

    QString Url(const QString &Path = QString()) const
    {
        return QStringLiteral("http://127.0.0.1:%1").arg(FPort) + Path;
    }
    void Serve(const std::string &Path, const QByteArray &Body)
    {
        std::lock_guard guard(FLock);
        FFiles[Path] = Body;
    }
    // Body at Path with its signature by Key at Path + ".sig", signed under its name below Base, the
    // address the client fetches it from.
    void ServeSigned(const std::string &Path, const QByteArray &Body, const TSigningKey &Key = TSigningKey::Demo(),
        const std::string &Base = "/")
    {
        Serve(Path, Body);
        // The signed name is Path without as many leading characters as Base has, so Path must
        // begin with Base. "/vaerktoej/pakker/pdf.zip" with the 11 characters of "/vaerktoej/" is
        // signed as "pakker/pdf.zip"; with the default "/" just the leading slash goes.
        Serve(Path + ".sig", Key.SignAs(QString::fromStdString(Path.substr(Base.size())), Body));
    }
    std::vector<std::string> Requested()
    {
        std::lock_guard guard(FLock);
        return FRequested;
    }

private:
    httplib::Server FServer;
    int FPort = 0;
    std::thread FThread;
    std::mutex FLock;
    std::map<std::string, QByteArray> FFiles;
    std::vector<std::string> FRequested;
};

// A private temporary folder (TMPDIR) below a parent folder, so that a file written beside it shows.
class HttpDownloadTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(FParent.isValid());
        ASSERT_TRUE(QDir(FParent.path()).mkdir(QStringLiteral("tmp")));
        FSavedTmp = qgetenv("TMPDIR");
        // Qt takes its temporary folder from TMPDIR on Unix, so folders made by the tested code
        // land in tmp. FParent was created with the fixture, before this change, and so lies in
        // the ordinary temporary folder.
        qputenv("TMPDIR", QFile::encodeName(TempDir()));
    }
    void TearDown() override
    {
        // qgetenv gives an empty array both for an unset and for an empty variable; either way
        // TMPDIR ends up unset.
        if (FSavedTmp.isEmpty())
            qunsetenv("TMPDIR");
        else
            qputenv("TMPDIR", FSavedTmp);
    }

    QString TempDir() const { return FParent.filePath(QStringLiteral("tmp")); }

    // The archive of the given entries as bytes.
    QByteArray Archive(const TArchiveEntries &Entries)
    {
        // The archive is built beside tmp and removed after reading, so it can't show up in the
        // checks of what a download left in tmp. The checks are EXPECT ones because ASSERT can't
        // be used in a function that returns a value.
        const QString path = FParent.filePath(QStringLiteral("pakke-kilde.zip"));
        EXPECT_TRUE(MakeArchive(path, Entries));
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::ReadOnly));
        const QByteArray bytes = file.readAll();
        file.remove();
        return bytes;
    }

    // Every file below Folder, relative to it.
    static QStringList FilesBelow(const QString &Folder)
    {
        QStringList files;
        QDirIterator it(Folder, QDir::Files | QDir::Hidden | QDir::System, QDirIterator::Subdirectories);
        while (it.hasNext())
            files.append(QDir(Folder).relativeFilePath(it.next()));
        // The iterator promises no order, so the names are sorted to compare with a fixed list.
        files.sort();
        return files;
    }

    TFileServer FServer;
    QTemporaryDir FParent;
    QByteArray FSavedTmp;
};

TEST_F(HttpDownloadTest, GetSplitsTheAnswerIntoLines)
{
    struct TCase
    {
        const char *Name;
        QByteArray Body;
        QStringList Lines;
    };
    // The windows-1252 case has the bytes E6 for "æ" and 80 for "€". Its literal is split after
    // \xe6 because a hex escape takes in all hex digits behind it, and the "b" of "bler" is one.
    const std::vector<TCase> cases{
        {"crlf, lf and cr", "1.2.3\r\nb\nc\rd", {"1.2.3", "b", "c", "d"}},
        {"final break opens no line", "x\r\n", {"x"}},
        {"empty lines kept", "\r\n\r\nz", {"", "", "z"}},
        {"empty answer", "", {}},
        {"windows-1252",
            "\xe6"
            "bler \x80",
            {QStringLiteral("æbler €")}},
    };
    for (const TCase &c : cases) {
        SCOPED_TRACE(c.Name);
        FServer.Serve("/version.txt", c.Body);
        EXPECT_EQ(Http::Get(FServer.Url(QStringLiteral("/version.txt"))), c.Lines);
    }
}

TEST_F(HttpDownloadTest, GetRaisesWhatFails)
{
    // A port nobody listens on: bound and closed again.
    int closedPort = 0;
    {
        // The socket is bound to port 0, so the system picks a free one, and getsockname tells
        // which. It never listens and is closed at once, so a connection to that port is refused.
        const int sock = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in addr{};
        addr.sin_family = AF_INET;
        addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t length = sizeof addr;
        ASSERT_EQ(::bind(sock, reinterpret_cast<sockaddr *>(&addr), sizeof addr), 0);
        ASSERT_EQ(::getsockname(sock, reinterpret_cast<sockaddr *>(&addr), &length), 0);
        closedPort = ntohs(addr.sin_port);
        ::close(sock);
    }
    struct TCase
    {
        const char *Name;
        QString Url;
        QString Reason;
    };
    // An empty Reason is contained in any text, so the last two cases check no more than the
    // class, the address and the opening of the message.
    const std::vector<TCase> cases{
        {"refused answer", FServer.Url(QStringLiteral("/mangler.txt")), QStringLiteral("HTTP-status 404")},
        {"no server", QStringLiteral("http://127.0.0.1:%1/x").arg(closedPort), QString()},
        {"local file", QStringLiteral("file:///etc/hostname"), QString()},
    };
    for (const TCase &c : cases) {
        SCOPED_TRACE(c.Name);
        const QString message = ClassAndMessageOf([&] { Http::Get(c.Url); });
        EXPECT_TRUE(
            message.startsWith(QStringLiteral("EHttpError: Fejl ved hentning af ") + c.Url + QStringLiteral(": ")))
            << message.toStdString();
        EXPECT_TRUE(message.contains(c.Reason)) << message.toStdString();
    }
}

TEST_F(HttpDownloadTest, HentVaerktoejFetchesTheWholeNameAndStoresThePartAfterTheSlash)
{
    FServer.ServeSigned("/vaerktoej/pakker/pdf.zip",
        Archive({{"pdfvaerktoej/start.sh", "#!/bin/sh\n"}, {"LICENS", "fri"}}), TSigningKey::Demo(), "/vaerktoej/");

    const QString folder
        = TfrmHttpDownload::HentVaerktoej(FServer.Url(QStringLiteral("/vaerktoej/")), QStringLiteral("pakker/pdf.zip"));

    // A folder of its own in the temporary folder that no other user may enter.
    EXPECT_EQ(QFileInfo(folder).absolutePath(), QDir::cleanPath(TempDir()));
    // The mask leaves out the owner's bits: a folder of mode 0700 gives 0 here, while 0750 would
    // leave the group's read and enter bits.
    const QFile::Permissions others = QFile::ReadGroup | QFile::WriteGroup | QFile::ExeGroup | QFile::ReadOther
        | QFile::WriteOther | QFile::ExeOther;
    EXPECT_EQ((QFileInfo(folder).permissions() & others).toInt(), 0);
    // The order counts as well: the package is asked for first, its signature second, and nothing
    // else is fetched.
    EXPECT_EQ(
        FServer.Requested(), std::vector<std::string>({"/vaerktoej/pakker/pdf.zip", "/vaerktoej/pakker/pdf.zip.sig"}));
    // Unpacked, and the package itself is gone.
    EXPECT_EQ(FilesBelow(folder), QStringList({QStringLiteral("LICENS"), QStringLiteral("pdfvaerktoej/start.sh")}));
}

TEST_F(HttpDownloadTest, AFailedDownloadOrUnpackingIsRaisedAndLeavesNothing)
{
    FServer.ServeSigned("/ond.zip", Archive({{"god.txt", "god"}, {"../uden.txt", "ond"}}));
    // The text is properly signed, so the signature check lets it through and the failure must
    // come from the unpacking.
    FServer.ServeSigned("/ikke.zip", "dette er ingen zip-fil");
    const QByteArray pakke = Archive({{"setup", "#!/bin/sh\n"}});
    FServer.Serve("/usigneret.zip", pakke);
    // ServeSigned stores body and signature, then Serve replaces the body alone. In the opposite
    // order the signature would match what is served and the case would test nothing.
    FServer.ServeSigned("/aendret.zip", pakke);
    FServer.Serve("/aendret.zip", pakke + "x");
    FServer.ServeSigned("/fremmed.zip", pakke, TSigningKey::Stranger());
    const QString passerIkke = QStringLiteral("ESignatureError: Signaturen af %1 passer ikke: filen er ændret eller "
                                              "signeret med en anden nøgle");
    struct TCase
    {
        const char *Name;
        QString FileName;
        QString Message;
    };
    // arg() replaces every %1 of the unsigned package's message, so one address fills both places.
    // "a/../uden.zip" isn't served at all; its message shows that the name itself was refused.
    const std::vector<TCase> cases{
        {"missing package", QStringLiteral("mangler.zip"), QStringLiteral("EHttpError: Fejl ved hentning af")},
        {"entry outside the folder", QStringLiteral("ond.zip"),
            QStringLiteral("Exception: TQ27ZipController.zipFile: Fejl ved unzipning af filer: ")},
        {"no archive", QStringLiteral("ikke.zip"),
            QStringLiteral("Exception: TQ27ZipController.zipFile: Fejl ved unzipning af filer: ")},
        {"name leaving the folder", QStringLiteral("a/../uden.zip"),
            QStringLiteral("Exception: Ugyldigt filnavn til eksternt værktøj")},
        {"unsigned package", QStringLiteral("usigneret.zip"),
            QStringLiteral(
                "ESignatureError: %1 er ikke signeret: signaturen kan ikke hentes (Fejl ved hentning af %1.sig")
                .arg(FServer.Url(QStringLiteral("/usigneret.zip")))},
        {"altered package", QStringLiteral("aendret.zip"), passerIkke.arg(FServer.Url(QStringLiteral("/aendret.zip")))},
        {"package signed by a stranger", QStringLiteral("fremmed.zip"),
            passerIkke.arg(FServer.Url(QStringLiteral("/fremmed.zip")))},
    };
    for (const TCase &c : cases) {
        SCOPED_TRACE(c.Name);
        const QString message
            = ClassAndMessageOf([&] { TfrmHttpDownload::HentVaerktoej(FServer.Url(QStringLiteral("/")), c.FileName); });
        // Just the start is compared, since some messages go on with details of the failure.
        EXPECT_TRUE(message.startsWith(c.Message)) << message.toStdString();
        // "../uden.txt" seen from a folder directly in tmp is tmp/uden.txt, which this check for
        // an empty tmp would reveal. The next one looks a level higher.
        EXPECT_EQ(QDir(TempDir()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden), QStringList());
        EXPECT_FALSE(QFile::exists(FParent.filePath(QStringLiteral("uden.txt"))));
    }
}

} // namespace HttpDownloadTest
