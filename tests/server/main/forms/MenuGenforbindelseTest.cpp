// Every item of the main window's menus that opens a screen or shows a dialog, as the menu table gives them, chosen
// as DEMO of 10001 from the task selection with the connection of the first call it makes lost: "Ingen forbindelse"
// comes, "Etabler forbindelse" makes the connection again, and the program goes on without ending, without a
// failure report and with no exception reaching the main window's handler; the item's screen or dialog comes up, or
// its panel says the connection was re-established (1002).

#include <algorithm>
#include <atomic>

#include <QAction>
#include <QApplication>
#include <QElapsedTimer>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QWindow>

#include "common/VentPaa.h"
#include "controls/frameErrorPanel.h"
#include "modules/main/ErrorLog.h"
#include "modules/main/Json_Controller.h"
#include "modules/main/forms/FMainForm.h"
#include "modules/main/forms/FNoConnection.h"
#include "platform/Exception.h"
#include "server/TabelRaekker.h"
#include "server/kasseregistrering/forms/KasseModulFixture.h"
#include "server/main/forms/VinduesPunktUdskrift.h"

namespace StandinTest {
namespace MenuGenforbindelseTest {

constexpr int kGenforbundet = 1002;

// The transport while it lives: once armed, the next call fails as a call whose connection is gone, before it
// reaches the stand-in.
class TTabtForbindelse : public TJson_Controller
{
public:
    TTabtForbindelse() { SetCurrent(this); }
    ~TTabtForbindelse() override { SetCurrent(nullptr); }
    TTabtForbindelse(const TTabtForbindelse &) = delete;
    TTabtForbindelse &operator=(const TTabtForbindelse &) = delete;

    std::atomic<bool> Tab{false};

protected:
    Wire::TJsonDocument DoSend(const QString &RequestText) override
    {
        if (Tab.exchange(false))
            throw Exception(QStringLiteral("BAD RETURNCODE FROM REQUEST: 0"));
        return TJson_Controller::DoSend(RequestText);
    }
};

bool ViserGenforbundet(const QWidget *Vindue)
{
    if (!Vindue)
        return false;
    const QList<TfmErrorPanel *> paneler = Vindue->findChildren<TfmErrorPanel *>();
    return std::any_of(paneler.begin(), paneler.end(),
        [](const TfmErrorPanel *P) { return P->isVisible() && P->HarFejlkode(kGenforbundet); });
}

class MenuGenforbindelseTest : public KasseModulTest, public ::testing::WithParamInterface<TfrmMainForm::TVinduesPunkt>
{
protected:
    void TearDown() override
    {
        // The row's screen closes while the system object it works with is there, as the user leaves it.
        FDialogLukker->start(50);
        if (FHovedvindue && !Opgavevalg()) {
            const QPointer<TfrmQ27> skaerm = FHovedvindue->AktueltModul();
            FHovedvindue->StartOpgavevalg();
            EXPECT_TRUE(VentPaa([this] { return Opgavevalg(); })) << "the task selection did not come back";
            // A screen the main window has not freed by then goes here, while the system object is there: the
            // fixture frees the main window without it, as the program does at its very end.
            if (!QTest::qWaitFor([&skaerm] { return !skaerm; }, 2000))
                delete skaerm.data();
        }
        KasseModulTest::TearDown();
    }
};

TEST_P(MenuGenforbindelseTest, TheItemOpensAfterEtablerForbindelseWithoutAFailure)
{
    const TfrmMainForm::TVinduesPunkt &raekke = GetParam();
    TfrmNoConnection::Install();
    LogInd(QStringLiteral("DEMO"), QStringLiteral("demo"), QStringLiteral("10001"));
    ASSERT_FALSE(HasFatalFailure());
    // The row's windows are the test's to answer.
    FDialogLukker->stop();
    QAction *punkt = FHovedvindue->findChild<QAction *>(raekke.Navn);
    ASSERT_NE(punkt, nullptr);
    if (!QTest::qWaitFor([punkt] { return punkt->isEnabled() && punkt->isVisible(); }, 2000))
        GTEST_SKIP() << "not offered to DEMO of 10001 in the task selection";

    // The user answers "Ingen forbindelse" with "Etabler forbindelse" once he has seen it; every other window
    // that comes up is noted, and closed once it has shown what it shows.
    TTabtForbindelse net;
    int bokse = 0;
    QStringList vinduer;
    bool genforbundetVist = false;
    QPointer<QWidget> set;
    QElapsedTimer setFor;
    QTimer bruger;
    QObject::connect(&bruger, &QTimer::timeout, [&] {
        QWidget *modal = QApplication::activeModalWidget();
        if (!modal || !modal->windowHandle() || !modal->windowHandle()->isExposed())
            return;
        if (auto *boks = qobject_cast<TfrmNoConnection *>(modal)) {
            if (!boks->pbEtabelerForbndelse->isEnabled() || TfrmNoConnection::ForsoegIgang())
                return;
            ++bokse;
            QTest::mouseClick(boks->pbEtabelerForbndelse, Qt::LeftButton);
            return;
        }
        // Closed once its first call has been made, or a while after it was seen when it makes none: what that
        // call put in its panel stands by then.
        if (set != modal) {
            set = modal;
            setFor.start();
            vinduer << QString::fromLatin1(modal->metaObject()->className());
            return;
        }
        if (net.Tab && setFor.elapsed() < 1000)
            return;
        genforbundetVist = genforbundetVist || ViserGenforbundet(modal);
        if (auto *dialog = qobject_cast<QDialog *>(modal))
            dialog->reject();
        else
            modal->close();
    });
    bruger.start(20);

    const TfrmQ27 *foer = FHovedvindue->AktueltModul();
    net.Tab = true;
    punkt->trigger();
    // A screen may read once it is up (a deferred request): the loss waits for its first call a while.
    if (!QTest::qWaitFor([&net] { return !net.Tab; }, 1000)) {
        net.Tab = false;
        GTEST_SKIP() << "the item calls no server as it opens";
    }
    ASSERT_TRUE(QTest::qWaitFor([&bokse] { return bokse > 0 && !QApplication::activeModalWidget(); }, 10000))
        << "the call whose connection was lost did not come to \"Ingen forbindelse\", or a window stayed open";
    bruger.stop();

    EXPECT_EQ(bokse, 1) << "\"Ingen forbindelse\" did not come once";
    EXPECT_EQ(Count("SELECT count(*) FROM klient_fejl"), 0)
        << "a fault of the program was reported: "
        << TabelRaekker(FServer->DatabasePath(), QStringLiteral("klient_fejl")).join(u'\n').left(1500).toStdString();
    EXPECT_EQ(FHovedvindue->findChild<TErrorLog *>(), nullptr) << "an exception reached the main window's handler";
    EXPECT_FALSE(FBeskeder.join(QLatin1Char('\n')).contains(QStringLiteral("EReconnected")))
        << FBeskeder.join(QLatin1Char('\n')).toStdString();

    // The classes of the item's screens, which a name may register under another.
    QStringList klasser;
    for (const QString &skaerm : raekke.Skaerme)
        klasser << skaerm << TfrmMainForm::FindModulKlasse(skaerm).ClassName();
    const TfrmQ27 *modul = FHovedvindue->AktueltModul();
    const QString modulNavn = modul ? QString::fromLatin1(modul->metaObject()->className()) : QString();
    const bool skaermAaben = modul && modul != foer && klasser.contains(modulNavn);
    // An item that shows a window of its own may show it before its screen (the status notes' list first).
    const bool dialogVist = std::any_of(vinduer.begin(), vinduer.end(),
        [&raekke, &klasser](const QString &V) { return raekke.Dialog || klasser.contains(V); });
    genforbundetVist = genforbundetVist || ViserGenforbundet(modul);
    EXPECT_TRUE(skaermAaben || dialogVist || genforbundetVist)
        << "neither its screen nor its dialog came up, nor a panel with " << kGenforbundet << "; the module is "
        << modulNavn.toStdString() << ", the windows " << vinduer.join(u' ').toStdString() << ", the messages "
        << FBeskeder.join(QLatin1Char('\n')).toStdString();
}

INSTANTIATE_TEST_SUITE_P(MenuGenforbindelse, MenuGenforbindelseTest,
    ::testing::ValuesIn(TfrmMainForm::VinduesPunkter()),
    [](const ::testing::TestParamInfo<TfrmMainForm::TVinduesPunkt> &Info) { return Info.param.Navn.toStdString(); });

} // namespace MenuGenforbindelseTest
} // namespace StandinTest
