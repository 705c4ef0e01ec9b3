// The program's wait display for the server calls of every screen, with a transfer that answers after a
// delay: a prompt call shows nothing (nor one made in a paint, nor over a dialog opened while it waited,
// which takes its input), a slow one shows "Af&bryd" after the moment, cancelling ends the call and the
// command's later calls, the windows take no input while a call waits but go on painting (and no form's idle
// step runs), the keys typed meanwhile go to the window that takes them afterwards (a dialog the call opened
// drops them with a beep; one held by a call that lost its connection is dropped with a beep), and a call that may not
// be cancelled halfway (every change sent to the server) says
// so, runs to its end and drops the keys that would cancel it.

#include <atomic>
#include <chrono>
#include <functional>
#include <optional>
#include <thread>
#include <utility>
#include <vector>

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QScopeGuard>
#include <QTest>
#include <QTimer>
#include <QVBoxLayout>
#include <QWindow>

#include <gtest/gtest.h>

#include "common/VentPaa.h"
#include "common/VentPaaLoekken.h"
#include "controls/Q27Grid.h"
#include "interfaces/runtime/JsonReader.h"
#include "interfaces/sikkerhed/dk_kov_q27_sikkerhed_c.h"
#include "kovtools/KOVBip.h"
#include "kovtools/KOVForm.h"
#include "kovtools/KOVIdlePause.h"
#include "kovtools/KOVRequestHandler.h"
#include "kovtools/KOVTasterEfterVisning.h"
#include "modules/main/Json_Controller.h"
#include "modules/main/Q27CorbaFacade.h"
#include "modules/main/ServerWait.h"
#include "modules/main/SystemKlasse.h"
#include "modules/main/forms/ServerWaitDisplay.h"

namespace ServerWaitDisplayTest {

// A call whose transfer takes Ms unless it is told to stop first; Stopped tells whether it was.
bool Call(int Ms, bool *Stopped = nullptr)
{
    return TServerWait::Run([Ms, Stopped](const TServerWait::TCancelled &Cancelled) {
        QElapsedTimer clock;
        clock.start();
        while (clock.elapsed() < Ms) {
            if (Cancelled()) {
                if (Stopped)
                    *Stopped = true;
                return;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
    });
}

// A widget that counts its paints.
class TPaintCounter : public QWidget
{
public:
    using QWidget::QWidget;
    int Paints = 0;

protected:
    void paintEvent(QPaintEvent *) override
    {
        ++Paints;
        QPainter(this).fillRect(rect(), Qt::white);
    }
};

class ServerWaitDisplayTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        FScreen.setObjectName(QStringLiteral("frmScreen"));
        auto *layout = new QVBoxLayout(&FScreen);
        FButton = new QPushButton(QStringLiteral("&Hent"), &FScreen);
        FEdit = new QLineEdit(&FScreen);
        FPaint = new TPaintCounter(&FScreen);
        FPaint->setMinimumSize(50, 50);
        layout->addWidget(FButton);
        layout->addWidget(FEdit);
        layout->addWidget(FPaint);
        FScreen.show();
        FScreen.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&FScreen));
    }

    bool Shown() const { return FDisplay.Window() && FDisplay.Window()->isVisible(); }
    template<class T>
    T *InWindow(const char *Name) const
    {
        return FDisplay.Window() ? FDisplay.Window()->findChild<T *>(QLatin1String(Name)) : nullptr;
    }
    // Runs Action once the wait is shown, from the wait's own event loop.
    void WhenShown(std::function<void()> Action)
    {
        auto *poll = new QTimer(&FScreen);
        QObject::connect(poll, &QTimer::timeout, poll, [this, poll, Action] {
            if (!Shown())
                return;
            poll->stop();
            poll->deleteLater();
            Action();
        });
        poll->start(10);
    }

    TServerWaitDisplay FDisplay;
    QWidget FScreen;
    QPushButton *FButton = nullptr;
    QLineEdit *FEdit = nullptr;
    TPaintCounter *FPaint = nullptr;
};

TEST_F(ServerWaitDisplayTest, AWaitIsShownWithAfbrydOnlyOnceItLastsPastTheMoment)
{
    struct TCase
    {
        const char *Name;
        int Ms;
        bool Shown;
        // Made where no event may be handled (a paint): nothing runs while it waits.
        bool NoEvents;
    };
    const TCase cases[]
        = {{"prompt", 100, false, false}, {"slow", 1200, true, false}, {"slow in a paint", 700, false, true}};
    for (const TCase &c : cases) {
        SCOPED_TRACE(c.Name);
        QElapsedTimer clock;
        qint64 shownAt = -1;
        bool afbryd = false;
        int samples = 0;
        QTimer sample;
        QObject::connect(&sample, &QTimer::timeout, [&] {
            ++samples;
            if (shownAt < 0 && Shown()) {
                shownAt = clock.elapsed();
                const QPushButton *button = InWindow<QPushButton>("pbAfbryd");
                afbryd = button && button->isVisible() && button->text() == QStringLiteral("Af&bryd");
            }
        });
        sample.start(10);
        clock.start();
        {
            std::optional<TServerWait::TNoEvents> noEvents;
            if (c.NoEvents)
                noEvents.emplace();
            EXPECT_TRUE(Call(c.Ms));
        }
        sample.stop();
        EXPECT_EQ(shownAt >= 0, c.Shown);
        EXPECT_EQ(samples == 0, c.NoEvents);
        if (c.Shown) {
            EXPECT_GE(shownAt, TServerWait::MomentMs);
            EXPECT_LT(shownAt, c.Ms);
            EXPECT_TRUE(afbryd);
            EXPECT_EQ(InWindow<QLabel>("lbVent")->text(), QString::fromUtf8("Venter på svar fra serveren ..."));
        }
        EXPECT_FALSE(Shown());
    }
}

// A request handled in the wait's loop may open a modal dialog (at log-on, "Opfrisk berørt"): the wait's
// loop then returns only once the dialog closes, but its prompt call is over: nothing is shown above the
// dialog, which takes its input and closes with OK.
TEST_F(ServerWaitDisplayTest, ADialogOpenedWhileAPromptCallWaitedIsNotCoveredAndClosesWithOk)
{
    bool vistOverDialog = false;
    bool lukketMedOk = false;
    QTimer::singleShot(0, [&] {
        QDialog dialog(&FScreen);
        auto *ok = new QPushButton(QStringLiteral("OK"), &dialog);
        QObject::connect(ok, &QPushButton::clicked, &dialog, &QDialog::accept);
        QElapsedTimer clock;
        clock.start();
        QTimer sample;
        QObject::connect(&sample, &QTimer::timeout, [&] {
            vistOverDialog = vistOverDialog || Shown();
            if (clock.elapsed() > TServerWait::MomentMs + 400 && clock.elapsed() < 3000)
                QTest::mouseClick(ok, Qt::LeftButton);
            else if (clock.elapsed() >= 3000)
                dialog.hide();
        });
        sample.start(10);
        lukketMedOk = dialog.exec() == QDialog::Accepted;
    });
    EXPECT_TRUE(Call(50));
    EXPECT_FALSE(vistOverDialog);
    EXPECT_TRUE(lukketMedOk);
    EXPECT_FALSE(Shown());
}

// A dialog that reads its lines as it opens (the account card): the keys typed while they load, once it takes
// keys, reach it in order once they have come, whether typed at the dialog's window or at its focused control: a
// letter, then Escape, which closes it, and only once.
class TDialogMedKald : public QDialog
{
public:
    explicit TDialogMedKald(QWidget *Parent)
        : QDialog(Parent)
    {
        Felt = new QLineEdit(this);
        (new QVBoxLayout(this))->addWidget(Felt);
    }
    QLineEdit *Felt;
    bool Venter = false;
    bool Laest = false;

protected:
    void showEvent(QShowEvent *Event) override
    {
        QDialog::showEvent(Event);
        if (FKaldt)
            return;
        FKaldt = true;
        QTimer::singleShot(0, this, [this] {
            Felt->setFocus();
            Venter = true;
            EXPECT_TRUE(Call(TServerWait::MomentMs - 100));
            Venter = false;
            Laest = true;
        });
    }

private:
    bool FKaldt = false;
};

TEST_F(ServerWaitDisplayTest, EscapeTypedAtADialogWhileItsLinesLoadClosesItAfterwards)
{
    const struct
    {
        const char *Navn;
        bool TilVindue;
    } cases[] = {{"at the focused control", false}, {"at the dialog's window", true}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.Navn);
        TDialogMedKald dialog(&FScreen);
        QTimer poll;
        bool tastet = false;
        bool laestVedTast = true;
        QObject::connect(&poll, &QTimer::timeout, [&] {
            if (tastet || !dialog.Venter || TKOVTasterEfterVisning::Holder())
                return;
            tastet = true;
            laestVedTast = dialog.Laest;
            QTest::keyClicks(dialog.Felt, QStringLiteral("x"));
            if (c.TilVindue)
                QTest::keyClick(dialog.windowHandle(), Qt::Key_Escape);
            else
                QTest::keyClick(dialog.Felt, Qt::Key_Escape);
        });
        poll.start(5);
        QTimer::singleShot(3000, &dialog, &QDialog::accept);
        EXPECT_EQ(dialog.exec(), QDialog::Rejected);
        EXPECT_TRUE(tastet);
        EXPECT_FALSE(laestVedTast) << "typed while the call waited";
        EXPECT_TRUE(dialog.Laest);
        EXPECT_EQ(dialog.Felt->text(), QStringLiteral("x"));
    }
    // The Escape held was the dialog's: the screen has no later Escape waiting for it.
    bool lukket = false;
    QDialog naeste(&FScreen);
    QObject::connect(&naeste, &QDialog::rejected, [&lukket] { lukket = true; });
    QTimer::singleShot(300, &naeste, &QDialog::accept);
    naeste.exec();
    EXPECT_FALSE(lukket);
}

// A form whose construction calls the server (the cash book reads its defaults so): the idle step does not
// run on it halfway, when the members it uses are not set yet.
class TFormMedKald : public TKOVForm
{
public:
    TFormMedKald()
    {
        EXPECT_TRUE(Call(TServerWait::MomentMs + 200));
        FKlar = true;
    }
    void UpdateControlStates() override { FHalvvejs = FHalvvejs || !FKlar; }

    bool FKlar = false;
    bool FHalvvejs = false;
};

TEST_F(ServerWaitDisplayTest, TheIdleStepDoesNotRunOnAFormHalfwayThroughItsConstruction)
{
    const quint64 foer = TKOVIdle::Instance()->PassCount();
    TFormMedKald form;
    EXPECT_FALSE(form.FHalvvejs);
    // Once it is built, the idle step runs as the loop goes idle.
    QEventLoop loop;
    QTimer::singleShot(50, &loop, &QEventLoop::quit);
    loop.exec();
    EXPECT_GT(TKOVIdle::Instance()->PassCount(), foer);
}

// A deferred request that the wait's loop meets runs once the call has its answer: the work that posted
// it may be the one waiting (opening a property posts the window's rebuild, then reads the property).
TEST_F(ServerWaitDisplayTest, ARequestPostedBeforeACallRunsAfterItsAnswer)
{
    TKOVRequestHandler handler(nullptr);
    std::atomic<bool> besvaret{false};
    bool koert = false;
    bool efterSvaret = false;
    handler.SetOnKOVExecute([&](QObject *) {
        koert = true;
        efterSvaret = besvaret.load();
    });
    handler.PostRequest(nullptr);
    EXPECT_TRUE(TServerWait::Run([&besvaret](const TServerWait::TCancelled &) {
        std::this_thread::sleep_for(std::chrono::milliseconds(TServerWait::MomentMs + 100));
        besvaret = true;
    }));
    EXPECT_TRUE(VentPaa([&koert] { return koert; }, 1000));
    EXPECT_TRUE(efterSvaret);
}

TEST_F(ServerWaitDisplayTest, AfbrydEndsTheCallAndTheCommandsLaterCallsButNotTheNext)
{
    const struct
    {
        const char *Name;
        std::function<void(QDialog *)> Cancel;
    } ways[] = {
        {"click", [](QDialog *W) { QTest::mouseClick(W->findChild<QPushButton *>("pbAfbryd"), Qt::LeftButton); }},
        {"Escape", [](QDialog *W) { QTest::keyClick(W, Qt::Key_Escape); }},
    };
    for (const auto &way : ways) {
        SCOPED_TRACE(way.Name);
        WhenShown([this, &way] { way.Cancel(FDisplay.Window()); });
        bool stopped = false;
        QElapsedTimer clock;
        clock.start();
        EXPECT_FALSE(Call(20000, &stopped));
        EXPECT_TRUE(stopped);
        EXPECT_LT(clock.elapsed(), 10000);
        EXPECT_FALSE(Shown());

        // The cancelled command's next call is not made at all.
        bool ran = false;
        EXPECT_FALSE(TServerWait::Run([&ran](const TServerWait::TCancelled &) { ran = true; }));
        EXPECT_FALSE(ran);
        // The next command's calls are.
        QTest::qWait(20);
        EXPECT_TRUE(Call(10));
    }
}

// Keys typed meanwhile are kept for the window that has the focus once the call has ended.
TEST_F(ServerWaitDisplayTest, WhileACallWaitsTheWindowsPaintButTakeNoInput)
{
    // The call starts from a button that takes no focus, as a menu item's does: the field keeps it.
    FButton->setFocusPolicy(Qt::NoFocus);
    FEdit->setFocus();
    int calls = 0;
    QObject::connect(FButton, &QPushButton::clicked, [&calls] {
        ++calls;
        Call(1000);
    });
    int paintsDuring = 0;
    QTimer::singleShot(200, [&] {
        // A second click, typing, the window's close and a repaint.
        QTest::mouseClick(FButton, Qt::LeftButton);
        QTest::keyClicks(FEdit, QStringLiteral("abc"));
        FScreen.close();
        const int before = FPaint->Paints;
        FPaint->update();
        QTest::qWait(100);
        paintsDuring = FPaint->Paints - before;
    });
    QTest::mouseClick(FButton, Qt::LeftButton);
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(FEdit->text().isEmpty());
    EXPECT_TRUE(FScreen.isVisible());
    EXPECT_GT(paintsDuring, 0);
    EXPECT_TRUE(VentPaa([this] { return FEdit->text() == QStringLiteral("abc"); }, 60000))
        << FEdit->text().toStdString();

    // Afterwards the screen is as usable as before (what is typed before the last held key has gone follows it).
    QTest::keyClicks(FEdit, QStringLiteral("def"));
    EXPECT_TRUE(VentPaa([this] { return FEdit->text() == QStringLiteral("abcdef"); }, 2000))
        << FEdit->text().toStdString();
    QTest::mouseClick(FButton, Qt::LeftButton);
    EXPECT_EQ(calls, 2);
}

// A short-cut typed while a call waits (F5 while the cash book's last load call waits) runs once the call has
// ended, and only then.
TEST_F(ServerWaitDisplayTest, AShortcutTypedWhileACallWaitsRunsAfterIt)
{
    QAction find(&FScreen);
    find.setShortcut(Qt::Key_F5);
    FScreen.addAction(&find);
    FEdit->setFocus();
    int runs = 0;
    bool runDuringCall = false;
    bool waiting = false;
    QObject::connect(&find, &QAction::triggered, [&] {
        ++runs;
        runDuringCall = runDuringCall || waiting;
    });
    QTimer::singleShot(50, [this] { QTest::keyClick(FEdit, Qt::Key_F5); });
    waiting = true;
    EXPECT_TRUE(Call(TServerWait::MomentMs + 200));
    waiting = false;
    EXPECT_EQ(runs, 0);
    EXPECT_TRUE(VentPaa([&runs] { return runs == 1; }, 60000));
    EXPECT_FALSE(runDuringCall);
}

// A screen whose command the idle step enables once its list has come (the cash book's "F&ind..."): the list
// comes while a call waits, and the command's short-cut typed meanwhile finds it enabled once the call has ended,
// as it would have been for a key typed then.
class TSkaermMedListe : public TKOVForm
{
public:
    TSkaermMedListe()
    {
        Felt = new QLineEdit(this);
        (new QVBoxLayout(this))->addWidget(Felt);
        Find = new QAction(this);
        Find->setShortcut(Qt::Key_F5);
        Find->setEnabled(false);
        addAction(Find);
    }
    void UpdateControlStates() override
    {
        TKOVForm::UpdateControlStates();
        Find->setEnabled(Listet);
    }

    QLineEdit *Felt;
    QAction *Find;
    bool Listet = false;
};

TEST_F(ServerWaitDisplayTest, AShortcutTypedWhileACallWaitsFindsItsCommandAsTheIdleStepLeavesItAfterTheCall)
{
    TSkaermMedListe skaerm;
    skaerm.show();
    QApplication::setActiveWindow(&skaerm);
    skaerm.Felt->setFocus();
    ASSERT_TRUE(VentPaa([&skaerm] { return skaerm.Felt->hasFocus() && !skaerm.IsLoading(); }));
    int runs = 0;
    QObject::connect(skaerm.Find, &QAction::triggered, [&runs] { ++runs; });
    QTimer::singleShot(50, [&skaerm] {
        skaerm.Listet = true;
        QTest::keyClick(skaerm.Felt, Qt::Key_F5);
    });
    EXPECT_TRUE(Call(200));
    EXPECT_TRUE(VentPaa([&runs] { return runs == 1; }, 2000));
}

// Keys typed during a wait that began in a grid that takes no keys (a statement picture saving its line) are
// dropped, each with a beep: neither the grid nor a dialog that has the focus once the call has ended (one the save
// opened) gets them.
TEST_F(ServerWaitDisplayTest, KeysTypedDuringAWaitInAGridThatTakesNoKeysAreDropped)
{
    int beeps = 0;
    SetKOVBipHook([&beeps] { ++beeps; });
    const auto noHook = qScopeGuard([] { SetKOVBipHook(nullptr); });
    auto *grid = new TQ27Grid(&FScreen);
    auto *celle = new QLineEdit(grid);
    FScreen.layout()->addWidget(grid);
    celle->setFocus();
    grid->SettasterAktive(false);
    QTimer::singleShot(50, [celle] { QTest::keyClicks(celle, QStringLiteral("123")); });
    QDialog dialog(&FScreen);
    auto *felt = new QLineEdit(&dialog);
    EXPECT_TRUE(Call(200));
    dialog.show();
    dialog.activateWindow();
    felt->setFocus();
    EXPECT_FALSE(QTest::qWaitFor([felt, celle] { return !felt->text().isEmpty() || !celle->text().isEmpty(); }, 1000));
    EXPECT_EQ(beeps, 3);
}

// Keys held from a wait that go with the next one, begun in a grid that takes no keys (the next call of a picture's
// save), beep one by one as the grid refuses them, not once for them all.
TEST_F(ServerWaitDisplayTest, KeysHeldFromAWaitBeforeOneInAGridThatTakesNoKeysEachBeep)
{
    int beeps = 0;
    SetKOVBipHook([&beeps] { ++beeps; });
    const auto noHook = qScopeGuard([] { SetKOVBipHook(nullptr); });
    auto *grid = new TQ27Grid(&FScreen);
    auto *celle = new QLineEdit(grid);
    FScreen.layout()->addWidget(grid);
    FEdit->setFocus();
    QTimer::singleShot(50, [this] { QTest::keyClicks(FEdit, QStringLiteral("abcd")); });
    EXPECT_TRUE(Call(200));
    celle->setFocus();
    grid->SettasterAktive(false);
    EXPECT_TRUE(Call(50));
    EXPECT_EQ(beeps, 4);
    EXPECT_FALSE(QTest::qWaitFor([this, celle] { return !FEdit->text().isEmpty() || !celle->text().isEmpty(); }, 500));
}

// A dialog whose first read waits: one that reads as it shows, or one the call's answer opens. A key typed with the
// one that opened it reaches the program while the read waits; given back once the read has ended, it goes to the
// dialog, even before it is active, and is dropped with a beep as typed before the dialog showed (the window below
// takes no key while the dialog is open and would lose it without a word). A key typed once it can be seen goes in.
class TDialogMedLaesning : public QDialog
{
public:
    TDialogMedLaesning(QWidget *Parent, bool LaesVedVisning)
        : QDialog(Parent)
        , FLaesVedVisning(LaesVedVisning)
    {
        Felt = new QLineEdit(this);
        (new QVBoxLayout(this))->addWidget(Felt);
    }
    QLineEdit *Felt;

protected:
    void showEvent(QShowEvent *Event) override
    {
        QDialog::showEvent(Event);
        if (std::exchange(FLaesVedVisning, false)) {
            EXPECT_TRUE(Call(200));
        }
    }

private:
    bool FLaesVedVisning;
};

TEST_F(ServerWaitDisplayTest, AKeyTypedWhileADialogsFirstReadWaitsIsDroppedByThatDialogWithABeep)
{
    int beeps = 0;
    SetKOVBipHook([&beeps] { ++beeps; });
    const auto noHook = qScopeGuard([] { SetKOVBipHook(nullptr); });
    const struct
    {
        const char *Navn;
        bool LaesVedVisning;
    } cases[] = {{"read as it shows", true}, {"read before it shows", false}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.Navn);
        beeps = 0;
        FEdit->setFocus();
        const qint64 aabnet = TKOVTasterEfterVisning::Nu();
        QTimer::singleShot(50, [this, aabnet] {
            const TKOVTasterEfterVisning::TTastetDa medDenFoerste(aabnet);
            QTest::keyClick(FEdit, Qt::Key_X);
        });
        TDialogMedLaesning dialog(&FScreen, c.LaesVedVisning);
        int beepsVedVisning = -1;
        QString tekstVedVisning;
        QTimer poll;
        QObject::connect(&poll, &QTimer::timeout, [&] {
            if (!dialog.isVisible() || TKOVWaitLoop::Running() || TKOVTasterEfterVisning::Holder())
                return;
            poll.stop();
            beepsVedVisning = beeps;
            tekstVedVisning = dialog.Felt->text();
            QTest::keyClicks(dialog.Felt, QStringLiteral("y"));
            dialog.accept();
        });
        poll.start(10);
        if (!c.LaesVedVisning) {
            EXPECT_TRUE(Call(200));
        }
        QTimer::singleShot(3000, &dialog, &QDialog::reject);
        EXPECT_EQ(dialog.exec(), QDialog::Accepted);
        EXPECT_EQ(beepsVedVisning, 1);
        EXPECT_TRUE(tekstVedVisning.isEmpty()) << tekstVedVisning.toStdString();
        EXPECT_EQ(dialog.Felt->text(), QStringLiteral("y"));
        EXPECT_TRUE(FEdit->text().isEmpty()) << FEdit->text().toStdString();
    }
}

// A key typed after a call but before the keys held during it have gone goes behind them, as typed: the
// release of an Alt held down across the call is not to reach the menu bar before the key pressed with it,
// or the bar takes a lone Alt and the focus.
TEST_F(ServerWaitDisplayTest, AKeyTypedAfterACallGoesBehindTheKeysHeldDuringIt)
{
    FEdit->setFocus();
    QWindow *vindue = FScreen.windowHandle();
    QTimer::singleShot(50, [this] { QTest::keyClicks(FEdit, QStringLiteral("a")); });
    EXPECT_TRUE(Call(200));
    for (const QEvent::Type type : {QEvent::KeyPress, QEvent::KeyRelease})
        qt_handleKeyEvent(vindue, type, Qt::Key_B, Qt::NoModifier, QStringLiteral("b"), false, 1);
    EXPECT_TRUE(VentPaa([this] { return FEdit->text().size() == 2; }, 2000)) << FEdit->text().toStdString();
    EXPECT_EQ(FEdit->text(), QStringLiteral("ab"));
}

// The wait's loop may still deliver a key in the turn that brought the answer, while the command that waited goes
// on (its next call, a dialog it opens): the key waits for the command as those typed during the call do.
class TTastVedSvar : public TServerWaitDisplay
{
public:
    void WaitEnded() override
    {
        TServerWaitDisplay::WaitEnded();
        if (QWindow *vindue = std::exchange(FVindue, nullptr)) {
            for (const QEvent::Type type : {QEvent::KeyPress, QEvent::KeyRelease})
                qt_handleKeyEvent(vindue, type, Qt::Key_Y, Qt::NoModifier, QStringLiteral("y"), false, 1);
        }
    }

    QWindow *FVindue = nullptr;
};

TEST_F(ServerWaitDisplayTest, AKeyTheWaitsLoopDeliversAfterTheAnswerWaitsForTheCommand)
{
    FEdit->setFocus();
    TTastVedSvar display;
    display.FVindue = FScreen.windowHandle();
    EXPECT_TRUE(Call(50));
    EXPECT_TRUE(FEdit->text().isEmpty()) << "typed while the command went on";
    EXPECT_TRUE(VentPaa([this] { return FEdit->text() == QStringLiteral("y"); }, 2000)) << FEdit->text().toStdString();
}

// A key held during a call goes, once the call has ended, to a modal dialog the command opened since, also while the
// window system still has the focus at the screen below: the dialog drops it with a beep as typed before it showed,
// where the screen, which the dialog keeps from its keys, would lose it without a sound.
TEST_F(ServerWaitDisplayTest, AKeyHeldDuringACallIsDroppedWithABeepByTheDialogTheCommandOpensNext)
{
    int beeps = 0;
    SetKOVBipHook([&beeps] { ++beeps; });
    const auto noHook = qScopeGuard([] { SetKOVBipHook(nullptr); });
    FEdit->setFocus();
    QTimer::singleShot(50, [this] { QTest::keyClicks(FEdit, QStringLiteral("x")); });
    EXPECT_TRUE(Call(200));
    QDialog dialog(&FScreen);
    auto *felt = new QLineEdit(&dialog);
    (new QVBoxLayout(&dialog))->addWidget(felt);
    dialog.setAttribute(Qt::WA_ShowWithoutActivating);
    QTimer::singleShot(0, &dialog, [&] {
        EXPECT_TRUE(VentPaa([&beeps] { return beeps > 0; }, 2000));
        dialog.reject();
    });
    dialog.exec();
    EXPECT_EQ(beeps, 1);
    EXPECT_TRUE(felt->text().isEmpty());
    EXPECT_TRUE(FEdit->text().isEmpty());
}

// A key held during a call that lost its connection was typed at the screen as it was before: the reconnect makes the
// session anew (its own read waits) and the command reads its screen again, and the key reaches none of it. It is
// dropped with a beep, as is one typed during the reconnect's read; a key typed once the command has ended goes in.
TEST_F(ServerWaitDisplayTest, AKeyHeldByACallThatLostItsConnectionIsDroppedWithABeepNotGivenToTheScreenReadAgain)
{
    int beeps = 0;
    SetKOVBipHook([&beeps] { ++beeps; });
    const auto noHook = qScopeGuard([] { SetKOVBipHook(nullptr); });
    auto *system = new TSystemKlasse;
    SetSystemKlasse(system);
    const auto noSystem = qScopeGuard([system] {
        SetSystemKlasse(nullptr);
        system->Free();
    });
    system->SetReconnectHandler([this](TSystemKlasse *) {
        QTimer::singleShot(20, [this] { QTest::keyClicks(FEdit, QStringLiteral("y")); });
        return Call(100);
    });
    FEdit->setFocus();
    bool reconnected = false;
    EXPECT_TRUE(KoerKommando([&] {
        QTimer::singleShot(50, [this] { QTest::keyClicks(FEdit, QStringLiteral("x")); });
        EXPECT_TRUE(Call(200));
        // The call's transfer failed as a lost connection.
        try {
            TQ27CorbaFacade::HandleConnectionError(std::string());
        } catch (const EReconnected &) {
            reconnected = true;
        }
        EXPECT_TRUE(Call(50));
    }));
    EXPECT_TRUE(reconnected);
    EXPECT_FALSE(QTest::qWaitFor([this] { return !FEdit->text().isEmpty(); }, 500)) << FEdit->text().toStdString();
    EXPECT_EQ(beeps, 2);
    QTest::keyClicks(FEdit, QStringLiteral("z"));
    EXPECT_EQ(FEdit->text(), QStringLiteral("z"));
}

// On a loaded machine the window system may give the focus back from the wait's window only after the keys
// held have been let go (here it never does): they still go to the screen the focus goes back to, not to the
// hidden wait window.
TEST_F(ServerWaitDisplayTest, AKeyTypedWhileACallWaitsReachesTheScreenBeforeItsFocusIsBack)
{
    FEdit->setFocus();
    QTimer::singleShot(50, [this] { QTest::keyClicks(FEdit, QStringLiteral("x")); });
    WhenShown([this] { FScreen.windowHandle()->setFlag(Qt::WindowDoesNotAcceptFocus); });
    EXPECT_TRUE(Call(TServerWait::MomentMs + 300));
    ASSERT_TRUE(FDisplay.Window());
    ASSERT_EQ(QGuiApplication::focusWindow(), FDisplay.Window()->windowHandle());
    EXPECT_TRUE(VentPaa([this] { return FEdit->text() == QStringLiteral("x"); }, 2000)) << FEdit->text().toStdString();
}

// A press that starts a call (a radio button checked as the mouse goes down, a field left for a grid) is let
// go while the call waits: the window gets the release after the call, and the widget pressed is let go
// and clicked, as when the user lets go later; a whole click meanwhile is still dropped.
TEST_F(ServerWaitDisplayTest, TheReleaseOfAPressThatStartedTheCallReachesItsWidgetAfterTheCall)
{
    QWindow *vindue = FScreen.windowHandle();
    const QPoint knap = FButton->mapTo(&FScreen, FButton->rect().center());
    int clicks = 0;
    bool downAfterCall = false;
    QObject::connect(FButton, &QPushButton::clicked, [&clicks] { ++clicks; });
    const auto forbindelse = QObject::connect(FButton, &QPushButton::pressed, [&] {
        QTimer::singleShot(0, [&] { QTest::mouseRelease(vindue, Qt::LeftButton, Qt::NoModifier, knap); });
        QTimer::singleShot(50, [&] { QTest::mouseClick(vindue, Qt::LeftButton, Qt::NoModifier, knap); });
        Call(300);
        downAfterCall = FButton->isDown();
    });
    QTest::mousePress(vindue, Qt::LeftButton, Qt::NoModifier, knap);
    EXPECT_TRUE(downAfterCall);
    EXPECT_TRUE(VentPaa([&] { return !FButton->isDown(); }, 2000));
    QTest::qWait(50);
    EXPECT_EQ(clicks, 1);

    QObject::disconnect(forbindelse);
    QTest::mouseClick(vindue, Qt::LeftButton, Qt::NoModifier, knap);
    EXPECT_EQ(clicks, 2);
}

TEST_F(ServerWaitDisplayTest, ACallThatMayNotBeCancelledHalfwaySaysSoAndRunsToItsEnd)
{
    const QString note = QStringLiteral("Serveren overfører filen.");
    bool afbryd = true;
    QString shownNote;
    WhenShown([&] {
        afbryd = InWindow<QPushButton>("pbAfbryd")->isVisible();
        const QLabel *label = InWindow<QLabel>("lbIkkeAfbryd");
        shownNote = label->isVisible() ? label->text() : QString();
        // Neither the keyboard nor a cancel of the scope stops it.
        QTest::keyClick(FDisplay.Window(), Qt::Key_Escape);
        FDisplay.Window()->reject();
        TServerWait::DefaultScope()->Cancel();
    });
    bool stopped = false;
    QElapsedTimer clock;
    clock.start();
    {
        const TServerWait::TUncancellable uncancellable(note);
        EXPECT_TRUE(Call(1200, &stopped));
    }
    EXPECT_FALSE(stopped);
    EXPECT_GE(clock.elapsed(), 1200);
    EXPECT_FALSE(afbryd);
    EXPECT_EQ(shownNote, note);
    QTest::qWait(20);

    // The next wait may be cancelled again.
    WhenShown([this] { QTest::mouseClick(InWindow<QPushButton>("pbAfbryd"), Qt::LeftButton); });
    EXPECT_FALSE(Call(20000));
}

// A server that answers every call after Ms, as the transport waits for it: a cancelled wait fails the call.
class TLangsomServer : public TJson_Controller
{
public:
    int Ms = 1500;
    bool Stoppet = false;

protected:
    Wire::TJsonDocument DoSend(const QString &) override
    {
        if (!Call(Ms, &Stoppet))
            throw EServerWaitCancelled(QStringLiteral("afbrudt"));
        boost::system::error_code error;
        return Wire::ParseJson("{}", error);
    }
};

// A change sent to the server is carried out whatever the client does: its wait offers no "Af&bryd", and
// Escape and Alt+B do nothing, not even afterwards at the screen they were typed at; a read's wait is cancelled
// as before, and the keys typed at the screen meanwhile reach it afterwards.
TEST_F(ServerWaitDisplayTest, AChangeSentToTheServerCannotBeCancelledAndAReadCan)
{
    const struct
    {
        const char *Navn;
        std::function<void(sikkerhed::TSikkerhedFacadeStub &)> Kald;
        bool Aendring;
    } cases[] = {
        {"a change", [](sikkerhed::TSikkerhedFacadeStub &F) { F.logAf(); }, true},
        {"a read", [](sikkerhed::TSikkerhedFacadeStub &F) { F.listKredsoplysninger(); }, false},
    };
    TLangsomServer server;
    TJson_Controller::SetCurrent(&server);
    const auto tilbage = qScopeGuard([] { TJson_Controller::SetCurrent(nullptr); });
    sikkerhed::TSikkerhedFacadeStub facade;
    for (const auto &c : cases) {
        SCOPED_TRACE(c.Navn);
        // The screen that waits closes with Escape.
        QDialog skaerm(&FScreen);
        auto *felt = new QLineEdit(&skaerm);
        skaerm.show();
        QApplication::setActiveWindow(&skaerm);
        felt->setFocus();
        ASSERT_TRUE(VentPaa([felt] { return felt->hasFocus(); }));
        bool afbryd = false;
        QString note;
        WhenShown([&] {
            afbryd = InWindow<QPushButton>("pbAfbryd")->isVisible();
            const QLabel *label = InWindow<QLabel>("lbIkkeAfbryd");
            note = label->isVisible() ? label->text() : QString();
            QTest::keyClicks(felt, QStringLiteral("x"));
            QTest::keyClick(felt, Qt::Key_Escape);
            QTest::keyClick(FDisplay.Window(), Qt::Key_B, Qt::AltModifier);
            QTest::keyClick(FDisplay.Window(), Qt::Key_Escape);
        });
        server.Stoppet = false;
        bool afbrudt = false;
        try {
            c.Kald(facade);
        } catch (const EServerWaitCancelled &) {
            afbrudt = true;
        }
        EXPECT_EQ(afbrudt, !c.Aendring);
        EXPECT_EQ(server.Stoppet, !c.Aendring);
        EXPECT_EQ(afbryd, !c.Aendring);
        EXPECT_EQ(
            note.toStdString(), c.Aendring ? "Serveren udfører ændringen. Ændringen kan ikke afbrydes undervejs." : "");
        EXPECT_TRUE(VentPaa([felt] { return felt->text() == QStringLiteral("x"); })) << felt->text().toStdString();
        // The Escape typed at the screen during a read reaches it after the letter; during a change it is gone.
        EXPECT_EQ(QTest::qWaitFor([&skaerm] { return !skaerm.isVisible(); }, 500), !c.Aendring);
        QTest::qWait(20);
    }
}

// What a command does after it sent a change follows from the change (its read-back, its reload, a dialog it
// opens): until the command ends, a read of it offers no "Af&bryd" either and says why; a read before the change,
// or of a command that sent none, or of the next command, offers it.
TEST_F(ServerWaitDisplayTest, AReadOffersAfbrydUnlessItsCommandHasSentAChange)
{
    enum TSkridt { Aendring, Laesning, LaesningIDialog };
    const struct
    {
        const char *Navn;
        // The commands, one click each, and the steps of each.
        std::vector<std::vector<TSkridt>> Kommandoer;
        // Of every wait shown in turn, whether it offered "Af&bryd".
        std::vector<bool> Afbryd;
    } cases[] = {
        {"a read alone", {{Laesning}}, {true}},
        {"a read after the command's change", {{Aendring, Laesning}}, {false, false}},
        {"a read before the command's change", {{Laesning, Aendring}}, {true, false}},
        {"a read in a dialog the changing command opens, then the next command's read",
            {{Aendring, LaesningIDialog}, {Laesning}}, {false, false, true}},
        {"the next command's read", {{Aendring}, {Laesning}}, {false, true}},
    };
    TLangsomServer server;
    server.Ms = TServerWait::MomentMs + 400;
    TJson_Controller::SetCurrent(&server);
    const auto tilbage = qScopeGuard([] { TJson_Controller::SetCurrent(nullptr); });
    sikkerhed::TSikkerhedFacadeStub facade;
    const QString note = QString::fromUtf8("Serveren udfører ændringen. Ændringen kan ikke afbrydes undervejs.");
    for (const auto &c : cases) {
        SCOPED_TRACE(c.Navn);
        std::vector<bool> afbryd;
        QStringList noter;
        bool vist = false;
        QTimer kig;
        QObject::connect(&kig, &QTimer::timeout, [&] {
            if (!Shown()) {
                vist = false;
                return;
            }
            if (std::exchange(vist, true))
                return;
            afbryd.push_back(InWindow<QPushButton>("pbAfbryd")->isVisible());
            const QLabel *label = InWindow<QLabel>("lbIkkeAfbryd");
            if (!afbryd.back())
                noter << (label->isVisible() ? label->text() : QString());
        });
        kig.start(10);
        // The slow server's empty answer holds no list: the read fails once answered, which is all one here.
        const auto laes = [&facade] {
            try {
                facade.listKredsoplysninger();
            } catch (const Exception &) { }
        };
        const std::vector<TSkridt> *skridt = nullptr;
        const auto forbindelse = QObject::connect(FButton, &QPushButton::clicked, [&] {
            for (const TSkridt s : *skridt) {
                if (s == Aendring) {
                    facade.logAf();
                } else if (s == Laesning) {
                    laes();
                } else {
                    QDialog dialog(&FScreen);
                    QTimer::singleShot(0, &dialog, [&] {
                        laes();
                        dialog.accept();
                    });
                    dialog.exec();
                }
            }
        });
        for (const std::vector<TSkridt> &kommando : c.Kommandoer) {
            skridt = &kommando;
            EXPECT_TRUE(KoerKommando([this] { QTest::mouseClick(FButton, Qt::LeftButton); }));
        }
        QObject::disconnect(forbindelse);
        EXPECT_EQ(afbryd, c.Afbryd);
        for (const QString &tekst : noter)
            EXPECT_EQ(tekst.toStdString(), note.toStdString());
    }
}

} // namespace ServerWaitDisplayTest
