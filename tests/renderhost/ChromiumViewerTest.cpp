// The browser viewer with the real engine: a web address opens in it, a second one reuses the window,
// and a link clicked in the page does not navigate.

#ifdef Q27_RENDERHOST_PATH

#include <chrono>
#include <thread>

#include <QPointer>
#include <QUrl>
#include <QWebEnginePage>
#include <QWebEngineView>

#include <httplib.h>

#include "EngineTestSupport.h"
#include "modules/main/forms/FChromiumViewer.h"

namespace ChromiumViewerTest {

// Two pages on loopback; the second links to the first.
class TSideServer
{
public:
    TSideServer()
    {
        FServer.Get("/et", [](const httplib::Request &, httplib::Response &Res) {
            Res.set_content("<html><head><title>Et</title></head><body>Et</body></html>", "text/html");
        });
        FServer.Get("/to", [](const httplib::Request &, httplib::Response &Res) {
            Res.set_content(
                "<html><head><title>To</title></head><body><a id=\"l\" href=\"/et\">et</a></body></html>", "text/html");
        });
        FPort = FServer.bind_to_any_port("127.0.0.1");
        FThread = std::thread([this] { FServer.listen_after_bind(); });
        while (!FServer.is_running())
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    ~TSideServer()
    {
        FServer.stop();
        FThread.join();
    }

    QString Url(const char *Path) const
    {
        return QStringLiteral("http://127.0.0.1:%1%2").arg(FPort).arg(QLatin1String(Path));
    }

private:
    httplib::Server FServer;
    int FPort = 0;
    std::thread FThread;
};

class ChromiumViewerEngineTest : public EngineTest
{ };

TEST_F(ChromiumViewerEngineTest, AWebAddressOpensAndASecondOneReusesTheWindow)
{
    TSideServer server;
    const QPointer<TfrmChromiumViewer> viewer = VisChromiumViewer(nullptr, server.Url("/et"));
    ASSERT_TRUE(viewer);
    auto *view = viewer->findChild<QWebEngineView *>();
    ASSERT_NE(view, nullptr);
    ASSERT_TRUE(WaitFor([&] { return view->title() == QStringLiteral("Et"); }));

    EXPECT_EQ(VisChromiumViewer(nullptr, server.Url("/to")), viewer.data());
    ASSERT_TRUE(WaitFor([&] { return view->title() == QStringLiteral("To"); }));

    // The page's own link leads nowhere: only addresses the program gives are shown.
    view->page()->runJavaScript(QStringLiteral("document.getElementById('l').click();"));
    QTest::qWait(1500);
    EXPECT_EQ(view->title(), QStringLiteral("To"));
    EXPECT_EQ(view->url(), QUrl(server.Url("/to")));

    viewer->close();
    EXPECT_FALSE(ChromiumViewerAaben());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(viewer.isNull());
}

} // namespace ChromiumViewerTest

#endif
