// Every item of the main window's menus that shows a dialog, as the menu table's list of the items that show a window
// marks them, chosen by keyboard as DEMO of 10001 with the task selection open: the menu opened by its letter and
// walked by arrows, the item chosen by Enter. An Escape typed 20 ms after the Enter is dropped with a beep and the
// dialog stays open; one typed 300 ms after it showed closes it.

#include <algorithm>
#include <string>
#include <vector>

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QScopeGuard>
#include <QTest>
#include <QTimer>
#include <QWindow>

#include "common/VentPaa.h"
#include "kovtools/KOVBip.h"
#include "kovtools/KOVTasterEfterVisning.h"
#include "server/kasseregistrering/forms/KasseModulFixture.h"
#include "server/main/forms/VinduesPunktUdskrift.h"

namespace StandinTest {
namespace MenuDialogHoldTest {

// The item's menus from the menu bar's down, the last the one that holds it.
std::vector<QMenu *> MenuerTil(const QAction *Punkt)
{
    std::vector<QMenu *> menuer;
    const QAction *punkt = Punkt;
    while (punkt) {
        // A menu of the menu bar may also stand in another menu (the one the main window merges a module's into).
        const QList<QObject *> hos = punkt->associatedObjects();
        if (std::any_of(hos.begin(), hos.end(), [](QObject *O) { return qobject_cast<QMenuBar *>(O); }))
            break;
        QMenu *menu = nullptr;
        for (QObject *objekt : punkt->associatedObjects()) {
            if (auto *m = qobject_cast<QMenu *>(objekt); m && m->menuAction() != punkt)
                menu = m;
        }
        if (!menu)
            break;
        menuer.insert(menuer.begin(), menu);
        punkt = menu->menuAction();
    }
    return menuer;
}

// Keys reach the window with the focus as the window system gives them: the open menu's, else the main window's.
void Tast(QWidget *Hovedvindue, Qt::Key Tast, Qt::KeyboardModifiers Modifikatorer = {})
{
    QWidget *popup = QApplication::activePopupWidget();
    QWidget *modal = QApplication::activeModalWidget();
    QTest::keyClick((popup ? popup : modal ? modal : Hovedvindue)->windowHandle(), Tast, Modifikatorer);
}

class MenuDialogHoldTest : public KasseModulTest, public ::testing::WithParamInterface<TfrmMainForm::TVinduesPunkt>
{ };

TEST_P(MenuDialogHoldTest, AKeyTypedRightAfterTheEnterIsDroppedAndOneTypedOnceTheDialogWasSeenIsTaken)
{
    int bip = 0;
    SetKOVBipHook([&bip] { ++bip; });
    const auto udenBip = qScopeGuard([] { SetKOVBipHook(nullptr); });
    LogInd(QStringLiteral("DEMO"), QStringLiteral("demo"), QStringLiteral("10001"));
    ASSERT_FALSE(HasFatalFailure());
    // The row's dialog is the test's to answer.
    FDialogLukker->stop();
    QAction *punkt = FHovedvindue->findChild<QAction *>(GetParam().Navn);
    ASSERT_NE(punkt, nullptr);
    if (!QTest::qWaitFor([punkt] { return punkt->isEnabled() && punkt->isVisible(); }, 2000))
        GTEST_SKIP() << "not offered to DEMO of 10001 in the task selection";
    const std::vector<QMenu *> menuer = MenuerTil(punkt);
    ASSERT_FALSE(menuer.empty());

    FHovedvindue->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(FHovedvindue.get()));
    const QKeySequence bogstav = QKeySequence::mnemonic(menuer.front()->title());
    ASSERT_FALSE(bogstav.isEmpty()) << "the menu bar's menu has no letter";
    Tast(FHovedvindue.get(), bogstav[0].key(), bogstav[0].keyboardModifiers());
    for (std::size_t i = 0; i < menuer.size(); ++i) {
        QMenu *menu = menuer[i];
        ASSERT_TRUE(VentPaa([menu] { return menu->isVisible(); }));
        QAction *maal = i + 1 < menuer.size() ? menuer[i + 1]->menuAction() : punkt;
        if (!maal->isEnabled()) {
            QTest::keyClick(menu->windowHandle(), Qt::Key_Escape);
            GTEST_SKIP() << "disabled as its menu opened";
        }
        for (int trin = 0; menu->activeAction() != maal && trin <= int(menu->actions().size()); ++trin)
            Tast(FHovedvindue.get(), Qt::Key_Down);
        ASSERT_EQ(menu->activeAction(), maal) << "the arrows do not reach it";
        if (i + 1 < menuer.size())
            Tast(FHovedvindue.get(), Qt::Key_Right);
    }

    qint64 valgt = 0;
    QPointer<QWidget> holdt;
    bool kom = false;
    qint64 vist = 0;
    bool tastetTidligt = false;
    int bipTidligt = -1;
    bool aabenEfterTidligt = false;
    bool lukketEfterPausen = false;
    bool faerdig = false;
    // The held window is the first modal window that comes up; the keys are typed at it as the user types them.
    QTimer bruger;
    QObject::connect(&bruger, &QTimer::timeout, [&] {
        QWidget *modal = QApplication::activeModalWidget();
        if (!holdt) {
            if (!modal || !modal->windowHandle() || !modal->windowHandle()->isExposed())
                return;
            holdt = modal;
            kom = true;
            vist = TKOVTasterEfterVisning::Nu();
        }
        if (!tastetTidligt) {
            tastetTidligt = true;
            const int foer = bip;
            {
                const TKOVTasterEfterVisning::TTastetDa tyveMsEfter(valgt + 20);
                QTest::keyClick(holdt->windowHandle(), Qt::Key_Escape);
            }
            bipTidligt = bip - foer;
            aabenEfterTidligt = holdt && holdt->isVisible();
            if (!aabenEfterTidligt) {
                faerdig = true;
                bruger.stop();
                FDialogLukker->start(50);
            }
            return;
        }
        const qint64 nu = TKOVTasterEfterVisning::Nu();
        if (lukketEfterPausen || nu < vist + 300 || nu < valgt + 20 + TKOVTasterEfterVisning::kStroemMs)
            return;
        if (holdt && holdt->isVisible())
            QTest::keyClick(holdt->windowHandle(), Qt::Key_Escape);
        lukketEfterPausen = !holdt || !holdt->isVisible();
        faerdig = true;
        bruger.stop();
        // What the Escape left open (a second dialog of the item) goes as the user's Escape would take it.
        FDialogLukker->start(50);
    });
    bruger.start(5);
    valgt = TKOVTasterEfterVisning::Nu();
    Tast(FHovedvindue.get(), Qt::Key_Return);
    // A dialog the item's screen shows once it is up comes after the Enter has been handled.
    if (!kom && !QTest::qWaitFor([&] { return kom; }, 5000)) {
        // Its dialog comes in another state only ("&Budget" with a copy task waiting): it opened its screen.
        const TfrmQ27 *modul = FHovedvindue->AktueltModul();
        if (modul && GetParam().Skaerme.contains(QString::fromLatin1(modul->metaObject()->className())))
            GTEST_SKIP() << "opened its screen without a dialog in this state";
        // One that names no screen shows its box only when its step fails ("&e-faktura (webside)").
        if (GetParam().Skaerme.isEmpty())
            GTEST_SKIP() << "showed no window in this state";
        FAIL() << "no dialog came up";
    }
    ASSERT_TRUE(VentPaa([&] { return faerdig; }));
    EXPECT_EQ(bipTidligt, 1) << "the Escape typed 20 ms after the Enter did not beep once";
    EXPECT_TRUE(aabenEfterTidligt) << "the Escape typed 20 ms after the Enter closed the dialog";
    EXPECT_TRUE(lukketEfterPausen) << "the Escape typed 300 ms after the dialog showed was not taken";
    ASSERT_TRUE(VentPaa([] { return !QApplication::activeModalWidget(); }));
}

// The items of the menu's list of those that show a window whose window is a dialog of their own.
std::vector<TfrmMainForm::TVinduesPunkt> DialogPunkter()
{
    std::vector<TfrmMainForm::TVinduesPunkt> punkter = TfrmMainForm::VinduesPunkter();
    std::erase_if(punkter, [](const TfrmMainForm::TVinduesPunkt &P) { return !P.Dialog; });
    return punkter;
}

INSTANTIATE_TEST_SUITE_P(MenuDialogHold, MenuDialogHoldTest, ::testing::ValuesIn(DialogPunkter()),
    [](const ::testing::TestParamInfo<TfrmMainForm::TVinduesPunkt> &Info) { return Info.param.Navn.toStdString(); });

} // namespace MenuDialogHoldTest
} // namespace StandinTest
