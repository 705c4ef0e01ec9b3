// The system object's transport settings: defaults, the endpoint of each environment with the
// settings override, the cookie values shared by calls on several threads, and the session hook.

#include <thread>
#include <vector>

#include <QDir>
#include <QFile>
#include <QSettings>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include "kovtools/KOVForretningsKlasseError.h"
#include "modules/main/SystemKlasse.h"
#include "platform/Exception.h"

namespace SystemKlasseTest {

class SystemKlasseTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(FDir.isValid());
        FSystem = new TSystemKlasse;
        // Kept so that TearDown can put back whatever configuration the test run was started with.
        FSavedConfig = qgetenv("Q27_CONFIG");
        const QString conf = FDir.filePath(QStringLiteral("q27.conf"));
        QFile file(conf);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("[endpoints]\nproduction=https://prod.example/clientapi\ntest=https://test.example/clientapi\n"
                   "local=http://localhost:7070/clientapi\n");
        // Closing writes the buffered text to disk before the variable names the file; a reader
        // could otherwise find it empty.
        file.close();
        qputenv("Q27_CONFIG", QFile::encodeName(conf));
    }
    void TearDown() override
    {
        // The endpoint test stores Server in the user's real settings, outside the temporary
        // directory, so it has to be removed explicitly or it would outlast the run.
        QSettings(QStringLiteral("Tarvik"), QStringLiteral("Q27")).remove(QStringLiteral("Server"));
        // qgetenv gives an empty array both for an unset and for an empty variable, so both end up
        // unset here.
        if (FSavedConfig.isEmpty())
            qunsetenv("Q27_CONFIG");
        else
            qputenv("Q27_CONFIG", FSavedConfig);
        FSystem->Free();
    }

    QTemporaryDir FDir;
    QByteArray FSavedConfig;
    TSystemKlasse *FSystem = nullptr;
};

QString Url(const TSystemKlasse *System, int EnvType, bool Override)
{
    // Filled in beforehand to show that the out parameter is always overwritten: environment 3
    // must give an empty string, not "stale".
    QString url = QStringLiteral("stale");
    System->getMirtaUrl(EnvType, Override, url);
    return url;
}

TEST_F(SystemKlasseTest, TransportDefaults)
{
    EXPECT_TRUE(FSystem->UseJson());
    EXPECT_EQ(FSystem->GetJsonTimeout(), 50000);
    EXPECT_EQ(FSystem->GetJsonUrl(), QString());
    EXPECT_EQ(FSystem->GetSessionCookie(), QString());
    EXPECT_EQ(FSystem->GetRouteCookie(), QString());
    EXPECT_FALSE(FSystem->HarAktueltMedlem());
    EXPECT_EQ(TSystemKlasse::StaticClass()->ClassName(), QStringLiteral("TSystemKlasse"));
}

TEST_F(SystemKlasseTest, EndpointOfEachEnvironmentAndTheSettingsOverride)
{
    // Environment 2 reads the production entry, 1 test and 0 local; numbers on either side of that
    // range give an empty address.
    EXPECT_EQ(Url(FSystem, 2, false), QStringLiteral("https://prod.example/clientapi"));
    EXPECT_EQ(Url(FSystem, 1, false), QStringLiteral("https://test.example/clientapi"));
    EXPECT_EQ(Url(FSystem, 0, false), QStringLiteral("http://localhost:7070/clientapi"));
    EXPECT_EQ(Url(FSystem, 3, false), QString());
    EXPECT_EQ(Url(FSystem, -1, false), QString());

    QSettings settings(QStringLiteral("Tarvik"), QStringLiteral("Q27"));
    // A value of blanks counts as no override, so the configured test endpoint still applies.
    settings.setValue(QStringLiteral("Server"), QStringLiteral("   "));
    settings.sync();
    EXPECT_EQ(Url(FSystem, 1, true), QStringLiteral("https://test.example/clientapi"));
    settings.setValue(QStringLiteral("Server"), QStringLiteral("http://other:8080/clientapi"));
    settings.sync();
    EXPECT_EQ(Url(FSystem, 1, true), QStringLiteral("http://other:8080/clientapi"));
    // The override is still stored at this point; the false flag makes the lookup ignore it.
    EXPECT_EQ(Url(FSystem, 1, false), QStringLiteral("https://test.example/clientapi"));
}

TEST_F(SystemKlasseTest, CookieValuesAreConsistentAcrossThreads)
{
    // Each writer stores pairs whose halves belong together; every read sees a whole value.
    std::vector<std::thread> threads;
    std::atomic<int> torn{0};
    for (int t = 0; t < 4; ++t) {
        threads.emplace_back([this, t, &torn] {
            // Each thread repeats a letter of its own, a to d, after a ten-character prefix, so
            // every value is 210 characters long.
            const QString mine = QStringLiteral("session-%1-").arg(t) + QString(200, QLatin1Char('a' + t));
            for (int i = 0; i < 2000; ++i) {
                FSystem->SetSessionCookie(mine);
                const QString seen = FSystem->GetSessionCookie();
                // Another thread may have stored its value since the line before, so equality with
                // mine would be wrong to demand. Length and prefix are the same for all four
                // threads and reveal a damaged value.
                if (seen.size() != mine.size() || !seen.startsWith(QLatin1String("session-")))
                    ++torn;
            }
        });
    }
    for (std::thread &thread : threads)
        thread.join();
    EXPECT_EQ(torn.load(), 0);
}

TEST_F(SystemKlasseTest, ConnectRunsTheSessionHook)
{
    // Without a hook the session start itself runs, and with no transport it fails as a session error.
    EXPECT_THROW(FSystem->Connect(false), EKOVException);
    std::vector<bool> calls;
    // The hook replaces the session start altogether: there is still no transport, yet the two
    // calls below do not throw, and each passes its time-out flag through unchanged.
    FSystem->SetConnectHandler([&calls](TSystemKlasse *Self, bool WithTimeOut) {
        calls.push_back(WithTimeOut);
        Self->SetLoggetPaa(true);
    });
    FSystem->Connect(true);
    FSystem->Connect(false);
    EXPECT_EQ(calls, (std::vector<bool>{true, false}));
    EXPECT_TRUE(FSystem->LoggetPaa());
}

TEST_F(SystemKlasseTest, GlobalAccessorFollowsTheStoredObject)
{
    EXPECT_EQ(SystemKlasse(), nullptr);
    SetSystemKlasse(FSystem);
    EXPECT_EQ(SystemKlasse(), FSystem);
    EXPECT_EQ(SystemObject(), FSystem);
    // The object is taken out before TearDown frees it, otherwise the accessors would keep handing
    // out a dangling pointer. The null check at the start of this test relies on the same clean-up
    // elsewhere.
    SetSystemKlasse(nullptr);
    EXPECT_EQ(SystemObject(), nullptr);
}

} // namespace SystemKlasseTest
