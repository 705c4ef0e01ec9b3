// The vouchers-on-the-way viewer with a stand-in browser: the address built from the configured host,
// the window placed and captioned as asked, its address loaded, and the shell's open-viewer mark that
// its closing clears.

#include <QCoreApplication>
#include <QFile>
#include <QPointer>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>

#include <gtest/gtest.h>

#include "common/VentPaa.h"
#include "controls/Q27Form.h"
#include "modules/main/SystemKlasse.h"
#include "modules/main/forms/FBilagPaaVejViewer.h"
#include "platform/KOVMessages.h"

namespace FBilagPaaVejViewerTest {

// Loads keeps the order of the calls, so a test can check both how many addresses came and which
// came last. Stop does nothing because no test here looks at it.
class TFakeBrowser : public TChromiumViewerBrowser
{
public:
    using TChromiumViewerBrowser::TChromiumViewerBrowser;

    void Load(const QUrl &Url) override { Loads.append(Url.toString()); }
    void Stop() override { }

    QStringList Loads;
};

// Each test gets its own system object, folder and owner screen. The configuration variable, the
// browser factory and the registered system object are process-wide, so TearDown has to reset them
// for the next test.
class FBilagPaaVejViewerTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(FMappe.isValid());
        FSystem = new TSystemKlasse;
        SetSystemKlasse(FSystem);
        // Has to be set before a viewer is built: the viewer test casts its browser to
        // TFakeBrowser without a check.
        TfrmChromiumViewer::SetBrowserFactory([](QWidget *Parent) { return new TFakeBrowser(Parent); });
        FSkaerm = new TfrmQ27;
    }

    void TearDown() override
    {
        // A closed viewer is freed by deferred deletion. Delivering it here frees the viewer while
        // its owner screen and the system object still exist.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        delete FSkaerm;
        TfrmChromiumViewer::SetBrowserFactory(nullptr);
        qunsetenv("Q27_CONFIG");
        // Unregistered before it is freed, so the global pointer is not left on a dead object.
        SetSystemKlasse(nullptr);
        FSystem->Free();
    }

    // WriteOnly truncates the file, so each call replaces the whole configuration. A failed
    // ASSERT_TRUE leaves only this helper, not the calling test.
    void SkrivKonfiguration(const QByteArray &Tekst)
    {
        QFile fil(FMappe.filePath(QStringLiteral("q27.conf")));
        ASSERT_TRUE(fil.open(QIODevice::WriteOnly));
        fil.write(Tekst);
        // Closing flushes the text to disk before the code under test reads it.
        fil.close();
        qputenv("Q27_CONFIG", fil.fileName().toLocal8Bit());
    }

    QTemporaryDir FMappe;
    TSystemKlasse *FSystem = nullptr;
    TfrmQ27 *FSkaerm = nullptr;
};

TEST_F(FBilagPaaVejViewerTest, TheAddressNamesTheConfiguredHostAndTheCvrNumber)
{
    struct TCase
    {
        const char *Konfiguration;
        const char *Skabelon;
    };
    const TCase cases[] = {
        {"[efaktura]\nhost=bilag.test\n", "https://bilag.test/bilagpaavej?cvr=%d"},
        // A host written with a scheme or a path of its own still gives the service's page.
        {"[efaktura]\nhost=http://bilag.test:8443/gammel\n", "https://bilag.test:8443/bilagpaavej?cvr=%d"},
        {"[service]\nuser=X\n", "https://efaktura.example/bilagpaavej?cvr=%d"},
    };
    for (const TCase &c : cases) {
        SCOPED_TRACE(c.Konfiguration);
        // The file changes between the cases, so the template has to follow the configuration of
        // the moment; a value kept from the first case would fail the second.
        SkrivKonfiguration(c.Konfiguration);
        EXPECT_EQ(TfrmBilagPaaVejViewer::AdresseSkabelon(), QString::fromLatin1(c.Skabelon));
    }
    SkrivKonfiguration("[efaktura]\nhost=bilag.test\n");
    EXPECT_EQ(TfrmBilagPaaVejViewer::Adresse(12345678), QStringLiteral("https://bilag.test/bilagpaavej?cvr=12345678"));
}

TEST_F(FBilagPaaVejViewerTest, TheViewerShowsItsAddressAndItsClosingClearsTheOpenMark)
{
    const QString adresse = QStringLiteral("https://bilag.test/bilagpaavej?cvr=87654321");
    // The numbers are height, width, left and top: 600, 800, 40, 30 becomes QRect(40, 30, 800,
    // 600). The QPointer turns null once the viewer is freed.
    QPointer<TfrmBilagPaaVejViewer> viewer = new TfrmBilagPaaVejViewer(adresse, 600, 800, 40, 30, FSkaerm);
    EXPECT_EQ(viewer->windowTitle(), QString::fromUtf8("Bilag på vej"));
    EXPECT_EQ(viewer->geometry(), QRect(40, 30, 800, 600));
    EXPECT_EQ(viewer->EjerForm(), FSkaerm);
    EXPECT_EQ(viewer->parent(), FSkaerm);

    viewer->show();
    // The viewer was built directly, so the test sets the open mark itself.
    TfrmChromiumViewer::SaetAabenViewer(viewer);
    EXPECT_TRUE(ChromiumViewerAaben());
    EXPECT_EQ(TfrmChromiumViewer::AabenViewer(), viewer.data());
    auto *browser = static_cast<TFakeBrowser *>(viewer->webBrowserChromium);
    ASSERT_TRUE(VentPaa([&] { return !browser->Loads.isEmpty(); }, 3000));
    EXPECT_EQ(browser->Loads, QStringList{adresse});

    // A new address by message 1243 loads in the same window.
    const QString naeste = QStringLiteral("https://bilag.test/bilagpaavej?cvr=11223344");
    // Set before the message is posted, since the message carries only its number and no address.
    viewer->SetNyUrl(naeste);
    PostKOVMessage(viewer, 1243);
    ASSERT_TRUE(VentPaa([&] { return browser->Loads.size() == 2; }, 3000));
    EXPECT_EQ(browser->Loads.last(), naeste);

    // The mark is cleared during close itself; the object lives on until its deferred deletion is
    // delivered below.
    viewer->close();
    EXPECT_FALSE(ChromiumViewerAaben());
    EXPECT_EQ(TfrmChromiumViewer::AabenViewer(), nullptr);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(viewer.isNull());
}

} // namespace FBilagPaaVejViewerTest
