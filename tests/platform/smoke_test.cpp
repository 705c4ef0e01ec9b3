/*
 * Checks the surroundings the tests run in: an offscreen widgets application with a fixed screen
 * size, settings kept apart from the user's own, and the runtime folder named by the environment.
 */
#include <QApplication>
#include <QDir>
#include <QGuiApplication>
#include <QScreen>
#include <QSettings>
#include <QStandardPaths>

#include <gtest/gtest.h>

namespace smoke_test {

TEST(TestEnvironment, RunsInsideAWidgetsApplicationOnTheOffscreenPlatform)
{
    // The cast gives null for a plain QCoreApplication or QGuiApplication, neither of which can
    // carry widgets.
    ASSERT_NE(qobject_cast<QApplication *>(QCoreApplication::instance()), nullptr);
    EXPECT_TRUE(qgetenv("QT_QPA_PLATFORM").startsWith("offscreen"));
    EXPECT_EQ(QGuiApplication::platformName(), QStringLiteral("offscreen"));
    // The screen the program is made for, which windows keep themselves whole on.
    ASSERT_NE(QGuiApplication::primaryScreen(), nullptr);
    EXPECT_EQ(QGuiApplication::primaryScreen()->size(), QSize(1280, 800));
}

TEST(TestEnvironment, SettingsAreWrittenToAPrivateFolderNotTheUsersOwn)
{
    const QString configHome = qEnvironmentVariable("XDG_CONFIG_HOME");
    ASSERT_FALSE(configHome.isEmpty());
    // Canonical paths resolve symbolic links, so a link to the user's own folder is caught too.
    EXPECT_NE(QDir(configHome).canonicalPath(), QDir(QDir::homePath() + "/.config").canonicalPath());
    EXPECT_TRUE(QDir(configHome).exists());

    QSettings settings("KOV", "Q27");
    settings.setValue("probe", 1);
    // QSettings may hold changes back; sync writes them now, so the status and the file can be
    // checked.
    settings.sync();
    ASSERT_EQ(settings.status(), QSettings::NoError);
    EXPECT_TRUE(settings.fileName().startsWith(configHome + '/')) << settings.fileName().toStdString();
    EXPECT_TRUE(QFile::exists(settings.fileName()));
}

TEST(TestEnvironment, RuntimeFolderIsPrivate)
{
    const QString runtime = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    ASSERT_FALSE(runtime.isEmpty());
    EXPECT_EQ(QDir(runtime).canonicalPath(), QDir(qEnvironmentVariable("XDG_RUNTIME_DIR")).canonicalPath());
}

} // namespace smoke_test
