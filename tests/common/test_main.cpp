#include <cstdio>

#include <unistd.h>

#include <QApplication>
#include <QTemporaryDir>

#include <gtest/gtest.h>

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");

    // The embedded browser refuses to start as root unless its sandbox is off.
    if (::geteuid() == 0)
        qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");

    // Settings, the configuration file and the single-instance lock all live under
    // these folders; fresh ones keep tests away from the user's own and from each other.
    // The temporary folder too: programs run side by side, and a shared folder's files (a printout
    // handed to the viewer, cleared by the next printout) would be another program's to delete.
    QTemporaryDir configHome;
    QTemporaryDir runtimeDir;
    QTemporaryDir tempDir;
    if (!configHome.isValid() || !runtimeDir.isValid() || !tempDir.isValid()) {
        std::fprintf(stderr, "test main: cannot create temporary folders\n");
        return 1;
    }
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(configHome.path()));
    qputenv("XDG_RUNTIME_DIR", QFile::encodeName(runtimeDir.path()));
    qputenv("TMPDIR", QFile::encodeName(tempDir.path()));
    qunsetenv("Q27_CONFIG");

    ::testing::InitGoogleTest(&argc, argv);
    QApplication app(argc, argv);
    return RUN_ALL_TESTS();
}
