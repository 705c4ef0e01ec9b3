// The browser viewer with a stand-in browser: only web addresses are shown, a second address reuses the
// open window (and loads about 500 ms later), closing frees the window, and each load hands the keyboard
// back to the screen.

#include <QCoreApplication>
#include <QPointer>
#include <QTest>
#include <QUrl>

#include <gtest/gtest.h>

#include "controls/Q27Form.h"
#include "kovtools/KOVForretningsKlasseError.h"
#include "kovtools/KOVSystemClass.h"
#include "modules/main/SystemKlasse.h"
#include "modules/main/forms/FChromiumViewer.h"

namespace FChromiumViewerTest {

// Records what the viewer asks of its browser.
class TFakeBrowser : public TChromiumViewerBrowser
{
public:
    using TChromiumViewerBrowser::TChromiumViewerBrowser;

    // Stores the address as QUrl writes it back, which is the form the tests compare with.
    void Load(const QUrl &Url) override { Loads.append(Url.toString()); }
    void Stop() override { ++Stops; }

    QStringList Loads;
    // Counted so that a test can see that closing stops the browser exactly once.
    int Stops = 0;
};

// A screen that records the errors routed to it.
class TfrmSkaerm : public TfrmQ27
{
public:
    // Answers true for every error, so a refusal that reaches this screen counts as shown and
    // brings no message box.
    bool visFejlmeddelelse(TKOVError *Error, QWidget *) override
    {
        // Keeps the text and not the pointer, so the list does not depend on how long the error
        // object lives.
        Fejl.append(Error->Text());
        return true;
    }

    QStringList Fejl;
};

// The open viewer is shared by the whole process: one left open would be reused by the next test
// with its old place and loads. TearDown therefore closes it before it takes the rest of the
// set-up apart.
class FChromiumViewerTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        FSystem = new TSystemKlasse;
        SetSystemKlasse(FSystem);
        TfrmChromiumViewer::SetBrowserFactory([](QWidget *Parent) { return new TFakeBrowser(Parent); });
        // Answers in place of the user, since a real modal box would hold the test up. It captures
        // the fixture, so it must be removed before the fixture dies.
        SetMessageBoxHook([this](const TKOVMessageBoxRequest &Request) {
            FBokse.append(Request.Text);
            return 1;
        });
        FSkaerm = new TfrmSkaerm;
    }

    void TearDown() override
    {
        // The order matters: close the viewer, deliver its deferred deletion, and only then delete
        // the screen that owns it. Calling this is also fine for tests that have already closed
        // their viewer.
        LukChromiumViewer();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        delete FSkaerm;
        SetMessageBoxHook(nullptr);
        TfrmChromiumViewer::SetBrowserFactory(nullptr);
        SetSystemKlasse(nullptr);
        FSystem->Free();
    }

    // The unchecked cast holds only for viewers built while the factory from SetUp is in place.
    static TFakeBrowser *Browser(TfrmChromiumViewer *Viewer)
    {
        return static_cast<TFakeBrowser *>(Viewer->webBrowserChromium);
    }

    // Runs the event loop until the viewer's browser has loaded Count addresses.
    static bool VentPaaLoads(TfrmChromiumViewer *Viewer, int Count)
    {
        // Accepts more than Count loads, so tests that need an exact number compare the size or
        // the list afterwards. The limit of 3000 ms leaves ample room for the delayed load of a
        // second address.
        return QTest::qWaitFor([&] { return Browser(Viewer)->Loads.size() >= Count; }, 3000);
    }

    TSystemKlasse *FSystem = nullptr;
    TfrmSkaerm *FSkaerm = nullptr;
    QStringList FBokse;
};

TEST_F(FChromiumViewerTest, OnlyWebAddressesAreShown)
{
    const struct
    {
        const char *Url;
        bool Web;
    } cases[] = {
        {"https://bilag.example/dok/1.pdf", true},
        {"http://127.0.0.1:7070/bilag?id=4", true},
        {"HTTPS://BILAG.EXAMPLE/", true},
        {"  https://bilag.example/  ", true},
        {"file:///etc/passwd", false},
        {"javascript:alert(1)", false},
        {"data:text/html,<p>x</p>", false},
        {"ftp://bilag.example/1.pdf", false},
        {"www.bilag.example", false},
        {"https://", false},
        {"/dok/1.pdf", false},
        {"", false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.Url);
        EXPECT_EQ(TfrmChromiumViewer::ErWebadresse(QString::fromUtf8(c.Url)), c.Web);
    }
}

TEST_F(FChromiumViewerTest, AnythingButAWebAddressIsRefusedWithAMessage)
{
    // With no viewer open the refusal goes to the calling screen's own error display, gives null
    // and creates no window.
    EXPECT_EQ(VisChromiumViewer(FSkaerm, QStringLiteral("file:///etc/passwd")), nullptr);
    EXPECT_FALSE(ChromiumViewerAaben());
    ASSERT_EQ(FSkaerm->Fejl.size(), 1);
    EXPECT_EQ(FSkaerm->Fejl[0],
        QStringLiteral("Adressen \"file:///etc/passwd\" kan ikke vises: kun webadresser (http og https) kan åbnes."));

    // An open viewer keeps its address; the viewer, the newest form, has no error panel, so the message
    // comes in a box.
    TfrmChromiumViewer *viewer = VisChromiumViewer(FSkaerm, QStringLiteral("https://bilag.example/1"));
    ASSERT_TRUE(VentPaaLoads(viewer, 1));
    EXPECT_EQ(VisChromiumViewer(FSkaerm, QStringLiteral("javascript:alert(1)")), nullptr);
    // The refused address must not be stored either, or a later load would pick it up.
    EXPECT_EQ(viewer->NyUrl(), QStringLiteral("https://bilag.example/1"));
    // Waits past the delay of about 500 ms, so a load started by mistake would show up in the
    // list.
    QTest::qWait(700);
    EXPECT_EQ(Browser(viewer)->Loads, QStringList({QStringLiteral("https://bilag.example/1")}));
    // Just one box for two refusals: the first was taken by the screen's visFejlmeddelelse.
    EXPECT_EQ(FBokse.size(), 1);
    EXPECT_TRUE(FBokse.value(0).startsWith(QStringLiteral("Adressen \"javascript:alert(1)\" kan ikke vises")));
}

TEST_F(FChromiumViewerTest, ASecondAddressReusesTheOpenWindowInItsPlace)
{
    // The numbers are top, left, width and height: 10, 20, 400, 300 becomes QRect(20, 10, 400,
    // 300).
    TfrmChromiumViewer *viewer
        = VisChromiumViewerVed(FSkaerm, 10, 20, 400, 300, QStringLiteral("https://bilag.example/1"));
    ASSERT_NE(viewer, nullptr);
    EXPECT_TRUE(ChromiumViewerAaben());
    EXPECT_TRUE(viewer->isVisible());
    EXPECT_TRUE(viewer->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    EXPECT_EQ(viewer->geometry(), QRect(20, 10, 400, 300));
    ASSERT_TRUE(VentPaaLoads(viewer, 1));
    EXPECT_EQ(viewer->IndlaestUrl(), QStringLiteral("https://bilag.example/1"));

    TfrmSkaerm anden;
    // The place and size given here are ignored because the window is already open; only the
    // address and the owner change.
    EXPECT_EQ(VisChromiumViewerVed(&anden, 500, 600, 100, 100, QStringLiteral("https://bilag.example/2")), viewer);
    EXPECT_EQ(viewer->geometry(), QRect(20, 10, 400, 300));
    EXPECT_EQ(viewer->EjerForm(), &anden);
    // Not at once: the timer loads it.
    QCoreApplication::sendPostedEvents(viewer);
    // The viewer's posted events have been delivered, but no timer has run, so a load made
    // directly by a message would already count as the second.
    EXPECT_EQ(Browser(viewer)->Loads.size(), 1);
    ASSERT_TRUE(VentPaaLoads(viewer, 2));
    EXPECT_EQ(Browser(viewer)->Loads[1], QStringLiteral("https://bilag.example/2"));

    // The loaded address again loads nothing.
    EXPECT_EQ(VisChromiumViewer(&anden, QStringLiteral("https://bilag.example/2")), viewer);
    // Absence can only be shown by waiting longer than the load delay.
    QTest::qWait(700);
    EXPECT_EQ(Browser(viewer)->Loads.size(), 2);
    // The viewer's owner is now the local screen anden, which is destroyed before TearDown runs,
    // so the viewer has to be closed and freed here.
    LukChromiumViewer();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

TEST_F(FChromiumViewerTest, ClosingHidesAtOnceAndTheNextAddressOpensANewWindow)
{
    const QPointer<TfrmChromiumViewer> viewer = VisChromiumViewer(FSkaerm, QStringLiteral("https://bilag.example/1"));
    ASSERT_TRUE(viewer);
    // Fetched while the viewer is open. It can still be read after close, because the viewer is
    // not freed until the deferred deletion is delivered.
    TFakeBrowser *browser = Browser(viewer);
    viewer->close();
    EXPECT_FALSE(viewer->isVisible());
    EXPECT_FALSE(ChromiumViewerAaben());
    EXPECT_EQ(browser->Stops, 1);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(viewer.isNull());

    TfrmChromiumViewer *ny = VisChromiumViewer(FSkaerm, QStringLiteral("https://bilag.example/2"));
    ASSERT_NE(ny, nullptr);
    EXPECT_TRUE(ChromiumViewerAaben());
    ASSERT_TRUE(VentPaaLoads(ny, 1));

    // Esc ends it the same way.
    QWidget *fokus = ny->focusWidget() ? ny->focusWidget() : ny;
    QTest::keyClick(fokus, Qt::Key_Escape);
    EXPECT_FALSE(ChromiumViewerAaben());
    EXPECT_FALSE(ny->isVisible());
}

TEST_F(FChromiumViewerTest, LukChromiumViewerFreesTheOpenViewer)
{
    const QPointer<TfrmChromiumViewer> viewer = VisChromiumViewer(FSkaerm, QStringLiteral("https://bilag.example/1"));
    LukChromiumViewer();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(viewer.isNull());
    EXPECT_FALSE(ChromiumViewerAaben());
    // Opening again shows that no reference to the freed viewer is left behind. TearDown closes
    // this one.
    EXPECT_NE(VisChromiumViewer(FSkaerm, QStringLiteral("https://bilag.example/2")), nullptr);
}

TEST_F(FChromiumViewerTest, EachLoadHandsTheKeyboardBackToTheScreen)
{
    // The screen has to be visible, or it could not become the active window again.
    FSkaerm->show();
    TfrmChromiumViewer *viewer = VisChromiumViewer(FSkaerm, QStringLiteral("https://bilag.example/1"));
    viewer->activateWindow();
    // The viewer must really be active first; otherwise the later wait for the screen would pass
    // without any handing back.
    ASSERT_TRUE(QTest::qWaitForWindowActive(viewer));
    emit Browser(viewer)->LoadEnd();
    EXPECT_TRUE(QTest::qWaitForWindowActive(FSkaerm));

    // The first half left the screen active, so the viewer is activated anew before the second
    // signal is tried.
    viewer->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(viewer));
    emit Browser(viewer)->AktiverEjerOenskes();
    EXPECT_TRUE(QTest::qWaitForWindowActive(FSkaerm));
}

} // namespace FChromiumViewerTest
