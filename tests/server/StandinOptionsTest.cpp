// The command line and configuration of q27-standin: help, option errors and what it refuses to start
// with.

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include "StandinFixture.h"
#include "common/TiedChildProcess.h"

namespace StandinOptionsTest {

struct TRun
{
    // Stays -1 when the run did not finish or crashed. No case expects that value, so such a run
    // fails its comparison.
    int ExitCode = -1;
    QString Output;
    QString Errors;
};

TRun RunStandin(const QStringList &Args, const QString &Config = QString())
{
    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // The variable is added to a copy of the test's own environment; with an empty Config the
    // child gets that environment unchanged.
    if (!Config.isEmpty())
        environment.insert(QStringLiteral("Q27_CONFIG"), Config);
    // Has to come before the start, because QProcess hands over the environment when it launches
    // the child.
    process.setProcessEnvironment(environment);
    StartTiedToProgram(process, StandinTest::StandinProgram(), Args);
    TRun run;
    // False after 30 seconds without an end, and also when the program could not be started.
    // Either way the result keeps its -1 and empty texts.
    if (!process.waitForFinished(30000)) {
        process.kill();
        // Waits for the killed child to be gone before the QProcess object is destroyed.
        process.waitForFinished();
        return run;
    }
    // After a crash the exit code means nothing, so it is replaced by -1.
    run.ExitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    // Read only once the process has ended, so that each text is complete.
    run.Output = QString::fromLocal8Bit(process.readAllStandardOutput());
    run.Errors = QString::fromLocal8Bit(process.readAllStandardError());
    return run;
}

TEST(StandinOptionsTest, HelpAndOptionErrors)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString badKeyConfig = folder.filePath(QStringLiteral("bad.conf"));
    {
        // The inner block closes the file, which writes its content to disk before a child process
        // reads it.
        QFile file(badKeyConfig);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("[transport]\nkey=too-short\n");
    }
    // Shared by the cases that get past the option syntax. They too are expected to stop with an
    // error, so none keeps the file in use for the next.
    const QString db = folder.filePath(QStringLiteral("x.db"));

    struct TCase
    {
        const char *Name;
        QStringList Args;
        QString Config;
        int ExitCode;
        QString Text; // in standard output for exit code 0, else in standard error
    };
    // Each case breaks one rule. Port 70000 is above 65535, a read budget of 1000000 is below the
    // body limit of 2000000, and February 2027 has no day 30. The cases with --listen and --db
    // have well-formed options and fail later: "savePostering:1" parses, but two facades serve
    // that operation, so it ends with code 1. Port 0 lets the system choose a free port, which
    // keeps these cases from failing on a port already taken.
    const TCase cases[] = {
        {"help", {QStringLiteral("--help")}, {}, 0, QStringLiteral("--seed-demo")},
        {"unknown option", {QStringLiteral("--bogus")}, {}, 2, QStringLiteral("unknown option --bogus")},
        {"listen without port", {QStringLiteral("--listen"), QStringLiteral("127.0.0.1")}, {}, 2,
            QStringLiteral("is not ADDRESS:PORT")},
        {"port out of range", {QStringLiteral("--listen"), QStringLiteral("127.0.0.1:70000")}, {}, 2,
            QStringLiteral("is not ADDRESS:PORT")},
        {"option without value", {QStringLiteral("--db")}, {}, 2, QStringLiteral("--db needs a value")},
        {"body limit too small", {QStringLiteral("--max-body"), QStringLiteral("10")}, {}, 2,
            QStringLiteral("is not a number from")},
        {"read budget under the body limit",
            {QStringLiteral("--max-body"), QStringLiteral("2000000"), QStringLiteral("--read-budget"),
                QStringLiteral("1000000")},
            {}, 2, QStringLiteral("--read-budget: 1000000 is less than the body limit 2000000")},
        {"no hash iterations", {QStringLiteral("--hash-iterations"), QStringLiteral("0")}, {}, 2,
            QStringLiteral("is not a number from")},
        {"no read time", {QStringLiteral("--read-timeout"), QStringLiteral("0")}, {}, 2,
            QStringLiteral("is not a number from")},
        {"lock take-over before any time", {QStringLiteral("--lock-takeover-idle"), QStringLiteral("-1")}, {}, 2,
            QStringLiteral("is not a number from")},
        {"drop answers without count", {QStringLiteral("--drop-answers"), QStringLiteral("saveVaretekstDrop")}, {}, 2,
            QStringLiteral("is not OPERATION:[S+]N")},
        {"drop answers without operation", {QStringLiteral("--drop-answers"), QStringLiteral(":1")}, {}, 2,
            QStringLiteral("is not OPERATION:[S+]N")},
        {"drop answers skipping letters", {QStringLiteral("--drop-answers"), QStringLiteral("saveVaretekstDrop:x+1")},
            {}, 2, QStringLiteral("is not OPERATION:[S+]N")},
        {"end after store skipping letters", {QStringLiteral("--end-after-store"), QStringLiteral("savePostering:x")},
            {}, 2, QStringLiteral("is not OPERATION[:S]")},
        {"end after store without operation", {QStringLiteral("--end-after-store"), QStringLiteral(":1")}, {}, 2,
            QStringLiteral("is not OPERATION[:S]")},
        {"drop answers of an operation two facades serve",
            {QStringLiteral("--listen"), QStringLiteral("127.0.0.1:0"), QStringLiteral("--db"), db,
                QStringLiteral("--drop-answers"), QStringLiteral("savePostering:1")},
            {}, 1,
            QStringLiteral("savePostering is served by several facades (KasseregistreringFacade.savePostering, "
                           "PosteringerFacade.savePostering)")},
        {"slow answers of no operation",
            {QStringLiteral("--listen"), QStringLiteral("127.0.0.1:0"), QStringLiteral("--db"), db,
                QStringLiteral("--slow-answers"), QStringLiteral("gemIntet:10")},
            {}, 1, QStringLiteral("gemIntet names no operation the stand-in serves")},
        {"end after store of an operation of another facade",
            {QStringLiteral("--listen"), QStringLiteral("127.0.0.1:0"), QStringLiteral("--db"), db,
                QStringLiteral("--end-after-store"), QStringLiteral("KontoplanFacade.savePostering")},
            {}, 1, QStringLiteral("KontoplanFacade.savePostering names no operation the stand-in serves")},
        {"waiting lines not a number", {QStringLiteral("--waiting-lines"), QStringLiteral("x")}, {}, 2,
            QStringLiteral("is not a number from")},
        {"demo date no day", {QStringLiteral("--demo-date"), QStringLiteral("2027-02-30")}, {}, 2,
            QStringLiteral("--demo-date: 2027-02-30 is not a day as YYYY-MM-DD")},
        {"database folder missing",
            {QStringLiteral("--listen"), QStringLiteral("127.0.0.1:0"), QStringLiteral("--db"),
                folder.filePath(QStringLiteral("missing/x.db"))},
            {}, 1, QStringLiteral("cannot open the database")},
        {"unusable transport key",
            {QStringLiteral("--listen"), QStringLiteral("127.0.0.1:0"), QStringLiteral("--db"), db}, badKeyConfig, 2,
            QStringLiteral("transport key or IV")},
    };
    for (const TCase &c : cases) {
        // Adds the case's name to a failure message, as the checks below are the same lines for
        // each case.
        SCOPED_TRACE(c.Name);
        const TRun run = RunStandin(c.Args, c.Config);
        EXPECT_EQ(run.ExitCode, c.ExitCode) << run.Errors.toStdString();
        // Help is an answer and goes to standard output, refusals go to standard error, so the
        // expected code decides which text is searched. Only a part of it has to match.
        EXPECT_TRUE((c.ExitCode == 0 ? run.Output : run.Errors).contains(c.Text))
            << run.Output.toStdString() << run.Errors.toStdString();
    }
}

// A second server on a port in use would share its connections with the first at random.
TEST(StandinOptionsTest, ASecondServerOnAPortInUseRefusesToStart)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    // This server stays up for the whole test and holds the port the second one asks for.
    StandinTest::TStandinProcess first(folder.path());
    ASSERT_TRUE(first.Start()) << first.Log().toStdString();
    // The port is taken from the running server, so the second one meets exactly the address in
    // use.
    const QString address = QStringLiteral("127.0.0.1:%1").arg(first.Port());
    // The second server gets a database of its own, so a refusal can only come from the port and
    // not from a shared file. Had it started, RunStandin would stop it after 30 seconds and return
    // -1.
    const TRun second = RunStandin(
        {QStringLiteral("--listen"), address, QStringLiteral("--db"), folder.filePath(QStringLiteral("second.db"))});
    // The code is 1 and not 2, because the arguments themselves are valid.
    EXPECT_EQ(second.ExitCode, 1);
    EXPECT_TRUE(second.Errors.contains(QStringLiteral("cannot listen on %1: the port is in use").arg(address)))
        << second.Errors.toStdString();
    // The refused start must leave the first server running.
    EXPECT_TRUE(first.Running());
}

} // namespace StandinOptionsTest
