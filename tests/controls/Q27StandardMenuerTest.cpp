// The screens' shared "&Opsætning" and "&Hjælp": the screen's names for the items, the usual captions, what
// each runs, and the items a screen has not.

#include <QAction>
#include <QMenu>
#include <QWidget>

#include <gtest/gtest.h>

#include "Q27TestSystem.h"
#include "controls/Q27Form.h"
#include "controls/Q27StandardMenuer.h"
#include "kovtools/KOVForm.h"

namespace Q27StandardMenuerTest {

// Builds the two standard menus on an empty form and compares them as lines of object name and
// caption, in menu order. StandardMenuer gets the form, the menus and the screen's deviations, and
// returns the actions, which the tests then trigger. Set-up items reach the main window registered
// with SetApplicationMainForm and run its action of the usual name, while help items end in the
// test system's lists.
QStringList Navne(const QMenu &Menu)
{
    QStringList navne;
    for (const QAction *a : Menu.actions())
        navne.append(a->objectName() + QLatin1Char('=') + a->text());
    return navne;
}

// The main window's set-up items, counting what is run.
class THovedvindue : public QWidget
{
public:
    // The actions have no captions, so their object names are all they can be found by. Each logs
    // its name when run; the captured pointer is to a string literal and stays valid.
    THovedvindue()
    {
        for (const char *navn : {"mniGenerelt", "mniOverspringKasseregistrering", "mniOverspringFakturering"}) {
            auto *a = new QAction(this);
            a->setObjectName(QString::fromLatin1(navn));
            connect(a, &QAction::triggered, this, [this, navn] { Koert.append(QString::fromLatin1(navn)); });
        }
        SetApplicationMainForm(this);
    }
    // The registration is global, so it is withdrawn before the window is gone and a later test
    // cannot reach it.
    ~THovedvindue() override { SetApplicationMainForm(nullptr); }

    QStringList Koert;
};

class Q27StandardMenuer : public ::testing::Test
{
protected:
    // Comes first so that the test system is there before the form and outlasts it.
    TQ27TestSystemScope FScope;
    TfrmQ27 FForm;
    QMenu FOpsaetning;
    QMenu FHjaelp;
};

TEST_F(Q27StandardMenuer, TheScreensNamesAndCaptionsStandInTheUsualOrder)
{
    // Members not named here keep their defaults, which is why "Generelt" appears with its usual
    // name and caption.
    const TStandardMenuPunkter punkter = StandardMenuer(&FForm, &FOpsaetning, &FHjaelp,
        {.OverspringKasseregistrering = {"mniOverspring", QStringLiteral("Overspring &Kassergistrering...")},
            .HjaelpSkaerm = {"mniHjaelpNotater", QString::fromUtf8("H&jælp til notater")},
            .HelpContext = 4711});

    EXPECT_EQ(Navne(FOpsaetning),
        (QStringList{QStringLiteral("mniGenerelt=&Generelt..."),
            QStringLiteral("mniOverspring=Overspring &Kassergistrering..."),
            QStringLiteral("mniOverspringFakturering=Overspring &Fakturering...")}));
    EXPECT_EQ(Navne(FHjaelp),
        (QStringList{QString::fromUtf8("mniContextHelp=&Hjælp til aktuelt område"),
            QString::fromUtf8("mniHjaelpNotater=H&jælp til notater"), QStringLiteral("mniOm=&Om Q27...")}));
    EXPECT_EQ(punkter.HjaelpOmraade->shortcut(), QKeySequence(Qt::Key_F1));
    EXPECT_EQ(FForm.findChild<QAction *>(QStringLiteral("mniOverspring")), punkter.OverspringKasseregistrering);
    // Only in the menus unless asked.
    EXPECT_TRUE(FForm.actions().isEmpty());

    punkter.HjaelpOmraade->trigger();
    punkter.HjaelpSkaerm->trigger();
    // Help for the current area is asked for with the form, help for the screen with the context
    // number; each item leaves one entry in its own list.
    EXPECT_EQ(FScope.System->HelpForms, QList<TfrmQ27 *>{&FForm});
    EXPECT_EQ(FScope.System->HelpContexts, QList<int>{4711});
}

TEST_F(Q27StandardMenuer, SetUpItemsRunTheMainWindowsItemsOfTheSameCaptionUnlessTheScreenSaysOtherwise)
{
    THovedvindue hoved;
    int egen = 0;
    // The first item has a new name but still runs the main window's mniGenerelt. The third brings
    // its own function, which replaces the call to the main window.
    const TStandardMenuPunkter punkter = StandardMenuer(&FForm, &FOpsaetning, &FHjaelp,
        {.Generelt = {"mniMitGenerelt"},
            .OverspringFakturering = {"mniOverspring", {}, [&egen] { ++egen; }},
            .HjaelpSkaerm = {"mniFormHjaelp", QStringLiteral("H&jælp til Kontokort")},
            .IFormen = true});

    punkter.Generelt->trigger();
    punkter.OverspringKasseregistrering->trigger();
    punkter.OverspringFakturering->trigger();
    EXPECT_EQ(
        hoved.Koert, (QStringList{QStringLiteral("mniGenerelt"), QStringLiteral("mniOverspringKasseregistrering")}));
    EXPECT_EQ(egen, 1);

    // A main window's item that is disabled is not run.
    hoved.findChild<QAction *>(QStringLiteral("mniGenerelt"))->setEnabled(false);
    punkter.Generelt->trigger();
    // Still the two runs from before.
    EXPECT_EQ(hoved.Koert.size(), 2);

    // Also actions of the screen, so that F1 works where no menu shows.
    EXPECT_EQ(FForm.actions().size(), 6);
}

TEST_F(Q27StandardMenuer, AnItemWithoutANameIsLeftOut)
{
    // An item given as empty is left out, while one not mentioned keeps its default. Help for the
    // screen has no default name, so it is missing too and only the help for the current area
    // remains.
    const TStandardMenuPunkter punkter = StandardMenuer(
        &FForm, &FOpsaetning, &FHjaelp, {.OverspringKasseregistrering = {}, .OverspringFakturering = {}, .Om = {}});

    EXPECT_EQ(Navne(FOpsaetning), QStringList{QStringLiteral("mniGenerelt=&Generelt...")});
    EXPECT_EQ(FHjaelp.actions().size(), 1);
    EXPECT_EQ(punkter.OverspringFakturering, nullptr);
    EXPECT_EQ(punkter.HjaelpSkaerm, nullptr);
    EXPECT_EQ(punkter.Om, nullptr);
    EXPECT_NE(punkter.HjaelpOmraade, nullptr);
}

} // namespace Q27StandardMenuerTest
