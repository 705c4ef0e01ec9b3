// The one hold of every dialog and box, on each kind of modal window the program shows (a box, a notice with
// details, a dialog, a dialog of Qt's own): a key typed before it was on the screen, and a run of keys at 40, 80 and
// 150 ms a key going on across its showing, are dropped with a beep each; a key after a pause of 300 ms is taken. The
// key that chooses a menu item begins such a run; the keys that open and walk the menu do not. The user's keys carry
// the time they were typed, as the window system stamps them, and those at the window are timed from the moment it
// was seen exposed: a loaded machine that delivers a key late or shows the window late does not stretch a run.

#include <algorithm>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include <QApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QFileDialog>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QScopeGuard>
#include <QTest>
#include <QTimer>
#include <QVBoxLayout>
#include <QWindow>

#include <gtest/gtest.h>

#include "common/VentPaa.h"
#include "kovtools/KOVBip.h"
#include "kovtools/KOVMessagingBox.h"
#include "kovtools/KOVSystemClass.h"
#include "kovtools/KOVTasterEfterVisning.h"

namespace KOVTasterEfterVisningTest {

using namespace KOVMessageBox;

// Types a key the user typed at Tid on the hold's clock: not before that moment, and stamped with it.
void TastVed(qint64 Tid, const std::function<void()> &Tast)
{
    ASSERT_TRUE(VentPaa([Tid] { return TKOVTasterEfterVisning::Nu() >= Tid; }));
    const TKOVTasterEfterVisning::TTastetDa tastet(Tid);
    Tast();
}

// The moment a window was seen on the screen, once it is: no key the test stamps from then on is one typed before it
// showed.
qint64 SetFra(const QPointer<QWidget> &Modal)
{
    const bool vist = VentPaa([&] { return !Modal || (Modal->windowHandle() && Modal->windowHandle()->isExposed()); });
    EXPECT_TRUE(vist) << "the window did not show";
    return TKOVTasterEfterVisning::Nu();
}

// A kind of modal window: shown, its loop runs until its key closes it.
struct TVindue
{
    const char *Navn;
    std::function<void()> Vis;
    Qt::Key Luk = Qt::Key_Escape;
};

const TVindue kVinduer[] = {
    {"Box",
        [] {
            ShowKOVMessageBox(QString::fromUtf8("Fakturaen er bogført."), QStringLiteral("Information"),
                MB_OKCANCEL | MB_ICONASTERISK);
        }},
    {"MessagingBox",
        [] {
            ShowKOVMessagingBox(
                QStringLiteral("Fejl"), QStringLiteral("Der opstod en fejl."), QStringLiteral("Detaljer om fejlen"));
        },
        Qt::Key_Return},
    {"Dialog",
        [] {
            QDialog dialog;
            auto *felt = new QLineEdit(&dialog);
            (new QVBoxLayout(&dialog))->addWidget(felt);
            dialog.exec();
        }},
    {"FileDialog",
        [] {
            QFileDialog dialog(nullptr, QStringLiteral("Hent bankfil"));
            dialog.setOption(QFileDialog::DontUseNativeDialog);
            dialog.exec();
        }},
};

// How the keys come: a key typed before the window showed (Gap 0), or a run at Gap ms a key that began at the
// screen below and goes on at the window.
struct TLoeb
{
    const char *Navn;
    int Gap;
};

const TLoeb kLoeb[] = {{"KeyTypedBefore", 0}, {"Run40ms", 40}, {"Run80ms", 80}, {"Run150ms", 150}};

class HoldTableTest : public ::testing::TestWithParam<std::tuple<TVindue, TLoeb>>
{ };

TEST_P(HoldTableTest, KeysTypedBeforeOrRunningOnAreDroppedAndAKeyAfterAPauseIsTaken)
{
    const TVindue &vindue = std::get<0>(GetParam());
    const TLoeb &loeb = std::get<1>(GetParam());
    int bip = 0;
    SetKOVBipHook([&bip] { ++bip; });
    const auto udenBip = qScopeGuard([] { SetKOVBipHook(nullptr); });
    // After a pause: the keys of the case before make no run this window shows in.
    QTest::qWait(TKOVTasterEfterVisning::kStroemMs);
    QWidget skaerm;
    auto *felt = new QLineEdit(&skaerm);
    (new QVBoxLayout(&skaerm))->addWidget(felt);
    skaerm.show();
    skaerm.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&skaerm));
    // The user types on as the window comes up: two keys at the screen, Gap ms apart, and the window shows after the
    // second. The key typed before it showed is stamped a moment before now, so no window can show in that moment.
    const qint64 foer = TKOVTasterEfterVisning::Nu() - 1;
    qint64 sidste = 0;
    for (int i = 0; loeb.Gap > 0 && i < 2; ++i) {
        sidste = i == 0 ? TKOVTasterEfterVisning::Nu() : sidste + loeb.Gap;
        TastVed(sidste, [felt] { QTest::keyClick(felt, Qt::Key_1); });
    }
    const int bipFoer = bip;
    int tastet = 0;
    bool aabenEfterLoebet = false;
    bool holdtEfterLoebet = false;
    bool lukketEfterPausen = false;
    QTimer::singleShot(0, [&] {
        QPointer<QWidget> modal = QApplication::activeModalWidget();
        ASSERT_NE(modal, nullptr);
        const qint64 vist = SetFra(modal);
        const auto tast = [&] {
            ++tastet;
            QTest::keyClick(modal->focusWidget() ? modal->focusWidget() : modal.data(), vindue.Luk);
        };
        if (loeb.Gap == 0) {
            const TKOVTasterEfterVisning::TTastetDa tastetFoer(foer);
            tast();
        }
        // The run goes on at the window Gap ms a key, its first key no sooner than the window was seen.
        qint64 tid = std::max(sidste + loeb.Gap, vist);
        for (int i = 0; loeb.Gap > 0 && i < 3 && modal && modal->isVisible(); ++i, tid += loeb.Gap)
            TastVed(tid, tast);
        aabenEfterLoebet = modal && modal->isVisible();
        holdtEfterLoebet = TKOVTasterEfterVisning::Holder();
        QTest::qWait(300);
        if (modal)
            tast();
        lukketEfterPausen = !modal || !modal->isVisible();
        if (modal && modal->isVisible())
            modal->close();
    });
    vindue.Vis();
    EXPECT_TRUE(aabenEfterLoebet) << "a key typed before the window showed, or running on, was taken";
    EXPECT_EQ(bip - bipFoer, tastet - 1) << "each key dropped beeps";
    EXPECT_TRUE(lukketEfterPausen) << "the key after a pause of 300 ms was not taken";
    if (loeb.Gap > 0) {
        EXPECT_TRUE(holdtEfterLoebet) << "the hold was not reported while the run went on";
    }
}

INSTANTIATE_TEST_SUITE_P(KOVTasterEfterVisning, HoldTableTest,
    ::testing::Combine(::testing::ValuesIn(kVinduer), ::testing::ValuesIn(kLoeb)),
    [](const ::testing::TestParamInfo<std::tuple<TVindue, TLoeb>> &Info) {
        return std::string(std::get<0>(Info.param).Navn) + "_" + std::get<1>(Info.param).Navn;
    });

// A window that showed with no key coming takes the first key typed at it, at once for a dialog and once its first
// moments have passed for a box, and then holds no more.
TEST(KOVTasterEfterVisning, AWindowShownQuietlyTakesTheFirstKeyAndHoldsNoMore)
{
    const struct
    {
        const char *Navn;
        int VentMs;
        std::function<void()> Vis;
    } cases[] = {
        {"dialog", 0, kVinduer[2].Vis},
        {"box", TKOVTasterEfterVisning::kSetMs, kVinduer[0].Vis},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.Navn);
        QTest::qWait(TKOVTasterEfterVisning::kStroemMs);
        bool holdtVedVisning = false;
        bool lukket = false;
        QTimer::singleShot(0, [&] {
            QPointer<QWidget> modal = QApplication::activeModalWidget();
            ASSERT_NE(modal, nullptr);
            ASSERT_TRUE(VentPaa([&] { return modal->windowHandle() && modal->windowHandle()->isExposed(); }));
            holdtVedVisning = TKOVTasterEfterVisning::Holder();
            QTest::qWait(c.VentMs);
            QTest::keyClick(modal->focusWidget() ? modal->focusWidget() : modal.data(), Qt::Key_Escape);
            lukket = !modal || !modal->isVisible();
            if (modal && modal->isVisible())
                modal->close();
        });
        c.Vis();
        EXPECT_EQ(holdtVedVisning, c.VentMs > 0);
        EXPECT_TRUE(lukket);
    }
}

// A screen is a dialog too, but not a modal one: one opened by a key while the user types on, or a window shown beside
// it, takes the keys typed at it as they come.
TEST(KOVTasterEfterVisning, AScreenShownWhileKeysComeTakesThemAtOnce)
{
    QWidget hoved;
    auto *hovedFelt = new QLineEdit(&hoved);
    (new QVBoxLayout(&hoved))->addWidget(hovedFelt);
    hoved.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&hoved));
    QTest::keyClick(hovedFelt, Qt::Key_1);
    QDialog skaerm;
    auto *felt = new QLineEdit(&skaerm);
    (new QVBoxLayout(&skaerm))->addWidget(felt);
    skaerm.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&skaerm));
    EXPECT_FALSE(TKOVTasterEfterVisning::Holder());
    QTest::keyClicks(felt, QStringLiteral("23"));
    EXPECT_EQ(felt->text(), QStringLiteral("23"));
}

// A key of the window system is seen by the window before its focused control: a dialog shown while keys came takes
// the first key typed at its window once the run has paused, and holds no more.
TEST(KOVTasterEfterVisning, ADialogShownInARunTakesAWindowSystemKeyAfterThePause)
{
    QWidget hoved;
    auto *hovedFelt = new QLineEdit(&hoved);
    (new QVBoxLayout(&hoved))->addWidget(hovedFelt);
    hoved.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&hoved));
    bool holdtVedVisning = false;
    bool lukket = false;
    QTimer::singleShot(0, [&] {
        QPointer<QWidget> modal = QApplication::activeModalWidget();
        ASSERT_NE(modal, nullptr);
        ASSERT_TRUE(VentPaa([&] { return !modal || (modal->windowHandle() && modal->windowHandle()->isExposed()); }));
        holdtVedVisning = TKOVTasterEfterVisning::Holder();
        ASSERT_TRUE(VentPaa([] { return !TKOVTasterEfterVisning::Holder(); }));
        if (modal)
            QTest::keyClick(modal->windowHandle(), Qt::Key_Escape);
        lukket = !modal || !modal->isVisible();
        if (modal && modal->isVisible())
            modal->close();
    });
    QTest::keyClick(hovedFelt, Qt::Key_1);
    kVinduer[2].Vis();
    EXPECT_TRUE(holdtVedVisning) << "the dialog showed while keys came";
    EXPECT_TRUE(lukket) << "the key at its window after the pause was not taken";
}

// How a menu item that opens a dialog is chosen: the keys that open and walk its menu, each at the window with the
// focus as the window system gives them (a letter or a key), then the key that chooses the item (0: a mouse click).
struct TMenuValg
{
    const char *Navn;
    std::vector<std::pair<int, Qt::KeyboardModifiers>> Gang;
    int Vaelger;
};

const TMenuValg kMenuValg[] = {
    {"AltLetterThenTheItemsLetter", {{'f', Qt::AltModifier}}, 'n'},
    {"ArrowsThenEnter", {{'f', Qt::AltModifier}, {Qt::Key_Down, {}}}, Qt::Key_Return},
    {"ALetterSeveralShareSelectsThenEnter", {{'f', Qt::AltModifier}, {'k', {}}}, Qt::Key_Return},
    {"ALetterADisabledItemSharesSelectsThenEnter", {{'f', Qt::AltModifier}, {'g', {}}}, Qt::Key_Return},
    {"WalkedByKeysChosenByTheMouse", {{'f', Qt::AltModifier}, {Qt::Key_Down, {}}}, 0},
};

class MenuValgTest : public ::testing::TestWithParam<std::tuple<TMenuValg, int>>
{ };

// The key that chooses a menu item begins a run: the dialog the item opens drops a key typed 20 or 60 ms after it (or
// as soon as it was seen, where it showed later), with a beep, and takes one typed after a pause of 300 ms. The keys
// that open and walk the menu make no run: a dialog its item opens by the mouse takes a key at once.
TEST_P(MenuValgTest, TheKeyThatChoosesTheItemBeginsARunTheKeysThatWalkTheMenuDoNot)
{
    const TMenuValg &valg = std::get<0>(GetParam());
    const int efterMs = std::get<1>(GetParam());
    const bool tages = valg.Vaelger == 0 || efterMs >= TKOVTasterEfterVisning::kStroemMs;
    int bip = 0;
    SetKOVBipHook([&bip] { ++bip; });
    const auto udenBip = qScopeGuard([] { SetKOVBipHook(nullptr); });
    QTest::qWait(TKOVTasterEfterVisning::kStroemMs);
    QWidget hoved;
    auto *hovedFelt = new QLineEdit(&hoved);
    auto *layout = new QVBoxLayout(&hoved);
    auto *menuLinie = new QMenuBar(&hoved);
    layout->setMenuBar(menuLinie);
    layout->addWidget(hovedFelt);
    QMenu *filer = menuLinie->addMenu(QStringLiteral("&Filer"));
    qint64 valgt = 0;
    QString tastetIDialogen;
    int bipFoerTasten = 0;
    int bipEfterTasten = 0;
    const auto dialog = [&] {
        QTimer::singleShot(0, [&] {
            QPointer<QWidget> modal = QApplication::activeModalWidget();
            ASSERT_NE(modal, nullptr);
            // Typed efterMs after the choosing key, and no sooner than the dialog was seen.
            const qint64 tid = std::max(valgt + efterMs, SetFra(modal));
            bipFoerTasten = bip;
            TastVed(tid, [&] {
                if (modal)
                    QTest::keyClick(modal->windowHandle(), 'x');
            });
            bipEfterTasten = bip;
            if (modal) {
                tastetIDialogen = modal->findChild<QLineEdit *>()->text();
                modal->close();
            }
        });
        QDialog vindue;
        (new QVBoxLayout(&vindue))->addWidget(new QLineEdit(&vindue));
        vindue.exec();
    };
    int aabnet = 0;
    const auto punkt = [&](const char *Caption, bool Dialog) {
        QAction *a = filer->addAction(QString::fromLatin1(Caption));
        if (Dialog)
            QObject::connect(a, &QAction::triggered, &hoved, [&] {
                ++aabnet;
                dialog();
            });
        return a;
    };
    punkt("&Nyt...", true);
    QAction *kopi = punkt("&Kopi...", true);
    punkt("&Klip", false);
    punkt("&Gem...", true);
    punkt("&Gendan", false)->setEnabled(false);
    hoved.show();
    hoved.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&hoved));
    hovedFelt->setFocus();
    // Each key at the window with the focus: the open menu's, else the screen's.
    const auto tast = [&](int Tast, Qt::KeyboardModifiers Modifikatorer) {
        QWidget *popup = QApplication::activePopupWidget();
        QWindow *vindue = (popup ? popup : &hoved)->windowHandle();
        if (Tast < 0x80)
            QTest::keyClick(vindue, char(Tast), Modifikatorer);
        else
            QTest::keyClick(vindue, Qt::Key(Tast), Modifikatorer);
    };
    for (const auto &[gang, modifikatorer] : valg.Gang) {
        tast(gang, modifikatorer);
        ASSERT_TRUE(VentPaa([filer] { return filer->isVisible(); }));
    }
    valgt = TKOVTasterEfterVisning::Nu();
    if (valg.Vaelger == 0) {
        ASSERT_EQ(filer->activeAction(), kopi);
        QTest::mouseClick(filer, Qt::LeftButton, {}, filer->actionGeometry(kopi).center());
    } else {
        // The key that chooses is stamped with the moment the dialog's key is timed from.
        TastVed(valgt, [&] { tast(valg.Vaelger, {}); });
    }
    ASSERT_TRUE(VentPaa([filer] { return !filer->isVisible(); }));
    ASSERT_EQ(aabnet, 1) << "the item was not chosen";
    EXPECT_EQ(tastetIDialogen, tages ? QStringLiteral("x") : QString())
        << "typed " << efterMs << " ms after the choice";
    EXPECT_EQ(bipEfterTasten - bipFoerTasten, tages ? 0 : 1) << "a key dropped beeps, a key taken does not";
}

INSTANTIATE_TEST_SUITE_P(KOVTasterEfterVisning, MenuValgTest,
    ::testing::Combine(::testing::ValuesIn(kMenuValg), ::testing::Values(20, 60, 300)),
    [](const ::testing::TestParamInfo<std::tuple<TMenuValg, int>> &Info) {
        return std::string(std::get<0>(Info.param).Navn) + "_" + std::to_string(std::get<1>(Info.param)) + "ms";
    });

} // namespace KOVTasterEfterVisningTest
