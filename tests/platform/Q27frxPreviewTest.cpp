/*
 * Drives a shown TQ27frxPreview over a small report and checks what a user meets: zoom, scrolling,
 * paging by key, search and the pointer's shape. The fixture fills the report first, hands it to
 * the preview by address and waits for the window to be exposed, so that page rectangles and
 * scroll ranges come from a real layout. Tests that add objects afterwards call Refresh before
 * they look at the result. Page numbers count from 1, while PageRect and Page take an index from
 * 0.
 */
#include <QApplication>
#include <QMouseEvent>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

#include "platform/Q27frxPreview.h"
#include "platform/Report.h"

namespace Q27frxPreviewTest {

// The tests lean on this report's shape: four pages, the third in landscape and so the widest, and
// the word searched for on pages 2 and 4 only.
class Preview : public ::testing::Test
{
protected:
    void SetUp() override
    {
        for (int i = 1; i <= 4; ++i) {
            TReportPage *page = FReport.AddPage(i == 3 ? TReportOrientation::Landscape : TReportOrientation::Portrait);
            AddText(*page, QStringLiteral("Side %1").arg(i), QRectF(0, 0, 200, 20));
            if (i == 2 || i == 4)
                AddText(*page, QStringLiteral("Driftsresultat"), QRectF(0, 500, 200, 20));
        }
        FPreview.resize(900, 700);
        FPreview.SetReport(&FReport);
        FPreview.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&FPreview));
    }

    TReportText *AddText(TReportPage &Page, const QString &Text, QRectF Bounds)
    {
        auto *text = Page.Add<TReportText>();
        text->Text = Text;
        text->Bounds = Bounds;
        return text;
    }

    QString FoundText() const
    {
        // The cast checks nothing, so this is for hits on plain texts; the rich text test compares
        // the pointer instead. No hit gives an empty string.
        const auto *found = static_cast<const TReportText *>(FPreview.FoundObject());
        return found ? found->Text : QString();
    }

    // Members are destroyed in reverse order, so the preview goes before the report it points to.
    TReport FReport;
    TQ27frxPreview FPreview;
};

TEST_F(Preview, ZoomModesFitTheViewByTheirNames)
{
    const QRect view = FPreview.viewport()->rect();
    ASSERT_TRUE(FPreview.SetZoomName(QStringLiteral("Helside")));
    EXPECT_TRUE(view.contains(FPreview.PageRect(0)));

    ASSERT_TRUE(FPreview.SetZoomName(QStringLiteral("Sidens bredde")));
    // The widest page (the landscape one) fills the width.
    EXPECT_NEAR(FPreview.PageRect(2).width(), view.width() - 20, 2);

    ASSERT_TRUE(FPreview.SetZoomName(QStringLiteral("To sider")));
    // Side by side means the same top edge, with page 1 ending to the left of where page 2 begins.
    EXPECT_EQ(FPreview.PageRect(0).top(), FPreview.PageRect(1).top());
    EXPECT_LT(FPreview.PageRect(0).right(), FPreview.PageRect(1).left());
    EXPECT_TRUE(view.contains(FPreview.PageRect(0)));

    ASSERT_TRUE(FPreview.SetZoomName(QStringLiteral("100 %")));
    EXPECT_DOUBLE_EQ(FPreview.Scale(), 1.0);
    // A name that is not among the zoom modes is refused by the return value.
    EXPECT_FALSE(FPreview.SetZoomName(QStringLiteral("75 %")));
}

TEST_F(Preview, AtFullSizeANarrowedViewScrollsToThePagesEdgeAndAWideOneCentresThem)
{
    ASSERT_TRUE(FPreview.SetZoomName(QStringLiteral("100 %")));
    FPreview.resize(500, 700);
    // The resize must be handled before the scroll bar's range is read, or the range would still
    // fit the old width.
    QApplication::processEvents();
    QScrollBar *vandret = FPreview.horizontalScrollBar();
    ASSERT_GT(vandret->maximum(), 0);
    vandret->setValue(vandret->maximum());
    // The landscape page is the widest.
    EXPECT_LE(FPreview.PageRect(2).right(), FPreview.viewport()->width());
    // Together with the check above, the page's right edge must end within the last 20 pixels of
    // the view: scrolling reaches the edge but does not run far past it.
    EXPECT_GE(FPreview.PageRect(2).right(), FPreview.viewport()->width() - 20);

    FPreview.resize(1400, 700);
    QApplication::processEvents();
    EXPECT_EQ(vandret->maximum(), 0);
    EXPECT_NEAR(FPreview.PageRect(2).center().x(), FPreview.viewport()->width() / 2.0, 2);
}

TEST_F(Preview, PagingKeysMoveBetweenPagesWithinTheReport)
{
    QSignalSpy changed(&FPreview, &TQ27frxPreview::PageChanged);
    EXPECT_EQ(FPreview.PageNo(), 1);
    // Each step starts where the last one ended: 1, 2, 3, 2, 4, then PageDown stays on 4, Home
    // goes to 1 and PageUp stays there.
    const struct
    {
        int Key;
        int Page;
    } cases[] = {{Qt::Key_PageDown, 2}, {Qt::Key_PageDown, 3}, {Qt::Key_PageUp, 2}, {Qt::Key_End, 4},
        {Qt::Key_PageDown, 4}, {Qt::Key_Home, 1}, {Qt::Key_PageUp, 1}};
    for (const auto &c : cases) {
        QTest::keyClick(&FPreview, Qt::Key(c.Key));
        EXPECT_EQ(FPreview.PageNo(), c.Page) << c.Key;
    }
    EXPECT_EQ(changed.last().at(0).toInt(), 1);

    const int before = FPreview.verticalScrollBar()->value();
    // KeyDown returns whether the key is one the preview handles; a letter is not.
    EXPECT_TRUE(FPreview.KeyDown(Qt::Key_Down, Qt::NoModifier));
    EXPECT_GT(FPreview.verticalScrollBar()->value(), before);
    EXPECT_FALSE(FPreview.KeyDown(Qt::Key_A, Qt::NoModifier));

    // A number past the end is brought down to the last page.
    FPreview.SetPageNo(99);
    EXPECT_EQ(FPreview.PageNo(), 4);
}

TEST_F(Preview, FindGoesFromTheCurrentPageIgnoringCaseAndStartsOverAfterTheLastHit)
{
    FPreview.SetPageNo(3);
    ASSERT_TRUE(FPreview.Find(QStringLiteral("DRIFTSresultat")));
    EXPECT_EQ(FPreview.PageNo(), 4);
    EXPECT_EQ(FoundText(), QStringLiteral("Driftsresultat"));

    // The hit on page 4 was the last one, so going on finds nothing and also clears the found
    // object.
    EXPECT_FALSE(FPreview.Find(QStringLiteral("driftsresultat")));
    EXPECT_EQ(FPreview.FoundObject(), nullptr);

    FPreview.SetPageNo(1);
    ASSERT_TRUE(FPreview.Find(QStringLiteral("driftsresultat")));
    EXPECT_EQ(FPreview.PageNo(), 2);
    ASSERT_TRUE(FPreview.Find(QStringLiteral("driftsresultat")));
    EXPECT_EQ(FPreview.PageNo(), 4);
    EXPECT_FALSE(FPreview.Find(QStringLiteral("findes ikke")));
}

TEST_F(Preview, FindLooksInTheWordsOfRichTextToo)
{
    // Index 2 is page 3, which has no hit of its own in the fixture.
    auto *rich = FReport.Page(2).Add<TReportRichText>();
    rich->Rtf = QStringLiteral("{\\rtf1\\ansi Brænde {\\b levering}\\par}");
    rich->Bounds = QRectF(0, 300, 300, 40);
    FPreview.Refresh();
    FPreview.SetPageNo(1);
    ASSERT_TRUE(FPreview.Find(QStringLiteral("brænde LEVERING")));
    EXPECT_EQ(FPreview.PageNo(), 3);
    EXPECT_EQ(FPreview.FoundObject(), rich);
    // The format's words are no text.
    EXPECT_FALSE(FPreview.Find(QStringLiteral("rtf1")));
}

TEST_F(Preview, ThePointerIsAHandOverClickableMarkersOnly)
{
    TReportPage &page = FReport.Page(0);
    const auto addShape = [&page](const QString &Name, const QString &Tag, QRectF Bounds) {
        auto *shape = page.Add<TReportShape>();
        shape->Name = Name;
        shape->Tag = Tag;
        shape->Bounds = Bounds;
    };
    // One marker with both the name and a tag, one with the name but no tag, and one with a tag
    // but another name; the hand is expected over the first alone.
    addShape(QStringLiteral("klik00000012"), QStringLiteral(" 001  Q2701"), QRectF(0, 100, 12, 14));
    addShape(QStringLiteral("klik00000013"), QString(), QRectF(0, 200, 12, 14));
    addShape(QStringLiteral("figur"), QStringLiteral("x"), QRectF(0, 300, 12, 14));
    FPreview.Refresh();
    FPreview.SetZoomName(QStringLiteral("Helside"));

    // Turns a place in the printable area into a viewport pixel: the page margin is added in
    // report units, then the sum is scaled and moved to the page's corner. The point (6, 107) is
    // the middle of the 12 by 14 marker at (0, 100).
    const auto cursorAt = [this](QPointF Units) {
        const QRect page = FPreview.PageRect(0);
        const double margin = TReportPage::MmToUnits(TReportPage::MarginMm);
        const QPoint point(int(page.left() + (margin + Units.x()) * FPreview.Scale()),
            int(page.top() + (margin + Units.y()) * FPreview.Scale()));
        // A move without a button, as the pointer sends it over the page.
        QMouseEvent move(QEvent::MouseMove, point, FPreview.viewport()->mapToGlobal(point), Qt::NoButton, Qt::NoButton,
            Qt::NoModifier);
        QApplication::sendEvent(FPreview.viewport(), &move);
        return FPreview.viewport()->cursor().shape();
    };
    EXPECT_EQ(cursorAt(QPointF(6, 107)), Qt::PointingHandCursor);
    EXPECT_EQ(cursorAt(QPointF(6, 207)), Qt::ArrowCursor);
    EXPECT_EQ(cursorAt(QPointF(6, 307)), Qt::ArrowCursor);
    EXPECT_EQ(cursorAt(QPointF(100, 400)), Qt::ArrowCursor);
}

TEST(PreviewEmpty, WithoutPagesNothingMovesOrIsFound)
{
    TQ27frxPreview preview;
    TReport report;
    preview.SetReport(&report);
    EXPECT_EQ(preview.PageNo(), 0);
    // The key counts as handled even though there is no page to move to, and the page number stays
    // 0.
    EXPECT_TRUE(preview.KeyDown(Qt::Key_PageDown, Qt::NoModifier));
    EXPECT_EQ(preview.PageNo(), 0);
    EXPECT_FALSE(preview.Find(QStringLiteral("x")));
}

} // namespace Q27frxPreviewTest
