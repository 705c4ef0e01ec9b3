// A server a test starts ends with the test's program, also when that program is killed and no
// destructor runs: a helper run of this program starts one through the fixture and is killed.

#include <csignal>

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcessEnvironment>
#include <QTemporaryDir>
#include <QThread>

#include <gtest/gtest.h>

#include "StandinFixture.h"
#include "common/TiedChildProcess.h"

namespace StandinLifetimeTest {

const char kHelperFolder[] = "Q27_STANDIN_HELPER_FOLDER";

// Whether process Pid still runs; a zombie has ended and only waits for whoever reaps orphans.
bool Runs(qint64 Pid)
{
    QFile stat(QStringLiteral("/proc/%1/stat").arg(Pid));
    if (!stat.open(QIODevice::ReadOnly))
        return false;
    const QByteArray text = stat.readAll();
    const qsizetype end = text.lastIndexOf(')');
    return end >= 0 && text.size() > end + 2 && text.at(end + 2) != 'Z';
}

// Run only by the test below, as a program of its own: starts a server, writes its pid and waits to be
// killed.
TEST(StandinLifetimeTest, DISABLED_HelperStartsAServerAndWaits)
{
    const QString folder = qEnvironmentVariable(kHelperFolder);
    ASSERT_FALSE(folder.isEmpty());
    StandinTest::TStandinProcess server(folder);
    ASSERT_TRUE(server.Start()) << server.Output().toStdString();
    QFile pid(folder + QStringLiteral("/pid.tmp"));
    ASSERT_TRUE(pid.open(QIODevice::WriteOnly));
    pid.write(QByteArray::number(server.Pid()));
    pid.close();
    ASSERT_TRUE(pid.rename(folder + QStringLiteral("/pid.txt")));
    QThread::sleep(120);
}

// The parent of process Pid; 0 when it has ended.
qint64 ParentOf(qint64 Pid)
{
    QFile stat(QStringLiteral("/proc/%1/stat").arg(Pid));
    if (!stat.open(QIODevice::ReadOnly))
        return 0;
    const QByteArray text = stat.readAll();
    const QList<QByteArray> fields = text.mid(text.lastIndexOf(')') + 2).split(' ');
    return fields.size() > 1 ? fields.at(1).toLongLong() : 0;
}

// Kills a helper run of this program that has started a server, forked by the helper's fork server or
// started as a program (Exec); the server, and the fork server, must end with it.
void KillAHelperWithAServer(bool Exec)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    QProcess helper;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QString::fromLatin1(kHelperFolder), folder.path());
    environment.remove(QStringLiteral("Q27_STANDIN_EXEC"));
    if (Exec)
        environment.insert(QStringLiteral("Q27_STANDIN_EXEC"), QStringLiteral("1"));
    // The helper runs its one case whatever shard of the cases this run is.
    environment.remove(QStringLiteral("GTEST_TOTAL_SHARDS"));
    environment.remove(QStringLiteral("GTEST_SHARD_INDEX"));
    helper.setProcessEnvironment(environment);
    helper.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    StartTiedToProgram(helper, QCoreApplication::applicationFilePath(),
        {QStringLiteral("--gtest_filter=StandinLifetimeTest.DISABLED_HelperStartsAServerAndWaits"),
            QStringLiteral("--gtest_also_run_disabled_tests")});
    ASSERT_TRUE(helper.waitForStarted(10000));

    QFile pidFile(folder.filePath(QStringLiteral("pid.txt")));
    QElapsedTimer timer;
    timer.start();
    while (!pidFile.exists() && helper.state() == QProcess::Running && timer.elapsed() < 60000)
        helper.waitForFinished(50);
    ASSERT_TRUE(pidFile.open(QIODevice::ReadOnly)) << helper.readAllStandardOutput().toStdString();
    const qint64 pid = pidFile.readAll().toLongLong();
    ASSERT_GT(pid, 0);
    ASSERT_TRUE(Runs(pid));
    // A forked server's parent is the fork server, the helper's child.
    const qint64 parent = ParentOf(pid);
    if (Exec) {
        EXPECT_EQ(parent, helper.processId());
    } else {
        EXPECT_NE(parent, helper.processId());
        EXPECT_EQ(ParentOf(parent), helper.processId());
    }

    helper.kill();
    ASSERT_TRUE(helper.waitForFinished(10000));
    timer.restart();
    while ((Runs(pid) || Runs(parent)) && timer.elapsed() < 10000)
        QThread::msleep(20);
    EXPECT_FALSE(Runs(pid)) << "the server runs on without the program that started it";
    if (Runs(pid))
        ::kill(pid_t(pid), SIGKILL);
    if (!Exec) {
        EXPECT_FALSE(Runs(parent)) << "the fork server runs on without the program that started it";
        if (Runs(parent))
            ::kill(pid_t(parent), SIGKILL);
    }
}

TEST(StandinLifetimeTest, AServerEndsWithTheProgramThatStartedItEvenWhenThatIsKilled)
{
    for (const bool exec : {false, true}) {
        SCOPED_TRACE(exec ? "started as a program" : "forked");
        KillAHelperWithAServer(exec);
    }
}

// A forked server's end reaches the test as a started program's does: the exit code of a server that
// refused to start with its reason in the log, a kill, and a restart on the port of the one before.
TEST(StandinLifetimeTest, AForkedServersEndAndRestartReachTheTest)
{
    if (qEnvironmentVariableIntValue("Q27_STANDIN_EXEC") != 0)
        GTEST_SKIP() << "the servers are started as programs";
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    StandinTest::TStandinProcess server(folder.path());
    EXPECT_FALSE(server.Start({QStringLiteral("--max-sessions"), QStringLiteral("0")}));
    EXPECT_FALSE(server.Running());
    EXPECT_EQ(server.Stop(), 2);
    EXPECT_TRUE(server.Log().contains(QStringLiteral("--max-sessions: 0 is not a number from 1 to 1000000")))
        << server.Log().toStdString();

    ASSERT_TRUE(server.Start()) << server.Log().toStdString();
    const int port = server.Port();
    StandinTest::TStandinProcess second(folder.filePath(QStringLiteral("second")));
    ASSERT_TRUE(QDir().mkpath(folder.filePath(QStringLiteral("second"))));
    EXPECT_FALSE(second.Start({}, port));
    EXPECT_EQ(second.Stop(), 1);
    EXPECT_TRUE(second.Log().contains(QStringLiteral("cannot listen on 127.0.0.1:%1").arg(port)))
        << second.Log().toStdString();

    ::kill(pid_t(server.Pid()), SIGKILL);
    QElapsedTimer timer;
    timer.start();
    while (server.Running() && timer.elapsed() < 10000)
        QThread::msleep(10);
    EXPECT_FALSE(server.Running());
    EXPECT_EQ(server.Stop(), -1);

    ASSERT_TRUE(server.Start({}, port)) << server.Log().toStdString();
    EXPECT_EQ(server.Port(), port);
    EXPECT_TRUE(server.Running());
    EXPECT_EQ(server.Stop(), 0) << server.Log().toStdString();
    EXPECT_FALSE(server.Running());
    EXPECT_TRUE(server.Log().contains(QStringLiteral("stopped"))) << server.Log().toStdString();
}

} // namespace StandinLifetimeTest
