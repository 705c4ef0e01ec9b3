// A server a test starts ends with the test's program, also when that program is killed and no
// destructor runs: a helper run of this program starts one through the fixture and is killed.

#include <csignal>

#include <QCoreApplication>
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

TEST(StandinLifetimeTest, AServerEndsWithTheProgramThatStartedItEvenWhenThatIsKilled)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    QProcess helper;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QString::fromLatin1(kHelperFolder), folder.path());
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

    helper.kill();
    ASSERT_TRUE(helper.waitForFinished(10000));
    timer.restart();
    while (Runs(pid) && timer.elapsed() < 10000)
        QThread::msleep(20);
    EXPECT_FALSE(Runs(pid)) << "the server runs on without the program that started it";
    if (Runs(pid))
        ::kill(pid_t(pid), SIGKILL);
}

} // namespace StandinLifetimeTest
