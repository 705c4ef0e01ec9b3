/*
 * Runs the focus helpers against real, activated Qt windows: one moves the focus to the next or
 * previous qualifying control of a container, the other tells whether a control or something
 * inside it holds the focus. The fixture builds a form of five edits and waits until it is active,
 * and the parameterised steps and the special cases start from that form. The grid test builds its
 * own window, because it needs an in-place editor as the focused child.
 */
#include <QApplication>
#include <QGroupBox>
#include <QLineEdit>
#include <QTableWidget>
#include <QTest>
#include <QVBoxLayout>

#include <gtest/gtest.h>

#include "kovtools/WinUtils.h"

namespace WinUtilsTest {

TEST(WinUtilsTest, WindowsVersionIsAnyOtherPlatform)
{
    EXPECT_EQ(GetWindowsVersion(), 0);
}

// Five edits in tab order: e2 is disabled, e3 takes the focus only by click, e4 sits in a group box,
// e5 is last.
class FocusNextControlTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The layout reparents what is added to it, so FForm ends up owning the edits and the
        // group, and FEdits holds plain pointers that need no delete.
        auto *layout = new QVBoxLayout(&FForm);
        for (int i = 1; i <= 5; ++i) {
            auto *edit = new QLineEdit;
            edit->setObjectName(QStringLiteral("e%1").arg(i));
            FEdits.append(edit);
        }
        layout->addWidget(FEdits[0]);
        layout->addWidget(FEdits[1]);
        layout->addWidget(FEdits[2]);
        auto *group = new QGroupBox(QStringLiteral("Gruppe"));
        auto *groupLayout = new QVBoxLayout(group);
        groupLayout->addWidget(FEdits[3]);
        layout->addWidget(group);
        layout->addWidget(FEdits[4]);
        FEdits[1]->setEnabled(false);
        // Qt::ClickFocus lacks the tab bit, so e3 qualifies only when TabStopOnly is false.
        FEdits[2]->setFocusPolicy(Qt::ClickFocus);

        FForm.show();
        FForm.activateWindow();
        // hasFocus() is true only in the active window. A failed assertion here makes gtest skip
        // the test body.
        ASSERT_TRUE(QTest::qWaitForWindowActive(&FForm));
    }

    // N counts from 1 to match the object names: Edit(4) is FEdits[3], named e4.
    QLineEdit *Edit(int N) const { return FEdits[N - 1]; }

    QWidget FForm;
    QList<QLineEdit *> FEdits;
};

struct TStepCase
{
    int From; // 0: a widget outside the form
    bool Forward;
    bool TabStopOnly;
    int Expected;
};

class FocusNextControlStepTest : public FocusNextControlTest, public ::testing::WithParamInterface<TStepCase>
{ };

TEST_P(FocusNextControlStepTest, MovesToTheNextQualifyingControl)
{
    const TStepCase &c = GetParam();
    QLineEdit outside;
    QWidget *from = c.From ? static_cast<QWidget *>(Edit(c.From)) : &outside;
    QWidget *got = FocusNextControl(&FForm, from, c.Forward, c.TabStopOnly);
    ASSERT_EQ(got, Edit(c.Expected)) << (got ? got->objectName().toStdString() : "nil");
    EXPECT_TRUE(Edit(c.Expected)->hasFocus());
}

INSTANTIATE_TEST_SUITE_P(Steps, FocusNextControlStepTest,
    ::testing::Values(
        // disabled e2 and click-focus e3 skipped; e4 inside the group box found
        TStepCase{1, true, true, 4},
        // without TabStopOnly the click-focus edit qualifies
        TStepCase{1, true, false, 3},
        // from the last control on to the first
        TStepCase{5, true, true, 1}, TStepCase{1, false, true, 5}, TStepCase{4, false, true, 1},
        TStepCase{4, false, false, 3},
        // a control outside the container starts over at the first / the last
        TStepCase{0, true, true, 1}, TStepCase{0, false, true, 5}));

TEST_F(FocusNextControlTest, SkipsHiddenControls)
{
    Edit(4)->hide();
    // From e1 the search passes e2 (disabled), e3 (click focus only) and e4 (now hidden), which
    // leaves e5.
    EXPECT_EQ(FocusNextControl(&FForm, Edit(1), true, true), Edit(5));
}

TEST_F(FocusNextControlTest, OnlyTheStartControlQualifyingGivesItTheFocusAgain)
{
    for (int n : {1, 4, 5})
        Edit(n)->setEnabled(false);
    // With e2 disabled by the fixture, e3 alone is left, so the search goes all the way round and
    // ends where it began.
    EXPECT_EQ(FocusNextControl(&FForm, Edit(3), true, false), Edit(3));
}

TEST_F(FocusNextControlTest, NothingQualifyingLeavesTheFocus)
{
    // The focus must be set before the policies change, since the last check needs e1 to hold it
    // although e1 no longer qualifies.
    Edit(1)->setFocus();
    for (int n : {1, 4, 5})
        Edit(n)->setFocusPolicy(Qt::NoFocus);
    Edit(3)->setFocusPolicy(Qt::ClickFocus);
    EXPECT_EQ(FocusNextControl(&FForm, Edit(1), true, true), nullptr);
    EXPECT_TRUE(Edit(1)->hasFocus());
}

TEST_F(FocusNextControlTest, EmptyContainerGivesNil)
{
    QWidget empty(&FForm);
    EXPECT_EQ(FocusNextControl(&empty, nullptr, true, true), nullptr);
    EXPECT_EQ(FocusNextControl(nullptr, nullptr, true, true), nullptr);
}

TEST(ControlHasFocusTest, GridWhoseInPlaceEditorHasTheFocus)
{
    QWidget form;
    auto *layout = new QVBoxLayout(&form);
    auto *grid = new QTableWidget(3, 2, &form);
    auto *other = new QLineEdit(&form);
    layout->addWidget(grid);
    layout->addWidget(other);
    form.show();
    form.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&form));

    grid->setItem(1, 1, new QTableWidgetItem(QStringLiteral("12")));
    grid->setCurrentCell(1, 1);
    grid->editItem(grid->item(1, 1));
    QWidget *editor = QApplication::focusWidget();
    ASSERT_NE(editor, nullptr);
    ASSERT_NE(editor, grid);
    // These three conditions make the later checks meaningful: the focus sits in a descendant, not
    // on the grid itself.
    ASSERT_TRUE(grid->isAncestorOf(editor));

    EXPECT_TRUE(ControlHasFocus(grid));
    EXPECT_TRUE(ControlHasFocus(editor));
    EXPECT_FALSE(ControlHasFocus(other));
    EXPECT_FALSE(ControlHasFocus(nullptr));

    // Moving the focus to a sibling shows that the grid's answer follows the current focus.
    other->setFocus();
    EXPECT_FALSE(ControlHasFocus(grid));
    EXPECT_TRUE(ControlHasFocus(other));
}

} // namespace WinUtilsTest
