#include <functional>
#include <utility>

#include <QLineEdit>
#include <QRubberBand>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

#include "kovtools/KOVForm.h"
#include "kovtools/KOVStdCtrls.h"
#include "kovtools/KOVTreeView.h"

namespace KOVStdCtrlsTest {

TEST(KOVStdCtrlsTest, ClickingALabelFocusesItsControl)
{
    TKOVForm form;
    form.resize(300, 100);
    auto *edit = new QLineEdit(&form);
    edit->setGeometry(100, 10, 100, 20);
    auto *other = new QLineEdit(&form);
    other->setGeometry(100, 40, 100, 20);
    auto *label = new TKOVLabel(QStringLiteral("&Navn"), &form);
    label->setGeometry(10, 10, 80, 20);
    label->SetFocusControl(edit);
    form.show();
    form.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
    other->setFocus();
    QTest::mouseClick(label, Qt::LeftButton);
    EXPECT_TRUE(edit->hasFocus());

    // A control that cannot take the focus is left alone.
    other->setFocus();
    edit->setEnabled(false);
    QTest::mouseClick(label, Qt::LeftButton);
    EXPECT_TRUE(other->hasFocus());
}

// A target of 100 pixels with the splitter right under (or right of) it.
struct TSplitterRig
{
    TKOVForm Form;
    QWidget *Target;
    TKOVSplitter *Splitter;

    explicit TSplitterRig(bool Vertical)
    {
        Form.resize(400, 400);
        Target = new QWidget(&Form);
        if (Vertical) {
            Target->setGeometry(0, 0, 400, 100);
            Splitter = new TKOVVerticalSplitter(&Form);
            Splitter->setGeometry(0, 100, 400, 2);
        } else {
            Target->setGeometry(0, 0, 100, 400);
            Splitter = new TKOVHorizontalSplitter(&Form);
            Splitter->setGeometry(100, 0, 2, 400);
        }
        Splitter->SetKOVSizeTarget(Target);
        Form.show();
    }
};

TEST(KOVStdCtrlsTest, DraggingASplitterSizesItsTarget)
{
    struct TCase
    {
        bool Vertical;
        QPoint Press;
        QPoint Release;
        QSize Expected;
    };
    const TCase cases[] = {
        {true, {10, 1}, {10, 31}, {400, 131}},
        {true, {10, 1}, {10, -41}, {400, 59}},
        {false, {1, 10}, {21, 10}, {121, 400}},
    };
    for (const TCase &c : cases) {
        TSplitterRig rig(c.Vertical);
        EXPECT_EQ(rig.Splitter->cursor().shape(), c.Vertical ? Qt::SplitVCursor : Qt::SplitHCursor);
        QTest::mousePress(rig.Splitter, Qt::LeftButton, Qt::NoModifier, c.Press);
        EXPECT_TRUE(rig.Splitter->KOVSizing());
        QMouseEvent move(QEvent::MouseMove, QPointF(c.Release), rig.Splitter->mapToGlobal(QPointF(c.Release)),
            Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(rig.Splitter, &move);
        auto *line = rig.Form.findChild<QRubberBand *>(QStringLiteral("KOVSplitterLine"));
        ASSERT_NE(line, nullptr);
        EXPECT_TRUE(line->isVisible());
        QTest::mouseRelease(rig.Splitter, Qt::LeftButton, Qt::NoModifier, c.Release);
        EXPECT_FALSE(rig.Splitter->KOVSizing());
        EXPECT_FALSE(line->isVisible());
        EXPECT_EQ(rig.Target->size(), c.Expected);
    }
}

TEST(KOVStdCtrlsTest, ASplitterClickWithoutMovingOrWithoutTargetSizesNothing)
{
    TSplitterRig rig(true);
    QTest::mouseClick(rig.Splitter, Qt::LeftButton, Qt::NoModifier, QPoint(10, 0));
    EXPECT_EQ(rig.Target->height(), 100);

    // Another button or a shift state does not start sizing.
    QTest::mousePress(rig.Splitter, Qt::LeftButton, Qt::ShiftModifier, QPoint(10, 1));
    EXPECT_FALSE(rig.Splitter->KOVSizing());
    QTest::mouseRelease(rig.Splitter, Qt::LeftButton, Qt::ShiftModifier, QPoint(10, 1));

    rig.Splitter->SetKOVSizeTarget(nullptr);
    QTest::mousePress(rig.Splitter, Qt::LeftButton, Qt::NoModifier, QPoint(10, 1));
    EXPECT_FALSE(rig.Splitter->KOVSizing());
    EXPECT_EQ(rig.Splitter->cursor().shape(), Qt::ArrowCursor);
    QTest::mouseRelease(rig.Splitter, Qt::LeftButton, Qt::NoModifier, QPoint(10, 1));
}

TEST(KOVStdCtrlsTest, TheHintWindowShowsOneLineAtThePointOfTheControl)
{
    TKOVForm form;
    form.setGeometry(50, 60, 300, 200);
    auto *edit = new QLineEdit(&form);
    edit->setGeometry(10, 10, 100, 20);
    form.show();
    TKOVHintWindow hint(&form);
    EXPECT_EQ(hint.HintWindow(), nullptr);
    hint.ShowHint(edit, 5, QStringLiteral("Skriv kontonummeret"), 20);
    ASSERT_NE(hint.HintWindow(), nullptr);
    const QRect shown = hint.HintWindow()->geometry();
    EXPECT_EQ(shown.topLeft(), edit->mapToGlobal(QPoint(5, 20)));
    EXPECT_EQ(shown.height(), 16);
    EXPECT_GT(shown.width(), 0);
    EXPECT_TRUE(hint.HintWindow()->isVisible());
    EXPECT_EQ(hint.HintWindow()->text(), QStringLiteral("Skriv kontonummeret"));
    hint.HideHint();
    EXPECT_FALSE(hint.HintWindow()->isVisible());
}

TEST(KOVStdCtrlsTest, ARightClickSelectsTheNodeUnderTheMouseUnlessSwitchedOff)
{
    for (const bool select : {true, false}) {
        TKOVTreeView tree;
        tree.SetKOVRightClickSelect(select);
        tree.resize(200, 200);
        auto *first = new QTreeWidgetItem(&tree, QStringList{QStringLiteral("A")});
        auto *second = new QTreeWidgetItem(&tree, QStringList{QStringLiteral("B")});
        tree.setCurrentItem(first);
        tree.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&tree));
        const QPoint at = tree.visualItemRect(second).center();
        QTest::mouseClick(tree.viewport(), Qt::RightButton, Qt::NoModifier, at);
        EXPECT_EQ(tree.currentItem(), select ? second : first);
    }
}

// Nodes A and B, B with a child, in a tree of 200 by 200 pixels; A is selected.
std::pair<QTreeWidgetItem *, QTreeWidgetItem *> FillWithTwoNodes(TKOVTreeView &Tree)
{
    Tree.resize(200, 200);
    auto *first = new QTreeWidgetItem(&Tree, QStringList{QStringLiteral("A")});
    auto *second = new QTreeWidgetItem(&Tree, QStringList{QStringLiteral("B")});
    new QTreeWidgetItem(second, QStringList{QStringLiteral("B1")});
    Tree.setCurrentItem(first);
    return {first, second};
}

// Each way the user moves the selection asks first: a refusal keeps the node and beeps, an allowed move
// runs as a change until the tree has told of it; a press on a node's expand sign asks nothing.
TEST(KOVStdCtrlsTest, TheUsersChangeOfTheSelectedNodeIsAskedFirstAndMayBeRefused)
{
    struct TCase
    {
        const char *Name;
        std::function<void(TKOVTreeView &, QTreeWidgetItem *)> Move;
    };
    const TCase cases[] = {
        {"left click",
            [](TKOVTreeView &Tree, QTreeWidgetItem *To) {
                QTest::mouseClick(Tree.viewport(), Qt::LeftButton, Qt::NoModifier, Tree.visualItemRect(To).center());
            }},
        {"right click",
            [](TKOVTreeView &Tree, QTreeWidgetItem *To) {
                QTest::mouseClick(Tree.viewport(), Qt::RightButton, Qt::NoModifier, Tree.visualItemRect(To).center());
            }},
        {"arrow key", [](TKOVTreeView &Tree, QTreeWidgetItem *) { QTest::keyClick(&Tree, Qt::Key_Down); }},
        {"typed search", [](TKOVTreeView &Tree, QTreeWidgetItem *) { QTest::keyClick(&Tree, Qt::Key_B); }},
    };
    for (const TCase &c : cases) {
        for (const bool allow : {false, true}) {
            SCOPED_TRACE(std::string(c.Name) + (allow ? " allowed" : " refused"));
            TKOVTreeView tree;
            const auto [first, second] = FillWithTwoNodes(tree);
            QList<QTreeWidgetItem *> asked;
            tree.SetOnChanging([&](QObject *, QTreeWidgetItem *Node, bool &AllowChange) {
                EXPECT_FALSE(tree.KOVChanging());
                asked.append(Node);
                AllowChange = allow;
            });
            QList<bool> changingWhenTold;
            QObject::connect(
                &tree, &QTreeWidget::currentItemChanged, &tree, [&] { changingWhenTold.append(tree.KOVChanging()); });
            QSignalSpy refused(&tree, &TKOVTreeView::KOVChangeRefused);
            tree.show();
            tree.activateWindow();
            ASSERT_TRUE(QTest::qWaitForWindowActive(&tree));
            tree.setFocus();

            c.Move(tree, second);
            EXPECT_EQ(asked, QList<QTreeWidgetItem *>{second});
            EXPECT_EQ(tree.currentItem(), allow ? second : first);
            EXPECT_EQ(refused.count(), allow ? 0 : 1);
            EXPECT_EQ(changingWhenTold, allow ? QList<bool>{true} : QList<bool>{});
            EXPECT_FALSE(tree.KOVChanging());
            EXPECT_EQ(second->isSelected(), allow);
        }
    }
}

TEST(KOVStdCtrlsTest, APressOnTheExpandSignOpensTheNodeWithoutAsking)
{
    TKOVTreeView tree;
    const auto [first, second] = FillWithTwoNodes(tree);
    int asked = 0;
    tree.SetOnChanging([&asked](QObject *, QTreeWidgetItem *, bool &) { ++asked; });
    tree.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&tree));
    const QRect node = tree.visualItemRect(second);
    QTest::mouseClick(tree.viewport(), Qt::LeftButton, Qt::NoModifier,
        QPoint(node.left() - tree.indentation() / 2, node.center().y()));
    EXPECT_TRUE(second->isExpanded());
    EXPECT_EQ(tree.currentItem(), first);
    EXPECT_EQ(asked, 0);
}

TEST(KOVStdCtrlsTest, ACancelledLabelEditIsReportedWithItsNode)
{
    TKOVTreeView tree;
    auto *item = new QTreeWidgetItem(&tree, QStringList{QStringLiteral("A")});
    item->setFlags(item->flags() | Qt::ItemIsEditable);
    QList<QTreeWidgetItem *> cancelled;
    tree.SetOnEditCancel([&cancelled](QObject *, QTreeWidgetItem *Node) { cancelled.append(Node); });
    tree.show();
    tree.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&tree));
    tree.setCurrentItem(item);

    tree.editItem(item);
    auto *editor = tree.viewport()->findChild<QLineEdit *>();
    ASSERT_NE(editor, nullptr);
    QTest::keyClick(editor, Qt::Key_Escape);
    EXPECT_EQ(cancelled, QList<QTreeWidgetItem *>{item});
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

    tree.editItem(item);
    // The cancelled editor may still be waiting for deletion: take the one that is shown.
    editor = nullptr;
    for (QLineEdit *candidate : tree.viewport()->findChildren<QLineEdit *>()) {
        if (candidate->isVisible())
            editor = candidate;
    }
    ASSERT_NE(editor, nullptr);
    editor->setText(QStringLiteral("B"));
    QTest::keyClick(editor, Qt::Key_Return);
    // The delegate commits from a queued call.
    QCoreApplication::sendPostedEvents();
    EXPECT_EQ(cancelled.size(), 1);
    EXPECT_EQ(item->text(0), QStringLiteral("B"));
}

TEST(KOVStdCtrlsTest, TheProductTreeViewIsWhiteWithArial18)
{
    TQ27TreeView tree;
    EXPECT_EQ(tree.palette().color(QPalette::Base), QColor(0xFF, 0xFF, 0xFF));
    EXPECT_EQ(tree.font().family(), QStringLiteral("Arial"));
    EXPECT_EQ(tree.font().pixelSize(), 18);
    EXPECT_TRUE(tree.KOVRightClickSelect());
}

} // namespace KOVStdCtrlsTest
