/*
 * Checks how addresses are told apart and opened, both directly through Q27WebbrowserController
 * and through the help viewer. A TUtilTestScope stands between the code and the desktop: its
 * System supplies the help address, OpenResult decides whether opening succeeds, and Opened and
 * Boxes record what happened. The viewer first asks for the link of a help context, keeps it for
 * the next request, and opens it when it is a web address. Where the browser engine is built in, a
 * last test renders HTML in a real view.
 */
#include <QDir>
#include <QUrl>

#include <gtest/gtest.h>

#include "UtilTestSupport.h"
#include "controls/Q27Hjaelp.h"
#include "controls/WebbrowserController.h"

// The browser engine is not built for the address sanitizer.
#if __has_include(<QWebEngineView>) && !defined(Q27_ADDRESS_SANITIZER)
#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QSignalSpy>
#include <QWebEnginePage>
#include <QWebEngineView>
#endif

namespace Q27HjaelpTest {

using namespace KOVMessageBox;

TEST(WebbrowserControllerTest, IsUrlAcceptsWebAddressesOnly)
{
    const struct
    {
        const char *Tekst;
        bool Url;
    } cases[] = {
        {"http://x.dk", true},
        {"HTTPS://x.dk", true},
        {"www.x.dk", true},
        {"WwW.x.dk", true},
        {"ftp://x.dk", false},
        {"file:///etc", false},
        {"mailto:a@b", false},
        {"wwwx.dk", false},
        {" http://x.dk", false},
        {"C:\\prog.exe", false},
        {"", false},
    };
    for (const auto &c : cases)
        EXPECT_EQ(Q27WebbrowserController::IsUrl(QString::fromLatin1(c.Tekst)), c.Url) << c.Tekst;
    EXPECT_EQ(Q27WebbrowserController::WebAdresse(QStringLiteral("WWW.x.dk/a b")).toString(QUrl::FullyEncoded),
        QStringLiteral("http://www.x.dk/a%20b"));
}

TEST(WebbrowserControllerTest, OpenExternalHandsFilesAndAddressesToTheDesktop)
{
    TUtilTestScope scope;
    EXPECT_TRUE(Q27WebbrowserController::OpenExternal(QStringLiteral("www.x.dk")));
    EXPECT_TRUE(Q27WebbrowserController::OpenExternal(QStringLiteral("/tmp/rapport.pdf")));
    EXPECT_TRUE(Q27WebbrowserController::OpenExternal(QStringLiteral("mailto:a@b.dk")));
    EXPECT_TRUE(Q27WebbrowserController::OpenExternal(QStringLiteral("rapport.pdf")));
    // An empty text is refused before the desktop is asked, which is why the five calls leave four
    // entries in Opened.
    EXPECT_FALSE(Q27WebbrowserController::OpenExternal(QString()));
    ASSERT_EQ(scope.Opened.size(), 4);
    EXPECT_EQ(scope.Opened[0], QUrl(QStringLiteral("http://www.x.dk")));
    EXPECT_EQ(scope.Opened[1], QUrl::fromLocalFile(QStringLiteral("/tmp/rapport.pdf")));
    EXPECT_EQ(scope.Opened[2], QUrl(QStringLiteral("mailto:a@b.dk")));
    EXPECT_EQ(scope.Opened[3], QUrl::fromLocalFile(QDir::current().absoluteFilePath(QStringLiteral("rapport.pdf"))));

    // The result comes from the desktop, so a valid address still returns false when the desktop
    // cannot open it.
    scope.OpenResult = false;
    EXPECT_FALSE(Q27WebbrowserController::OpenExternal(QStringLiteral("www.x.dk")));
}

TEST(HjaelpefremviserTest, LinkOfTheSameContextIsAskedOnce)
{
    TUtilTestScope scope;
    THjaelpefremviser viewer;
    EXPECT_EQ(viewer.ViewerName(), QStringLiteral("Q27-hjælp (www)"));
    scope.System->Address = QStringLiteral("https://hjaelp.example.dk/100");
    EXPECT_TRUE(viewer.ForstaarKontekst(100));
    EXPECT_TRUE(viewer.HentLink(100));
    // ForstaarKontekst(100) has already fetched the link, and HentLink(100) is answered from it,
    // so the server sees context 100 once.
    EXPECT_EQ(scope.System->LinkContexts, QList<int>{100});
    EXPECT_EQ(viewer.sidsteLink(), QStringLiteral("https://hjaelp.example.dk/100"));

    // A context without a page is asked for every time and keeps the last link.
    scope.System->Address.clear();
    EXPECT_FALSE(viewer.HentLink(200));
    EXPECT_FALSE(viewer.HentLink(200));
    EXPECT_EQ(scope.System->LinkContexts, (QList<int>{100, 200, 200}));
    // Only a successful request moves the remembered context; the two failed ones for 200 leave it
    // at 100.
    EXPECT_EQ(viewer.sidsteKontekst(), 100);
    // A context without a page is an ordinary answer, not an error, so the user sees no box.
    EXPECT_TRUE(scope.Boxes.isEmpty());
}

TEST(HjaelpefremviserTest, LinkIsAskedAgainAfterReconnectAndFailuresAreShown)
{
    TUtilTestScope scope;
    THjaelpefremviser viewer;
    scope.System->Address = QStringLiteral("https://hjaelp.example.dk/7");
    // The first request for 7 ends in EReconnected and the viewer repeats it by itself. The caller
    // just gets true, and the context is listed twice.
    scope.System->Steps = {[] { throw EReconnected(); }};
    EXPECT_TRUE(viewer.HentLink(7));
    EXPECT_EQ(scope.System->LinkContexts, (QList<int>{7, 7}));

    // A framework error, unlike a reconnect, ends the request: HentLink returns false and the
    // error text is put after the viewer's own introduction in one box.
    scope.System->Steps = {[] { throw EKOVFrameworkError(QStringLiteral("serveren svarer ikke")); }};
    EXPECT_FALSE(viewer.HentLink(8));
    ASSERT_EQ(scope.Boxes.size(), 1);
    EXPECT_EQ(
        scope.Boxes[0].Text, QStringLiteral("Kunne ikke finde hjælpe-websiden: Teknisk fejl: serveren svarer ikke"));
    EXPECT_EQ(scope.Boxes[0].Caption, QStringLiteral("Q27 Hjælp"));
    // The mask keeps the icon bits of the message box flags, so the check does not depend on which
    // buttons the box has.
    EXPECT_EQ(scope.Boxes[0].Flags & 0xF0, MB_ICONHAND);
}

TEST(HjaelpefremviserTest, HelpPageOpensOnlyForWebAddresses)
{
    TUtilTestScope scope;
    // A null Opened means that nothing may reach the desktop, and a null Box that no message may
    // appear.
    struct TCase
    {
        int Kontekst;
        const char *Adresse;
        bool OpenResult;
        const char *Opened;
        const char *Box;
    };
    // Case 5 fills both columns: the address is handed over, the desktop refuses it, and the box
    // follows. Case 6 fills neither, since an empty address means that there is no page to show.
    const TCase cases[] = {
        {1, "https://hjaelp.example.dk/1", true, "https://hjaelp.example.dk/1", nullptr},
        {2, "www.hjaelp.example.dk/2", true, "http://www.hjaelp.example.dk/2", nullptr},
        {3, "C:\\Windows\\system32\\cmd.exe", true, nullptr,
            "Kunne ikke åbne hjælpe-websiden C:\\Windows\\system32\\cmd.exe: Ikke en webadresse"},
        {4, "file:///etc/passwd", true, nullptr,
            "Kunne ikke åbne hjælpe-websiden file:///etc/passwd: Ikke en webadresse"},
        {5, "https://hjaelp.example.dk/5", false, "https://hjaelp.example.dk/5",
            "Kunne ikke åbne hjælpe-websiden https://hjaelp.example.dk/5: Teknisk fejl, fejlkode 31"},
        {6, "", true, nullptr, nullptr},
    };
    for (const TCase &c : cases) {
        // A new viewer for each case starts without a remembered link, so no case is answered from
        // the one before.
        THjaelpefremviser viewer;
        scope.System->Address = QString::fromLatin1(c.Adresse);
        scope.OpenResult = c.OpenResult;
        // The scope lives through the whole loop; without clearing, the size checks would count
        // entries from earlier cases.
        scope.Opened.clear();
        scope.Boxes.clear();
        viewer.VisKontekst(c.Kontekst);
        if (c.Opened) {
            ASSERT_EQ(scope.Opened.size(), 1) << c.Kontekst;
            EXPECT_EQ(scope.Opened[0].toString(), QString::fromLatin1(c.Opened));
        } else {
            EXPECT_TRUE(scope.Opened.isEmpty()) << c.Kontekst;
        }
        if (c.Box) {
            ASSERT_EQ(scope.Boxes.size(), 1) << c.Kontekst;
            EXPECT_EQ(scope.Boxes[0].Text, QString::fromUtf8(c.Box));
            EXPECT_EQ(scope.Boxes[0].Caption, QStringLiteral("Q27 Hjælp"));
        } else {
            EXPECT_TRUE(scope.Boxes.isEmpty()) << c.Kontekst;
        }
    }
}

TEST(HjaelpefremviserTest, WithoutServerTheFailureIsShown)
{
    // This test has no TUtilTestScope, so it installs its own hook, which answers any message box
    // with IDOK instead of waiting for a user.
    SetMessageBoxHook([](const TKOVMessageBoxRequest &) { return IDOK; });
    THjaelpefremviser viewer;
    EXPECT_FALSE(viewer.HentLink(9));
    // The hook is set globally and must be removed before the test ends, or later tests would
    // inherit it.
    SetMessageBoxHook({});
    EXPECT_NE(Hjaelpefremviser(), nullptr);
    // Repeated calls hand out the same viewer, so its remembered link is shared by all callers.
    EXPECT_EQ(Hjaelpefremviser(), Hjaelpefremviser());
}

// The browser engine is not built for the address sanitizer, so it runs only in plain builds.
#if __has_include(<QWebEngineView>) && !defined(Q27_ADDRESS_SANITIZER)

TEST(WebbrowserControllerTest, HtmlIsShownInTheBrowser)
{
    QWebEngineView browser;
    browser.setObjectName(QStringLiteral("wbVisning"));
    // The spy is connected before the HTML is loaded, so the signal cannot be missed.
    QSignalSpy loaded(&browser, &QWebEngineView::loadFinished);
    Q27WebbrowserController::VisHtml(&browser, QStringLiteral("<html><body><p>Årsrapport 2024</p></body></html>"));
    ASSERT_TRUE(loaded.wait(20000));
    EXPECT_TRUE(loaded.first().first().toBool());

    QString shown;
    bool done = false;
    // The page delivers its text later through this callback, so the loop below keeps processing
    // events until it has run or ten seconds have passed.
    browser.page()->toPlainText([&](const QString &Text) {
        shown = Text;
        done = true;
    });
    QDeadlineTimer deadline(10000);
    while (!done && !deadline.hasExpired())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    ASSERT_TRUE(done);
    EXPECT_EQ(shown.trimmed(), QStringLiteral("Årsrapport 2024"));
}
#endif

} // namespace Q27HjaelpTest
