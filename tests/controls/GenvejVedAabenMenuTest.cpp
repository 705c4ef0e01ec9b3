// While a menu is open the keyboard is the menu's: a command's short-cut typed then runs nothing, wherever the command
// names it (an item of the screen's menu bar, also made an action of the screen, one whose key works in the screen's
// fields only, a pop-up item, a button), with its own menu, another menu of the bar or a pop-up menu open; the key is
// dropped with a beep and the menu stays open. With no menu open the same key runs its command once, without a beep.
// A pop-up item's plain key (Delete) runs nothing either while a menu is open, and is the field's with none.

#include <string>
#include <vector>

#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QScopeGuard>
#include <QTest>
#include <QVBoxLayout>
#include <QWindow>

#include <gtest/gtest.h>

#include "Q27TestForms.h"
#include "Q27TestSystem.h"
#include "common/VentPaa.h"
#include "controls/Q27Menupunkt.h"
#include "kovtools/KOVBip.h"

namespace GenvejVedAabenMenuTest {

// Where a command names its key.
enum class TSted { Menupunkt, IFormen, Feltet, Popup, Knap };

struct TKommando
{
    const char *Navn;
    TSted Sted;
    QKeyCombination Tast;
    // A plain key is the field's with no menu open, and the menu's, which has no use for it, while one is.
    bool Kommandotast = true;
};

const TKommando kKommandoer[] = {
    {"Menupunkt", TSted::Menupunkt, Qt::CTRL | Qt::Key_T},
    {"IFormen", TSted::IFormen, Qt::CTRL | Qt::Key_L},
    {"Feltet", TSted::Feltet, Qt::CTRL | Qt::Key_I},
    {"FunktionstastFeltet", TSted::Feltet, QKeyCombination(Qt::Key_F7)},
    {"Popup", TSted::Popup, Qt::CTRL | Qt::Key_D},
    {"AlmindeligTastPopup", TSted::Popup, QKeyCombination(Qt::Key_Delete), false},
    {"Knap", TSted::Knap, Qt::CTRL | Qt::Key_B},
};

// Which menu is open as the key is typed.
enum class TAaben { Ingen, Egen, Anden, Popup };

struct TMenuTilstand
{
    const char *Navn;
    TAaben Aaben;
};

const TMenuTilstand kTilstande[] = {
    {"NoMenu", TAaben::Ingen},
    {"ItsOwnMenu", TAaben::Egen},
    {"AnotherMenuOfTheBar", TAaben::Anden},
    {"APopupMenu", TAaben::Popup},
};

class GenvejVedAabenMenuTest : public ::testing::TestWithParam<std::tuple<TKommando, TMenuTilstand>>
{
protected:
    GenvejVedAabenMenuTest()
    {
        auto *layout = new QVBoxLayout(&FSkaerm);
        auto *menuLinie = new QMenuBar(&FSkaerm);
        layout->setMenuBar(menuLinie);
        FFunktioner = menuLinie->addMenu(QStringLiteral("&Funktioner"));
        FFunktioner->addAction(QStringLiteral("&Beregn"));
        FVis = menuLinie->addMenu(QStringLiteral("&Vis"));
        FVis->addAction(QStringLiteral("&Sum"));
        FPopup = new QMenu(&FSkaerm);
        FPopup->addAction(QStringLiteral("&Kopier"));
        FFelt = new QLineEdit(&FSkaerm);
        layout->addWidget(FFelt);
        const TKommando &k = std::get<0>(GetParam());
        const auto koert = [this] { ++FKoersler; };
        const QKeySequence tast(k.Tast);
        switch (k.Sted) {
        case TSted::Menupunkt:
            Handling(&FSkaerm, k.Navn).Caption(QStringLiteral("&Tjek...")).Shortcut(tast).Menu(FFunktioner).Kald(koert);
            break;
        case TSted::IFormen:
            Handling(&FSkaerm, k.Navn)
                .Caption(QStringLiteral("&Lås..."))
                .Shortcut(tast)
                .Menu(FFunktioner)
                .IFormen()
                .Kald(koert);
            break;
        case TSted::Feltet:
            Handling(&FSkaerm, k.Navn)
                .Caption(QStringLiteral("&Find advarsler..."))
                .Shortcut(tast)
                .ShortcutContext(Qt::WidgetWithChildrenShortcut)
                .Menu(FFunktioner)
                .IFormen()
                .Kald(koert);
            break;
        case TSted::Popup:
            Handling(&FSkaerm, k.Navn).Caption(QStringLiteral("&Dubler")).Menu(FPopup).Genvej(tast).Kald(koert);
            break;
        case TSted::Knap: {
            auto *knap = new QPushButton(QStringLiteral("Bogfør"), &FSkaerm);
            knap->setShortcut(tast);
            QObject::connect(knap, &QPushButton::clicked, koert);
            layout->addWidget(knap);
            break;
        }
        }
        FSkaerm.resize(400, 200);
        FSkaerm.show();
        FSkaerm.activateWindow();
    }

    void SetUp() override
    {
        ASSERT_TRUE(QTest::qWaitForWindowActive(&FSkaerm));
        FFelt->setFocus();
    }

    // The menu of the row open as the user opens it: a menu of the bar by its letter, the pop-up at the field, as its
    // grid opens it.
    QMenu *Aabn(TAaben Aaben)
    {
        const TKommando &k = std::get<0>(GetParam());
        const bool iFunktioner = k.Sted != TSted::Popup && k.Sted != TSted::Knap;
        QMenu *menu = nullptr;
        switch (Aaben) {
        case TAaben::Ingen:
            return nullptr;
        case TAaben::Egen:
            menu = k.Sted == TSted::Popup ? FPopup : FFunktioner;
            break;
        case TAaben::Anden:
            menu = iFunktioner ? FVis : FFunktioner;
            break;
        case TAaben::Popup:
            menu = FPopup;
            break;
        }
        if (menu == FPopup)
            FPopup->popup(FFelt->mapToGlobal(FFelt->rect().center()));
        else
            QTest::keyClick(FSkaerm.windowHandle(), menu == FVis ? 'v' : 'f', Qt::AltModifier);
        EXPECT_TRUE(VentPaa([menu] { return menu->isVisible() && QApplication::activePopupWidget() == menu; }));
        return menu;
    }

    TQ27TestSystemScope FScope;
    TfrmAdgang9090 FSkaerm;
    QMenu *FFunktioner = nullptr;
    QMenu *FVis = nullptr;
    QMenu *FPopup = nullptr;
    QLineEdit *FFelt = nullptr;
    int FKoersler = 0;
};

TEST_P(GenvejVedAabenMenuTest, ACommandsShortCutTypedAtAnOpenMenuRunsNothingAndBeeps)
{
    const TKommando &k = std::get<0>(GetParam());
    const TAaben aaben = std::get<1>(GetParam()).Aaben;
    int bip = 0;
    SetKOVBipHook([&bip] { ++bip; });
    const auto udenBip = qScopeGuard([] { SetKOVBipHook(nullptr); });
    QMenu *menu = Aabn(aaben);
    ASSERT_FALSE(HasFailure());
    // The key as the window system gives it: to the open menu's window, else to the screen's.
    QTest::keyClick(
        (menu ? static_cast<QWidget *>(menu) : &FSkaerm)->windowHandle(), k.Tast.key(), k.Tast.keyboardModifiers());
    QApplication::processEvents();
    if (!menu) {
        EXPECT_EQ(FKoersler, k.Kommandotast ? 1 : 0) << "the short-cut did not run its command with no menu open";
        EXPECT_EQ(bip, 0);
        return;
    }
    EXPECT_EQ(FKoersler, 0) << "the short-cut ran its command while a menu was open";
    EXPECT_EQ(bip, k.Kommandotast ? 1 : 0) << "a command's key dropped at the open menu beeps once, a plain key not";
    EXPECT_TRUE(menu->isVisible()) << "the menu closed";
    QTest::keyClick(menu->windowHandle(), Qt::Key_Escape);
    EXPECT_TRUE(VentPaa([menu] { return !menu->isVisible(); }));
}

// Every command with every menu open, but a button's own menu: it is in none.
std::vector<std::tuple<TKommando, TMenuTilstand>> Raekker()
{
    std::vector<std::tuple<TKommando, TMenuTilstand>> raekker;
    for (const TKommando &k : kKommandoer) {
        for (const TMenuTilstand &t : kTilstande) {
            if (k.Sted != TSted::Knap || t.Aaben != TAaben::Egen)
                raekker.emplace_back(k, t);
        }
    }
    return raekker;
}

INSTANTIATE_TEST_SUITE_P(GenvejVedAabenMenu, GenvejVedAabenMenuTest, ::testing::ValuesIn(Raekker()),
    [](const ::testing::TestParamInfo<std::tuple<TKommando, TMenuTilstand>> &Info) {
        return std::string(std::get<0>(Info.param).Navn) + "_" + std::get<1>(Info.param).Navn;
    });

} // namespace GenvejVedAabenMenuTest
