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

namespace {

// The grid's side: the notices and keys the embedded control passes on.
class TGridDouble : public QWidget
{
public:
    QList<int> Notices;
    QList<IEmbeddedObject *> Senders;
    QList<int> Keys;

protected:
    bool event(QEvent *e) override
    {
        if (IsKOVMessage(e, KOVMsg::EmbeddedEvent)) {
            auto *m = static_cast<TMessageEvent *>(e);
            Notices.append(int(m->WParam));
            Senders.append(reinterpret_cast<IEmbeddedObject *>(m->LParam));
            return true;
        }
        if (e->type() == QEvent::KeyPress) {
            Keys.append(static_cast<QKeyEvent *>(e)->key());
            return true;
        }
        return QWidget::event(e);
    }
};

class TrackBar : public ::testing::Test
{
protected:
    void SetUp() override
    {
        grid.resize(600, 100);
        grid.setFocusPolicy(Qt::StrongFocus);
        other = new QLineEdit(&grid);
        other->setGeometry(0, 60, 100, 20);
        bar = new TQ27XTrackBar(&grid);
        grid.show();
        QApplication::setActiveWindow(&grid);
    }

    void Place(int Max, int Min, int Position, bool CheckMax = false, bool ShowCheckBox = true)
    {
        bar->Setup(Max, Min, Position, CheckMax, ShowCheckBox);
        bar->SetBoundsRect(QRect(0, 0, 500, 30));
        bar->show();
        QCoreApplication::processEvents();
    }

    void Key(QWidget *Target, Qt::Key K)
    {
        QKeyEvent press(QEvent::KeyPress, K, Qt::NoModifier);
        QCoreApplication::sendEvent(Target, &press);
    }

    TGridDouble grid;
    QLineEdit *other = nullptr;
    TQ27XTrackBar *bar = nullptr;
};

TEST(TrackBarHelpers, PageSizeFollowsTheRange)
{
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
    EXPECT_EQ(fresh.Bar()->minimum(), TXTrackBar::NullValue);
    EXPECT_EQ(fresh.Bar()->maximum(), TXTrackBar::NullValue);
}

TEST_F(TrackBar, SetupShowsTheRangeAndLeavesTheControlUnmodified)
{
    Place(150, 0, 30);
    EXPECT_TRUE(bar->IsInitialised());
    EXPECT_FALSE(bar->IsModified());
    EXPECT_EQ(bar->Min(), 0);
    EXPECT_EQ(bar->Max(), 150);
    EXPECT_EQ(bar->Position(), 30);
    EXPECT_EQ(bar->PageSize(), 1);
    EXPECT_EQ(bar->MinLabel()->text(), QStringLiteral("0"));
    EXPECT_EQ(bar->MaxLabel()->text(), QStringLiteral("150"));
    EXPECT_TRUE(bar->CheckBox()->isVisible());
    EXPECT_TRUE(grid.Notices.isEmpty());

    bar->SetMax(1500000);
    EXPECT_TRUE(bar->IsModified());
    EXPECT_EQ(bar->MaxLabel()->text(), QStringLiteral("1.500.000"));
    EXPECT_EQ(bar->PageSize(), 10000);
}

TEST_F(TrackBar, PositionInCodeMovesTheLabelWithoutNoticeAndTheUserMovesWithOne)
{
    Place(100, 0, 10);
    bar->SetPosition(40);
    EXPECT_EQ(bar->PositionLabel()->text(), QStringLiteral("40"));
    EXPECT_TRUE(grid.Notices.isEmpty());
    EXPECT_FALSE(bar->IsModified());

    // Dragging the thumb.
    bar->Bar()->setSliderDown(true);
    bar->Bar()->setSliderPosition(60);
    bar->Bar()->setSliderDown(false);
    EXPECT_EQ(bar->Position(), 60);
    EXPECT_TRUE(bar->IsModified());
    ASSERT_FALSE(grid.Notices.isEmpty());
    EXPECT_EQ(grid.Notices.last(), KOVEmbeddedNotice::Changed);
    EXPECT_EQ(grid.Senders.last(), static_cast<IEmbeddedObject *>(bar));
}

TEST_F(TrackBar, ThePositionLabelFlipsToTheLeftPastTheMiddle)
{
    Place(100, 0, 25);
    QLabel *label = bar->PositionLabel();
    const int thumb = bar->Bar()->width() / 4;
    EXPECT_EQ(label->x(), thumb + 15);
    EXPECT_TRUE(label->alignment() & Qt::AlignLeft);
    bar->SetPosition(75);
    EXPECT_LT(label->x() + label->width(), bar->Bar()->width() * 3 / 4);
    EXPECT_TRUE(label->alignment() & Qt::AlignRight);
    // At either end no label.
    bar->SetPosition(100);
    EXPECT_TRUE(label->text().isEmpty());
}

// The position number is read below the groove: neither the groove nor its line runs through it.
TEST_F(TrackBar, ThePositionNumberStandsClearOfTheGroove)
{
    for (const int height : {21, 25, 30, 40}) {
        for (const int position : {25, 75}) {
            bar->Setup(100, 0, position, false, true);
            bar->SetBoundsRect(QRect(0, 0, 500, height));
            bar->show();
            QCoreApplication::processEvents();
            const QString where = QStringLiteral("height %1, position %2").arg(height).arg(position);
            QLabel *label = bar->PositionLabel();
            ASSERT_FALSE(label->text().isEmpty()) << where.toStdString();
            const QRect groove = bar->Bar()->GrooveRect();
            EXPECT_FALSE(label->geometry().intersects(groove)) << where.toStdString();
            EXPECT_TRUE(bar->Bar()->rect().contains(label->geometry())) << where.toStdString();

            // As drawn: without the number, its place shows nothing but the background.
            label->hide();
            const QImage drawn = bar->Bar()->grab().toImage();
            label->show();
            const QRect place = label->geometry();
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
        ASSERT_EQ(bar->PageSize(), 10);
        bar->Bar()->setFocus();
        QTest::keyClick(bar->Bar(), c.Key);
        EXPECT_EQ(bar->Position(), c.To) << c.From << " " << c.Key;
    }
    // The user's keys count as changes.
    EXPECT_EQ(grid.Notices.last(), KOVEmbeddedNotice::Changed);
}

TEST_F(TrackBar, CheckMaxHidesTheSliderAndShowsTheMaximumOnTheBox)
{
    Place(1500, 0, 300);
    bar->SetCheckMax(true);
    EXPECT_TRUE(bar->Bar()->isHidden());
    EXPECT_TRUE(bar->MinLabel()->isHidden());
    EXPECT_TRUE(bar->MaxLabel()->isHidden());
    EXPECT_TRUE(bar->CheckBox()->isChecked());
    EXPECT_EQ(bar->CheckBox()->text(), QStringLiteral("1.500"));
    EXPECT_TRUE(bar->IsModified());

    // The user unticks the box.
    bar->CheckBox()->click();
    EXPECT_FALSE(bar->CheckMax());
    EXPECT_FALSE(bar->Bar()->isHidden());
    EXPECT_EQ(bar->CheckBox()->text(), QStringLiteral("     "));
}

TEST_F(TrackBar, SetupWithoutCheckBoxHidesIt)
{
    Place(100, 0, 0, true, false);
    EXPECT_TRUE(bar->CheckBox()->isHidden());
    EXPECT_TRUE(bar->CheckMax());
    EXPECT_FALSE(bar->IsModified());
}

TEST_F(TrackBar, KeysAndMouseReachTheGridAsNotices)
{
    Place(100, 0, 50);
    bar->setFocus();
    EXPECT_EQ(QApplication::focusWidget(), bar->CheckBox());
    EXPECT_TRUE(bar->HasFocus());

    QTest::keyClick(bar->CheckBox(), Qt::Key_Return);
    QTest::mouseDClick(bar, Qt::LeftButton);
    QTest::mousePress(bar->CheckBox(), Qt::RightButton);
    EXPECT_EQ(grid.Notices,
        (QList<int>{KOVEmbeddedNotice::Return, KOVEmbeddedNotice::DoubleClick, KOVEmbeddedNotice::RightButton}));

    // The unchecked box swallows Right; Left goes on to the grid and the control drops its focus.
    QTest::keyClick(bar->CheckBox(), Qt::Key_Right);
    EXPECT_TRUE(grid.Keys.isEmpty());
    QTest::keyClick(bar->CheckBox(), Qt::Key_Left);
    EXPECT_EQ(grid.Keys, QList<int>{Qt::Key_Left});
    EXPECT_FALSE(bar->HasFocus());
}

TEST_F(TrackBar, RightArrowOnTheSliderHandsKeyAndFocusToTheGrid)
{
    Place(100, 0, 50);
    bar->Bar()->setFocus();
    QTest::keyClick(bar->Bar(), Qt::Key_Right);
    EXPECT_EQ(grid.Keys, QList<int>{Qt::Key_Right});
    EXPECT_EQ(QApplication::focusWidget(), &grid);
    EXPECT_EQ(bar->Position(), 50);
    // Leaving for another control is the exit notice.
    EXPECT_EQ(grid.Notices.last(), KOVEmbeddedNotice::Exit);
}

TEST_F(TrackBar, EmbeddedObjectInterface)
{
    IEmbeddedObject *embedded = bar;
    embedded->SetPropertyName(QStringLiteral("skala"));
    EXPECT_EQ(bar->GetPropertyName(), QStringLiteral("skala"));
    EXPECT_EQ(embedded->GetObject(), nullptr);
    EXPECT_EQ(embedded->GetHandle(), bar);
    EXPECT_FALSE(embedded->IsVisible());
    Place(100, 0, 50);
    embedded->SetBoundsRect(QRect(10, 5, 400, 25));
    EXPECT_EQ(bar->geometry(), QRect(10, 5, 400, 25));
    EXPECT_TRUE(embedded->IsVisible());
    EXPECT_TRUE(embedded->IsInitialised());
    // The slider takes the room the labels leave.
    EXPECT_EQ(bar->Bar()->x(), bar->MinLabel()->geometry().right() + 1 + 2);
    EXPECT_EQ(bar->MaxLabel()->x(), bar->Bar()->geometry().right() + 2);
}

} // namespace
