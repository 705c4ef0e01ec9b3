#include <cstdio>

#include <unistd.h>

#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QTimer>

#include <gtest/gtest.h>

#include "common/Vinduestilstand.h"

namespace {

// A case still running after this long waits for what will not come, on any machine: it fails with what the
// program shows, and the modal dialogs in its way are closed so that it ends, instead of the whole program at
// its time-out with no word of which case hung.
constexpr qint64 kSagensFristMs = 180000;

class TSagensFrist : public ::testing::EmptyTestEventListener
{
public:
    // Looks once a second, in whatever loop the case runs.
    void Start(QObject *App)
    {
        auto *kig = new QTimer(App);
        QObject::connect(kig, &QTimer::timeout, [this] { Kig(); });
        kig->start(1000);
    }

private:
    void OnTestStart(const ::testing::TestInfo &) override
    {
        FUr.start();
        FFejlet = false;
    }
    // What a case left for the event loop to delete goes with the case: a changing command's mark among it (the
    // calls after a change stay uncancellable until the loop is back, which a case that never returns to it leaves
    // pending for the next case).
    void OnTestEnd(const ::testing::TestInfo &) override
    {
        FUr.invalidate();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    void Kig()
    {
        if (!FUr.isValid() || FUr.elapsed() < kSagensFristMs)
            return;
        if (!FFejlet) {
            FFejlet = true;
            ADD_FAILURE() << "the case has run for " << kSagensFristMs / 1000 << " s\n" << Vinduestilstand();
        }
        if (auto *dialog = qobject_cast<QDialog *>(QApplication::activeModalWidget()))
            dialog->done(QDialog::Rejected);
    }

    QElapsedTimer FUr;
    bool FFejlet = false;
};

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

    // The offscreen screen is the 1280 x 800 one the program is made for, as the journeys' display: windows
    // keep themselves whole on their screen, so a smaller one would shrink the screens under test.
    if (qgetenv("QT_QPA_PLATFORM") == "offscreen") {
        QFile skaerme(QDir(tempDir.path()).filePath(QStringLiteral("offscreen.json")));
        if (!skaerme.open(QIODevice::WriteOnly)
            || skaerme.write(R"({"screens": [{"name": "skaerm", "x": 0, "y": 0, "width": 1280, "height": 800,
                "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1}]})")
                < 0) {
            std::fprintf(stderr, "test main: cannot write the offscreen screen\n");
            return 1;
        }
        skaerme.close();
        qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + QFile::encodeName(skaerme.fileName()));
    }

    ::testing::InitGoogleTest(&argc, argv);
    QApplication app(argc, argv);
    auto *frist = new TSagensFrist;
    ::testing::UnitTest::GetInstance()->listeners().Append(frist);
    frist->Start(&app);
    return RUN_ALL_TESTS();
}
