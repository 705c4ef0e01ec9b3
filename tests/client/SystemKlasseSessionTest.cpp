// The system object's session against a canned transport: how Connect opens the session and checks the
// version, the version comparison, the keep-alive notice with a set clock, a reconnect without the
// screens' dialog, and the single-instance lock.

#include <functional>
#include <memory>
#include <string>
#include <thread>

#include <QApplication>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTimer>

#include <gtest/gtest.h>

#include "client/FacadeTestFixture.h"
#include "client/SessionTestUtil.h"
#include "kovtools/KOVForretningsKlasseError.h"
#include "kovtools/KOVUtils.h"
#include "modules/hovedmodul/businessclasses/HovedmodulRegistration.h"
#include "modules/hovedmodul/businessclasses/StamoplysningerFacadeCO.h"
#include "modules/main/Q27CorbaFacade.h"
#include "modules/main/SystemKlasse.h"
#include "modules/opsaetning/businessclasses/OpsaetningRegistration.h"
#include "modules/sikkerhed/businessclasses/SikkerhedFacadeCO.h"
#include "modules/sikkerhed/businessclasses/SikkerhedRegistration.h"

namespace SystemKlasseSessionTest {

using sessiontests::TProgramVersion;
using sessiontests::Versioner;

// Runs the system object's own Connect, CompareVersion, KeepAlive and Reconnect, while FExchange
// records the requests and hands out prepared answers.
class SystemKlasseSessionTest : public TFacadeTest<TStamoplysningerFacadeCO>
{
protected:
    void RegisterClasses() override
    {
        RegisterHovedmodulClasses();
        RegisterOpsaetningClasses();
        RegisterSikkerhedClasses();
    }
    // The real session code, not the fixture's counting reconnect.
    void PrepareSystem() override
    {
        FSystem->SetReconnectHandler(nullptr);
        // The tests rely on both values: Connect sends them encrypted in createSession, and the
        // keep-alive notice carries the user name in plain text.
        FSystem->SetUserName(QStringLiteral("DEMO"));
        FSystem->SetPassWord(QStringLiteral("demo"));
    }
};

TEST_F(SystemKlasseSessionTest, ConnectOpensTheSessionOfTheLogOnAndChecksTheVersionOnce)
{
    const TProgramVersion version(QStringLiteral("5.2.1.17"));
    FExchange.Answers = {"{}", Versioner("5.2.1.0")};
    FSystem->Connect(false);
    ASSERT_EQ(FExchange.Requests.size(), 2u);
    EXPECT_EQ(Operation(0), "createSession");
    // The expected text is encrypted afresh here, so the comparison holds only as long as the same
    // input gives the same encrypted text.
    EXPECT_EQ(Member(0, "args"),
        "[\"" + TSikkerhedFacadeCO::EnCryptString(QStringLiteral("DEMO")).toStdString() + "\",\""
            + TSikkerhedFacadeCO::EnCryptString(QStringLiteral("demo")).toStdString() + "\"]");
    EXPECT_EQ(Operation(1), "hentVersionsnumre");
    EXPECT_TRUE(FSystem->LoggetPaa());
    EXPECT_TRUE(FSystem->versionTjekket());

    // Checked once: the next session start asks nothing more.
    FSystem->Connect(true);
    // Two requests from the first Connect and one from the second; a repeated version check would
    // make it four.
    ASSERT_EQ(FExchange.Requests.size(), 3u);
    EXPECT_EQ(Operation(), "createTimeOutSession");
    // Only the last five characters are compared, which picks out the time-out argument whatever
    // comes before it.
    EXPECT_EQ(Member(-1, "args").substr(Member(-1, "args").size() - 5), ",300]");
}

TEST_F(SystemKlasseSessionTest, WithBothIdentityValuesConnectIgnoresUserNameAndPassword)
{
    // With the version marked as checked, Connect sends the session start alone, so Operation()
    // and Args() read that request and not a version query.
    FSystem->SetversionTjekket(true);
    FSystem->SetidentitetsUrl(QStringLiteral("https://id/token"));
    FSystem->SetidentitetsVerifier(QStringLiteral("bevis"));
    FSystem->Connect(false);
    EXPECT_EQ(Operation(), "createTimeOutSessionFromToken");
    EXPECT_EQ(Args(), R"(["https://id/token","bevis",0])");

    // One value alone is no identity log-on.
    FSystem->SetidentitetsVerifier(QString());
    FSystem->Connect(false);
    EXPECT_EQ(Operation(), "createSession");
}

TEST_F(SystemKlasseSessionTest, AFailedSessionStartLeavesNobodyLoggedOnAndAConflictReachesTheLogOn)
{
    // Set beforehand so that the false expected below must come from the failed Connect.
    FSystem->SetLoggetPaa(true);
    // The transport's plain Exception reaches the caller as an EKOVException with code 50, its
    // message unchanged.
    Fail([] { throw Exception(QStringLiteral("ingen server")); });
    try {
        FSystem->Connect(false);
        FAIL() << "no exception";
    } catch (const EKOVException &e) {
        ASSERT_NE(e.Error(), nullptr);
        EXPECT_EQ(e.Error()->Code(), 50);
        EXPECT_EQ(e.Message(), QStringLiteral("ingen server"));
    }
    EXPECT_FALSE(FSystem->LoggetPaa());

    // Takes the failure away again; without this the second Connect would never reach the version
    // check.
    Fail(nullptr);
    const TProgramVersion version(QStringLiteral("5.2.1.17"));
    // The session start is answered normally and the conflict arises only afterwards, in the
    // second version part: 2 against 3.
    FExchange.Answers = {"{}", Versioner("5.3.0.0")};
    try {
        FSystem->Connect(false);
        FAIL() << "no exception";
    } catch (const EVersionConflict &e) {
        EXPECT_EQ(e.ProgramVersion(), QStringLiteral("5.2.1.17"));
        EXPECT_EQ(e.RequiredVersion(), QStringLiteral("5.3.0.0"));
    }
    EXPECT_TRUE(FSystem->LoggetPaa()) << "the session stands; the log-on decides what happens";
}

TEST_F(SystemKlasseSessionTest, CompareVersionAcceptsEqualVersionsAndAnyBuildOfARequiredZero)
{
    struct TCase
    {
        const char *Program;
        const char *Required;
        const char *Bypass;
        bool Accepted;
    };
    const TCase cases[] = {
        {"5.2.1.17", "5.2.1.0", nullptr, true},
        {"5.2.1.17", "5.2.1.17", nullptr, true},
        {"5.2.1.17", "5.2.1.3", nullptr, false},
        {"5.2.1.17", "5.2.1.3", "TRUE", true},
        {"5.2.1.17", "5.2.1.3", "true", false},
        {"5.2.1.17", "5.2.2.0", nullptr, false},
        {"5.2.1.17", "6.2.1.0", nullptr, false},
        // Missing parts repeat the last number: 5.2.1 is 5.2.1.1.
        {"5.2.1.17", "5.2.1", nullptr, false},
        {"5.2.1.1", "5.2.1", nullptr, true},
        {"5.2.1", "5.2.1.0", nullptr, true},
    };
    // Clears the variable however the test ends; a TRUE left behind would make later version
    // checks accept anything.
    const auto ryd = qScopeGuard([] { qunsetenv("BYPASS_VERSION_CONFLICT"); });
    for (const TCase &c : cases) {
        SCOPED_TRACE(std::string(c.Program) + " / " + c.Required);
        const TProgramVersion version(QString::fromLatin1(c.Program));
        // A row without a bypass must remove the variable, or it would inherit the value set by an
        // earlier row.
        if (c.Bypass)
            qputenv("BYPASS_VERSION_CONFLICT", c.Bypass);
        else
            qunsetenv("BYPASS_VERSION_CONFLICT");
        if (c.Accepted)
            EXPECT_NO_THROW(FSystem->CompareVersion(QString::fromLatin1(c.Required), {}));
        else
            EXPECT_THROW(FSystem->CompareVersion(QString::fromLatin1(c.Required), {}), EVersionConflict);
    }
}

TEST_F(SystemKlasseSessionTest, AVersionPartThatIsNoNumberFailsTheConversion)
{
    const TProgramVersion version(QStringLiteral("5.2.1.17"));
    // A part that cannot be read as a number is a conversion error, not a version conflict, so a
    // handler for EVersionConflict alone does not catch it. An empty version fails the same way.
    EXPECT_THROW(FSystem->CompareVersion(QStringLiteral("5.x.1.0"), {}), EConvertError);
    EXPECT_THROW(FSystem->CompareVersion(QString(), {}), EConvertError);
}

TEST_F(SystemKlasseSessionTest, TheTestArgumentsShowBothVersionsInsteadOfComparing)
{
    const TProgramVersion version(QStringLiteral("5.2.1.17"));
    QString vist;
    // Has to be queued before CompareVersion is called, because the message box blocks there. The
    // timer fires inside the box's own event loop, reads the text and accepts the box, which lets
    // the call return.
    QTimer::singleShot(0, [&vist] {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        ASSERT_NE(box, nullptr);
        vist = box->text();
        box->accept();
    });
    EXPECT_NO_THROW(
        FSystem->CompareVersion(QStringLiteral("9.0.0.0"), {QStringLiteral("-AUTOUPDATE"), QStringLiteral("-Test")}));
    EXPECT_EQ(vist, QStringLiteral("Aktuelle version: 5.2.1.17.\rKrævet version: 9.0.0.0"));

    // A third argument is not the test mode.
    EXPECT_THROW(FSystem->CompareVersion(QStringLiteral("9.0.0.0"),
                     {QStringLiteral("-autoupdate"), QStringLiteral("-test"), QStringLiteral("x")}),
        EVersionConflict);
}

TEST_F(SystemKlasseSessionTest, KeepAliveSendsItsNoticeOnlyAfterTenIdleMinutes)
{
    struct TCase
    {
        quint32 LastTick;
        quint32 Now;
        bool Sent;
    };
    // Ticks are milliseconds and the limit is strict: 600000 is exactly ten minutes and sends
    // nothing, 600001 does. Across the wrap, 100 minus 0xFFFFFF00 is 356 in 32-bit arithmetic, so
    // nothing is sent; 600000 minus 0xFFFF0000 is 665536, so the notice goes out.
    const TCase cases[] = {
        {0, 600000, false},
        {0, 600001, true},
        {1000, 500000, false},
        // Just after the counter wrapped the difference is still the time that passed.
        {0xFFFFFF00u, 100, false},
        {0xFFFF0000u, 600000, true},
    };
    quint32 nu = 0;
    // The clock reads nu by reference, so assigning nu in the loop moves the time without
    // installing a new source.
    FSystem->SetTickSource([&nu] { return nu; });
    for (const TCase &c : cases) {
        SCOPED_TRACE(c.LastTick);
        SCOPED_TRACE(c.Now);
        nu = c.Now;
        // Requests pile up over the rows, so each row compares with the count just before its own
        // call.
        const std::size_t sendt = FExchange.Requests.size();
        // The result is the tick to pass next time: the current one after a notice, otherwise the
        // old one unchanged, so that the idle time keeps adding up.
        const quint32 svar = FSystem->KeepAlive(c.LastTick);
        if (c.Sent) {
            EXPECT_EQ(svar, c.Now);
            ASSERT_EQ(FExchange.Requests.size(), sendt + 1);
            EXPECT_EQ(Operation(), "notice");
            EXPECT_EQ(Args(), R"(["keepClientSessionAlive user=DEMO"])");
        } else {
            EXPECT_EQ(svar, c.LastTick);
            EXPECT_EQ(FExchange.Requests.size(), sendt);
        }
    }
}

TEST_F(SystemKlasseSessionTest, AReconnectOffTheGuiThreadRaisesWrongThread)
{
    bool forkertTraad = false;
    std::thread worker([&] {
        // The exception must be caught inside the thread, since one that leaves a std::thread
        // function ends the whole program.
        try {
            FSystem->Reconnect();
        } catch (const EWrongReconnectThread &) {
            forkertTraad = true;
        }
    });
    // Joining orders the worker's write before the read below, so a plain bool is enough.
    worker.join();
    EXPECT_TRUE(forkertTraad);
}

TEST_F(SystemKlasseSessionTest, WithoutTheScreensDialogALostSessionStaysLost)
{
    // PrepareSystem removed the reconnect handler, so this is the system object's own answer:
    // false, without a single request sent.
    EXPECT_FALSE(FSystem->Reconnect());
    EXPECT_TRUE(FExchange.Requests.empty());
}

TEST_F(SystemKlasseSessionTest, FieldSkipListsAreFetchedOncePerKindForTheCurrentDistrict)
{
    // The list in this answer has one entry, which is the count expected below.
    const std::string svar = R"({"returnValue":[0,[{"id":"a","feltNummer":1,"vaerdier":"JN"}]],)"
                             R"("returnOutparameters":[[0,["Ny postering","Rettelse"]]]})";
    FSystem->SetAktuelKredsnr(4);
    // One answer for each of the two kinds; the repeated read in between must not use one up.
    FExchange.Answers = {svar, svar};
    TKOVObjectList *kasse = FSystem->kasseregistreringOverspringsOplysninger();
    ASSERT_NE(kasse, nullptr);
    EXPECT_EQ(kasse->Count(), 1);
    EXPECT_EQ(Operation(), "hentOverspringsOplysninger");
    // The arguments are district 4, system number -1 and the kind: 1 for cash registration, 2 for
    // invoicing.
    EXPECT_EQ(LeadingArgs(3), "[4,-1,1]") << "no member: system number -1";
    // The same pointer and an unchanged request count show that the second read comes from the
    // stored list.
    EXPECT_EQ(FSystem->kasseregistreringOverspringsOplysninger(), kasse);
    EXPECT_EQ(FExchange.Requests.size(), 1u);

    ASSERT_NE(FSystem->faktureringOverspringsOplysninger(), nullptr);
    EXPECT_EQ(LeadingArgs(3), "[4,-1,2]");

    // A cleared list with no district stays null and asks nothing.
    FSystem->SetkasseregistreringOverspringsOplysninger(nullptr);
    FSystem->SetAktuelKredsnr(-1);
    EXPECT_EQ(FSystem->kasseregistreringOverspringsOplysninger(), nullptr);
    EXPECT_EQ(FExchange.Requests.size(), 2u);
}

TEST_F(SystemKlasseSessionTest, APasswordLogOnOpensEveryAreaAndAnIdentityLogOnNone)
{
    FSystem->SetIdentityMode(false);
    EXPECT_FALSE(FSystem->identitetsLogon());
    // No member is opened in this test, so the answer rests on the log-on mode alone. Switching to
    // identity mode takes the access away again.
    EXPECT_TRUE(FSystem->HasAccess(false, false, false, false, true));
    FSystem->SetIdentityMode(true);
    EXPECT_TRUE(FSystem->identitetsLogon());
    EXPECT_FALSE(FSystem->HasAccess(true, true, true, true, true));
}

TEST(SystemKlasseInstansTest, ASecondInstanceInTheSameUserSessionIsRefused)
{
    QTemporaryDir mappe;
    ASSERT_TRUE(mappe.isValid());
    const QByteArray gammel = qgetenv("XDG_RUNTIME_DIR");
    // Points the lock folder at an empty temporary directory, so a running program or an earlier
    // test cannot hold the same lock.
    qputenv("XDG_RUNTIME_DIR", QFile::encodeName(mappe.path()));
    const auto ryd = qScopeGuard([&gammel] { qputenv("XDG_RUNTIME_DIR", gammel); });

    // Two objects in one process play the two instances, so the lock has to belong to the object
    // and not to the process.
    auto *foerste = new TSystemKlasse;
    auto *anden = new TSystemKlasse;
    // The name contains a path on purpose. Each of the four characters in "/../" becomes an
    // underscore, which gives "Q27Total____kun_en" and keeps the lock file from landing outside
    // the folder.
    const QString navn = QStringLiteral("Q27Total/../kun_en");
    EXPECT_TRUE(foerste->CheckSingleInstance(navn));
    EXPECT_TRUE(foerste->CheckSingleInstance(navn)) << "the holder asks again";
    EXPECT_FALSE(anden->CheckSingleInstance(navn));
    EXPECT_TRUE(QFile::exists(mappe.filePath(QStringLiteral("Q27Total____kun_en.lock"))))
        << "the name stays in the folder";
    // Freeing the holder gives up the lock; the second object, refused a moment ago, now gets it
    // under the same name.
    foerste->Free();
    EXPECT_TRUE(anden->CheckSingleInstance(navn)) << "the lock goes with its holder";
    anden->Free();
}

} // namespace SystemKlasseSessionTest
