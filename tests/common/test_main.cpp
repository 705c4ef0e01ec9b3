#include <chrono>
#include <cstdio>
#include <filesystem>
#include <iterator>
#include <thread>

#include <unistd.h>

#include <QApplication>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// Qt's threads are detached: the application's end waits for their work, not for their exit, so some are
// still ending as main returns. The leak check at exit stops every thread of the process, and a thread that
// ends under it can crash the check's tracer; so the program waits until its thread count has settled.
void WaitForEndingThreads()
{
    using namespace std::chrono_literals;
    const auto count = [] {
        std::error_code error;
        return std::distance(
            std::filesystem::directory_iterator("/proc/self/task", error), std::filesystem::directory_iterator());
    };
    const auto deadline = std::chrono::steady_clock::now() + 3s;
    auto last = count();
    auto since = std::chrono::steady_clock::now();
    while (last > 1 && std::chrono::steady_clock::now() < deadline) {
        std::this_thread::sleep_for(10ms);
        const auto now = count();
        if (now != last) {
            last = now;
            since = std::chrono::steady_clock::now();
        } else if (std::chrono::steady_clock::now() - since >= 200ms) {
            break;
        }
    }
}

} // namespace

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
    int result = 0;
    {
        QApplication app(argc, argv);
        result = RUN_ALL_TESTS();
    }
    WaitForEndingThreads();
    return result;
}
