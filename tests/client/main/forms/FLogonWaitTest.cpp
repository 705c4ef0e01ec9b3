// The log-on dialog while the server does not answer: the start-up and the log-on wait with the dialog
// on screen and usable, "Af&bryd" and "&Afslut Q27" end the wait at once, and the panel says what
// happened; faults of q27.conf are named as such.

#include <functional>
#include <memory>

#include <QAction>
#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include "client/SilentServer.h"
#include "common/VentPaa.h"
#include "controls/frameErrorPanel.h"
#include "modules/hovedmodul/businessclasses/HovedmodulRegistration.h"
#include "modules/main/SystemKlasse.h"
#include "modules/main/forms/FLogon.h"
#include "modules/opsaetning/businessclasses/OpsaetningRegistration.h"
#include "modules/sikkerhed/businessclasses/SikkerhedRegistration.h"

namespace FLogonWaitTest {

const char kAfbrudt[] = "Ventetiden blev afbrudt, før serveren svarede.";
const char kIngenForbindelse[] = "Det var ikke muligt at kontakte serveren";

// Runs Action once Ready holds, polled while the dialog's calls wait; the timer goes with Context.
void Naar(QObject *Context, std::function<bool()> Ready, std::function<void()> Action)
{
    auto *timer = new QTimer(Context);
    timer->setInterval(20);
    QObject::connect(timer, &QTimer::timeout, timer, [timer, Ready, Action] {
        if (Ready()) {
            timer->stop();
            timer->deleteLater();
            Action();
        }
    });
    timer->start();
}

class FLogonWaitTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(FDir.isValid());
        RegisterHovedmodulClasses();
        RegisterOpsaetningClasses();
        RegisterSikkerhedClasses();
        FSystem = new TSystemKlasse;
        SetSystemKlasse(FSystem);
        SkrivKonfiguration({});
        qputenv("Q27_CONFIG", QFile::encodeName(KonfigurationsSti()));
    }

    void TearDown() override
    {
        FForm.reset();
        qunsetenv("Q27_CONFIG");
        SetSystemKlasse(nullptr);
        FSystem->Free();
    }

    QString KonfigurationsSti() const { return FDir.filePath(QStringLiteral("q27.conf")); }

    // q27.conf with the production endpoint at the silent server and Extra lines added.
    void SkrivKonfiguration(const QByteArray &Extra)
    {
        QFile file(KonfigurationsSti());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write("[endpoints]\nproduction=" + FServer.Url().toUtf8() + "\n" + Extra);
    }

    // The dialog as the program main opens it, shown without waiting for its start-up.
    void Aaben()
    {
        FForm = std::make_unique<TfrmLogon>();
        FForm->SetArgumenter({});
        FForm->InitJsonTransportFoerst();
        FForm->show();
    }

    bool Venter() const { return FForm->panVent->isVisible(); }
    bool Klar() const { return FForm->edUser->isEnabled() && FForm->panLogon->isEnabled(); }

    QString Panel() const
    {
        QStringList linjer;
        for (int i = 0; i < FForm->frameErrorpanel->LinjeAntal(); ++i)
            linjer.append(FForm->frameErrorpanel->LinjeTekst(i));
        return linjer.join(QLatin1Char('\n'));
    }

    // Types user and password and presses "&Log ind"; answers when the log-on has ended.
    void LogInd(const QString &Kode = QStringLiteral("demo"))
    {
        QTest::keyClicks(FForm->edUser, QStringLiteral("DEMO"));
        QTest::keyClicks(FForm->edPassword, Kode);
        ASSERT_TRUE(FForm->pbLogon->isEnabled());
        QTest::mouseClick(FForm->pbLogon, Qt::LeftButton);
    }

    QTemporaryDir FDir;
    TSilentServer FServer;
    TSystemKlasse *FSystem = nullptr;
    std::unique_ptr<TfrmLogon> FForm;
};

TEST_F(FLogonWaitTest, TheDialogShowsAtOnceAndAfslutEndsTheStartUpWithoutWaitingForTheTimeOut)
{
    QObject kontekst;
    bool vist = false;
    bool aabneFelter = true;
    Naar(
        &kontekst,
        [] {
            auto *dialog = qobject_cast<TfrmLogon *>(QApplication::activeModalWidget());
            return dialog && dialog->panVent->isVisible();
        },
        [&] {
            auto *dialog = qobject_cast<TfrmLogon *>(QApplication::activeModalWidget());
            vist = dialog->isVisible() && dialog->lbVent->isVisible();
            aabneFelter = dialog->panLogon->isEnabled() || dialog->mniLogIndNimbId->isEnabled();
            EXPECT_TRUE(dialog->mniAfslut->isEnabled());
            dialog->mniAfslut->trigger();
        });
    QElapsedTimer ur;
    ur.start();
    EXPECT_FALSE(StartLogon(QString()));
    EXPECT_LT(ur.elapsed(), 15000);
    EXPECT_TRUE(vist);
    // While the call waits nothing else can be started.
    EXPECT_FALSE(aabneFelter);
    EXPECT_FALSE(FSystem->LoggetPaa());
}

TEST_F(FLogonWaitTest, AfbrydEndsAStalledStartUpAndAStalledLogOnAndThePanelSaysSo)
{
    QObject kontekst;
    bool nimbLukket = false;
    Naar(
        &kontekst, [this] { return FForm && Venter(); },
        [this, &nimbLukket] {
            nimbLukket = !FForm->pbNimbLogon->isEnabled();
            QTest::mouseClick(FForm->pbAfbryd, Qt::LeftButton);
        });
    Aaben();
    ASSERT_TRUE(VentPaa([this] { return Klar(); }, 10000));
    EXPECT_TRUE(nimbLukket);
    EXPECT_EQ(Panel(), QString::fromUtf8(kAfbrudt));
    EXPECT_FALSE(Venter());

    bool logonLukket = false;
    Naar(
        &kontekst, [this] { return Venter(); },
        [this, &logonLukket] {
            logonLukket = !FForm->panLogon->isEnabled() && !FForm->mniSkiftAdgangskode->isEnabled();
            QTest::mouseClick(FForm->pbAfbryd, Qt::LeftButton);
        });
    QElapsedTimer ur;
    ur.start();
    LogInd();
    EXPECT_LT(ur.elapsed(), 15000);
    EXPECT_TRUE(logonLukket);
    EXPECT_EQ(Panel(), QString::fromUtf8(kAfbrudt));
    // The password stays for another try, and the dialog is usable again.
    EXPECT_EQ(FForm->edPassword->text(), QStringLiteral("demo"));
    EXPECT_TRUE(Klar());
    EXPECT_TRUE(FForm->pbLogon->isEnabled());
    EXPECT_TRUE(FForm->mniLogIndNimbId->isEnabled());
    EXPECT_FALSE(Venter());
    EXPECT_FALSE(FSystem->LoggetPaa());
}

TEST_F(FLogonWaitTest, AWaitThatRunsOutSaysThatTheServerDidNotAnswerInTime)
{
    FSystem->SetJsonTimeout(1000);
    Aaben();
    // The start-up's calls and their failure reports run out one after the other.
    ASSERT_TRUE(VentPaa([this] { return Klar(); }, 30000));
    const QString ventet
        = QString::fromUtf8(kIngenForbindelse) + QStringLiteral("\nServeren svarede ikke inden for 1 sekund.");
    EXPECT_EQ(Panel(), ventet);

    LogInd();
    EXPECT_EQ(Panel(), ventet);
    EXPECT_TRUE(Klar());
}

TEST_F(FLogonWaitTest, FaultsOfQ27ConfAreNamedInsteadOfAMissingServerOrAWrongPassword)
{
    // Nothing listens: every call that reaches the wire fails at once.
    FServer.Close();
    const struct
    {
        const char *Navn;
        QByteArray Linjer;
        const char *Indstilling;
    } cases[] = {
        {"transport key too short", "[transport]\nkey=0123456789\n", "[transport] key i q27.conf"},
        {"transport iv too long", "[transport]\niv=0123456789ABCDEF0\n", "[transport] iv i q27.conf"},
        {"credentials key not hexadecimal", "[credentials]\nkey=3C9A51E7D2084B6F95A1C3E70D4B2FXY\n",
            "[credentials] key i q27.conf"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.Navn);
        SkrivKonfiguration(c.Linjer);
        const auto navngivet = [this, &c](const char *Trin) {
            const QString panel = Panel();
            EXPECT_TRUE(panel.startsWith(QString::fromUtf8("Fejl i opsætningen: ") + QString::fromUtf8(c.Indstilling)))
                << Trin << ": " << panel.toStdString();
            EXPECT_TRUE(panel.contains(KonfigurationsSti())) << Trin << ": " << panel.toStdString();
        };
        Aaben();
        ASSERT_TRUE(VentPaa([this] { return Klar(); }, 10000));
        navngivet("start-up");
        LogInd();
        navngivet("log-on");
        EXPECT_FALSE(FSystem->LoggetPaa());
    }
}

} // namespace FLogonWaitTest
