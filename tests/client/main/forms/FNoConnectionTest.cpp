// The no-connection dialog against a canned transport: the reconnect it serves from the system object,
// its failed attempts and a version conflict.

#include <functional>
#include <memory>
#include <string>

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QScopeGuard>
#include <QTimer>

#include <gtest/gtest.h>

#include "client/FacadeTestFixture.h"
#include "client/SessionTestUtil.h"
#include "kovtools/KOVForretningsKlasseError.h"
#include "modules/hovedmodul/businessclasses/HovedmodulRegistration.h"
#include "modules/hovedmodul/businessclasses/StamoplysningerFacadeCO.h"
#include "modules/main/SystemKlasse.h"
#include "modules/main/forms/FNoConnection.h"
#include "modules/opsaetning/businessclasses/OpsaetningRegistration.h"
#include "modules/sikkerhed/businessclasses/SikkerhedRegistration.h"

namespace FNoConnectionTest {

// Runs Action on the modal dialog once it is open.
void NaarDialogenVises(const std::function<void(TfrmNoConnection *)> &Action)
{
    QTimer::singleShot(0, [Action] {
        auto *dialog = qobject_cast<TfrmNoConnection *>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        Action(dialog);
    });
}

using sessiontests::TProgramVersion;
using sessiontests::Versioner;

class FNoConnectionTest : public TFacadeTest<TStamoplysningerFacadeCO>
{
protected:
    void RegisterClasses() override
    {
        RegisterHovedmodulClasses();
        RegisterOpsaetningClasses();
        RegisterSikkerhedClasses();
    }
    // The real session code with the screens' dialog, not the fixture's counting reconnect.
    void PrepareSystem() override
    {
        TfrmNoConnection::Install();
        FSystem->SetReconnectHandler(nullptr);
        FSystem->SetUserName(QStringLiteral("DEMO"));
        FSystem->SetPassWord(QStringLiteral("demo"));
    }
    // The later tests of the program find no dialog waiting for an answer.
    void TearDown() override
    {
        TSystemKlasse::SetNoConnectionDialog({});
        TFacadeTest<TStamoplysningerFacadeCO>::TearDown();
    }
};

TEST_F(FNoConnectionTest, ClosingTheDialogAnswersFalseAndALaterReconnectShowsItAgain)
{
    for (int gang = 0; gang < 2; ++gang) {
        bool vist = false;
        NaarDialogenVises([&vist](TfrmNoConnection *Dialog) {
            vist = true;
            EXPECT_EQ(Dialog->windowTitle(), QStringLiteral("Ingen forbindelse"));
            EXPECT_FALSE(Dialog->stForbindelseKunneIkke->isVisibleTo(Dialog));
            Dialog->close();
        });
        EXPECT_FALSE(FSystem->Reconnect());
        EXPECT_TRUE(vist);
    }
    EXPECT_TRUE(FExchange.Requests.empty());
}

TEST_F(FNoConnectionTest, TheDialogReEstablishesTheSessionAndReRegistersTheClient)
{
    const TProgramVersion version(QStringLiteral("5.2.1.17"));
    FSystem->SetversionTjekket(true);
    FExchange.Answers = {"{}", Versioner("5.2.1.0"), R"({"returnOutparameters":[[0,[]]]})"};
    NaarDialogenVises([](TfrmNoConnection *Dialog) { Dialog->pbEtabelerForbndelse->click(); });
    EXPECT_TRUE(FSystem->Reconnect());
    ASSERT_EQ(FExchange.Requests.size(), 3u);
    EXPECT_EQ(Operation(0), "createSession");
    EXPECT_EQ(Operation(1), "hentVersionsnumre") << "a reconnect checks the version anew";
    EXPECT_EQ(Operation(2), "logPaa");
    EXPECT_EQ(Arg(1), "-1") << "no property is selected";
    EXPECT_TRUE(FSystem->LoggetPaa());
}

TEST_F(FNoConnectionTest, AFailedAttemptKeepsTheDialogOpenAndSaysWhy)
{
    TfrmNoConnection dialog(*FSystem);
    Fail([] { throw Exception(QStringLiteral("ingen server")); });
    dialog.etablerForbindelse();
    EXPECT_TRUE(dialog.stForbindelseKunneIkke->isVisibleTo(&dialog));
    EXPECT_NE(dialog.result(), 1);

    // A connection lost again during the attempt fails the attempt; it does not wait for this dialog.
    dialog.stForbindelseKunneIkke->setVisible(false);
    int kald = 0;
    Fail([&kald] {
        if (kald++ == 1)
            throw ESystemException(QStringLiteral("forbindelsen faldt igen"));
    });
    dialog.etablerForbindelse();
    EXPECT_EQ(kald, 2);
    EXPECT_TRUE(dialog.stForbindelseKunneIkke->isVisibleTo(&dialog));

    // A version text the program cannot read is no session failure.
    Fail(nullptr);
    FExchange.Answers = {"{}", Versioner("x")};
    EXPECT_THROW(dialog.etablerForbindelse(), EUnknownReconnectError);
}

// A call that fails while the dialog is open, inside the dialog's event loop, waits for the dialog and
// answers as it closes: given up when it was closed, made again when it re-established the session.
TEST_F(FNoConnectionTest, ACallThatFailsWhileTheDialogIsOpenAnswersAsTheDialogCloses)
{
    const TProgramVersion version(QStringLiteral("5.2.1.17"));
    FSystem->SetversionTjekket(true);
    for (const bool forbind : {false, true}) {
        SCOPED_TRACE(forbind);
        FExchange.Answers = {"{}", Versioner("5.2.1.0"), R"({"returnOutparameters":[[0,[]]]})"};
        int indre = -1;
        NaarDialogenVises([&indre, forbind, this](TfrmNoConnection *Dialog) {
            QTimer::singleShot(0, Dialog, [Dialog, forbind] {
                if (forbind)
                    Dialog->pbEtabelerForbndelse->click();
                else
                    Dialog->close();
            });
            indre = FSystem->Reconnect() ? 1 : 0;
        });
        EXPECT_EQ(FSystem->Reconnect(), forbind);
        EXPECT_EQ(indre, forbind ? 1 : 0);
    }
}

TEST_F(FNoConnectionTest, AVersionConflictInTheDialogThatCannotUpdateAsksForANewVersion)
{
    const TProgramVersion version(QStringLiteral("5.2.1.17"));
    int opdateringer = 0;
    TSystemKlasse::SetAutoUpdateStarter([&opdateringer](const QString &Version, bool) {
        ++opdateringer;
        EXPECT_EQ(Version, QStringLiteral("6.0.0.0"));
        return TKOVError::CreateCode(QString(), 1201057, QString());
    });
    const auto ryd = qScopeGuard([] { TSystemKlasse::SetAutoUpdateStarter(nullptr); });
    FExchange.Answers = {"{}", Versioner("6.0.0.0")};
    QString tekst;
    NaarDialogenVises([&tekst](TfrmNoConnection *Dialog) {
        Dialog->etablerForbindelse();
        tekst = Dialog->stForbindelse->text();
        Dialog->close();
    });
    EXPECT_FALSE(FSystem->Reconnect());
    EXPECT_EQ(opdateringer, 1);
    EXPECT_EQ(tekst,
        QStringLiteral("Den aktuelle klient kan ikke længere køre mod den eksisterende server - du skal have "
                       "en ny version med versions-nummer 6.0.0.0. Du bedes derfor afslutte programmet."));
    EXPECT_FALSE(FSystem->programAfsluttes()) << "the user may still reconnect from the open dialog";
}

} // namespace FNoConnectionTest
