// Finding and ending the program's own helper programs: only executables in the program folder count,
// a program of the same name elsewhere is left alone, and the calling process never ends itself.

#include <cstdlib>
#include <future>
#include <memory>

#include <unistd.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include "modules/main/Q27ProcessController.h"

namespace Q27ProcessControllerTest {

const char *const kSelfKillVariable = "Q27_TEST_SELF_KILL";

// Started by SelfTest below as a copy of this test program in a folder of its own: asks to end every
// process of its own name there and tells by its exit code whether it was refused (0) or found a match
// (1). Being ended shows as a crash.
const bool gSelfKillChild = [] {
    const QByteArray name = qgetenv(kSelfKillVariable);
    if (name.isEmpty())
        return false;
    TQ27ProcessController::SetProgramFolder(QFileInfo(QFile::symLinkTarget(QStringLiteral("/proc/self/exe"))).path());
    const bool matched = TQ27ProcessController::KillProcess(QString::fromLocal8Bit(name))
        || TQ27ProcessController::ProcessExists(QString::fromLocal8Bit(name));
    std::_Exit(matched ? 1 : 0);
}();

// The same small program twice: in the program folder and in another folder, both running.
class Q27ProcessControllerTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_FALSE(gSelfKillChild);
        ASSERT_TRUE(FTemp.isValid());
        const QString sleep = QStandardPaths::findExecutable(QStringLiteral("sleep"));
        ASSERT_FALSE(sleep.isEmpty());
        for (const QString &folder : {QStringLiteral("program"), QStringLiteral("andet")}) {
            ASSERT_TRUE(QDir(FTemp.path()).mkdir(folder));
            ASSERT_TRUE(QFile::copy(sleep, FTemp.filePath(folder + QStringLiteral("/Q27Hjaelper"))));
        }
        FInProgram = Start(FTemp.filePath(QStringLiteral("program/Q27Hjaelper")));
        FElsewhere = Start(FTemp.filePath(QStringLiteral("andet/Q27Hjaelper")));
        TQ27ProcessController::SetProgramFolder(ProgramFolder());
    }
    void TearDown() override
    {
        TQ27ProcessController::SetProgramFolder(QString());
        for (QProcess *process : {FInProgram.get(), FElsewhere.get()}) {
            if (process && process->state() != QProcess::NotRunning) {
                process->kill();
                process->waitForFinished(5000);
            }
        }
    }

    QString ProgramFolder() const { return FTemp.filePath(QStringLiteral("program")); }

    static std::unique_ptr<QProcess> Start(const QString &Program)
    {
        auto process = std::make_unique<QProcess>();
        process->start(Program, {QStringLiteral("60")});
        EXPECT_TRUE(process->waitForStarted(5000)) << Program.toStdString();
        return process;
    }

    QTemporaryDir FTemp;
    std::unique_ptr<QProcess> FInProgram;
    std::unique_ptr<QProcess> FElsewhere;
};

TEST_F(Q27ProcessControllerTest, FindsOnlyOurProgramByItsExecutable)
{
    struct TCase
    {
        QString FileName;
        bool Found;
    };
    const std::vector<TCase> cases{
        {QStringLiteral("Q27Hjaelper"), true},
        {QStringLiteral("q27hjaelper"), true},
        {QStringLiteral("Q27HJAELPER.EXE"), true},
        {ProgramFolder() + QStringLiteral("/Q27Hjaelper"), true},
        {FTemp.filePath(QStringLiteral("andet/Q27Hjaelper")), false},
        {QStringLiteral("Q27Hjaelp"), false},
        {QStringLiteral("sleep"), false},
        {QString(), false},
    };
    for (const TCase &c : cases) {
        SCOPED_TRACE(c.FileName.toStdString());
        EXPECT_EQ(TQ27ProcessController::ProcessExists(c.FileName), c.Found);
    }
}

TEST_F(Q27ProcessControllerTest, KillProcessEndsOurProgramAndLeavesTheOtherOfTheSameName)
{
    EXPECT_TRUE(TQ27ProcessController::KillProcess(QStringLiteral("q27hjaelper.exe")));

    ASSERT_TRUE(FInProgram->waitForFinished(5000));
    EXPECT_EQ(FInProgram->exitStatus(), QProcess::CrashExit);
    EXPECT_EQ(FElsewhere->state(), QProcess::Running);
    // Nothing of ours runs any more.
    EXPECT_FALSE(TQ27ProcessController::ProcessExists(QStringLiteral("Q27Hjaelper")));
    EXPECT_FALSE(TQ27ProcessController::KillProcess(QStringLiteral("Q27Hjaelper")));
    EXPECT_EQ(FElsewhere->state(), QProcess::Running);
}

TEST_F(Q27ProcessControllerTest, StartKillProcessEndsWhatTheProgramFolderOfTheCallNames)
{
    std::future<bool> ended = TQ27ProcessController::StartKillProcess(QStringLiteral("Q27Hjaelper"));
    // The caller goes on at once; a folder set meanwhile does not change what the call looks for.
    TQ27ProcessController::SetProgramFolder(FTemp.filePath(QStringLiteral("andet")));

    EXPECT_TRUE(ended.get());
    ASSERT_TRUE(FInProgram->waitForFinished(5000));
    EXPECT_EQ(FInProgram->exitStatus(), QProcess::CrashExit);
    EXPECT_EQ(FElsewhere->state(), QProcess::Running);
}

TEST(Q27ProcessControllerSelf, TheCallingProcessNeverEndsItself)
{
    // A hard link to this test program (beside it, so on the same file system) in a folder of its own,
    // so that no other test process shares its path.
    QTemporaryDir folder(QCoreApplication::applicationDirPath() + QStringLiteral("/q27selv-XXXXXX"));
    ASSERT_TRUE(folder.isValid());
    const QString self = folder.filePath(QStringLiteral("Q27Selv"));
    ASSERT_EQ(::link(QFile::encodeName(QCoreApplication::applicationFilePath()).constData(),
                  QFile::encodeName(self).constData()),
        0);

    QProcess child;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QString::fromLatin1(kSelfKillVariable), QStringLiteral("q27selv.exe"));
    child.setProcessEnvironment(environment);
    child.start(self, {});
    ASSERT_TRUE(child.waitForFinished(60000));
    EXPECT_EQ(child.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(child.exitCode(), 0);
}

} // namespace Q27ProcessControllerTest
