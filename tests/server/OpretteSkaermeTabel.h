#pragma once

// A table of the screens that store an object or post money, each job run twice against the stand-in as DEMO on
// Østergård (10001, system 5001): once plainly, once on a fresh stand-in that loses the first answer of the job's
// operation after storing it, the reconnect made as "Etabler forbindelse" does it, the save key pressed again and
// the screen closed. The tables the job touches must hold the same rows both times (ids, times, dates of change
// and users aside), and the screen must close; the job's call, once sent, waits with no cancel. A module's table
// derives TOpretteSkaermeTabel from its own screen fixture, gives each job as a member and runs KoerRaekke in its
// TEST_P.

#include <atomic>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include <QApplication>
#include <QFile>
#include <QLineEdit>
#include <QStringList>
#include <QTest>
#include <QTime>
#include <QWidget>

#include "common/VentPaa.h"
#include "controls/Q27Grid.h"
#include "kovtools/KOVList.h"
#include "kovtools/KOVMessagingBox.h"
#include "kovtools/KOVSystemClass.h"
#include "modules/main/Json_Controller.h"
#include "modules/main/ServerWait.h"
#include "modules/main/SystemKlasse.h"
#include "modules/main/TabtSvar.h"
#include "platform/Kalender.h"
#include "server/StandinPaaloggetFixture.h"
#include "server/TabelRaekker.h"

namespace StandinTest {

// One screen's row: its job, opened, typed into and saved; where the answer was lost (Tabt) saved once more
// as the user would; closed.
template<class TTest>
struct TOpretteSkaerm
{
    const char *Navn;
    const char *Operation; // whose first answer is lost: "Facade.operation"
    std::vector<const char *> Tabeller;
    void (TTest::*Job)(bool Tabt);
    // The calls of the operation answered before the lost one, where the job's first calls store nothing.
    int Foer = 0;

    friend void PrintTo(const TOpretteSkaerm &S, std::ostream *Os) { *Os << S.Navn; }
    // The row's test name.
    static std::string Navngiv(const ::testing::TestParamInfo<TOpretteSkaerm> &Info) { return Info.param.Navn; }
};

// The rows only one of two snapshots holds, each marked with the side it is on; a row held twice on one side
// and once on the other is one of them.
inline QStringList Forskel(const QStringList &Besvaret, QStringList Tabt)
{
    QStringList forskel;
    for (const QString &r : Besvaret)
        if (!Tabt.removeOne(r))
            forskel << QStringLiteral("- ") + r;
    for (const QString &r : Tabt)
        forskel << QStringLiteral("+ ") + r;
    return forskel;
}

// A logged-on fixture for a table's screens that answers every question Yes and keeps its text in FSpurgt.
// Registrer registers what the screens need, before the log-on.
class TSpoergJaSkaermTest : public StandinPaaloggetTest
{
protected:
    void SetUp() override
    {
        Registrer();
        StandinPaaloggetTest::SetUp();
        if (HasFatalFailure())
            return;
        SetMessageBoxHook([this](const TKOVMessageBoxRequest &Request) {
            FSpurgt << Request.Text;
            return KOVMessageBox::IDYES;
        });
    }

    void TearDown() override
    {
        SetMessageBoxHook(nullptr);
        StandinPaaloggetTest::TearDown();
    }

    virtual void Registrer() = 0;

    QStringList FSpurgt;
};

// The transport while it lives: counts the calls of one operation ("Facade.operation") and those among them
// that the GUI thread's wait would let the user cancel.
class TAfbrydeligeKald : public TJson_Controller
{
public:
    explicit TAfbrydeligeKald(const QString &Kald)
        : FMaerke(QStringLiteral(".%1\",\"methodName\":\"%2\"").arg(Kald.section(u'.', 0, 0), Kald.section(u'.', 1)))
    {
        SetCurrent(this);
    }
    ~TAfbrydeligeKald() override { SetCurrent(nullptr); }

    std::atomic<int> Sendt{0};
    std::atomic<int> Afbrydelige{0};

protected:
    Wire::TJsonDocument DoSend(const QString &RequestText) override
    {
        if (RequestText.contains(FMaerke)) {
            ++Sendt;
            if (OnGuiThread() && TServerWait::UncancellableNote().isEmpty())
                ++Afbrydelige;
        }
        return TJson_Controller::DoSend(RequestText);
    }

private:
    const QString FMaerke;
};

template<class TFixture, class TTest>
class TOpretteSkaermeTabel : public TFixture, public ::testing::WithParamInterface<TOpretteSkaerm<TTest>>
{
protected:
    // The time of day the client and every stand-in of the row stand at: the answered run and the lost run write
    // the same times whichever second they straddle, so that their rows compare whole.
    static QTime Klokken() { return QTime(12, 0); }

    void SetUp() override
    {
        Kalender::StopKlokken(Klokken());
        TFixture::SetUp();
    }

    void TearDown() override
    {
        this->FSystem->SetReconnectHandler({});
        TFixture::TearDown();
        Kalender::StopKlokken(QTime());
    }

    QStringList ServerArgs() const override
    {
        return TFixture::ServerArgs() << QStringLiteral("--time-of-day") << Klokken().toString(u"HH:mm:ss");
    }

    const char *Navn() const { return this->GetParam().Navn; }

    QStringList Raekker() const
    {
        QStringList raekker;
        for (const char *tabel : this->GetParam().Tabeller)
            raekker << TabelRaekker(this->FServer->DatabasePath(), QLatin1String(tabel));
        return raekker;
    }

    // A fresh stand-in on the demo data with Args besides, on the port of the one before; logged on anew.
    void NyStandin(const QStringList &Args)
    {
        const int port = this->FServer->Port();
        // The property is let go on the stand-in that holds its lock, and the new one knows no session of this
        // client: the log-on starts one afresh.
        if (this->FSystem->aktueltMedlem())
            this->FSystem->OpenMember(-1, -1, false);
        ASSERT_EQ(this->FServer->Stop(), 0) << Navn();
        const QString db = this->FServer->DatabasePath();
        for (const QString &fil : {db, db + QStringLiteral("-wal"), db + QStringLiteral("-shm")})
            QFile::remove(fil);
        ASSERT_NO_FATAL_FAILURE(this->PrepareDatabase(db));
        ASSERT_TRUE(this->FServer->Start(this->ServerArgs() << Args, port))
            << this->FServer->StartFailure().toStdString();
        this->FSystem->SetSessionCookie(QString());
        this->FSystem->ClearFacades();
        this->LogInd(this->Paalogning());
    }

    // The stand-in goes away before the next call, which so reaches no server; "Etabler forbindelse" starts it
    // again on its database, losing no more answers, and logs on anew.
    void ServerenGaar()
    {
        const int port = this->FServer->Port();
        ASSERT_EQ(this->FServer->Stop(), 0) << Navn();
        this->FSystem->SetReconnectHandler([this, port](TSystemKlasse *System) {
            if (!this->FServer->Running() && !this->FServer->Start(this->ServerArgs(), port))
                return false;
            System->ClearFacades();
            this->LogInd(this->Paalogning());
            return true;
        });
    }

    // The row: the job answered, then on a fresh stand-in with the job's first answer lost; the rows it leaves
    // must be the same.
    void KoerRaekke()
    {
        const TOpretteSkaerm<TTest> &s = this->GetParam();
        TTest &test = static_cast<TTest &>(*this);
        ASSERT_NE(TabtSvar::RegelFor(s.Operation), nullptr) << s.Navn << ": " << s.Operation << " has no rule";
        const QString operation = QString::fromLatin1(s.Operation);
        const QStringList foer = Raekker();
        {
            const TAfbrydeligeKald kald(QString::fromLatin1(s.Operation));
            ASSERT_NO_FATAL_FAILURE((test.*s.Job)(false)) << s.Navn;
            EXPECT_GT(kald.Sendt, 0) << s.Navn << ": " << s.Operation << " was not sent";
            EXPECT_EQ(kald.Afbrydelige, 0) << s.Navn << ": the wait of " << s.Operation << " offers to cancel it";
        }
        const QStringList besvaret = Raekker();
        ASSERT_NE(besvaret, foer) << s.Navn << ": the job stored nothing";

        ASSERT_NO_FATAL_FAILURE(
            NyStandin({QStringLiteral("--drop-answers"), operation + QStringLiteral(":%1+1").arg(s.Foer)}));
        // As "Etabler forbindelse": a new session with the property on the stand-in that stored the call.
        int genforbindelser = 0;
        this->FSystem->SetReconnectHandler([&](TSystemKlasse *System) {
            ++genforbindelser;
            if (FFoerGenforbindelse)
                FFoerGenforbindelse();
            System->ClearFacades();
            this->LogInd(this->Paalogning());
            return true;
        });
        ASSERT_NO_FATAL_FAILURE((test.*s.Job)(true)) << s.Navn;
        EXPECT_GT(genforbindelser, 0) << s.Navn << ": the answer of " << s.Operation << " was not lost";
        // The call whose answer the stand-in left out is the row's own, not one of the same name elsewhere.
        const QString tabt = QStringLiteral(" connection dropped unanswered");
        const QString log = this->FServer->WaitForLog([&](const QString &Log) { return Log.contains(tabt); });
        QStringList tabte;
        for (const QString &linie : log.split(u'\n'))
            if (linie.contains(tabt))
                tabte << linie.section(u' ', 3, 3);
        EXPECT_EQ(tabte, QStringList{operation}) << s.Navn << ": the calls whose answer was lost";
        const QStringList forskel = Forskel(besvaret, Raekker());
        EXPECT_TRUE(forskel.isEmpty()) << s.Navn << ": the rows differ (- answered only, + lost only):\n"
                                       << forskel.join(u'\n').toStdString();
    }

    // The lines the grid holds.
    static int Linier(TQ27Grid *Grid) { return Grid->GetObjectList() ? Grid->GetObjectList()->Count() : 0; }

    // Shows Form and makes it the active window.
    template<class F>
    static F *Vis(F *Form)
    {
        Form->show();
        QApplication::setActiveWindow(Form);
        return Form;
    }

    // Types Tekst into Felt and leaves it with Tab.
    static void Skriv(QLineEdit *Felt, const QString &Tekst)
    {
        QApplication::setActiveWindow(Felt->window());
        Felt->setFocus();
        EXPECT_TRUE(VentPaa([Felt] { return Felt->hasFocus(); })) << Felt->objectName().toStdString();
        Felt->selectAll();
        QTest::keyClicks(Felt, Tekst);
        QTest::keyClick(Felt, Qt::Key_Tab);
    }

    void Lukket(QWidget *Form)
    {
        EXPECT_TRUE(VentPaa([Form] { return !Form->isVisible(); })) << Navn() << ": the screen stays open";
    }

    // Runs as the lost answer's "Etabler forbindelse" begins, while the server has stored the call unanswered.
    std::function<void()> FFoerGenforbindelse;
};

} // namespace StandinTest
