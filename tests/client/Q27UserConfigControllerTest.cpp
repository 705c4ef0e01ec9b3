// The client-environment report: the server's settings read once per run and the report days they
// give, the twelve items as they are sent after a log-on and never with a secret, the sizes and the
// system description as the report writes them, the remote-session items, and the client-logging
// switch.

#include <string>

#include <QDir>
#include <QFile>
#include <QLocale>
#include <QRegularExpression>
#include <QSettings>
#include <QTemporaryDir>

#include <boost/json/parse.hpp>

#include <gtest/gtest.h>

#include "client/CannedExchange.h"
#include "modules/hovedmodul/businessclasses/HovedmodulRegistration.h"
#include "modules/main/Q27UserConfigController.h"
#include "modules/main/SystemKlasse.h"
#include "platform/Q27Config.h"

namespace Q27UserConfigControllerTest {

using TController = TQ27UserConfigController;

// Sets an environment variable for the test's lifetime (or removes it), as it was before afterwards.
class TMiljoe
{
public:
    // The initialisers read the old state before the body changes anything, so the destructor can
    // put it back. A null Vaerdi means the variable is removed, which is not the same as setting
    // it to an empty text.
    TMiljoe(const char *Navn, const char *Vaerdi)
        : FNavn(Navn)
        , FHavde(qEnvironmentVariableIsSet(Navn))
        , FFoer(qgetenv(Navn))
    {
        if (Vaerdi)
            qputenv(Navn, Vaerdi);
        else
            qunsetenv(Navn);
    }
    ~TMiljoe()
    {
        // qgetenv gives an empty array both for an unset variable and for an empty one, so FHavde
        // decides whether to write the old value back or to remove the variable.
        if (FHavde)
            qputenv(FNavn, FFoer);
        else
            qunsetenv(FNavn);
    }

private:
    // Only the pointer is kept, so the name must outlive the object; the tests pass string
    // literals.
    const char *FNavn;
    bool FHavde;
    QByteArray FFoer;
};

// Gives a test a logged-on user, canned server answers and an empty working folder. The controller
// is used through static calls and keeps its settings between them, so it is reset both before and
// after each test.
class Q27UserConfigControllerTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        RegisterHovedmodulClasses();
        FSystem = new TSystemKlasse;
        SetSystemKlasse(FSystem);
        FSystem->SetUserName(QStringLiteral("DEMO"));
        FSystem->SetPassWord(QStringLiteral("demo-kode-9"));
        TJson_Controller::SetCurrent(&FExchange);
        TController::Nulstil();
        FGammelMappe = QDir::currentPath();
        ASSERT_TRUE(FMappe.isValid());
        // The report test writes its q27.ini into this folder and expects to find the lines in the
        // report, so the folder must be current before a report is built.
        QDir::setCurrent(FMappe.path());
    }

    void TearDown() override
    {
        // Must come before FMappe is destroyed, which removes the folder; otherwise the process
        // would be left standing in a deleted directory.
        QDir::setCurrent(FGammelMappe);
        TController::Nulstil();
        // These settings live outside the temporary folder and outlast the process, so what a test
        // wrote is removed here.
        QSettings(QStringLiteral("KOV"), QStringLiteral("Q27")).clear();
        TJson_Controller::SetCurrent(nullptr);
        // The global pointers are cleared before the objects behind them go: FSystem is freed on
        // the next line and FExchange dies with the fixture.
        SetSystemKlasse(nullptr);
        FSystem->Free();
    }

    // The method names of the requests sent, in order.
    QStringList Metoder() const
    {
        QStringList navne;
        for (const std::string &request : FExchange.Requests)
            navne.append(QString::fromStdString(
                std::string(boost::json::parse(request).as_object().at("methodName").as_string())));
        return navne;
    }

    // The report of the last saveUserConfig request.
    QString SendtRapport() const
    {
        // A request must already have been sent, as back() on an empty container is undefined. The
        // array is held by value, so it outlives the temporary parse result. Argument 0 is the
        // user name and argument 1 the report.
        const auto args = boost::json::parse(FExchange.Requests.back()).as_object().at("args").as_array();
        return QString::fromStdString(std::string(args.at(1).as_string()));
    }

    TSystemKlasse *FSystem = nullptr;
    TCannedExchange FExchange;
    QTemporaryDir FMappe;
    QString FGammelMappe;
};

TEST(Q27UserConfigController, TheServersAnswerGivesTheReportDays)
{
    struct TCase
    {
        const char *Svar;
        bool Enabled;
        int Interval;
        QList<int> Dage; // days of the month that are report days, among 1 to 31
    };
    QList<int> alle;
    for (int d = 1; d <= 31; ++d)
        alle.append(d);
    // Report days are those the interval divides: 7 gives 7, 14, 21 and 28, while 30 gives only
    // the 30th. Surrounding and repeated spaces and the case of the word do not matter. The two
    // values are independent, so "FALSE 7" still has its interval and its days.
    const TCase cases[] = {
        {"true 1", true, 1, alle},
        {" TRUE  7 ", true, 7, {7, 14, 21, 28}},
        {"FALSE 7", false, 7, {7, 14, 21, 28}},
        // An answer that cannot be read: not enabled, every 30th day.
        {"TRUE", false, 30, {30}},
        {"TRUE syv", false, 30, {30}},
        {"", false, 30, {30}},
        // An interval of 0 names no day.
        {"TRUE 0", true, 0, {}},
    };
    for (const TCase &c : cases) {
        SCOPED_TRACE(c.Svar);
        // Without the reset a case could see the settings taken from the one before it.
        TController::Nulstil();
        TController::TagIndstillinger(QString::fromLatin1(c.Svar));
        EXPECT_EQ(TController::ReportEnabled(), c.Enabled);
        EXPECT_EQ(TController::Interval(), c.Interval);
        // Trying all 31 days shows missing days as well as surplus ones.
        QList<int> dage;
        for (int d = 1; d <= 31; ++d)
            if (TController::IsReportDay(d))
                dage.append(d);
        EXPECT_EQ(dage, c.Dage);
    }
    TController::Nulstil();
}

TEST_F(Q27UserConfigControllerTest, AReportIsSentAfterLogOnWithTwelveItemsAndNoSecret)
{
    QFile ini(FMappe.filePath(QStringLiteral("q27.ini")));
    ASSERT_TRUE(ini.open(QIODevice::WriteOnly));
    ini.write("[AutoUpdate]\nOpdateringsKatalog=/srv/q27\nPassword=ini-hemmelighed\n");
    ini.close();
    {
        QSettings kov(QStringLiteral("KOV"), QStringLiteral("Q27"));
        kov.setValue(QStringLiteral("Server"), QStringLiteral("http://q27.test/clientapi"));
        kov.setValue(QStringLiteral("AdgangsKode"), QStringLiteral("reg-hemmelighed"));
    }

    // The master-data facade announces the question first, then asks.
    FExchange.Answers = {"{}", cannedexchange::Value(R"("TRUE 1")"), "{}"};
    // The canned answers match the three requests in order: "{}" for the notice, "TRUE 1" for the
    // settings and "{}" for the saved report. Interval 1 makes every day a report day, so the
    // result does not depend on the date the test runs.
    TController::SendClientEnvironmentReport();
    EXPECT_EQ(Metoder(),
        (QStringList{
            QStringLiteral("notice"), QStringLiteral("getUserConfigProperties"), QStringLiteral("saveUserConfig")}));
    const auto args = boost::json::parse(FExchange.Requests.back()).as_object().at("args").as_array();
    EXPECT_EQ(args.at(0).as_string(), "DEMO");

    const QString rapport = SendtRapport();
    // The match is non-greedy so that it stops at the first closing tag instead of swallowing all
    // twelve items as one. The dot must also match line breaks, because the q27.ini item spans
    // several lines.
    static const QRegularExpression item(
        QStringLiteral("<SETTING>(.*?)</SETTING>"), QRegularExpression::DotMatchesEverythingOption);
    QStringList items;
    for (auto it = item.globalMatch(rapport); it.hasNext();)
        items.append(it.next().captured(1));
    // An ASSERT, since the fixed indexes below would run past the end of a shorter list.
    ASSERT_EQ(items.size(), 12);
    // Building the report again from the captured items must give the same text, so nothing in it
    // lies outside what Rapport itself adds.
    EXPECT_EQ(rapport, TController::Rapport(items));
    const char *const noegler[] = {"COMPUTERNAME#", "q27.ini#", "REGDBQ27#", "CPUSpeed#", "ISVPN#", "DEFBROWS#",
        "WINVER#", "CITRIX#", "RMD#", "MEM#", "DSK#", "SCREENRES#"};
    for (int i = 0; i < 12; ++i) {
        // An empty machine name leaves the first item empty.
        if (i == 0 && items[0].isEmpty())
            continue;
        EXPECT_TRUE(items[i].startsWith(QString::fromLatin1(noegler[i]))) << items[i].toStdString();
    }
    // The Password line is gone, the remaining lines are joined with CR LF, and the file's last
    // line break leaves no empty line behind.
    EXPECT_EQ(items[1], QStringLiteral("q27.ini#[AutoUpdate]\r\nOpdateringsKatalog=/srv/q27"));
    EXPECT_TRUE(items[2].contains(QStringLiteral("Server=http://q27.test/clientapi;")));
    EXPECT_TRUE(items[5].contains(QStringLiteral("Name=")) && items[5].contains(QStringLiteral(";Path=")));

    // Neither the user's password, the settings marked secret nor q27.conf's keys travel.
    for (const QString &hemmelighed : {QStringLiteral("demo-kode-9"), QStringLiteral("ini-hemmelighed"),
             QStringLiteral("reg-hemmelighed"), Q27Config().ServicePassword,
             QString::fromLatin1(Q27Config().TransportKey), QString::fromLatin1(Q27Config().CredentialsKey)})
        EXPECT_FALSE(rapport.contains(hemmelighed)) << hemmelighed.toStdString();

    // The settings are read once per run: the next log-on only sends.
    FExchange.Requests.clear();
    TController::SendClientEnvironmentReport();
    EXPECT_EQ(Metoder(), QStringList{QStringLiteral("saveUserConfig")});
}

TEST_F(Q27UserConfigControllerTest, AnAnswerThatCannotBeReadSendsNothingAndIsNotAskedAgain)
{
    // Two words, but the second is no number, so this counts as unreadable and leaves reporting
    // off, like "TRUE syv" above.
    FExchange.Answers = {"{}", cannedexchange::Value(R"("ja tak")")};
    TController::SendClientEnvironmentReport();
    EXPECT_EQ(Metoder(), (QStringList{QStringLiteral("notice"), QStringLiteral("getUserConfigProperties")}));
    FExchange.Requests.clear();
    // The unreadable answer still counts as this run's one reading, so not even the notice goes
    // out again.
    TController::SendClientEnvironmentReport();
    EXPECT_TRUE(FExchange.Requests.empty());
}

TEST_F(Q27UserConfigControllerTest, AFailedSendIsDroppedSilently)
{
    FExchange.Answers = {"{}", cannedexchange::Value(R"("TRUE 1")"),
        R"({"exception":{"cName":"InvalidStateException","errorCode":1,"errorText":"nej"}})"};
    EXPECT_NO_THROW(TController::SendClientEnvironmentReport());
    // Shows that the send was really tried, so the absence of an exception does not come from
    // skipping it.
    EXPECT_EQ(Metoder().last(), QStringLiteral("saveUserConfig"));
}

TEST(Q27UserConfigController, WithoutQ27IniTheItemSaysNotFound)
{
    QTemporaryDir tom;
    EXPECT_EQ(TController::Q27Ini(tom.path()), QStringLiteral("not found"));
    // Spelled with a capital here and in lower case in the report test; both must be found, also
    // where file names are case-sensitive.
    QFile fil(tom.filePath(QStringLiteral("Q27.ini")));
    ASSERT_TRUE(fil.open(QIODevice::WriteOnly));
    fil.write("a=1\nb=2\n");
    fil.close();
    EXPECT_EQ(TController::Q27Ini(tom.path()), QStringLiteral("a=1\r\nb=2"));
}

TEST(Q27UserConfigController, SizesAreWrittenInTheLargestUnitBelow1000)
{
    struct TCase
    {
        qint64 Bytes;
        const char *Tekst;
    };
    // The value is divided by 1024 as long as it is 1000 or more. 1048000 gives 1023.44, which is
    // still too large, and then 0.9995, shown as 1.00MB. The largest qint64 is just under 2^63, or
    // 8 times 2^60, hence 8.00EB.
    const TCase cases[] = {
        {0, "0.00B"},
        {999, "999.00B"},
        // 1,000 to 1,023 bytes are below 1024 but shown one unit up.
        {1000, "0.98KB"},
        {1536, "1.50KB"},
        {1048000, "1.00MB"},
        {qint64(3) << 30, "3.00GB"},
        {std::numeric_limits<qint64>::max(), "8.00EB"},
    };
    // A default-constructed QLocale takes the current default, so it must be made before
    // setDefault. The checks in between are EXPECTs, which do not leave the function, so the
    // restore at the end is reached.
    const QLocale foer;
    QLocale::setDefault(QLocale::c());
    for (const TCase &c : cases)
        EXPECT_EQ(FormatBytes(c.Bytes), QString::fromLatin1(c.Tekst)) << c.Bytes;
    // The machine's decimal separator.
    QLocale::setDefault(QLocale(QLocale::Danish, QLocale::Denmark));
    EXPECT_EQ(FormatBytes(1536), QStringLiteral("1,50KB"));
    QLocale::setDefault(foer);
}

TEST(Q27UserConfigController, TheSystemDescriptionReadsAsTheReportWritesIt)
{
    TWinCurrentRec fuld;
    fuld.ProductName = QStringLiteral("Debian GNU/Linux 12 (bookworm)");
    fuld.ReleaseId = QStringLiteral("12");
    fuld.CurrentBuildNumber = QStringLiteral("6.1.0-18-amd64");
    fuld.UBR = 7;
    fuld.CSDVersion = QStringLiteral("SP1");
    // Empty parts vanish together with their surrounding text: no "Version" word without a
    // ReleaseId, no ".7" when UBR is 0, and no trailing space without a CSDVersion.
    TWinCurrentRec uden = fuld;
    uden.ReleaseId.clear();
    uden.UBR = 0;
    uden.CSDVersion.clear();
    // A release without a product name is not enough; the whole text then becomes the "cannot be
    // read" message.
    TWinCurrentRec tom;
    tom.ReleaseId = QStringLiteral("12");

    EXPECT_EQ(TQ27WindowsVersionInfo::VersionText(true, fuld),
        QStringLiteral("Debian GNU/Linux 12 (bookworm) Version 12 (OS Build 6.1.0-18-amd64.7) SP1"));
    EXPECT_EQ(TQ27WindowsVersionInfo::VersionText(true, uden),
        QStringLiteral("Debian GNU/Linux 12 (bookworm) (OS Build 6.1.0-18-amd64)"));
    EXPECT_EQ(TQ27WindowsVersionInfo::VersionText(true, tom),
        QStringLiteral("Unknown Linux version (PRETTY_NAME entry cannot be read)"));
    // With false the record is ignored, however completely it is filled.
    EXPECT_EQ(TQ27WindowsVersionInfo::VersionText(false, fuld),
        QStringLiteral("Unknown Linux version (os-release does not exist)"));
}

TEST(Q27UserConfigController, RemoteSessionItemsFollowTheSessionName)
{
    struct TCase
    {
        const char *Fjern; // SSH_CONNECTION; null: a local session
        const char *Session;
        const char *Citrix;
        const char *Rmd;
    };
    // Both conditions must hold: a remote connection and a session name that goes on after its
    // prefix. The last row has a full ICA name but no connection, so both items are false.
    const TCase cases[] = {
        {"10.0.0.1 5000 10.0.0.2 22", "ICA-tcp#3", "CITRIX#true", "RMD#false"},
        {"10.0.0.1 5000 10.0.0.2 22", "RDP-Tcp#0", "CITRIX#false", "RMD#true"},
        // Exactly the prefix is too short.
        {"10.0.0.1 5000 10.0.0.2 22", "ICA-", "CITRIX#false", "RMD#false"},
        {nullptr, "ICA-tcp#3", "CITRIX#false", "RMD#false"},
    };
    // Removed for the whole test, so that running it from a remote shell or desktop cannot make
    // the local row look remote.
    const TMiljoe klient("SSH_CLIENT", nullptr);
    const TMiljoe xrdp("XRDP_SESSION", nullptr);
    for (const TCase &c : cases) {
        SCOPED_TRACE(c.Session);
        // Made anew in each round, so the previous row's value is restored before the next one is
        // set.
        const TMiljoe fjern("SSH_CONNECTION", c.Fjern);
        const TMiljoe session("SESSIONNAME", c.Session);
        const QStringList items = TController::GetAllSettings();
        ASSERT_EQ(items.size(), 12);
        EXPECT_EQ(items[7], QString::fromLatin1(c.Citrix));
        EXPECT_EQ(items[8], QString::fromLatin1(c.Rmd));
    }
}

TEST_F(Q27UserConfigControllerTest, TheLoggingSwitchAsksTheServerWhenItIsSwitchedOn)
{
    TQ27ClientLoggingController &logning = FSystem->clientLoggingController();
    // While logging is switched off no refresh is due, even though nothing has been read yet.
    EXPECT_FALSE(logning.NeedsRefresh());
    logning.SetActive(true);
    EXPECT_EQ(Metoder(), QStringList{QStringLiteral("isClientLoggingEnabled")});
    EXPECT_GT(logning.LastRead(), 0);
    // Just read: not again before 15 seconds have passed.
    EXPECT_FALSE(logning.NeedsRefresh());
    // Switching on what is already on sends no second question while the last reading is fresh.
    logning.SetActive(true);
    EXPECT_EQ(FExchange.Requests.size(), 1u);

    // A failing question is dropped.
    FExchange.Failure = [] { throw std::runtime_error("nede"); };
    EXPECT_NO_THROW(logning.Refresh());
    logning.SetActive(false);
    EXPECT_FALSE(logning.NeedsRefresh());
}

} // namespace Q27UserConfigControllerTest
