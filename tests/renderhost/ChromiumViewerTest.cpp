// The browser viewer with the real engine: a web address opens in it, a second one reuses the window,
// and a link clicked in the page does not navigate; an address that cannot be had (no answer, a refusal, a
// name that is not found) says so in Danish, and Escape closes the viewer also after a click into its page.

#ifdef Q27_RENDERHOST_PATH

#include <chrono>
#include <thread>

#include <QPointer>
#include <QTcpServer>
#include <QUrl>
#include <QWebEnginePage>
#include <QWebEngineView>
#include <QWindow>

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

// The text the page shows, once the engine has given it.
QString Sidetekst(QWebEngineView *View)
{
    QString tekst;
    bool faaet = false;
    View->page()->toPlainText([&](const QString &Tekst) {
        tekst = Tekst;
        faaet = true;
    });
    WaitFor([&] { return faaet; }, 5000);
    return tekst;
}

TEST_F(ChromiumViewerEngineTest, AnAddressThatCannotBeHadSaysSoAndEscapeClosesTheViewerAfterAClickIntoIt)
{
    TfrmChromiumViewer::SetHentFrist(3000);
    // Takes the connection and never answers.
    QTcpServer tavs;
    ASSERT_TRUE(tavs.listen(QHostAddress::LocalHost));
    QTcpServer lukket;
    ASSERT_TRUE(lukket.listen(QHostAddress::LocalHost));
    const quint16 lukketPort = lukket.serverPort();
    lukket.close();
    const struct
    {
        const char *Navn;
        QString Url;
    } adresser[] = {
        {"no answer", QStringLiteral("http://127.0.0.1:%1/bilagpaavej?cvr=1").arg(tavs.serverPort())},
        {"refused", QStringLiteral("http://127.0.0.1:%1/bilagpaavej?cvr=2").arg(lukketPort)},
        {"no such name", QStringLiteral("http://ikke-fundet.invalid/bilagpaavej?cvr=3")},
    };
    const QPointer<TfrmChromiumViewer> viewer = VisChromiumViewer(nullptr, adresser[0].Url);
    ASSERT_TRUE(viewer);
    auto *view = viewer->findChild<QWebEngineView *>();
    ASSERT_NE(view, nullptr);
    for (const auto &a : adresser) {
        SCOPED_TRACE(a.Navn);
        EXPECT_EQ(VisChromiumViewer(nullptr, a.Url), viewer.data());
        EXPECT_TRUE(WaitFor(
            [&] {
                const QString tekst = Sidetekst(view);
                return tekst.contains(QStringLiteral("Dokumentet kan ikke hentes")) && tekst.contains(a.Url);
            },
            15000));
    }

    // A click into the page gives it the keyboard; Escape there, as the window system delivers it, closes.
    viewer->activateWindow();
    QWidget *side = view->focusProxy() ? view->focusProxy() : view;
    QTest::mouseClick(side, Qt::LeftButton, {}, side->rect().center());
    ASSERT_TRUE(
        WaitFor([&] { return QApplication::focusWidget() && viewer->isAncestorOf(QApplication::focusWidget()); }));
    QTest::keyClick(viewer->windowHandle(), Qt::Key_Escape);
    EXPECT_TRUE(WaitFor([&] { return !viewer || !viewer->isVisible(); }, 5000));
    EXPECT_FALSE(ChromiumViewerAaben());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    TfrmChromiumViewer::SetHentFrist(TfrmChromiumViewer::StandardHentFrist);
}

} // namespace ChromiumViewerTest

#endif
