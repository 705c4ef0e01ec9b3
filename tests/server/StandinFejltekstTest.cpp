// The system object's error texts against the stand-in while nobody is logged on: the server's Danish
// text of a demo area comes through a session of the service account, which is released afterwards.

#include <memory>
#include <set>
#include <vector>

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QRegularExpression>

#include "StandinFixture.h"
#include "kovtools/KOVForretningsKlasseError.h"
#include "modules/hovedmodul/businessclasses/HovedmodulRegistration.h"
#include "modules/main/SystemKlasse.h"

namespace StandinTest {
namespace StandinFejltekstTest {

class StandinFejltekstTest : public StandinTest
{
protected:
    void SetUp() override
    {
        RegisterHovedmodulClasses();
        StandinTest::SetUp();
    }
};

TEST_F(StandinFejltekstTest, ADemoAreasCodeGetsItsDanishTextWhileNobodyIsLoggedOn)
{
    FSystem->SetUserName(QStringLiteral("DEMO"));
    FSystem->SetPassWord(QStringLiteral("demo"));
    ASSERT_FALSE(FSystem->LoggetPaa());

    std::unique_ptr<TKOVError> error(TKOVError::CreateCode(QString(), 1201032, QString()));
    FSystem->GetErrorText(error.get());
    EXPECT_EQ(error->Text(),
        QStringLiteral("Din brugertype kan ikke åbne en ejendom ved log ind.\rLad feltet Ejendom stå tomt."));

    EXPECT_FALSE(FSystem->LoggetPaa());
    EXPECT_TRUE(FSystem->GetSessionCookie().isEmpty());
    EXPECT_EQ(FSystem->UserName(), QStringLiteral("DEMO"));
    EXPECT_EQ(FSystem->PassWord(), QStringLiteral("demo"));
    EXPECT_EQ(FConnects, 0) << "the user's own log-on is not used";
    const QString log
        = FServer->WaitForLog([](const QString &Log) { return Log.contains(QStringLiteral(" Session.release ")); });
    EXPECT_TRUE(log.contains(QStringLiteral(" SessionBroker.createTimeOutSession "))) << log.toStdString();
    EXPECT_TRUE(log.contains(QStringLiteral(" Session.release "))) << log.toStdString();

    // The area is cached: a second code of it needs no session.
    std::unique_ptr<TKOVError> second(TKOVError::CreateCode(QString(), 1201033, QString()));
    FSystem->GetErrorText(second.get());
    EXPECT_EQ(second->Text(), QStringLiteral("Ejendommen findes ikke."));
    EXPECT_EQ(FServer->Log().count(QStringLiteral(" SessionBroker.createTimeOutSession ")), 1);
}

// Each code that the log-on, the task selection (with the refresh of touched data it offers at log-on)
// and the cash book can show has its text in the demo data.
TEST_F(StandinFejltekstTest, EveryCodeTheFirstScreensCanShowHasADemoText)
{
    FSystem->SetUserName(QStringLiteral("DEMO"));
    FSystem->SetPassWord(QStringLiteral("demo"));
    const struct
    {
        const char *Skaerm;
        std::vector<int> Koder;
    } skaerme[] = {
        {"log-on", {1201013, 1201032, 1201033, 1201038, 1201040, 1201045, 1202080, 1202086}},
        {"task selection",
            {1201035, 1501001, 1501003, 1501011, 1501012, 1501022, 1501031, 1501040, 1501050, 1501054, 1501072, 1501073,
                1501074, 1501077, 1501090, 1501104, 1501222, 1501240, 1501242, 1501244}},
        {"refresh of touched data", {1501060}},
        {"cash book",
            {1100045, 1501061, 1610112, 1610113, 1610116, 1610127, 1610184, 1610199, 1610210, 1610882, 1610883}},
    };
    for (const auto &s : skaerme) {
        SCOPED_TRACE(s.Skaerm);
        for (const int kode : s.Koder) {
            std::unique_ptr<TKOVError> error(TKOVError::CreateCode(QString(), kode, QString()));
            FSystem->GetErrorText(error.get());
            EXPECT_FALSE(error->Text().isEmpty()) << kode;
            EXPECT_FALSE(error->Text().contains(QStringLiteral("ikke defineret"))) << error->Text().toStdString();
        }
    }
}

// Each code the budget screen and its dialogs (tasks, copies, set-ups, unit calculations, imports,
// versions, the follow-up's commands) show as a server text has its text in the demo data; 1001001 is the client's own
// invalid value.
TEST_F(StandinFejltekstTest, EveryCodeTheBudgetScreensShowHasADemoText)
{
    FSystem->SetUserName(QStringLiteral("DEMO"));
    FSystem->SetPassWord(QStringLiteral("demo"));
    const int koder[]
        = {1001001, 1100043, 1302002, 1302003, 1810032, 1810033, 1810050, 1810052, 1810053, 1810054, 1810055, 1810056,
            1810057, 1810058, 1810259, 1810381, 1810383, 1810395, 1810396, 1810397, 1810405, 1820045, 1820047, 1820048,
            1820054, 1820057, 1820059, 1820086, 1820087, 1820088, 1820089, 1820091, 1820092, 1820093, 1820102, 1820103,
            1820104, 1820208, 1820320, 1820330, 1830001, 1830007, 1830008, 1830035, 1840002, 1850008, 1860001, 1897004,
            1810017, 1810250, 1810253, 1810340, 1810341, 1810342, 1810360, 1810371, 1820202, 1820332, 1820333};
    for (const int kode : koder) {
        std::unique_ptr<TKOVError> error(TKOVError::CreateCode(QString(), kode, QString()));
        FSystem->GetErrorText(error.get());
        EXPECT_FALSE(error->Text().isEmpty()) << kode;
        EXPECT_FALSE(error->Text().contains(QStringLiteral("ikke defineret"))) << kode;
    }
    std::unique_ptr<TKOVError> ugyldig(TKOVError::CreateCode(QString(), 1001001, QString()));
    FSystem->GetErrorText(ugyldig.get());
    EXPECT_EQ(ugyldig->Text(), QStringLiteral("Værdien er ugyldig."));
}

// The error codes that the client's sources under Folder (relative to src/) name, in the files whose name
// matches Filter: every seven-digit number from 1000000 on is one.
std::set<int> KoderIKilden(const QString &Folder, const QString &Filter)
{
    const QString src = QDir::cleanPath(QStringLiteral(Q27_TEST_DATA_DIR "/../../../src/") + Folder);
    static const QRegularExpression kode(QStringLiteral("(?<![\\w.])1\\d{6}(?![\\w.])"));
    std::set<int> koder;
    QDirIterator filer(src, {Filter}, QDir::Files, QDirIterator::Subdirectories);
    while (filer.hasNext()) {
        QFile fil(filer.next());
        if (!fil.open(QIODevice::ReadOnly))
            continue;
        const QString tekst = QString::fromUtf8(fil.readAll());
        for (auto fund = kode.globalMatch(tekst); fund.hasNext();)
            koder.insert(fund.next().captured().toInt());
    }
    return koder;
}

// Each code that the cash book (with the account card and the bank transfer), bank data and the task
// selection name in their code has its text in the demo data, so a code added there without a text fails.
TEST_F(StandinFejltekstTest, EveryCodeTheCashBookBankDataAndTaskSelectionNameHasADemoText)
{
    FSystem->SetUserName(QStringLiteral("DEMO"));
    FSystem->SetPassWord(QStringLiteral("demo"));
    const struct
    {
        const char *Skaerm;
        const char *Mappe;
        const char *Filer;
        size_t Mindst; // guards against a moved folder that would find nothing
    } skaerme[] = {
        {"cash book", "modules/kasseregistrering", "*", 60},
        {"account card", "modules/posteringer", "*", 1},
        {"bank data", "modules/bankdata", "*", 10},
        {"task selection", "modules/main/forms", "FOpgavevalg*", 15},
    };
    for (const auto &s : skaerme) {
        SCOPED_TRACE(s.Skaerm);
        const std::set<int> koder = KoderIKilden(QString::fromUtf8(s.Mappe), QString::fromUtf8(s.Filer));
        EXPECT_GE(koder.size(), s.Mindst);
        for (const int kode : koder) {
            std::unique_ptr<TKOVError> error(TKOVError::CreateCode(QString(), kode, QString()));
            FSystem->GetErrorText(error.get());
            EXPECT_FALSE(error->Text().contains(QStringLiteral("ikke defineret"))) << error->Text().toStdString();
        }
    }
}

} // namespace StandinFejltekstTest
} // namespace StandinTest
