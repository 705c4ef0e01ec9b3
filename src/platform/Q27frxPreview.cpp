/*
 * Shows a report's pages in a scroll area, with zoom, page keys, text search and hit testing.
 * LayoutPages sets the scale and places the pages in content coordinates, that is pixels before
 * scrolling; painting, hit testing and page tracking all work from those rectangles. It must
 * therefore run again whenever the report, the zoom or the view's size changes. FPageNo counts
 * from 1 and is 0 without pages, while page indexes count from 0. FScrollingToPage marks scrolling
 * done by the code itself, so that only the user's scrolling derives the page number from the
 * position.
 */
#include "platform/Q27frxPreview.h"

#include <algorithm>

#include <QApplication>
#include <QDialog>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QScrollBar>
#include <QTextDocument>
#include <QVBoxLayout>

#include "platform/Report.h"
#include "platform/ReportPainter.h"
#include "platform/Rtf.h"

namespace {

// Space around and between the pages, in pixels.
constexpr int kPreviewGap = 10;

// Whether a search finds Text in the object: in a text's text or in the words of a rich text.
bool PreviewObjectHolds(const TReportObject &Object, const QString &Text)
{
    if (Object.Kind() == TReportObjectKind::Text)
        return static_cast<const TReportText &>(Object).Text.contains(Text, Qt::CaseInsensitive);
    if (Object.Kind() != TReportObjectKind::RichText)
        return false;
    // The search runs on the plain text of the parsed document, so that RTF control words do not
    // count as hits. The parsing is repeated for each object tested.
    QTextDocument document;
    Rtf::Laes(static_cast<const TReportRichText &>(Object).Rtf, document);
    return document.toPlainText().contains(Text, Qt::CaseInsensitive);
}

} // namespace

TQ27frxPreview::TQ27frxPreview(QWidget *Parent)
    : QAbstractScrollArea(Parent)
{
    // Without tracking, move events come only while a button is held, and the cursor would not
    // change over clickable objects.
    viewport()->setMouseTracking(true);
    viewport()->setBackgroundRole(QPalette::Dark);
    viewport()->setAutoFillBackground(true);
    setFocusPolicy(Qt::StrongFocus);
}

TQ27frxPreview::~TQ27frxPreview() = default;

void TQ27frxPreview::SetReport(const TReport *Report)
{
    // Only the address is kept: the report must outlive its use here, or be replaced by another
    // call first.
    FReport = Report;
    // Every report shown starts at its first page.
    FPageNo = 0;
    Refresh();
}

QDialog *TQ27frxPreview::ShowInWindow(
    QWidget *Owner, std::shared_ptr<TReport> Report, const QString &WindowName, QSize Size)
{
    auto *window = new QDialog(Owner);
    window->setObjectName(WindowName);
    window->setAttribute(Qt::WA_DeleteOnClose);
    window->setWindowTitle(Report->Name);
    window->resize(Size);
    auto *preview = new TQ27frxPreview(window);
    preview->setObjectName(QStringLiteral("frxPreview"));
    // The empty handler is there for its capture: the connection holds a share of the report until
    // the preview is destroyed. The window deletes itself on closing and the preview with it,
    // which releases the share.
    QObject::connect(preview, &QObject::destroyed, [Report] {});
    preview->SetReport(Report.get());
    auto *layout = new QVBoxLayout(window);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(preview);
    window->show();
    return window;
}

void TQ27frxPreview::Refresh()
{
    // The hit is a pair of indexes into the old pages and may point at something else in the new
    // ones.
    FHitPage = -1;
    FHitObject = -1;
    LayoutPages();
    const int count = PageCount();
    // Keeps the page where possible: 7 becomes 3 in a report of three pages, and 0 becomes 1.
    // Without pages both bounds are 0, as clamp needs a lower bound no greater than the upper.
    FPageNo = std::clamp(FPageNo, count > 0 ? 1 : 0, count);
    if (count > 0)
        ScrollToPage(FPageNo - 1);
    // Emitted even if the number is the same, unlike in SetPageNo.
    emit PageChanged(FPageNo);
    viewport()->update();
}

void TQ27frxPreview::SetZoomMode(TZoomMode Mode, double Factor)
{
    FZoomMode = Mode;
    // Factor counts only for the fixed zoom; the fitting modes compute their own scale in
    // LayoutPages.
    if (Mode == TZoomMode::Default)
        FFactor = Factor;
    LayoutPages();
    if (FPageNo > 0)
        ScrollToPage(FPageNo - 1);
    viewport()->update();
}

QStringList TQ27frxPreview::ZoomNames()
{
    return {QStringLiteral("100 %"), QStringLiteral("Sidens bredde"), QStringLiteral("Helside"),
        QStringLiteral("To sider")};
}

bool TQ27frxPreview::SetZoomName(const QString &Name)
{
    // In the order of ZoomNames(), whose index picks the mode; a change to one list must be made
    // in the other.
    static const TZoomMode modes[]
        = {TZoomMode::Default, TZoomMode::PageWidth, TZoomMode::WholePage, TZoomMode::ManyPages};
    const qsizetype index = ZoomNames().indexOf(Name);
    if (index < 0)
        return false;
    SetZoomMode(modes[index], 1.0);
    return true;
}

int TQ27frxPreview::PageCount() const
{
    return FReport ? FReport->PageCount() : 0;
}

void TQ27frxPreview::SetPageNo(int Page)
{
    const int count = PageCount();
    if (count == 0)
        return;
    // Numbers outside the report go to the nearest page, so the page keys can pass FPageNo - 1 or
    // + 1 unchecked.
    const int page = std::clamp(Page, 1, count);
    // The scroll itself leaves FPageNo alone, so the signal comes once. Near the end the bar may
    // stop before the page reaches the top, and the chosen number still stands.
    ScrollToPage(page - 1);
    if (page != FPageNo) {
        FPageNo = page;
        emit PageChanged(FPageNo);
    }
    viewport()->update();
}

bool TQ27frxPreview::Find(const QString &Text)
{
    if (!FReport || Text.isEmpty() || PageCount() == 0)
        return false;
    // Goes on after the last hit, or starts at the first object of the current page: after a hit
    // on object 4 of a page the search resumes at object 5. Later pages start at object 0 again.
    int page = FHitPage >= 0 ? FHitPage : std::max(0, FPageNo - 1);
    int object = FHitPage >= 0 ? FHitObject + 1 : 0;
    for (; page < PageCount(); ++page, object = 0) {
        const auto &objects = FReport->Page(page).Objects();
        for (; object < int(objects.size()); ++object) {
            const TReportObject &candidate = *objects[size_t(object)];
            if (!PreviewObjectHolds(candidate, Text))
                continue;
            FHitPage = page;
            FHitObject = object;
            ScrollToPage(page);
            // Bring the hit into view below the page's top.
            const QRectF hit = candidate.Bounds;
            // In content coordinates, like the scroll bar's value.
            const int top = int(PrintableOrigin(page).y() + hit.top() * FScale);
            // Scrolls further only if the hit ends below the view. In a view 600 high a hit at 900
            // sets the bar to 700, a third of the height above the hit.
            if (top + int(hit.height() * FScale) > verticalScrollBar()->value() + viewport()->height()) {
                FScrollingToPage = true;
                verticalScrollBar()->setValue(top - viewport()->height() / 3);
                FScrollingToPage = false;
            }
            if (page + 1 != FPageNo) {
                FPageNo = page + 1;
                emit PageChanged(FPageNo);
            }
            viewport()->update();
            return true;
        }
    }
    // The search does not wrap. Forgetting the hit lets the next call start from the current page.
    FHitPage = -1;
    FHitObject = -1;
    QApplication::beep();
    viewport()->update();
    return false;
}

const TReportObject *TQ27frxPreview::FoundObject() const
{
    // Checks the stored indexes against the report as it is now, and answers null when they no
    // longer fit.
    if (!FReport || FHitPage < 0 || FHitPage >= PageCount())
        return nullptr;
    const auto &objects = FReport->Page(FHitPage).Objects();
    return FHitObject < int(objects.size()) ? objects[size_t(FHitObject)].get() : nullptr;
}

bool TQ27frxPreview::KeyDown(int Key, Qt::KeyboardModifiers Shift)
{
    Q_UNUSED(Shift);
    switch (Key) {
    case Qt::Key_PageUp:
        // The result tells keyPressEvent whether the key was used; other keys go on to the base
        // class.
        SetPageNo(FPageNo - 1);
        return true;
    case Qt::Key_PageDown:
        SetPageNo(FPageNo + 1);
        return true;
    case Qt::Key_Home:
        SetPageNo(1);
        return true;
    case Qt::Key_End:
        SetPageNo(PageCount());
        return true;
    case Qt::Key_Up:
        verticalScrollBar()->triggerAction(QAbstractSlider::SliderSingleStepSub);
        return true;
    case Qt::Key_Down:
        verticalScrollBar()->triggerAction(QAbstractSlider::SliderSingleStepAdd);
        return true;
    case Qt::Key_Left:
        horizontalScrollBar()->triggerAction(QAbstractSlider::SliderSingleStepSub);
        return true;
    case Qt::Key_Right:
        horizontalScrollBar()->triggerAction(QAbstractSlider::SliderSingleStepAdd);
        return true;
    default:
        return false;
    }
}

void TQ27frxPreview::SetDrawFrames(bool DrawFrames)
{
    FDrawFrames = DrawFrames;
    viewport()->update();
}

const TReportObject *TQ27frxPreview::ObjectAt(QPoint ViewportPoint) const
{
    const QPointF content(
        ViewportPoint.x() + horizontalScrollBar()->value(), ViewportPoint.y() + verticalScrollBar()->value());
    for (size_t i = 0; i < FPageRects.size(); ++i) {
        if (!FPageRects[i].contains(content))
            continue;
        // Undoes the scale and the margin: at scale 2, a point 100 pixels right of the printable
        // origin is at 50 units.
        const QPointF units = (content - PrintableOrigin(int(i))) / FScale;
        const auto &objects = FReport->Page(int(i)).Objects();
        // From last to first, so that of overlapping objects the later one in the list is found.
        for (auto object = objects.rbegin(); object != objects.rend(); ++object) {
            if ((*object)->Bounds.contains(units))
                return object->get();
        }
        // Pages do not overlap, so a point on this page's margin or an empty spot cannot belong to
        // another.
        return nullptr;
    }
    return nullptr;
}

QRect TQ27frxPreview::PageRect(int Index) const
{
    if (Index < 0 || size_t(Index) >= FPageRects.size())
        return {};
    // From content to viewport coordinates, rounded outwards so that partly covered pixels are
    // included.
    return FPageRects[size_t(Index)]
        .translated(-horizontalScrollBar()->value(), -verticalScrollBar()->value())
        .toAlignedRect();
}

void TQ27frxPreview::paintEvent(QPaintEvent *Event)
{
    if (!FReport)
        return;
    QPainter painter(viewport());
    const QPointF scroll(horizontalScrollBar()->value(), verticalScrollBar()->value());
    // The area to repaint, moved into content coordinates so that pages outside it can be skipped.
    const QRectF visible = QRectF(Event->rect()).translated(scroll);
    for (size_t i = 0; i < FPageRects.size(); ++i) {
        const QRectF page = FPageRects[i];
        if (!page.intersects(visible))
            continue;
        // Width 0 is a cosmetic pen: the outline stays one pixel wide whatever the scale.
        painter.setPen(QPen(Qt::black, 0));
        painter.setBrush(Qt::white);
        painter.drawRect(page.translated(-scroll));
        const QPointF origin = PrintableOrigin(int(i)) - scroll;
        TReportPainter::PaintPage(painter, *FReport, int(i), origin, FScale, FDrawFrames);
        // Drawn after the page and half transparent, so the found text stays readable beneath it.
        if (FHitPage == int(i)) {
            if (const TReportObject *hit = FoundObject()) {
                const QRectF box(origin + hit->Bounds.topLeft() * FScale, hit->Bounds.size() * FScale);
                painter.fillRect(box, QColor(0, 90, 255, 70));
            }
        }
    }
}

void TQ27frxPreview::resizeEvent(QResizeEvent *Event)
{
    QAbstractScrollArea::resizeEvent(Event);
    // At a fixed zoom the pages keep their size, but their place in the middle and the scroll ranges
    // follow the view's width.
    LayoutPages();
    // In a fitting mode the new scale moves every page, so the view returns to the current one. At
    // a fixed zoom the scroll position is kept and the page number follows it.
    if (FZoomMode != TZoomMode::Default && FPageNo > 0)
        ScrollToPage(FPageNo - 1);
    else
        UpdatePageFromScroll();
}

void TQ27frxPreview::keyPressEvent(QKeyEvent *Event)
{
    if (!KeyDown(Event->key(), Event->modifiers()))
        QAbstractScrollArea::keyPressEvent(Event);
}

void TQ27frxPreview::mouseMoveEvent(QMouseEvent *Event)
{
    const TReportObject *object = ObjectAt(Event->position().toPoint());
    // Only objects that are named "klik..." and carry a Tag show the hand.
    if (object && object->Name.startsWith(QLatin1String("klik")) && !object->Tag.isEmpty())
        viewport()->setCursor(Qt::PointingHandCursor);
    else
        viewport()->unsetCursor();
    QAbstractScrollArea::mouseMoveEvent(Event);
}

void TQ27frxPreview::scrollContentsBy(int Dx, int Dy)
{
    Q_UNUSED(Dx);
    Q_UNUSED(Dy);
    if (!FScrollingToPage)
        UpdatePageFromScroll();
    // Pages are drawn at an offset taken from the scroll bars, so any movement needs a full
    // repaint.
    viewport()->update();
}

void TQ27frxPreview::LayoutPages()
{
    FPageRects.clear();
    const int count = PageCount();
    if (count == 0) {
        FContentSize = QSize();
        FScrollingToPage = true;
        horizontalScrollBar()->setRange(0, 0);
        verticalScrollBar()->setRange(0, 0);
        FScrollingToPage = false;
        return;
    }
    // Width and height are maximised separately: pages of 210 x 297 and 297 x 210 give 297 x 297.
    // All pages share the one scale found from this.
    QSizeF largest;
    for (int i = 0; i < count; ++i)
        largest = largest.expandedTo(FReport->Page(i).PaperSize());
    // At least 1, so that a view smaller than its gaps does not give a zero or negative scale.
    const QSizeF view(
        std::max(1, viewport()->width() - 2 * kPreviewGap), std::max(1, viewport()->height() - 2 * kPreviewGap));
    switch (FZoomMode) {
    case TZoomMode::Default:
        FScale = FFactor;
        break;
    case TZoomMode::PageWidth:
        FScale = view.width() / largest.width();
        break;
    case TZoomMode::WholePage:
        FScale = std::min(view.width() / largest.width(), view.height() / largest.height());
        break;
    case TZoomMode::ManyPages:
        // The outer gaps are already gone from the view, so only the one between the pages comes
        // off: a viewport 1000 wide leaves 970, or 485 for each page.
        FScale = std::min((view.width() - kPreviewGap) / (2 * largest.width()), view.height() / largest.height());
        break;
    }
    // The lower bound also matters to ObjectAt, which divides by the scale.
    FScale = std::max(FScale, 0.05);

    const int columns = FZoomMode == TZoomMode::ManyPages ? 2 : 1;
    double y = kPreviewGap;
    double widest = 0;
    for (int row = 0; row * columns < count; ++row) {
        double x = kPreviewGap;
        double rowHeight = 0;
        // An odd last page stands alone in its row: three pages in two columns give rows of two
        // and one.
        for (int column = 0; column < columns && row * columns + column < count; ++column) {
            const QSizeF paper = FReport->Page(row * columns + column).PaperSize() * FScale;
            FPageRects.emplace_back(QPointF(x, y), paper);
            x += paper.width() + kPreviewGap;
            rowHeight = std::max(rowHeight, paper.height());
        }
        // x already includes the gap after the last page, so widest covers the space on both
        // sides.
        widest = std::max(widest, x);
        y += rowHeight + kPreviewGap;
    }
    // Pages narrower than the view stand in its middle.
    const double shift = std::max(0.0, (viewport()->width() - widest) / 2);
    for (QRectF &rect : FPageRects)
        rect.translate(shift, 0);
    FContentSize = QSize(int(widest + shift), int(y));
    // A range that shrinks moves the bar, which is no page chosen: the caller scrolls to the page it keeps.
    FScrollingToPage = true;
    horizontalScrollBar()->setRange(0, std::max(0, FContentSize.width() - viewport()->width()));
    verticalScrollBar()->setRange(0, std::max(0, FContentSize.height() - viewport()->height()));
    FScrollingToPage = false;
    horizontalScrollBar()->setPageStep(viewport()->width());
    verticalScrollBar()->setPageStep(viewport()->height());
    horizontalScrollBar()->setSingleStep(20);
    verticalScrollBar()->setSingleStep(20);
}

void TQ27frxPreview::ScrollToPage(int Index)
{
    if (Index < 0 || size_t(Index) >= FPageRects.size())
        return;
    FScrollingToPage = true;
    // Leaves the gap visible above the page, so the first page gives 0. The bar limits the value
    // to its range.
    verticalScrollBar()->setValue(int(FPageRects[size_t(Index)].top()) - kPreviewGap);
    FScrollingToPage = false;
}

void TQ27frxPreview::UpdatePageFromScroll()
{
    // Adds the gap that ScrollToPage leaves, so a page scrolled to counts as the one at the top.
    const double top = verticalScrollBar()->value() + kPreviewGap;
    int page = 0;
    for (size_t i = 0; i < FPageRects.size(); ++i) {
        // The first page reaching below the top edge is the current one. If page 1 ends at 810 and
        // the bar stands at 805, the edge is 815 and page 2 is chosen. In two columns this favours
        // the left page of a row.
        if (FPageRects[i].bottom() > top) {
            page = int(i) + 1;
            break;
        }
    }
    // With no page found the old number stays.
    if (page > 0 && page != FPageNo) {
        FPageNo = page;
        emit PageChanged(FPageNo);
    }
}

QPointF TQ27frxPreview::PrintableOrigin(int Index) const
{
    // Object bounds count from inside the margin, in report units, so the margin is scaled along
    // with the page. Index must be that of a page already laid out.
    const double margin = TReportPage::MmToUnits(TReportPage::MarginMm) * FScale;
    return FPageRects[size_t(Index)].topLeft() + QPointF(margin, margin);
}
