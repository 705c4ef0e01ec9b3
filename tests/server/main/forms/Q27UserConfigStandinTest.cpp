// The client-environment report against the stand-in: a log-on through "Startklient" of a user the
// server asks stores one report of the twelve items, without the client's secrets; a user it does not
// ask sends none.

#include <memory>

#include <QLineEdit>
#include <QPushButton>
#include <QSettings>
#include <QTest>

#include "common/VentPaa.h"
#include "controls/Q27Dialog.h"
#include "kovtools/KOVSystemClass.h"
#include "modules/main/Q27UserConfigController.h"
#include "modules/main/SystemKlasse.h"
#include "modules/main/forms/FLogon.h"
#include "server/StandinFixture.h"

namespace StandinTest {
namespace Q27UserConfigStandinTest {

// Drives the log-on dialog as a user would, then judges the environment report by what the
// server's klient_miljoe table holds. SetUp leaves the connecting to the dialog, LogInd types and
// clicks, and RapporterMed searches the stored reports. The report controller is reached through
// static calls, so Nulstil runs before and after each test and again between two log-ons in one
// test.
class Q27UserConfigStandinTest : public StandinTest
{
protected:
    Q27UserConfigStandinTest() { FProductionIsStandin = true; }

    void SetUp() override
    {
        StandinTest::SetUp();
        // A fatal failure in the base only returns from the base's SetUp, so it has to be checked
        // here before FSystem is used.
        if (HasFatalFailure())
            return;
        // The dialog opens the session itself.
        FSystem->SetConnectHandler(nullptr);
        SetMessageBoxHook([](const TKOVMessageBoxRequest &) { return KOVMessageBox::IDOK; });
        TQ27UserConfigController::Nulstil();
    }

    void TearDown() override
    {
        SetMessageBoxHook(nullptr);
        TQ27UserConfigController::Nulstil();
        StandinTest::TearDown();
    }

    // Logs on through the dialog; true when it closed with OK.
    bool LogInd(const QString &Bruger, const QString &Kode)
    {
        TfrmLogon form;
        form.SetArgumenter({});
        form.show();
        // Keys sent to a disabled field are lost, so typing waits up to 20 seconds for it.
        if (!VentPaa([&form] { return form.edUser->isEnabled(); }, 20000))
            return false;
        QTest::keyClicks(form.edUser, Bruger);
        QTest::keyClicks(form.edPassword, Kode);
        QTest::mouseClick(form.pbLogon, Qt::LeftButton);
        // Read without a wait: the log-on has to finish inside the click.
        return form.result() == Q27ModalResult::mrOk;
    }

    qint64 RapporterMed(const QString &Tekst) const
    {
        // Counts reports, not occurrences: a text found twice in one report still gives 1.
        return Count("SELECT count(*) FROM klient_miljoe WHERE instr(rapport, ?1) > 0", Tekst);
    }
};

TEST_F(Q27UserConfigStandinTest, TheAskedUsersLogOnStoresOneReportWithoutSecrets)
{
    {
        // The block destroys the QSettings before the log-on, which writes the values out.
        QSettings klient(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("KOV"), QStringLiteral("Q27"));
        klient.setValue(QStringLiteral("Sprog"), QStringLiteral("da"));
        klient.setValue(QStringLiteral("Password"), QStringLiteral("hemmelig-4711"));
    }
    ASSERT_TRUE(LogInd(QStringLiteral("DEMO"), QStringLiteral("demo")));
    ASSERT_EQ(Count("SELECT count(*) FROM klient_miljoe WHERE bruger_id = 'DEMO' AND bruger_navn = 'DEMO'"), 1);
    // '<SETTING>' is 9 characters, so twelve of them shorten the text by 108, and 108 / 9 = 12.
    EXPECT_EQ(Count("SELECT (length(rapport) - length(replace(rapport, '<SETTING>', ''))) / 9 FROM klient_miljoe"), 12);
    for (const char *noegle : {"q27.ini#", "REGDBQ27#", "CPUSpeed#", "ISVPN#", "DEFBROWS#", "WINVER#", "CITRIX#",
             "RMD#", "MEM#", "DSK#", "SCREENRES#"}) {
        EXPECT_EQ(RapporterMed(QStringLiteral("<SETTING>") + QString::fromLatin1(noegle)), 1) << noegle;
    }
    // Shows that ordinary settings do reach the report, so the missing password below means it was
    // left out.
    EXPECT_EQ(RapporterMed(QStringLiteral("Sprog=da;")), 1);
    for (const char *hemmelig : {"hemmelig-4711", kTransportKey, kCredentialsKey, kServicePassword}) {
        EXPECT_EQ(RapporterMed(QString::fromLatin1(hemmelig)), 0) << hemmelig;
    }

    // The administrator is not asked.
    TQ27UserConfigController::Nulstil();
    ASSERT_TRUE(LogInd(QStringLiteral("ADMIN"), QStringLiteral("admin")));
    EXPECT_FALSE(TQ27UserConfigController::ReportEnabled());
    // The one row is still DEMO's from the first log-on.
    EXPECT_EQ(Count("SELECT count(*) FROM klient_miljoe"), 1);
}

} // namespace Q27UserConfigStandinTest

} // namespace StandinTest
