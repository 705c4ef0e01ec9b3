/*
 * Embeds a track bar control in a recording grid double and checks what it shows, how keys move it
 * and which notices reach its parent. The fixture owns the grid, the grid owns the bar and a line
 * edit, and Place() gives the bar its values, size and visibility. The grid double logs notices
 * and key presses, so a test reads the control's outward behaviour from those lists and its inner
 * state from the getters.
 */
#include <memory>

#include <QApplication>
#include <QImage>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QTest>

#include <gtest/gtest.h>

#include "controls/Q27XTrackBar.h"
#include "platform/KOVMessages.h"

namespace Q27XTrackBarTest {

// The grid's side: the notices and keys the embedded control passes on.
class TGridDouble : public QWidget
{
public:
    // Notices and Senders grow together: entry i of one belongs to entry i of the other. The
    // sender pointers are only compared, not dereferenced.
    QList<int> Notices;
    QList<IEmbeddedObject *> Senders;
    QList<int> Keys;

protected:
    bool event(QEvent *E) override
    {
        if (IsKOVMessage(E, KOVMsg::EmbeddedEvent)) {
            // WParam carries the notice code and LParam the address of the sender's
            // IEmbeddedObject part, which can differ from the address of the widget itself.
            auto *m = static_cast<TMessageEvent *>(E);
            Notices.append(int(m->WParam));
            Senders.append(reinterpret_cast<IEmbeddedObject *>(m->LParam));
            return true;
        }
        if (E->type() == QEvent::KeyPress) {
            Keys.append(static_cast<QKeyEvent *>(E)->key());
            return true;
        }
        return QWidget::event(E);
    }
};

class TrackBar : public ::testing::Test
{
protected:
    void SetUp() override
    {
        FGrid.resize(600, 100);
        FGrid.setFocusPolicy(Qt::StrongFocus);
        FOther = new QLineEdit(&FGrid);
        FOther->setGeometry(0, 60, 100, 20);
        FBar = new TQ27XTrackBar(&FGrid);
        FGrid.show();
        // QApplication::focusWidget() has an answer only while a window of the program is active,
        // so the focus tests lean on this call.
        QApplication::setActiveWindow(&FGrid);
    }

    // The maximum comes before the minimum in the arguments. Events are processed last, so that
    // posted show and layout work is done before a test reads geometry.
    void Place(int Max, int Min, int Position, bool CheckMax = false, bool ShowCheckBox = true)
    {
        FBar->Setup(Max, Min, Position, CheckMax, ShowCheckBox);
        FBar->SetBoundsRect(QRect(0, 0, 500, 30));
        FBar->show();
        QCoreApplication::processEvents();
    }

    void Key(QWidget *Target, Qt::Key K)
    {
        QKeyEvent press(QEvent::KeyPress, K, Qt::NoModifier);
        QCoreApplication::sendEvent(Target, &press);
    }

    TGridDouble FGrid;
    QLineEdit *FOther = nullptr;
    TQ27XTrackBar *FBar = nullptr;
};

TEST(TrackBarHelpers, PageSizeFollowsTheRange)
{
    // Pairs of range and expected page size, many of them at the edge of a band: 199 still pages
    // by 1 and 200 by 5, 999 by 5 and 1000 by 10. An empty range gives 1, not 0.
    const std::pair<qint64, int> cases[]
        = {{0, 1}, {150, 1}, {199, 1}, {200, 5}, {999, 5}, {1000, 10}, {4999, 10}, {5000, 50}, {49999, 100},
            {99999, 500}, {999999, 5000}, {1000000, 10000}, {9999999, 50000}, {49999999, 100000}, {50000000, 500000}};
    for (const auto &[range, size] : cases)
        EXPECT_EQ(TQ27XTrackBar::PageSizeFor(range), size) << range;
}

TEST(TrackBarHelpers, FormatNumberUsesDotsBetweenThousands)
{
    EXPECT_EQ(TQ27XTrackBar::FormatNumber(1234567), QStringLiteral("1.234.567"));
    EXPECT_EQ(TQ27XTrackBar::FormatNumber(999), QStringLiteral("999"));
    EXPECT_EQ(TQ27XTrackBar::FormatNumber(1000), QStringLiteral("1.000"));
    EXPECT_EQ(TQ27XTrackBar::FormatNumber(0), QStringLiteral("0"));
    EXPECT_EQ(TQ27XTrackBar::FormatNumber(-1234), QStringLiteral("-1.234"));
}

TEST_F(TrackBar, CreatedHiddenUnsetAndNotInitialised)
{
    TQ27XTrackBar fresh;
    EXPECT_TRUE(fresh.isHidden());
    EXPECT_FALSE(fresh.IsInitialised());
    EXPECT_FALSE(fresh.IsModified());
    // NullValue at both ends marks a range that has not been set; Setup replaces it.
    EXPECT_EQ(fresh.Bar()->minimum(), TXTrackBar::NullValue);
    EXPECT_EQ(fresh.Bar()->maximum(), TXTrackBar::NullValue);
}

TEST_F(TrackBar, SetupShowsTheRangeAndLeavesTheControlUnmodified)
{
    Place(150, 0, 30);
    EXPECT_TRUE(FBar->IsInitialised());
    // Values that arrive through Setup count as loaded, not edited: the flag stays clear and no
    // notice is sent, while SetMax below sets the flag.
    EXPECT_FALSE(FBar->IsModified());
    EXPECT_EQ(FBar->Min(), 0);
    EXPECT_EQ(FBar->Max(), 150);
    EXPECT_EQ(FBar->Position(), 30);
    EXPECT_EQ(FBar->PageSize(), 1);
    EXPECT_EQ(FBar->MinLabel()->text(), QStringLiteral("0"));
    EXPECT_EQ(FBar->MaxLabel()->text(), QStringLiteral("150"));
    EXPECT_TRUE(FBar->CheckBox()->isVisible());
    EXPECT_TRUE(FGrid.Notices.isEmpty());

    FBar->SetMax(1500000);
    EXPECT_TRUE(FBar->IsModified());
    EXPECT_EQ(FBar->MaxLabel()->text(), QStringLiteral("1.500.000"));
    EXPECT_EQ(FBar->PageSize(), 10000);
}

TEST_F(TrackBar, PositionInCodeMovesTheLabelWithoutNoticeAndTheUserMovesWithOne)
{
    Place(100, 0, 10);
    FBar->SetPosition(40);
    EXPECT_EQ(FBar->PositionLabel()->text(), QStringLiteral("40"));
    EXPECT_TRUE(FGrid.Notices.isEmpty());
    EXPECT_FALSE(FBar->IsModified());

    // Dragging the thumb.
    FBar->Bar()->setSliderDown(true);
    // QAbstractSlider reports a move as a drag only while the slider is down, hence the down and
    // up calls around it.
    FBar->Bar()->setSliderPosition(60);
    FBar->Bar()->setSliderDown(false);
    EXPECT_EQ(FBar->Position(), 60);
    EXPECT_TRUE(FBar->IsModified());
    ASSERT_FALSE(FGrid.Notices.isEmpty());
    EXPECT_EQ(FGrid.Notices.last(), KOVEmbeddedNotice::Changed);
    EXPECT_EQ(FGrid.Senders.last(), static_cast<IEmbeddedObject *>(FBar));
}

TEST_F(TrackBar, ThePositionLabelFlipsToTheLeftPastTheMiddle)
{
    Place(100, 0, 25);
    QLabel *label = FBar->PositionLabel();
    // Position 25 of 0 to 100 puts the thumb at a quarter of the width, and the label starts 15
    // pixels to its right.
    const int thumb = FBar->Bar()->width() / 4;
    EXPECT_EQ(label->x(), thumb + 15);
    EXPECT_TRUE(label->alignment() & Qt::AlignLeft);
    FBar->SetPosition(75);
    EXPECT_LT(label->x() + label->width(), FBar->Bar()->width() * 3 / 4);
    EXPECT_TRUE(label->alignment() & Qt::AlignRight);
    // At either end no label.
    FBar->SetPosition(100);
    EXPECT_TRUE(label->text().isEmpty());
}

// The position number is read below the groove: neither the groove nor its line runs through it.
TEST_F(TrackBar, ThePositionNumberStandsClearOfTheGroove)
{
    // Positions 25 and 75 test the label on either side of the thumb. Place() is not used, as it
    // fixes the height at 30.
    for (const int height : {21, 25, 30, 40}) {
        for (const int position : {25, 75}) {
            FBar->Setup(100, 0, position, false, true);
            FBar->SetBoundsRect(QRect(0, 0, 500, height));
            FBar->show();
            QCoreApplication::processEvents();
            const QString where = QStringLiteral("height %1, position %2").arg(height).arg(position);
            QLabel *label = FBar->PositionLabel();
            // An empty label would let the checks below pass without proving anything.
            ASSERT_FALSE(label->text().isEmpty()) << where.toStdString();
            const QRect groove = FBar->Bar()->GrooveRect();
            EXPECT_FALSE(label->geometry().intersects(groove)) << where.toStdString();
            EXPECT_TRUE(FBar->Bar()->rect().contains(label->geometry())) << where.toStdString();

            // As drawn: without the number, its place shows nothing but the background.
            label->hide();
            const QImage drawn = FBar->Bar()->grab().toImage();
            label->show();
            const QRect place = label->geometry();
            // The corner pixel serves as the background colour, and each pixel of the label's
            // rectangle that differs from it counts as stray.
            const QRgb background = drawn.pixel(place.topLeft());
            int stray = 0;
            for (int y = place.top(); y <= place.bottom(); ++y) {
                for (int x = place.left(); x <= place.right(); ++x)
                    stray += drawn.pixel(x, y) != background;
            }
            EXPECT_EQ(stray, 0) << where.toStdString();
        }
    }
}

struct TPageCase
{
    int Max, Min, From;
    Qt::Key Key;
    int To;
};

TEST_F(TrackBar, PageKeysSnapToMultiplesOfThePageSizeWithinTheRange)
{
    // PageDown raises the position and PageUp lowers it. The key moves one page, then rounds on in
    // the same direction to a multiple of 10, and the range clips the result: 3 + 10 = 13 becomes
    // 20, 27 - 10 = 17 becomes 10, 1000 + 10 = 1010 stops at 1005, and 5 - 10 stops at the minimum
    // 3.
    const TPageCase cases[] = {
        {2000, 0, 3, Qt::Key_PageDown, 20},
        {2000, 0, 27, Qt::Key_PageUp, 10},
        {2000, 0, 20, Qt::Key_PageDown, 30},
        {2000, 0, 30, Qt::Key_PageUp, 20},
        {1005, 0, 1000, Qt::Key_PageDown, 1005},
        {2003, 3, 5, Qt::Key_PageUp, 3},
        {2000, 0, 1995, Qt::Key_PageDown, 2000},
    };
    for (const TPageCase &c : cases) {
        Place(c.Max, c.Min, c.From);
        // The expected positions hold for a page of 10 only; the ranges 2000 and 1005 both fall in
        // that band.
        ASSERT_EQ(FBar->PageSize(), 10);
        FBar->Bar()->setFocus();
        QTest::keyClick(FBar->Bar(), c.Key);
        EXPECT_EQ(FBar->Position(), c.To) << c.From << " " << c.Key;
    }
    // The user's keys count as changes.
    EXPECT_EQ(FGrid.Notices.last(), KOVEmbeddedNotice::Changed);
}

TEST_F(TrackBar, CheckMaxHidesTheSliderAndShowsTheMaximumOnTheBox)
{
    Place(1500, 0, 300);
    FBar->SetCheckMax(true);
    EXPECT_TRUE(FBar->Bar()->isHidden());
    EXPECT_TRUE(FBar->MinLabel()->isHidden());
    EXPECT_TRUE(FBar->MaxLabel()->isHidden());
    EXPECT_TRUE(FBar->CheckBox()->isChecked());
    EXPECT_EQ(FBar->CheckBox()->text(), QStringLiteral("1.500"));
    EXPECT_TRUE(FBar->IsModified());

    // The user unticks the box.
    FBar->CheckBox()->click();
    EXPECT_FALSE(FBar->CheckMax());
    EXPECT_FALSE(FBar->Bar()->isHidden());
    EXPECT_EQ(FBar->CheckBox()->text(), QStringLiteral("     "));
}

TEST_F(TrackBar, SetupWithoutCheckBoxHidesIt)
{
    // The box is hidden yet its ticked state is kept, so CheckMax() does not depend on the box
    // being shown.
    Place(100, 0, 0, true, false);
    EXPECT_TRUE(FBar->CheckBox()->isHidden());
    EXPECT_TRUE(FBar->CheckMax());
    EXPECT_FALSE(FBar->IsModified());
}

TEST_F(TrackBar, KeysAndMouseReachTheGridAsNotices)
{
    Place(100, 0, 50);
    FBar->setFocus();
    EXPECT_EQ(QApplication::focusWidget(), FBar->CheckBox());
    EXPECT_TRUE(FBar->HasFocus());

    QTest::keyClick(FBar->CheckBox(), Qt::Key_Return);
    QTest::mouseDClick(FBar, Qt::LeftButton);
    QTest::mousePress(FBar->CheckBox(), Qt::RightButton);
    // The whole list is compared, which proves the order and that taking the focus sent no notice
    // of its own.
    EXPECT_EQ(FGrid.Notices,
        (QList<int>{KOVEmbeddedNotice::Return, KOVEmbeddedNotice::DoubleClick, KOVEmbeddedNotice::RightButton}));

    // The unchecked box swallows Right; Left goes on to the grid and the control drops its focus.
    QTest::keyClick(FBar->CheckBox(), Qt::Key_Right);
    EXPECT_TRUE(FGrid.Keys.isEmpty());
    QTest::keyClick(FBar->CheckBox(), Qt::Key_Left);
    EXPECT_EQ(FGrid.Keys, QList<int>{Qt::Key_Left});
    EXPECT_FALSE(FBar->HasFocus());
}

TEST_F(TrackBar, RightArrowOnTheSliderHandsKeyAndFocusToTheGrid)
{
    Place(100, 0, 50);
    FBar->Bar()->setFocus();
    QTest::keyClick(FBar->Bar(), Qt::Key_Right);
    EXPECT_EQ(FGrid.Keys, QList<int>{Qt::Key_Right});
    EXPECT_EQ(QApplication::focusWidget(), &FGrid);
    // The slider gives the arrow away instead of stepping by it, so the position stays at 50.
    EXPECT_EQ(FBar->Position(), 50);
    // Leaving for another control is the exit notice.
    EXPECT_EQ(FGrid.Notices.last(), KOVEmbeddedNotice::Exit);
}

TEST_F(TrackBar, EmbeddedObjectInterface)
{
    IEmbeddedObject *embedded = FBar;
    embedded->SetPropertyName(QStringLiteral("skala"));
    EXPECT_EQ(FBar->GetPropertyName(), QStringLiteral("skala"));
    EXPECT_EQ(embedded->GetObject(), nullptr);
    EXPECT_EQ(embedded->GetHandle(), FBar);
    EXPECT_FALSE(embedded->IsVisible());
    Place(100, 0, 50);
    embedded->SetBoundsRect(QRect(10, 5, 400, 25));
    EXPECT_EQ(FBar->geometry(), QRect(10, 5, 400, 25));
    EXPECT_TRUE(embedded->IsVisible());
    EXPECT_TRUE(embedded->IsInitialised());
    // The slider takes the room the labels leave.
    EXPECT_EQ(FBar->Bar()->x(), FBar->MinLabel()->geometry().right() + 1 + 2);
    // QRect::right() is the last pixel inside the rectangle, so the first free one is right() + 1.
    // That leaves a gap of two pixels before the slider and of one pixel after it.
    EXPECT_EQ(FBar->MaxLabel()->x(), FBar->Bar()->geometry().right() + 2);
}

} // namespace Q27XTrackBarTest
