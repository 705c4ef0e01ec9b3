// The item builder: what an item is made of, when its enabling rule is asked, the commands whose short-cut
// works inside their owner, and the items that follow another.

#include <QAction>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QTest>
#include <QVBoxLayout>
#include <QWidget>

#include <gtest/gtest.h>

#include "common/VentPaa.h"
#include "controls/Q27Menupunkt.h"

namespace Q27MenupunktTest {

TEST(Q27MenupunktTest, AnItemIsNamedCaptionedAndPlacedInOrderAndRunsItsHandler)
{
    QWidget form;
    QMenu filer(&form);
    int gemt = 0;
    // The chain ends in a plain QAction pointer, so the test can compare it with what the form and
    // the menu hold. ny deliberately gets no handler.
    QAction *ny = Handling(&form, "mniNy").Caption(QStringLiteral("&Ny")).Menu(&filer);
    QAction *gem = Handling(&form, "mniGem")
                       .Caption(QStringLiteral("&Gem"))
                       .Shortcut(Qt::CTRL | Qt::Key_S)
                       .Menu(&filer)
                       .Kald([&gemt] { ++gemt; });

    EXPECT_EQ(form.findChild<QAction *>(QStringLiteral("mniGem")), gem);
    EXPECT_EQ(gem->text(), QStringLiteral("&Gem"));
    EXPECT_EQ(gem->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_S));
    // Items stand in the order of their Menu calls, so ny comes before gem.
    EXPECT_EQ(filer.actions(), (QList<QAction *>{ny, gem}));
    // An item placed in a menu is not added to the form's own actions; compare the item made with
    // Genvej, which is.
    EXPECT_TRUE(form.actions().isEmpty());

    gem->trigger();
    EXPECT_EQ(gemt, 1);
    // ny has no Kald, so the count stays at 1: the handler belongs to gem alone.
    ny->trigger();
    EXPECT_EQ(gemt, 1);
}

TEST(Q27MenupunktTest, TheEnablingRuleIsAskedEachTimeTheMenuOpens)
{
    QWidget form;
    QMenu rediger(&form);
    QMenu popup(&form);
    bool kan = false;
    // The rule given before and after the menus: it is asked by each.
    QAction *slet = Handling(&form, "mniSlet").Aktiv([&kan] { return kan; }).Menu(&rediger);
    QAction *fortryd = Handling(&form, "mniFortryd").Menu(&rediger).Menu(&popup).Aktiv([&kan] { return !kan; });
    // kan is already false here, yet slet is still enabled: giving a rule does not evaluate it,
    // only opening a menu does.
    EXPECT_TRUE(slet->isEnabled());

    rediger.popup(QPoint(10, 10));
    ASSERT_TRUE(VentPaa([&] { return rediger.isVisible(); }));
    EXPECT_FALSE(slet->isEnabled());
    EXPECT_TRUE(fortryd->isEnabled());
    rediger.close();

    kan = true;
    // Changing kan has no effect by itself; slet keeps the false from the last opening until
    // rediger opens again.
    EXPECT_FALSE(slet->isEnabled());
    rediger.popup(QPoint(10, 10));
    ASSERT_TRUE(VentPaa([&] { return rediger.isVisible(); }));
    EXPECT_TRUE(slet->isEnabled());
    EXPECT_FALSE(fortryd->isEnabled());
    rediger.close();

    kan = false;
    // The last opening of rediger left fortryd disabled. Opening the other menu must ask the rule
    // again, and with kan false it gives !false, so the item is enabled.
    popup.popup(QPoint(10, 10));
    ASSERT_TRUE(VentPaa([&] { return popup.isVisible(); }));
    EXPECT_TRUE(fortryd->isEnabled());
    popup.close();
}

TEST(Q27MenupunktTest, ACommandsShortCutWorksInsideItsOwnerOnly)
{
    QWidget vindue;
    auto *layout = new QVBoxLayout(&vindue);
    // felt lies inside form, the owner of the command, while andet is its sibling in the same
    // window. Only focus tells the two key presses apart.
    auto *form = new QWidget;
    auto *felt = new QLineEdit(form);
    (new QVBoxLayout(form))->addWidget(felt);
    auto *andet = new QLineEdit;
    layout->addWidget(form);
    layout->addWidget(andet);
    int slettet = 0;
    QAction *slet
        = Handling(form, "mniSlet").Caption(QStringLiteral("&Slet")).Genvej(Qt::CTRL | Qt::Key_Delete).Kald([&slettet] {
              ++slettet;
          });
    // There is no Menu call here. The action sits on form itself, because Qt reacts to an action's
    // short-cut only when the action has been added to a widget.
    EXPECT_TRUE(form->actions().contains(slet));

    vindue.show();
    vindue.activateWindow();
    // Focus and short-cuts depend on the active window, so no key is sent before activation is
    // confirmed.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&vindue));
    felt->setFocus();
    ASSERT_TRUE(VentPaa([&] { return felt->hasFocus(); }));
    QTest::keyClick(felt, Qt::Key_Delete, Qt::ControlModifier);
    ASSERT_TRUE(VentPaa([&] { return slettet == 1; }));

    andet->setFocus();
    ASSERT_TRUE(VentPaa([&] { return andet->hasFocus(); }));
    QTest::keyClick(andet, Qt::Key_Delete, Qt::ControlModifier);
    // Nothing signals that a short-cut did not fire. The fixed wait gives a wrongly triggered
    // action time to run before the count is compared.
    QTest::qWait(50);
    EXPECT_EQ(slettet, 1);
}

TEST(Q27MenupunktTest, AFollowingItemRunsTheOtherAndSharesItsEnabledState)
{
    QWidget form;
    QMenu menu(&form);
    QMenu popup(&form);
    int kaldt = 0;
    QAction *slet = Handling(&form, "mniSlet").Menu(&menu).Kald([&kaldt] { ++kaldt; });
    // Disabled before Folger is called, so the next check shows that the follower takes over the
    // present state and not only later changes.
    slet->setEnabled(false);
    QAction *pmSlet = Handling(&form, "pmSlet").Menu(&popup).Folger(slet);
    EXPECT_FALSE(pmSlet->isEnabled());

    slet->setEnabled(true);
    EXPECT_TRUE(pmSlet->isEnabled());
    // pmSlet has no handler of its own; the count can only come from the one on slet.
    pmSlet->trigger();
    EXPECT_EQ(kaldt, 1);
}

TEST(Q27MenupunktTest, ACheckableItemReportsEachChange)
{
    QWidget form;
    QList<bool> skift;
    // The item starts checked, and the list ends with exactly two entries, so the starting state
    // is not reported as a change.
    QAction *linie = Handling(&form, "mniVaerktoejslinie").Checkable(true).Skift([&skift](bool V) { skift << V; });
    EXPECT_TRUE(linie->isChecked());
    linie->trigger();
    linie->trigger();
    EXPECT_EQ(skift, (QList<bool>{false, true}));
}

// The main window merges a screen's menu by its group and finds it and its item by name.
TEST(Q27MenupunktTest, AGroupMenuIsNamedWithItsActionAndCarriesItsGroupAtTheEndOfTheBar)
{
    QMenuBar bar;
    bar.addMenu(QStringLiteral("&Menu"));
    QMenu *vis = TilfoejGruppeMenu(&bar, "mniVis", QString::fromUtf8("&Vis"), 2);
    ASSERT_EQ(bar.actions().size(), 2);
    EXPECT_EQ(bar.actions().last(), vis->menuAction());
    EXPECT_EQ(vis->title(), QStringLiteral("&Vis"));
    EXPECT_EQ(vis->objectName(), QStringLiteral("mniVis"));
    EXPECT_EQ(vis->menuAction()->objectName(), QStringLiteral("mniVis"));
    // A property that was never set would read as 0, so 2 proves the group was stored.
    EXPECT_EQ(vis->property("GroupIndex").toInt(), 2);
    // The bar owns the menu and deletes it with itself.
    EXPECT_EQ(vis->parent(), &bar);
}

} // namespace Q27MenupunktTest
