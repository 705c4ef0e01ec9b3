// The cash book's short-cuts with one of its menus open, as DEMO of 10001: every item of its menus that names a key
// ("&Tjek..." Ctrl+T, "&Lås..." Ctrl+L, "&Find advarsler..." Ctrl+I ...), typed while "&Redigér", "&Vis" or
// "&Funktioner" is open, runs nothing, is dropped with a beep, and the menu stays open; with no menu open the same key
// runs its item once, without a beep. The items are the screen's own, read from its menus as it built them.

#include <map>
#include <vector>

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <QScopeGuard>
#include <QTest>
#include <QWindow>

#include "common/VentPaa.h"
#include "kovtools/KOVBip.h"
#include "modules/kasseregistrering/forms/FKasseregistrering.h"
#include "modules/kasseregistrering/forms/framePosteringsGrid.h"
#include "server/kasseregistrering/forms/DatoTastning.h"
#include "server/kasseregistrering/forms/KasseModulFixture.h"

namespace StandinTest {
namespace FKasseregistreringMenuGenvejTest {

constexpr int kVentMs = 30000;

// The items of Menu and its submenus that name a key.
void Genvejspunkter(const QMenu *Menu, std::vector<QAction *> &Punkter)
{
    for (QAction *punkt : Menu->actions()) {
        if (punkt->menu())
            Genvejspunkter(punkt->menu(), Punkter);
        else if (!punkt->isSeparator() && !punkt->shortcut().isEmpty())
            Punkter.push_back(punkt);
    }
}

class KasseMenuGenvejTest : public KasseModulTest
{ };

TEST_F(KasseMenuGenvejTest, AnItemsShortCutTypedWhileAMenuIsOpenRunsNothingAndBeepsAndRunsItsItemWithNoMenuOpen)
{
    int bip = 0;
    SetKOVBipHook([&bip] { ++bip; });
    const auto udenBip = qScopeGuard([] { SetKOVBipHook(nullptr); });
    LogInd(QStringLiteral("DEMO"), QStringLiteral("demo"), QStringLiteral("10001"));
    ASSERT_FALSE(HasFatalFailure());
    QApplication::setActiveWindow(FHovedvindue.get());
    Vent();
    QTest::keyClick(FHovedvindue.get(), Qt::Key_M, Qt::AltModifier);
    for (Qt::Key tast : {Qt::Key_R, Qt::Key_K}) {
        ASSERT_TRUE(VentPaa([] { return QApplication::activePopupWidget() != nullptr; }, 2000));
        QTest::keyClick(QApplication::activePopupWidget(), tast);
    }
    const auto form = [this] { return qobject_cast<TfrmKasseregistrering *>(FHovedvindue->AktueltModul()); };
    ASSERT_TRUE(VentPaa([&] { return form() != nullptr; }, kVentMs));
    ASSERT_TRUE(VentPaa([&] { return form()->framePosteringsGrid->ListeStatus() == 1; }, kVentMs));
    ASSERT_TRUE(VentPaaHentning(form()->framePosteringsGrid, kVentMs));

    std::vector<QMenu *> menuer;
    std::vector<QAction *> punkter;
    for (QAction *top : form()->mmKasseregistrering->actions()) {
        if (top->menu()) {
            menuer.push_back(top->menu());
            Genvejspunkter(top->menu(), punkter);
        }
    }
    ASSERT_EQ(menuer.size(), 3u);
    ASSERT_GE(punkter.size(), 20u);
    // What a command does is not weighed here, only whether its key reaches it: each item counts its runs instead,
    // and so does every other item of the window that names a key.
    std::map<QAction *, int> koersler;
    for (QAction *punkt : FHovedvindue->findChildren<QAction *>()) {
        if (punkt->shortcut().isEmpty())
            continue;
        QObject::disconnect(punkt, &QAction::triggered, nullptr, nullptr);
        QObject::connect(punkt, &QAction::triggered, [&koersler, punkt] { ++koersler[punkt]; });
    }
    const auto tast = [](QWidget *Vindue, const QKeySequence &Genvej) {
        QTest::keyClick(Vindue->windowHandle(), Genvej[0].key(), Genvej[0].keyboardModifiers());
        QApplication::processEvents();
    };

    for (QMenu *menu : menuer) {
        SCOPED_TRACE(menu->title().toStdString());
        const QKeySequence bogstav = QKeySequence::mnemonic(menu->title());
        for (QAction *punkt : punkter) {
            SCOPED_TRACE(punkt->objectName().toStdString() + " " + punkt->shortcut().toString().toStdString());
            if (!menu->isVisible()) {
                tast(FHovedvindue.get(), bogstav);
                ASSERT_TRUE(VentPaa([menu] { return QApplication::activePopupWidget() == menu; }));
            }
            koersler.clear();
            const int foer = bip;
            tast(menu, punkt->shortcut());
            EXPECT_TRUE(koersler.empty()) << "a command ran: " << koersler.begin()->first->objectName().toStdString();
            EXPECT_EQ(bip - foer, 1) << "the key dropped at the open menu did not beep once";
            EXPECT_TRUE(menu->isVisible()) << "the menu closed";
            ASSERT_TRUE(VentPaa([] { return !QApplication::activeModalWidget(); }));
        }
        while (QWidget *aaben = QApplication::activePopupWidget())
            QTest::keyClick(aaben->windowHandle(), Qt::Key_Escape);
        // The bar the menu was opened from gives the focus back to the screen's field.
        if (auto *linie = qobject_cast<QMenuBar *>(QApplication::focusWidget()))
            QTest::keyClick(linie, Qt::Key_Escape);
    }

    SCOPED_TRACE("no menu open");
    for (QAction *punkt : punkter) {
        SCOPED_TRACE(punkt->objectName().toStdString() + " " + punkt->shortcut().toString().toStdString());
        ASSERT_EQ(QApplication::activePopupWidget(), nullptr);
        const bool aktiv = punkt->isEnabled();
        koersler.clear();
        const int foer = bip;
        tast(FHovedvindue.get(), punkt->shortcut());
        EXPECT_EQ(koersler[punkt], aktiv ? 1 : 0)
            << (aktiv ? "the enabled item did not run once" : "a disabled item ran");
        EXPECT_EQ(bip - foer, 0);
    }
}

} // namespace FKasseregistreringMenuGenvejTest
} // namespace StandinTest
