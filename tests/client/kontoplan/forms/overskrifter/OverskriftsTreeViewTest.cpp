// The heading tree of the chart of accounts built from a heading list: where each heading hangs by its
// depth, the selection kept over a rebuild, the refusal of a list that does not start at depth 0, the
// dialog's basis read from the tree, the headings that outlive their list in the tree's nodes, and the
// tree's pop-up menu that waits for a change of the selection to run to its end.

#include <memory>
#include <vector>

#include <QMenu>
#include <QScopeGuard>
#include <QTest>
#include <QTreeWidget>

#include <gtest/gtest.h>

#include "common/VentPaa.h"
#include "controls/Q27KontoNr.h"
#include "kovtools/KOVList.h"
#include "kovtools/KOVTreeView.h"
#include "modules/kontokoblinger/forms/KontoKoblingKriterier.h"
#include "modules/kontoplan/businessclasses/KontoOverskriftStateCO.h"
#include "modules/kontoplan/businessclasses/KontoplanRegistration.h"
#include "modules/kontoplan/forms/kontoplan/KontoOverskrift.h"
#include "modules/main/SystemKlasse.h"

namespace OverskriftsTreeViewTest {

// Builds the heading tree from short lists of start number and depth and reads it back as text, so
// that an expected tree fits on one line. Liste turns the pairs into headings, the fixture's Byg
// passes them to the tree view, and Form and Find read the nodes. Headings are named by their
// place in the list, so after a rebuild the same name can stand for another account number. The
// list is freed as soon as Byg returns, and everything read later comes from the headings held by
// the nodes.
struct TLinie
{
    int Fra;
    int Gren;
};

// A heading list as the server sends it; heading i has the text "h<i>".
std::unique_ptr<TKOVObjectList, void (*)(TKOVObjectList *)> Liste(const std::vector<TLinie> &Linier)
{
    auto *liste = new TKOVObjectList;
    int i = 0;
    for (const TLinie &linie : Linier) {
        auto *overskrift = CreateNew<TKontoOverskriftStateCO>();
        overskrift->kontonummer()->SetAsInteger(linie.Fra);
        overskrift->SetfraKontoNummer(linie.Fra);
        overskrift->SetgrenNiveau(linie.Gren);
        overskrift->SetoverskriftsTekst(QStringLiteral("h%1").arg(i++));
        liste->Add(overskrift);
    }
    // The deleter frees the headings together with the list, so a caller need only let the pointer
    // go out of scope.
    return {liste, [](TKOVObjectList *L) { FreeAndNilObjectList(L); }};
}

QString Tekst(const QTreeWidgetItem *Node)
{
    // The cast holds because Liste puts nothing but TKontoOverskriftStateCO in the list.
    return static_cast<TKontoOverskriftStateCO *>(tOverskriftsTreeViewController::Overskrift(Node))->overskriftsTekst();
}

// The tree as "h0(h1(h2) h3)": each node's text, its children in brackets.
QString Form(const QTreeWidgetItem *Node)
{
    QString tekst = Tekst(Node);
    if (Node->childCount() == 0)
        return tekst;
    QStringList boern;
    for (int i = 0; i < Node->childCount(); ++i)
        boern.append(Form(Node->child(i)));
    return tekst + QLatin1Char('(') + boern.join(QLatin1Char(' ')) + QLatin1Char(')');
}

QString Form(const QTreeWidget &Tree)
{
    QStringList roedder;
    for (int i = 0; i < Tree.topLevelItemCount(); ++i)
        roedder.append(Form(Tree.topLevelItem(i)));
    return roedder.join(QLatin1Char(' '));
}

QTreeWidgetItem *Find(const QTreeWidget &Tree, const QString &Tekst)
{
    // A node's label also contains the account number, so the search is for a part of the label.
    // That finds too much, for example h10 when h1 is wanted, and therefore the heading's own text
    // is compared afterwards.
    const QList<QTreeWidgetItem *> fundet = Tree.findItems(Tekst, Qt::MatchContains | Qt::MatchRecursive);
    for (QTreeWidgetItem *node : fundet) {
        // The full name is needed because the parameter Tekst hides the function.
        if (::OverskriftsTreeViewTest::Tekst(node) == Tekst)
            return node;
    }
    // The tests use the result directly, so they must ask only for headings that are in the tree.
    return nullptr;
}

class OverskriftsTreeViewTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        RegisterKontoplanClasses();
        FSystem = new TSystemKlasse;
        SetSystemKlasse(FSystem);
        FController = std::make_unique<TKontoOverskriftTreeViewController>(&FTree);
    }

    void TearDown() override
    {
        // The controller works on FTree and goes first, while the tree and the global system
        // object still exist.
        FController.reset();
        SetSystemKlasse(nullptr);
        FSystem->Free();
    }

    // The temporary list lives until the end of this statement, so the tree view can read it
    // during the build but must not point into it afterwards.
    void Byg(const std::vector<TLinie> &Linier) { FController->TreeView()->Byg(Liste(Linier).get()); }

    TSystemKlasse *FSystem = nullptr;
    TKOVTreeView FTree;
    std::unique_ptr<TKontoOverskriftTreeViewController> FController;
};

TEST_F(OverskriftsTreeViewTest, EachHeadingHangsByItsDepth)
{
    struct TTilfaelde
    {
        const char *Navn;
        std::vector<TLinie> Linier;
        const char *Form;
    };
    // In the deep row h10 of depth 10 hangs below h9, and h11, h12 and h13 of depths 12, 12 and 11
    // all become children of h10. After them h14 of depth 9 goes back up and stands beside h9
    // under h8.
    const std::vector<TTilfaelde> tilfaelde = {
        {"a second depth 1 is a sibling of the first, not a child of the depth 2",
            {{1, 0}, {100000, 1}, {110000, 2}, {200000, 1}}, "h0(h1(h2) h3)"},
        {"a jump from 0 to 2 makes a child of the root", {{1, 0}, {100000, 2}, {200000, 2}}, "h0(h1 h2)"},
        {"a second depth 0 is a second root", {{1, 0}, {100000, 1}, {500000, 0}, {510000, 1}}, "h0(h1) h2(h3)"},
        {"a shallower heading goes back to its own depth's parent",
            {{1, 0}, {100000, 1}, {110000, 2}, {111000, 3}, {120000, 2}, {200000, 1}}, "h0(h1(h2(h3) h4) h5)"},
        {"headings deeper than 9 hang below the heading before them",
            {{1, 0}, {1, 1}, {2, 2}, {3, 3}, {4, 4}, {5, 5}, {6, 6}, {7, 7}, {8, 8}, {9, 9}, {10, 10}, {11, 12},
                {12, 12}, {13, 11}, {14, 9}, {15, 1}},
            "h0(h1(h2(h3(h4(h5(h6(h7(h8(h9(h10(h11 h12 h13)) h14)))))))) h15)"},
        {"an empty list leaves an empty tree", {}, ""},
    };
    for (const TTilfaelde &t : tilfaelde) {
        SCOPED_TRACE(t.Navn);
        // The same tree is used for all rows, so each build has to remove the nodes of the one
        // before. The empty list comes last and must leave nothing behind.
        Byg(t.Linier);
        EXPECT_EQ(Form(FTree), QString::fromUtf8(t.Form));
    }
}

TEST_F(OverskriftsTreeViewTest, ABuiltTreeShowsTheFirstLevelAndTheAccountNumbers)
{
    Byg({{1, 0}, {100000, 1}, {110000, 2}, {200000, 1}});
    EXPECT_TRUE(FTree.topLevelItem(0)->isExpanded());
    EXPECT_FALSE(Find(FTree, QStringLiteral("h1"))->isExpanded());
    // The label is the start number with its last two digits set apart, followed by the text:
    // 110000 becomes 1100 00.
    EXPECT_EQ(Find(FTree, QStringLiteral("h2"))->text(0), QStringLiteral("1100 00 h2"));

    FController->UdfoldAlle();
    EXPECT_TRUE(Find(FTree, QStringLiteral("h1"))->isExpanded());
    FController->SammenfoldAlle();
    EXPECT_FALSE(Find(FTree, QStringLiteral("h1"))->isExpanded());
    // Folding everything together still leaves the root open, so the first level stays visible as
    // it is after a build.
    EXPECT_TRUE(FTree.topLevelItem(0)->isExpanded());
    // Udfold and Sammenfold work on the current node, which is why h1 is selected first.
    FTree.setCurrentItem(Find(FTree, QStringLiteral("h1")));
    FController->Udfold();
    EXPECT_TRUE(Find(FTree, QStringLiteral("h1"))->isExpanded());
    FController->Sammenfold();
    EXPECT_FALSE(Find(FTree, QStringLiteral("h1"))->isExpanded());
}

TEST_F(OverskriftsTreeViewTest, ARebuildSelectsTheHeadingSelectedBeforeOrTheNearestBeforeIt)
{
    struct TTilfaelde
    {
        const char *Navn;
        const char *Valgt;
        std::vector<TLinie> Igen;
        const char *Forventet;
    };
    // In the second row the selected h3 is 120000. The new list also has an h3, but that is
    // 200000, so the expected h2 shows that the selection goes by the heading's place and not by
    // its text. In the third row no depth 2 is left, and the selection moves from 110000 up to
    // 100000.
    const std::vector<TTilfaelde> tilfaelde = {
        {"the same heading", "h3", {{1, 0}, {100000, 1}, {110000, 2}, {120000, 2}, {200000, 1}}, "h3"},
        {"gone: the nearest before it at its depth", "h3", {{1, 0}, {100000, 1}, {110000, 2}, {200000, 1}}, "h2"},
        {"gone with its depth: the heading it would stand under", "h2", {{1, 0}, {100000, 1}, {200000, 1}}, "h1"},
        {"nothing selected: the first root", nullptr, {{1, 0}, {100000, 1}}, "h0"},
    };
    for (const TTilfaelde &t : tilfaelde) {
        SCOPED_TRACE(t.Navn);
        Byg({{1, 0}, {100000, 1}, {110000, 2}, {120000, 2}, {200000, 1}});
        // A null pointer clears the selection, which gives the row where there is nothing to
        // restore.
        FTree.setCurrentItem(t.Valgt ? Find(FTree, QString::fromUtf8(t.Valgt)) : nullptr);
        Byg(t.Igen);
        // Stops the test here, since the next line reads the heading of the current node.
        ASSERT_NE(FTree.currentItem(), nullptr);
        EXPECT_EQ(Tekst(FTree.currentItem()), QString::fromUtf8(t.Forventet));
    }
}

TEST_F(OverskriftsTreeViewTest, AListWhoseFirstHeadingIsNotOfDepthZeroStopsTheBuild)
{
    // A valid tree is built first, so that the count of 0 at the end shows that the refused build
    // has removed the old nodes too.
    Byg({{1, 0}, {100000, 1}});
    try {
        Byg({{100000, 1}, {200000, 1}});
        FAIL() << "no ERangeError";
    } catch (const ERangeError &E) {
        EXPECT_EQ(QString::fromStdString(E.what()),
            QString::fromUtf8("Datafejl: Grenniveau på første overskrift er 1 - forventede 0"));
    }
    EXPECT_EQ(FTree.topLevelItemCount(), 0);
}

TEST_F(OverskriftsTreeViewTest, TheDialogEditsTheSelectedHeadingsChildrenUpToTheNextHeadingAfterIt)
{
    Byg({{1, 0}, {100000, 1}, {110000, 2}, {120000, 2}, {200000, 1}, {210000, 2}});
    struct TTilfaelde
    {
        const char *Valgt;
        const char *Til;
        QStringList Linier;
    };
    // Til is the next heading after the selected one and everything below it: for h1 it skips h2
    // and h3 and gives h4. With nothing after it, as for h5 and the root, it is null. The lines
    // are the direct children only, so h0 gives h1 and h4 but none of their children.
    const std::vector<TTilfaelde> tilfaelde = {
        {"h1", "h4", {QStringLiteral("h2"), QStringLiteral("h3")}},
        {"h3", "h4", {}},
        {"h5", nullptr, {}},
        {"h0", nullptr, {QStringLiteral("h1"), QStringLiteral("h4")}},
    };
    for (const TTilfaelde &t : tilfaelde) {
        SCOPED_TRACE(t.Valgt);
        FTree.setCurrentItem(Find(FTree, QString::fromUtf8(t.Valgt)));
        const TOverskriftsDialogGrundlag grundlag = FController->TreeView()->DialogGrundlag();
        // Compares pointers: the basis holds the very headings of the nodes, so an edit in the
        // dialog reaches the tree's own objects.
        EXPECT_EQ(grundlag.Fra, tOverskriftsTreeViewController::Overskrift(FTree.currentItem()));
        EXPECT_EQ(grundlag.Til,
            t.Til ? tOverskriftsTreeViewController::Overskrift(Find(FTree, QString::fromUtf8(t.Til))) : nullptr);
        QStringList linier;
        for (TKOVForretningsKlasse *linie : grundlag.Linier)
            linier.append(static_cast<TKontoOverskriftStateCO *>(linie)->overskriftsTekst());
        EXPECT_EQ(linier, t.Linier);
    }
}

TEST_F(OverskriftsTreeViewTest, AHeadingOfDepthNineHasNoLinesOfItsOwn)
{
    Byg({{1, 0}, {1, 1}, {2, 2}, {3, 3}, {4, 4}, {5, 5}, {6, 6}, {7, 7}, {8, 8}, {9, 9}});
    FTree.setCurrentItem(Find(FTree, QStringLiteral("h9")));
    // A null Fra tells the caller that there is nothing to edit, even though h9 is selected. A
    // build still accepts headings deeper than 9, but no basis is given for making lines below
    // depth 9.
    EXPECT_EQ(FController->TreeView()->DialogGrundlag().Fra, nullptr);
}

TEST_F(OverskriftsTreeViewTest, TheNodesKeepTheirHeadingsAfterTheListIsGone)
{
    Byg({{1, 0}, {100000, 1}});
    // The list was freed when Byg returned, so this read works only because the node keeps its
    // heading alive.
    EXPECT_EQ(Tekst(Find(FTree, QStringLiteral("h1"))), QStringLiteral("h1"));
    FController->Ryd();
    EXPECT_EQ(FTree.topLevelItemCount(), 0);
}

TEST_F(OverskriftsTreeViewTest, ANodeIsChosenByTheNumberItsHeadingStartsAt)
{
    Byg({{1, 0}, {100000, 1}, {200000, 1}});
    // The argument is the heading's start number, not its index or depth: 200000 belongs to the
    // third heading, h2.
    FController->TreeView()->VaelgProduktionsgrenNode(200000);
    EXPECT_EQ(Tekst(FTree.currentItem()), QStringLiteral("h2"));
}

TEST_F(OverskriftsTreeViewTest, ThePopUpMenuWaitsUntilTheUsersChangeOfTheSelectionHasRun)
{
    Byg({{1, 0}, {100000, 1}, {200000, 1}});
    // The handler does nothing and leaves its bool as it was, so the change of selection goes
    // through.
    FTree.SetOnChanging([](QObject *, QTreeWidgetItem *, bool &) {});
    FTree.show();
    // The click below needs the position of a node on screen, so the window has to be shown first.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&FTree));
    QMenu menu;
    // Starts as true, so that the check for false can pass only if the function connected below
    // has run.
    bool visUnderSkift = true;
    QObject::connect(&FTree, &QTreeWidget::currentItemChanged, &menu, [&] {
        // Asks for the menu in the middle of the change, while currentItemChanged is still being
        // sent, and notes at once whether it came up.
        VisTraeMenu(&FTree, &menu, QPoint(5, 5));
        visUnderSkift = menu.isVisible();
    });
    QTreeWidgetItem *h2 = Find(FTree, QStringLiteral("h2"));
    QTest::mouseClick(FTree.viewport(), Qt::LeftButton, Qt::NoModifier, FTree.visualItemRect(h2).center());
    ASSERT_EQ(FTree.currentItem(), h2);
    EXPECT_FALSE(visUnderSkift);
    // The request made during the change is kept, not dropped: the menu appears once the click has
    // been handled and events run again.
    EXPECT_TRUE(VentPaa([&menu] { return menu.isVisible(); }));
    // Closed so that the next check sees the menu opened by the second request and not the one
    // left from the first.
    menu.close();

    VisTraeMenu(&FTree, &menu, QPoint(5, 5));
    EXPECT_TRUE(menu.isVisible()) << "no change runs: at once";
    menu.close();
}

} // namespace OverskriftsTreeViewTest
