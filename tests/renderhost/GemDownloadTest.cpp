// Downloads of the screens' browsers: saved in the Documents folder under a free name, and offered for
// opening only once whole and only when not a program.

#ifdef Q27_RENDERHOST_PATH

#include <atomic>
#include <chrono>
#include <thread>

#include <QDir>
#include <QFile>
#include <QList>
#include <QTemporaryDir>
#include <QUrl>
#include <QWebEngineDownloadRequest>
#include <QWebEnginePage>
#include <QWebEngineProfile>
#include <QWebEngineView>

#include <httplib.h>

#include "EngineTestSupport.h"
#include "controls/WebbrowserController.h"
#include "kovtools/KOVSystemClass.h"

namespace GemDownloadTest {

using namespace KOVMessageBox;

const std::string SlowHalf(4096, 'a');

// Serves the files of the test on loopback; "/langsom.txt" holds back its second half until Release.
class TDownloadServer
{
public:
    TDownloadServer()
    {
        Serve("/rapport.pdf", "rapport.pdf", "%PDF-1.4\nny\n");
        Serve("/setup.sh", "setup.sh", "#!/bin/sh\necho hej\n");
        Serve("/hurtig/langsom.txt", "langsom.txt", "hurtig\n");
        FServer.Get("/langsom.txt", [this](const httplib::Request &, httplib::Response &Res) {
            Res.set_header("Content-Disposition", "attachment; filename=\"langsom.txt\"");
            Res.set_content_provider(2 * SlowHalf.size(), "application/octet-stream",
                [this](size_t Offset, size_t, httplib::DataSink &Sink) {
                    if (Offset > 0)
                        for (int i = 0; i < 3000 && !FReleased; ++i)
                            std::this_thread::sleep_for(std::chrono::milliseconds(10));
                    Sink.write(SlowHalf.data(), SlowHalf.size());
                    return true;
                });
        });
        // Promises more than it sends, then drops the connection.
        FServer.Get("/afbrudt.zip", [](const httplib::Request &, httplib::Response &Res) {
            Res.set_header("Content-Disposition", "attachment; filename=\"afbrudt.zip\"");
            Res.set_content_provider(100000, "application/zip", [](size_t, size_t, httplib::DataSink &Sink) {
                Sink.write("PK\x03\x04", 4);
                return false;
            });
        });
        FPort = FServer.bind_to_any_port("127.0.0.1");
        FThread = std::thread([this] { FServer.listen_after_bind(); });
        while (!FServer.is_running())
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    ~TDownloadServer()
    {
        FReleased = true;
        FServer.stop();
        FThread.join();
    }

    QUrl Url(const char *Path) const
    {
        return QUrl(QStringLiteral("http://127.0.0.1:%1%2").arg(FPort).arg(QLatin1String(Path)));
    }
    void Release() { FReleased = true; }

private:
    void Serve(const char *Path, const std::string &Name, const std::string &Content)
    {
        FServer.Get(Path, [Name, Content](const httplib::Request &, httplib::Response &Res) {
            Res.set_header("Content-Disposition", "attachment; filename=\"" + Name + "\"");
            Res.set_content(Content, "application/octet-stream");
        });
    }

    httplib::Server FServer;
    int FPort = 0;
    std::thread FThread;
    std::atomic<bool> FReleased = false;
};

QByteArray Content(const QString &Path)
{
    QFile file(Path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(missing)");
}

using GemDownloadTest = EngineTest;

TEST_F(GemDownloadTest, DownloadsLandInDocumentsUnderFreeNamesAndOnlyWholeNonProgramsAreOffered)
{
    // The Documents folder of this test, as the desktop names it; the download creates it.
    QTemporaryDir temp;
    const QString documents = QDir(temp.path()).filePath(QStringLiteral("Dokumenter"));
    {
        QFile userDirs(QDir(qEnvironmentVariable("XDG_CONFIG_HOME")).filePath(QStringLiteral("user-dirs.dirs")));
        ASSERT_TRUE(userDirs.open(QIODevice::WriteOnly));
        userDirs.write(QStringLiteral("XDG_DOCUMENTS_DIR=\"%1\"\n").arg(documents).toUtf8());
    }
    ASSERT_EQ(TQ27ChromiumController::GetDokumentMappe(), documents);
    const QDir folder(documents);

    QList<TKOVMessageBoxRequest> boxes;
    SetMessageBoxHook([&boxes](const TKOVMessageBoxRequest &Request) {
        boxes.append(Request);
        return Request.Text.contains(QLatin1String("\"langsom")) ? IDYES : IDNO;
    });
    QList<QUrl> opened;
    Q27WebbrowserController::SetOpenUrlHook([&opened](const QUrl &Url) {
        opened.append(Url);
        return true;
    });

    TDownloadServer server;
    QWebEngineView browser;
    TQ27ChromiumController::TilknytBrowser(&browser);
    QList<QWebEngineDownloadRequest *> downloads;
    QObject::connect(browser.page()->profile(), &QWebEngineProfile::downloadRequested,
        [&downloads](QWebEngineDownloadRequest *Download) { downloads.append(Download); });
    const auto download = [&](const char *Path) {
        const qsizetype before = downloads.size();
        browser.page()->download(server.Url(Path));
        EXPECT_TRUE(WaitFor([&] { return downloads.size() > before && downloads.last()->isFinished(); })) << Path;
        // The handler's question waits for the engine's notification to return.
        QTest::qWait(50);
    };

    // Half of a slow file has arrived: nothing is asked or opened, and a file of the same name that comes
    // meanwhile gets a name of its own.
    browser.page()->download(server.Url("/langsom.txt"));
    ASSERT_TRUE(WaitFor([&] { return downloads.size() == 1 && downloads.first()->receivedBytes() > 0; }));
    QWebEngineDownloadRequest *slow = downloads.first();
    download("/hurtig/langsom.txt");
    EXPECT_EQ(slow->state(), QWebEngineDownloadRequest::DownloadInProgress);
    EXPECT_EQ(Content(folder.filePath(QStringLiteral("langsom (1).txt"))), QByteArray("hurtig\n"));
    ASSERT_EQ(boxes.size(), 1);
    EXPECT_EQ(opened, QList<QUrl>{QUrl::fromLocalFile(folder.filePath(QStringLiteral("langsom (1).txt")))});

    server.Release();
    ASSERT_TRUE(WaitFor([&] { return slow->isFinished() && boxes.size() == 2; }));
    EXPECT_EQ(slow->state(), QWebEngineDownloadRequest::DownloadCompleted);
    EXPECT_EQ(Content(folder.filePath(QStringLiteral("langsom.txt"))), QByteArray::fromStdString(SlowHalf + SlowHalf));
    EXPECT_EQ(boxes.last().Flags, MB_YESNO | MB_ICONQUESTION);
    EXPECT_EQ(opened.size(), 2);
    EXPECT_EQ(opened.last(), QUrl::fromLocalFile(folder.filePath(QStringLiteral("langsom.txt"))));

    // A file of the name is there already: it stays, the download gets the next free name; the user
    // declines to open it.
    {
        QFile old(folder.filePath(QStringLiteral("rapport.pdf")));
        ASSERT_TRUE(old.open(QIODevice::WriteOnly));
        old.write("gammel\n");
    }
    download("/rapport.pdf");
    EXPECT_EQ(Content(folder.filePath(QStringLiteral("rapport.pdf"))), QByteArray("gammel\n"));
    EXPECT_EQ(Content(folder.filePath(QStringLiteral("rapport (1).pdf"))), QByteArray("%PDF-1.4\nny\n"));
    ASSERT_EQ(boxes.size(), 3);
    EXPECT_TRUE(boxes.last().Text.contains(QLatin1String("rapport (1).pdf")));
    EXPECT_EQ(opened.size(), 2);

    // A script is saved but neither offered nor opened.
    download("/setup.sh");
    EXPECT_EQ(Content(folder.filePath(QStringLiteral("setup.sh"))), QByteArray("#!/bin/sh\necho hej\n"));
    ASSERT_EQ(boxes.size(), 4);
    EXPECT_EQ(boxes.last().Flags, MB_OK | MB_ICONEXCLAMATION);
    EXPECT_TRUE(boxes.last().Text.contains(QLatin1String("program")));
    EXPECT_EQ(opened.size(), 2);

    // A broken-off download is reported once and not opened, also when the engine tries again to resume it:
    // each try asks for the target again, and gets the same one.
    browser.page()->download(server.Url("/afbrudt.zip"));
    ASSERT_TRUE(WaitFor([&] { return boxes.size() == 5; }));
    EXPECT_EQ(downloads.last()->state(), QWebEngineDownloadRequest::DownloadInterrupted);
    EXPECT_TRUE(boxes.last().Text.contains(QLatin1String("\"afbrudt.zip\" blev afbrudt")));
    QTest::qWait(500);
    EXPECT_EQ(boxes.size(), 5);
    EXPECT_EQ(opened.size(), 2);
    for (const QWebEngineDownloadRequest *attempt : downloads)
        if (attempt->id() == downloads.last()->id()) {
            EXPECT_EQ(attempt->downloadFileName(), QStringLiteral("afbrudt.zip"));
        }

    SetMessageBoxHook({});
    Q27WebbrowserController::SetOpenUrlHook({});
}

} // namespace GemDownloadTest

#endif
