// q27.conf: where it is found, what a missing file or key gives, and that a changed file is read again.

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QThread>

#include <gtest/gtest.h>

#include "platform/Q27Config.h"
#include "platform/Q27ConfigDefaults.h"

namespace Q27ConfigTest {

// Drives the configuration loader through the process environment: a test points Q27_CONFIG or
// XDG_CONFIG_HOME into a temporary folder, writes a file there and compares what Q27Config()
// returns with the text or the built-in defaults. Both variables are shared by the whole process,
// so SetUp saves them before a test changes them and TearDown puts them back. Loading and checking
// are separate steps: Q27Config() hands out even malformed keys, and the two Check methods throw
// for them.
class Q27ConfigTest : public ::testing::Test
{
protected:
    // The assertion comes first because the tests build their paths from this folder; when it
    // fails, the test body does not run.
    void SetUp() override
    {
        ASSERT_TRUE(FDir.isValid());
        FSavedConfig = qgetenv("Q27_CONFIG");
        FSavedHome = qgetenv("XDG_CONFIG_HOME");
    }
    void TearDown() override
    {
        Restore("Q27_CONFIG", FSavedConfig);
        Restore("XDG_CONFIG_HOME", FSavedHome);
    }
    // qgetenv gives an empty array both for an unset and for an empty variable, so an empty value
    // is restored by unsetting.
    static void Restore(const char *Name, const QByteArray &Value)
    {
        if (Value.isEmpty())
            qunsetenv(Name);
        else
            qputenv(Name, Value);
    }
    // The file object is destroyed on return, which flushes and closes it, so a load right after
    // the call sees the full text. ASSERT_TRUE needs a void function and leaves only this helper,
    // not the calling test.
    static void Write(const QString &Path, const QByteArray &Text)
    {
        // QFile creates no folders, and the q27 subfolder of the user configuration does not exist
        // beforehand.
        QDir().mkpath(QFileInfo(Path).absolutePath());
        QFile file(Path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(Text);
    }

    // The framework builds a new fixture for each test, so no file carries over from one to the
    // next; the folder is removed with the fixture.
    QTemporaryDir FDir;
    QByteArray FSavedConfig;
    QByteArray FSavedHome;
};

TEST_F(Q27ConfigTest, DefaultsWithoutAFile)
{
    // Naming an absent file, rather than unsetting the variable, keeps a real q27.conf of the user
    // out of the test.
    qputenv("Q27_CONFIG", QFile::encodeName(FDir.filePath(QStringLiteral("missing.conf"))));
    const TQ27Config c = Q27Config();
    EXPECT_EQ(c.ProductionEndpoint, QStringLiteral("http://localhost:7070/clientapi"));
    EXPECT_EQ(c.TestEndpoint, QStringLiteral("http://localhost:7070/clientapi"));
    EXPECT_EQ(c.LocalEndpoint, QStringLiteral("http://localhost:7070/clientapi"));
    EXPECT_EQ(c.TransportKey.size(), 32);
    EXPECT_EQ(c.TransportIv.size(), 16);
    EXPECT_EQ(c.CredentialsKey, QByteArray(Q27ConfigDefaults::CredentialsKey));
    EXPECT_EQ(c.ServiceUser, QStringLiteral("Q27SERVICE"));
}

TEST_F(Q27ConfigTest, ExplicitPathWinsAndMissingKeysKeepTheirDefaults)
{
    const QString path = FDir.filePath(QStringLiteral("own.conf"));
    Write(path,
        "[endpoints]\nproduction=https://prod.example/clientapi\n"
        "[transport]\nkey=00112233445566778899AABBCCDDEEFF\n"
        "[service]\nuser=SVC\npassword=pw\n");
    qputenv("Q27_CONFIG", QFile::encodeName(path));
    EXPECT_EQ(TQ27Config::FilePath(), path);
    const TQ27Config c = Q27Config();
    EXPECT_EQ(c.ProductionEndpoint, QStringLiteral("https://prod.example/clientapi"));
    EXPECT_EQ(c.TestEndpoint, QString::fromLatin1(Q27ConfigDefaults::TestEndpoint));
    // The key is taken as its 32 characters, not decoded from hexadecimal to 16 bytes. The iv is
    // missing from the same section and still gets its default, so defaults apply per key, not per
    // section.
    EXPECT_EQ(c.TransportKey, QByteArray("00112233445566778899AABBCCDDEEFF"));
    EXPECT_EQ(c.TransportIv, QByteArray(Q27ConfigDefaults::TransportIv));
    EXPECT_EQ(c.ServiceUser, QStringLiteral("SVC"));
    EXPECT_EQ(c.ServicePassword, QStringLiteral("pw"));
}

TEST_F(Q27ConfigTest, UserConfigurationFolderWhenNoExplicitPath)
{
    qunsetenv("Q27_CONFIG");
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(FDir.path()));
    const QString path = FDir.filePath(QStringLiteral("q27/q27.conf"));
    // Checked before the file is written: the path does not depend on the file being there.
    EXPECT_EQ(TQ27Config::FilePath(), path);
    Write(path, "[endpoints]\nlocal=http://127.0.0.1:9999/clientapi\n");
    EXPECT_EQ(Q27Config().LocalEndpoint, QStringLiteral("http://127.0.0.1:9999/clientapi"));
}

TEST_F(Q27ConfigTest, AChangedFileIsReadAgain)
{
    const QString path = FDir.filePath(QStringLiteral("changing.conf"));
    qputenv("Q27_CONFIG", QFile::encodeName(path));
    Write(path, "[endpoints]\ntest=http://a/clientapi\n");
    EXPECT_EQ(Q27Config().TestEndpoint, QStringLiteral("http://a/clientapi"));
    // The host grows from "a" to "bb", so the file differs in size too, even if both writes get
    // the same timestamp.
    Write(path, "[endpoints]\ntest=http://bb/clientapi\n");
    EXPECT_EQ(Q27Config().TestEndpoint, QStringLiteral("http://bb/clientapi"));
    // Removing the file brings the default back; the values last read are not kept.
    QFile::remove(path);
    EXPECT_EQ(Q27Config().TestEndpoint, QString::fromLatin1(Q27ConfigDefaults::TestEndpoint));
}

TEST_F(Q27ConfigTest, KeysOfTheWrongFormAreRefusedNamingTheSettingAndTheFile)
{
    const QString path = FDir.filePath(QStringLiteral("keys.conf"));
    qputenv("Q27_CONFIG", QFile::encodeName(path));
    const struct
    {
        const char *Name;
        QByteArray Text;
        const char *Fault; // empty: both checks pass
    } cases[] = {
        {"defaults", "", ""},
        {"transport key of 31", "[transport]\nkey=6A3F19C2B7E04D5A8C1F2E3D4B5A697\n",
            "[transport] key i q27.conf skal være på 32 tegn, men er på 31"},
        {"transport iv of 17", "[transport]\niv=0F1E2D3C4B5A69781\n",
            "[transport] iv i q27.conf skal være på 16 tegn, men er på 17"},
        {"credentials key in lower case", "[credentials]\nkey=3c9a51e7d2084b6f95a1c3e70d4b2f86\n", ""},
        {"credentials key of 30 digits", "[credentials]\nkey=3C9A51E7D2084B6F95A1C3E70D4B2F\n",
            "[credentials] key i q27.conf skal være 32 hexadecimale cifre"},
        {"credentials key with a letter past F", "[credentials]\nkey=3C9A51E7D2084B6F95A1C3E70D4B2F8G\n",
            "[credentials] key i q27.conf skal være 32 hexadecimale cifre"},
    };
    // The cases rewrite one path, so they also rely on a changed file being read again.
    for (const auto &c : cases) {
        SCOPED_TRACE(c.Name);
        Write(path, c.Text);
        // Stands outside the try block: a malformed key must not make the load itself throw.
        const TQ27Config config = Q27Config();
        QString fault;
        try {
            // A throw here skips the credentials check, so each faulty case breaks just one
            // setting.
            config.CheckTransport();
            config.CheckCredentials();
        } catch (const EQ27ConfigError &E) {
            fault = E.Message();
        }
        if (!*c.Fault) {
            EXPECT_TRUE(fault.isEmpty()) << fault.toStdString();
            continue;
        }
        // Only the start is compared, since the message goes on after the fault; the path is
        // looked for separately. fromUtf8 is needed for the Danish letters.
        EXPECT_TRUE(fault.startsWith(QString::fromUtf8("Fejl i opsætningen: ") + QString::fromUtf8(c.Fault)))
            << fault.toStdString();
        EXPECT_TRUE(fault.contains(path)) << fault.toStdString();
    }
}

} // namespace Q27ConfigTest
