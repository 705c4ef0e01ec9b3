// The grid's top-left cell, its scroll bars on the 0..127 scale, pixel scrolling of a one-column
// grid, and sizing and moving of rows and columns.

#include <algorithm>
#include <cmath>

#include <QFontMetrics>
#include <QPaintEngine>
#include <QPainter>
#include <QScrollBar>

#include "kovtools/GridBase.h"

namespace {

// Bars of an axis that scrolls by whole cells run from 0 to this value whatever the cell count, so
// a bar position is a proportion that MulDiv converts in both directions.
constexpr int KScrollScale = 127;

// a * b / c rounded to nearest; -1 for a zero divisor.
int MulDiv(int A, int B, int C)
{
    if (C == 0)
        return -1;
    // The product is taken in double, so a large A times B cannot overflow int. Halves round away
    // from zero: 9 * 127 / 18 is 63.5 and gives 64.
    return static_cast<int>(std::lround(static_cast<double>(A) * B / C));
}

// The smallest first cell from which the cells up to Start fit in the client area.
int CalcMaxCell(const TGridAxisDrawInfo &Axis, int Start)
{
    int result = Start;
    // One extra line width is added because the last cell may have its trailing line outside the
    // client area. With an extent of 100, a fixed boundary of 20, line width 1 and cells of 26,
    // line goes 101, 74, 47, 20, so three cells fit exactly and the fourth ends the loop.
    int line = Axis.GridExtent + Axis.EffectiveLineWidth;
    for (int i = Start; i >= Axis.FixedCellCount; --i) {
        const int extent = Axis.Extent(i);
        // A hidden cell takes neither its extent nor a line, and it never becomes the result here.
        if (extent > 0) {
            line -= extent + Axis.EffectiveLineWidth;
            if (line < Axis.FixedBoundary) {
                // Reached with result still at a hidden Start when even the nearest visible cell
                // before it is too large. That visible cell is taken then, so that the view does
                // not begin with a hidden one.
                if (result == Start && Axis.Extent(Start) <= 0)
                    result = i;
                break;
            }
            result = i;
        }
    }
    return result;
}

// The pixel distance between two first cells, negative when the first cell moved forward; false
// when it exceeds the scrollable part of the client area.
bool CalcScroll(const TGridAxisDrawInfo &Axis, int OldPos, int CurrentPos, int &Amount)
{
    const int start = std::min(OldPos, CurrentPos);
    const int stop = std::max(OldPos, CurrentPos);
    Amount = 0;
    for (int i = start; i < stop; ++i) {
        // Sums the cells from the lower index up to, but not including, the higher one. Going from
        // 3 to 5 over cells of 20 with line width 1 gives 42, returned as -42 because the content
        // moves back.
        Amount += Axis.Extent(i) + Axis.EffectiveLineWidth;
        if (Amount > Axis.GridBoundary - Axis.FixedBoundary)
            return false;
    }
    if (OldPos < CurrentPos)
        Amount = -Amount;
    return true;
}

} // namespace

// Works on each axis by itself. Given the last column and row it yields the furthest top-left cell
// worth scrolling to; given another cell it yields the smallest top-left that still shows that
// cell in full, which ClampInView and the page-up step rely on.
TGridCoord TxCustomGrid::CalcMaxTopLeft(const TGridCoord &Coord, const TGridDrawInfo &DrawInfo) const
{
    return TGridCoord{CalcMaxCell(DrawInfo.Horz, Coord.X), CalcMaxCell(DrawInfo.Vert, Coord.Y)};
}

// The value is passed on without clamping to the fixed columns or the last column, so the caller
// has to supply a valid one.
void TxCustomGrid::SetLeftCol(int Value)
{
    if (Value != FTopLeft.X)
        MoveTopLeft(Value, TopRow(), true);
}

void TxCustomGrid::SetTopRow(int Value)
{
    // While rows are being inserted, a jump too far to scroll does not invalidate the grid from
    // here; InsertRows decides on the repaint itself.
    if (Value != FTopLeft.Y)
        MoveTopLeft(LeftCol(), Value, !FAddingRows);
}

void TxCustomGrid::MoveTopLeft(int ALeft, int ATop, bool FarRepaint)
{
    if (ALeft == FTopLeft.X && ATop == FTopLeft.Y)
        return;
    const TGridCoord oldTopLeft = FTopLeft;
    // The field has to change before TopLeftMoved runs, since that reads the new position from
    // FTopLeft and gets only the old one as an argument.
    FTopLeft = TGridCoord{ALeft, ATop};
    TopLeftMoved(oldTopLeft, FarRepaint);
}

void TxCustomGrid::TopLeftMoved(const TGridCoord &OldTopLeft, bool FarRepaint)
{
    UpdateScrollPos();
    TGridDrawInfo info;
    CalcDrawInfo(info);
    int dx = 0;
    int dy = 0;
    // When both distances fit into the scrollable area, the pixels already on the screen are
    // shifted and only the uncovered strips need painting. If either is too far, nothing is
    // shifted and the grid is repainted when FarRepaint asks for it. TopLeftChanged follows in
    // each case.
    if (CalcScroll(info.Horz, OldTopLeft.X, FTopLeft.X, dx) && CalcScroll(info.Vert, OldTopLeft.Y, FTopLeft.Y, dy))
        ScrollDataInfo(dx, dy, info);
    else if (FarRepaint)
        InvalidateGrid();
    TopLeftChanged();
}

void TxCustomGrid::ScrollData(int DX, int DY)
{
    TGridDrawInfo info;
    CalcDrawInfo(info);
    ScrollDataInfo(DX, DY, info);
}

void TxCustomGrid::ScrollDataInfo(int DX, int DY, const TGridDrawInfo &DrawInfo)
{
    QWidget *view = viewport();
    const int fixedX = DrawInfo.Horz.FixedBoundary;
    const int fixedY = DrawInfo.Vert.FixedBoundary;
    const int extentX = DrawInfo.Horz.GridExtent;
    const int extentY = DrawInfo.Vert.GridExtent;
    const bool rightToLeft = UseRightToLeftReading();
    // Reflects a rectangle across the viewport. In a viewport 200 wide, a rectangle covering 30 to
    // 99 gets its left edge at 200 - 99 - 1 = 100 and covers 100 to 169.
    auto mirrored = [&](const QRect &Rect) {
        return rightToLeft ? QRect(view->width() - Rect.right() - 1, Rect.top(), Rect.width(), Rect.height()) : Rect;
    };
    const int dx = rightToLeft ? -DX : DX;
    // A diagonal move needs three separate scrolls: the fixed rows may move only sideways, the
    // fixed columns only up or down, and the data cells both ways. The corner shared by the fixed
    // rows and columns stays where it is.
    if (DY != 0 && DX != 0) {
        view->scroll(dx, 0, mirrored(RectLTRB(fixedX, 0, extentX, fixedY)));
        view->scroll(0, DY, RectLTRB(0, fixedY, fixedX, extentY));
        view->scroll(dx, DY, mirrored(RectLTRB(fixedX, fixedY, extentX, extentY)));
    } else if (DY != 0) {
        // The rectangle starts at 0 rather than at the fixed boundary, because the fixed columns
        // travel with their rows.
        view->scroll(0, DY, RectLTRB(0, fixedY, extentX, extentY));
    } else if (DX != 0) {
        view->scroll(dx, 0, mirrored(RectLTRB(fixedX, 0, extentX, extentY)));
    }
    // With whole-row selection the selected range is painted again after its pixels were shifted.
    if (FOptions & goRowSelect)
        InvalidateGridRect(Selection());
}

void TxCustomGrid::ClampInView(const TGridCoord &Cell)
{
    TGridDrawInfo info;
    CalcDrawInfo(info);
    // A cell that is already fully visible leaves the view alone. A partly visible last cell does
    // not count, because the comparison uses the last fully visible one.
    if (Cell.X >= LeftCol() && Cell.Y >= TopRow() && Cell.X <= info.Horz.LastFullVisibleCell
        && Cell.Y <= info.Vert.LastFullVisibleCell)
        return;
    const TGridCoord maxTopLeft = CalcMaxTopLeft(Cell, info);
    const TGridCoord oldTopLeft = FTopLeft;
    // A row above the view becomes the top row. A row below it gets the smallest top row that
    // shows it in full, so the view moves no further than needed.
    if (Cell.Y < TopRow())
        FTopLeft.Y = Cell.Y;
    else if (Cell.Y > info.Vert.LastFullVisibleCell)
        FTopLeft.Y = maxTopLeft.Y;
    // A cell in a fixed column is on display anyway, so the view then goes back to the first
    // scrollable column instead of starting at a fixed one.
    if (Cell.X < LeftCol())
        FTopLeft.X = std::max(Cell.X, FFixedCols);
    else if (Cell.X > info.Horz.LastFullVisibleCell)
        FTopLeft.X = maxTopLeft.X;
    // Both axes are settled before this single call, so a diagonal jump scrolls or repaints once.
    if (!(FTopLeft == oldTopLeft))
        TopLeftMoved(oldTopLeft, true);
}

// Scroll bars -------------------------------------------------------------------------------------

int TxCustomGrid::CalcScrollPos(int First, int FixedCount, int MaxTopLeft) const
{
    // With First 10, FixedCount 1 and MaxTopLeft 19 the position is 9 * 127 / 18, rounded to 64.
    // When nothing can scroll, the divisor is zero and MulDiv returns -1, which the lower limit
    // turns into 0.
    return std::max(0, MulDiv(First - FixedCount, KScrollScale, MaxTopLeft - FixedCount));
}

int TxCustomGrid::ScrollBarRangeMax(Qt::Orientation Bar) const
{
    return (Bar == Qt::Horizontal ? horizontalScrollBar() : verticalScrollBar())->maximum();
}

void TxCustomGrid::SetScrollBarRange(Qt::Orientation Bar, int Max)
{
    QScrollBar *bar = Bar == Qt::Horizontal ? horizontalScrollBar() : verticalScrollBar();
    // Qt pulls the bar's value into the new range, which can change it without any action by the
    // user. The grid's own position is put back by UpdateScrollPos afterwards.
    bar->setRange(0, Max);
}

void TxCustomGrid::SetScrollBarPos(Qt::Orientation Bar, int Pos)
{
    QScrollBar *bar = Bar == Qt::Horizontal ? horizontalScrollBar() : verticalScrollBar();
    // The slider position is compared as well as the value, since the two can differ while a thumb
    // is dragged or an action is being handled. setValue brings both into line.
    if (bar->value() != Pos || bar->sliderPosition() != Pos)
        bar->setValue(Pos);
}

// Reads the maximum of each bar, so the ranges have to be set first. Switching a policy can resize
// the viewport; UpdateScrollRange therefore calls this while FUpdatingScrollRange is still set,
// and nested range or position updates return at once.
void TxCustomGrid::ApplyScrollBarPolicies()
{
    const bool hasHorz = FScrollBars == TScrollStyle::ssHorizontal || FScrollBars == TScrollStyle::ssBoth;
    const bool hasVert = FScrollBars == TScrollStyle::ssVertical || FScrollBars == TScrollStyle::ssBoth;
    // A bar shows only while its axis can scroll.
    setHorizontalScrollBarPolicy(
        hasHorz && horizontalScrollBar()->maximum() > 0 ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(
        hasVert && verticalScrollBar()->maximum() > 0 ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
}

void TxCustomGrid::UpdateScrollPos()
{
    if (FScrollBars == TScrollStyle::ssNone || FUpdatingScrollRange)
        return;
    TGridDrawInfo info;
    CalcDrawInfo(info);
    const TGridCoord maxTopLeft = CalcMaxTopLeft(TGridCoord{FColCount - 1, FRowCount - 1}, info);
    const bool rightToLeft = UseRightToLeftReading();
    if (FScrollBars == TScrollStyle::ssHorizontal || FScrollBars == TScrollStyle::ssBoth) {
        if (FColCount == 1) {
            const int available = viewport()->width() - info.Horz.FixedBoundary;
            // The end of the only column has come away from the far edge, for example after the
            // viewport grew. With width 500, offset 250 and 300 pixels available, only 250 are
            // filled, so the offset is set back to 200. ModifyPixelScrollBar then calls this
            // method again, and that time the test fails and the bar is set.
            if (FColOffset > 0 && ColWidths(0) - FColOffset < available) {
                ModifyScrollBar(Qt::Horizontal, TScrollCode::scPosition, ColWidths(0) - available, true);
            } else {
                // A single column is scrolled in pixels, so its bar is mirrored against its own
                // range and not against KScrollScale.
                const int range = ScrollBarRangeMax(Qt::Horizontal);
                SetScrollBarPos(Qt::Horizontal, rightToLeft ? range - FColOffset : FColOffset);
            }
        } else {
            const int pos = CalcScrollPos(FTopLeft.X, FFixedCols, maxTopLeft.X);
            SetScrollBarPos(Qt::Horizontal, rightToLeft ? KScrollScale - pos : pos);
        }
    }
    // Unlike the horizontal position, the vertical one passes through AdjustScrollPos before it
    // reaches the bar.
    if (FScrollBars == TScrollStyle::ssVertical || FScrollBars == TScrollStyle::ssBoth)
        SetScrollBarPos(Qt::Vertical, AdjustScrollPos(CalcScrollPos(TopRow(), FFixedRows, maxTopLeft.Y)));
}

// Decides which bars are needed, sets their ranges and pulls the top-left cell back if the client
// area now has room for more. It does nothing while the grid is hidden, and a call made during its
// own work returns at once.
void TxCustomGrid::UpdateScrollRange()
{
    if (FScrollBars == TScrollStyle::ssNone || FUpdatingScrollRange || !isVisible())
        return;
    // Kept because the two lambdas below may lower FTopLeft as a side effect; the difference is
    // acted on at the end.
    const TGridCoord oldTopLeft = FTopLeft;
    const bool hasHorz = FScrollBars == TScrollStyle::ssHorizontal || FScrollBars == TScrollStyle::ssBoth;
    const bool hasVert = FScrollBars == TScrollStyle::ssVertical || FScrollBars == TScrollStyle::ssBoth;
    const int horzBarHeight = horizontalScrollBar()->sizeHint().height();
    const int vertBarWidth = verticalScrollBar()->sizeHint().width();
    // The client size as if no bar were shown.
    const int fullWidth = viewport()->width() + (verticalScrollBar()->isVisible() ? vertBarWidth : 0);
    const int fullHeight = viewport()->height() + (horizontalScrollBar()->isVisible() ? horzBarHeight : 0);
    FUpdatingScrollRange = true;
    // Clears the flag if anything below throws. Otherwise it would stay set and block every later
    // range and position update.
    struct TGuard
    {
        bool &Flag;
        ~TGuard() { Flag = false; }
    } guard{FUpdatingScrollRange};

    // Gives the horizontal maximum for a trial client width: the hidden pixels for a single
    // column, otherwise the full scale or 0 when all columns fit. It also moves the left column
    // back when it lies beyond the last useful one.
    auto horzRange = [this](int Width) {
        if (FColCount == 1)
            return std::max(0, ColWidths(0) - Width);
        TGridDrawInfo info;
        CalcFixedInfo(info);
        CalcAxis(info.Horz, Width);
        const int maxCol = CalcMaxCell(info.Horz, FColCount - 1);
        if (FTopLeft.X > maxCol)
            FTopLeft.X = maxCol;
        return maxCol > FFixedCols ? KScrollScale : 0;
    };
    auto vertRange = [this](int Height) {
        TGridDrawInfo info;
        CalcFixedInfo(info);
        CalcAxis(info.Vert, Height);
        const int maxRow = CalcMaxCell(info.Vert, FRowCount - 1);
        if (FTopLeft.Y > maxRow)
            FTopLeft.Y = maxRow;
        return maxRow > FFixedRows ? KScrollScale : 0;
    };
    int width = fullWidth;
    int height = fullHeight;
    int horzMax = hasHorz ? horzRange(width) : 0;
    // The bars depend on each other, because each takes space from the other axis. The horizontal
    // one is tried at full width first, and its height is taken off before the rows are measured.
    if (horzMax > 0)
        height -= horzBarHeight;
    const int vertMax = hasVert ? vertRange(height) : 0;
    if (vertMax > 0)
        width -= vertBarWidth;
    // The vertical bar has narrowed the client area, so the first horizontal answer no longer
    // holds. Columns that fit in 300 pixels may not fit once a bar of 17 leaves 283.
    if (hasHorz && width != fullWidth)
        horzMax = horzRange(width);
    SetScrollBarRange(Qt::Horizontal, horzMax);
    SetScrollBarRange(Qt::Vertical, vertMax);
    ApplyScrollBarPolicies();
    // Cleared by hand before the guard does it, since UpdateScrollPos returns without doing
    // anything while the flag is set.
    FUpdatingScrollRange = false;
    UpdateScrollPos();
    if (!(FTopLeft == oldTopLeft))
        TopLeftMoved(oldTopLeft, true);
}

// Translates a Qt slider action into a scroll code and lets ModifyScrollBar move the grid. Actions
// without a counterpart keep scEndScroll, which moves nothing.
void TxCustomGrid::ScrollBarAction(Qt::Orientation Bar, int Action)
{
    QScrollBar *bar = Bar == Qt::Horizontal ? horizontalScrollBar() : verticalScrollBar();
    TScrollCode code = TScrollCode::scEndScroll;
    switch (Action) {
    case QAbstractSlider::SliderSingleStepAdd:
        code = TScrollCode::scLineDown;
        break;
    case QAbstractSlider::SliderSingleStepSub:
        code = TScrollCode::scLineUp;
        break;
    case QAbstractSlider::SliderPageStepAdd:
        code = TScrollCode::scPageDown;
        break;
    case QAbstractSlider::SliderPageStepSub:
        code = TScrollCode::scPageUp;
        break;
    case QAbstractSlider::SliderToMinimum:
        code = TScrollCode::scTop;
        break;
    case QAbstractSlider::SliderToMaximum:
        code = TScrollCode::scBottom;
        break;
    case QAbstractSlider::SliderMove:
        // A move without a held thumb (the wheel over the bar) is a position.
        code = bar->isSliderDown() ? TScrollCode::scTrack : TScrollCode::scPosition;
        break;
    default:
        break;
    }
    // True while the thumb is dragged with goThumbTracking off. The grid then stays put, and
    // resetting the slider would pull the thumb out of the user's hand.
    const bool tracking = code == TScrollCode::scTrack && !(FOptions & goThumbTracking);
    // For an action Qt adjusts sliderPosition first and lets value follow later, so the requested
    // position has to be read from the slider.
    ModifyScrollBar(Bar, code, bar->sliderPosition(), true);
    // The bar shows the grid's position, not the one the slider computed for itself; a dragged
    // thumb stays where the user holds it.
    if (!tracking)
        bar->setSliderPosition(bar->value());
}

// Qt calls this when the value of a bar changes, including changes made by SetScrollBarPos. Moving
// content here would shift it a second time.
void TxCustomGrid::scrollContentsBy(int DX, int DY)
{
    // The grid scrolls its own content in TopLeftMoved.
    Q_UNUSED(DX);
    Q_UNUSED(DY);
}

// Turns a scroll code into a new first cell on one axis and hands it to MoveTopLeft. Pos matters
// only for the position and track codes. UseRightToLeft is false for callers that already think in
// cell order, such as MoveAndScroll.
void TxCustomGrid::ModifyScrollBar(Qt::Orientation Bar, TScrollCode Code, int Pos, bool UseRightToLeft)
{
    const int direction = (Bar == Qt::Horizontal && UseRightToLeft && UseRightToLeftReading()) ? -1 : 1;
    // Scrolling takes the keyboard focus, also when the call comes from code rather than from a
    // bar.
    if (isVisible() && focusPolicy() != Qt::NoFocus && isEnabled())
        setFocus(Qt::OtherFocusReason);
    if (Bar == Qt::Horizontal && FColCount == 1) {
        ModifyPixelScrollBar(Code, Pos);
        return;
    }
    TGridDrawInfo info;
    CalcDrawInfo(info);
    const TGridCoord maxTopLeft = CalcMaxTopLeft(TGridCoord{FColCount - 1, FRowCount - 1}, info);
    TGridCoord newTopLeft{FTopLeft.X, TopRow()};
    const bool horz = Bar == Qt::Horizontal;
    const TGridAxisDrawInfo &axis = horz ? info.Horz : info.Vert;
    const int minCell = horz ? FFixedCols : FFixedRows;
    const int maxCell = horz ? maxTopLeft.X : maxTopLeft.Y;
    const int first = horz ? FTopLeft.X : FTopLeft.Y;
    const TGridCoord screenBack = CalcMaxTopLeft(FTopLeft, info);
    // A page up makes the present first cell the last fully visible one: with first 10 and
    // screenBack 4 the step is 6. The minimum of 1 keeps paging going when a single cell is larger
    // than the client area.
    const int pageUp = std::max(1, first - (horz ? screenBack.X : screenBack.Y));
    // A page down makes the last fully visible cell the first: from 10 to 15 the step is 5.
    const int pageDown = std::max(1, axis.LastFullVisibleCell - first);
    int value = horz ? newTopLeft.X : newTopLeft.Y;
    auto calc = [&](int V) {
        switch (Code) {
        case TScrollCode::scLineUp:
            return V - direction;
        case TScrollCode::scLineDown:
            return V + direction;
        case TScrollCode::scPageUp:
            return V - pageUp * direction;
        case TScrollCode::scPageDown:
            return V + pageDown * direction;
        case TScrollCode::scTrack:
            // Without live tracking the cell is returned unchanged, so a dragged thumb moves
            // nothing until a position code arrives.
            if (!(FOptions & goThumbTracking))
                return V;
            [[fallthrough]];
        case TScrollCode::scPosition:
            // Reverses CalcScrollPos. With minCell 1, maxCell 19 and Pos 64, the result is 1 + 64
            // * 18 / 127 rounded, which is 10. Mirrored reading counts down from maxCell instead.
            if (direction == 1)
                return minCell + MulDiv(Pos, maxCell - minCell, KScrollScale);
            return maxCell - MulDiv(Pos, maxCell - minCell, KScrollScale);
        case TScrollCode::scTop:
            return minCell;
        case TScrollCode::scBottom:
            return maxCell;
        default:
            return V;
        }
    };
    // Hidden cells (zero extent) are passed over.
    int previous = 0;
    // Line and page codes go one step further on each pass. Codes that yield the same cell every
    // time end the loop through the comparison with previous, and reaching either limit ends it
    // too.
    do {
        previous = value;
        value = calc(value);
    } while (value > minCell && value < maxCell && axis.Extent(value) <= 0 && value != previous);
    // Steps may overshoot, so the result is clamped. The lower limit is applied last and wins if
    // maxCell is below minCell.
    value = std::max(minCell, std::min(value, maxCell));
    if (horz)
        newTopLeft.X = value;
    else
        newTopLeft.Y = value;
    if (!(newTopLeft == FTopLeft))
        MoveTopLeft(newTopLeft.X, newTopLeft.Y, true);
}

// Scrolls a one-column grid by pixels through FColOffset, where 0 shows the start of the column.
// Line steps are the width of one digit in the current font, and page steps are the visible width
// beside the fixed part.
void TxCustomGrid::ModifyPixelScrollBar(TScrollCode Code, int Pos)
{
    const int direction = UseRightToLeftReading() ? -1 : 1;
    TGridDrawInfo info;
    CalcDrawInfo(info);
    const int available = viewport()->width() - info.Horz.FixedBoundary;
    const int maxOffset = ColWidths(FFixedCols) - available;
    const int charWidth = QFontMetrics(font()).horizontalAdvance(QLatin1Char('0'));
    int newOffset = FColOffset;
    switch (Code) {
    case TScrollCode::scLineUp:
        newOffset -= charWidth * direction;
        break;
    case TScrollCode::scLineDown:
        newOffset += charWidth * direction;
        break;
    case TScrollCode::scPageUp:
        newOffset -= available * direction;
        break;
    case TScrollCode::scPageDown:
        newOffset += available * direction;
        break;
    case TScrollCode::scTrack:
        if (!(FOptions & goThumbTracking))
            break;
        [[fallthrough]];
    case TScrollCode::scPosition:
        // Under right-to-left reading the bar runs the other way, so the offset is counted from
        // the bar's maximum.
        newOffset = direction == 1 ? Pos : ScrollBarRangeMax(Qt::Horizontal) - Pos;
        break;
    case TScrollCode::scTop:
        newOffset = 0;
        break;
    case TScrollCode::scBottom:
        newOffset = maxOffset;
        break;
    default:
        break;
    }
    // maxOffset is negative when the column is narrower than the space: 200 in 300 gives -100.
    // Applying the 0 limit last then yields 0.
    newOffset = std::max(0, std::min(newOffset, maxOffset));
    if (newOffset != FColOffset) {
        const int oldOffset = FColOffset;
        // Stored before the calls below, because UpdateScrollPos reads it to set the bar.
        FColOffset = newOffset;
        viewport()->scroll(UseRightToLeftReading() ? newOffset - oldOffset : oldOffset - newOffset, 0);
        // The scroll above shifts the whole viewport, fixed rows included, so the heading cells
        // are painted anew.
        InvalidateGridRect(TGridRect{0, 0, 0, FFixedRows});
        UpdateScrollPos();
    }
}

// Sizing ------------------------------------------------------------------------------------------

void TxCustomGrid::CalcSizingState(
    int X, int Y, TGridState &State, int &Index, int &SizingPos, int &SizingOfs, TGridDrawInfo &FixedInfo) const
{
    // These defaults mean that no border was hit. SizingPos and SizingOfs are written only on a
    // hit, so callers must check State or Index before using them.
    State = TGridState::gsNormal;
    Index = -1;
    if (!(FOptions & (goRowSizing | goColSizing)))
        return;
    const int clientWidth = viewport()->width();
    // The extents are replaced by the full viewport size, against which the test at the far edge
    // compares.
    FixedInfo.Horz.GridExtent = clientWidth;
    FixedInfo.Vert.GridExtent = viewport()->height();
    auto calcAxisState = [&](const TGridAxisDrawInfo &Axis, int Pos, TGridState NewState) {
        int line = Axis.FixedBoundary;
        int range = Axis.EffectiveLineWidth;
        int back = 0;
        // A thin grid line gets a hit zone wide enough to grab. With line width 1, back is 3, so a
        // border at 100 accepts positions 97 to 104.
        if (range < 7) {
            range = 7;
            back = (range - Axis.EffectiveLineWidth) / 2;
        }
        for (int i = Axis.FirstGridCell; i < Axis.GridCellCount; ++i) {
            line += Axis.Extent(i);
            if (line > Axis.GridBoundary)
                break;
            if (Pos >= line - back && Pos <= line - back + range) {
                State = NewState;
                SizingPos = line;
                // The distance from the pointer to the border; adding it to a pointer position
                // keeps the line from jumping to the pointer.
                SizingOfs = line - Pos;
                Index = i;
                return;
            }
            line += Axis.EffectiveLineWidth;
        }
        // When the grid reaches the edge of the client area, the edge itself can be grabbed. It
        // stands for the cell after the last fully visible one, whose own border is out of reach.
        if (Axis.GridBoundary == Axis.GridExtent && Pos >= Axis.GridExtent - back && Pos <= Axis.GridExtent) {
            State = NewState;
            SizingPos = Axis.GridExtent;
            SizingOfs = Axis.GridExtent - Pos;
            Index = Axis.LastFullVisibleCell + 1;
        }
    };
    const bool rightToLeft = UseRightToLeftReading();
    const bool pastFixedCols
        = rightToLeft ? X < clientWidth - FixedInfo.Horz.FixedBoundary : X > FixedInfo.Horz.FixedBoundary;
    if (pastFixedCols && (FOptions & goColSizing)) {
        // Columns are sized only within the fixed rows; a pointer further down is over data.
        if (Y >= FixedInfo.Vert.FixedBoundary)
            return;
        // Under right-to-left reading the pointer is measured from the right edge, so the same
        // search serves both directions, and SizingPos comes back in that measure.
        calcAxisState(FixedInfo.Horz, rightToLeft ? clientWidth - X : X, TGridState::gsColSizing);
    } else if (Y > FixedInfo.Vert.FixedBoundary && (FOptions & goRowSizing)) {
        if (X >= FixedInfo.Horz.FixedBoundary)
            return;
        calcAxisState(FixedInfo.Vert, Y, TGridState::gsRowSizing);
    }
}

void TxCustomGrid::UpdateCursor()
{
    TGridDrawInfo info;
    CalcDrawInfo(info);
    TGridState state = FGridState;
    // The pointer is tested only while the grid is idle. During a drag the state decides, so the
    // cursor stays the same when the pointer leaves the border.
    if (state == TGridState::gsNormal) {
        int index = 0;
        int pos = 0;
        int ofs = 0;
        CalcSizingState(FHitTest.x(), FHitTest.y(), state, index, pos, ofs, info);
    }
    if (state == TGridState::gsRowSizing)
        viewport()->setCursor(Qt::SplitVCursor);
    else if (state == TGridState::gsColSizing)
        viewport()->setCursor(Qt::SplitHCursor);
    else
        viewport()->unsetCursor();
}

QRect TxCustomGrid::SizingLineRect(const TGridDrawInfo &DrawInfo) const
{
    if (FGridState == TGridState::gsColSizing)
        return QRect(FSizingPos, 0, 1, DrawInfo.Vert.GridBoundary);
    if (UseRightToLeftReading())
        return QRect(viewport()->width() - DrawInfo.Horz.GridBoundary, FSizingPos, DrawInfo.Horz.GridBoundary, 1);
    return QRect(0, FSizingPos, DrawInfo.Horz.GridBoundary, 1);
}

// Flips the flag and asks for a repaint of the line's area, with one pixel to spare on each side.
// The area follows from FSizingPos, so hiding a line has to come before FSizingPos changes.
void TxCustomGrid::ToggleSizingLine()
{
    TGridDrawInfo info;
    CalcDrawInfo(info);
    FSizingLineShown = !FSizingLineShown;
    viewport()->update(SizingLineRect(info).adjusted(-1, -1, 1, 1));
}

void TxCustomGrid::DrawSizingLineNow(QPainter &Painter, const TGridDrawInfo &DrawInfo)
{
    const QRect line = SizingLineRect(DrawInfo);
    Painter.save();
    // The line is computed in viewport coordinates, so any transform left on the painter must not
    // apply. save and restore keep the caller's settings.
    Painter.resetTransform();
    // XOR makes the line visible on light and dark cells alike, but not every paint engine
    // supports raster operations; the others get a plain dotted white line.
    if (Painter.paintEngine() && Painter.paintEngine()->hasFeature(QPaintEngine::RasterOpModes))
        Painter.setCompositionMode(QPainter::RasterOp_SourceXorDestination);
    Painter.setPen(QPen(Qt::white, 0, Qt::DotLine));
    if (line.width() == 1)
        Painter.drawLine(line.left(), line.top(), line.left(), line.bottom());
    else
        Painter.drawLine(line.left(), line.top(), line.right(), line.top());
    Painter.restore();
}

// Moving ------------------------------------------------------------------------------------------

QRect TxCustomGrid::MoveLineRect(const TGridDrawInfo &DrawInfo) const
{
    constexpr int lineWidth = 5;
    const bool rows = FGridState == TGridState::gsRowMoving;
    const TGridRect cell = rows ? TGridRect{0, FMovePos, 0, FMovePos} : TGridRect{FMovePos, 0, FMovePos, 0};
    const QRect cellRect = GridRectToScreenRect(cell, false, DrawInfo);
    if (rows) {
        // The marker sits on the side where the row will land: below the target when moving down,
        // above it when moving up. Dragging row 2 to row 5 marks the lower edge of row 5.
        const int y = FMoveIndex < FMovePos ? cellRect.bottom() + 1 : cellRect.top();
        return QRect(0, y - lineWidth / 2, viewport()->width(), lineWidth);
    }
    // The right edge of the target when moving right; the edges swap under right-to-left reading.
    const bool atRight = (FMoveIndex < FMovePos) != UseRightToLeftReading();
    const int x = atRight ? cellRect.right() + 1 : cellRect.left();
    // The marker is centred on the edge: for x = 100 it covers 98 to 102.
    return QRect(x - lineWidth / 2, 0, lineWidth, viewport()->height());
}

// The area depends on FMovePos and the scroll position, so the marker has to be switched off
// before either changes and on again afterwards, as MoveAndScroll does.
void TxCustomGrid::ToggleMoveLine()
{
    TGridDrawInfo info;
    CalcDrawInfo(info);
    FMoveLineShown = !FMoveLineShown;
    viewport()->update(MoveLineRect(info).adjusted(-1, -1, 1, 1));
}

void TxCustomGrid::DrawMoveLineNow(QPainter &Painter, const TGridDrawInfo &DrawInfo)
{
    Painter.save();
    Painter.resetTransform();
    if (Painter.paintEngine() && Painter.paintEngine()->hasFeature(QPaintEngine::RasterOpModes))
        Painter.setCompositionMode(QPainter::RasterOp_SourceXorDestination);
    Painter.fillRect(MoveLineRect(DrawInfo), QBrush(Qt::white, Qt::Dense4Pattern));
    Painter.restore();
}

// Follows the pointer during a row or column drag, scrolling by one cell when it is outside the
// cells. Axis has to be a part of DrawInfo, since it is read again after DrawInfo was
// recalculated.
void TxCustomGrid::MoveAndScroll(
    int Mouse, int CellHit, TGridDrawInfo &DrawInfo, TGridAxisDrawInfo &Axis, bool IsRows, const QPoint &MousePt)
{
    // Nothing changes if the target is the same, or if it is already the first or last movable
    // cell and the pointer is beyond that end.
    if (CellHit == FMovePos || (FMovePos == Axis.FixedCellCount && Mouse < Axis.FixedBoundary)
        || (FMovePos == Axis.GridCellCount - 1 && Mouse > Axis.GridBoundary))
        return;
    ToggleMoveLine();
    const Qt::Orientation bar = IsRows ? Qt::Vertical : Qt::Horizontal;
    if (Mouse < Axis.FixedBoundary) {
        if (FMovePos > Axis.FixedCellCount) {
            ModifyScrollBar(bar, TScrollCode::scLineUp, 0, false);
            CalcDrawInfo(DrawInfo);
        }
        CellHit = Axis.FirstGridCell;
    } else if (Mouse >= Axis.FullVisBoundary) {
        // Scrolls only if the marker is already on the last fully visible cell. Otherwise the
        // marker first jumps there, and a later call scrolls.
        if (FMovePos == Axis.LastFullVisibleCell && FMovePos < Axis.GridCellCount - 1) {
            ModifyScrollBar(bar, TScrollCode::scLineDown, 0, false);
            CalcDrawInfo(DrawInfo);
        }
        // No cell under the pointer, so the marker stays where it was.
        CellHit = Axis.LastFullVisibleCell;
    } else if (CellHit < 0) {
        CellHit = FMovePos;
    }
    // A refusal leaves the marker on its old cell. The check gets CellHit by reference, so it may
    // also redirect the target.
    if (IsRows ? CheckRowDrag(FMoveIndex, CellHit, MousePt) : CheckColumnDrag(FMoveIndex, CellHit, MousePt))
        FMovePos = CellHit;
    ToggleMoveLine();
}

// This and the five hooks after it accept the drag and leave both indexes as they are. The indexes
// come by reference so that a replacement can change them.
bool TxCustomGrid::BeginColumnDrag(int &Origin, int &Destination, const QPoint &MousePt)
{
    Q_UNUSED(Origin);
    Q_UNUSED(Destination);
    Q_UNUSED(MousePt);
    return true;
}

bool TxCustomGrid::BeginRowDrag(int &Origin, int &Destination, const QPoint &MousePt)
{
    Q_UNUSED(Origin);
    Q_UNUSED(Destination);
    Q_UNUSED(MousePt);
    return true;
}

bool TxCustomGrid::CheckColumnDrag(int &Origin, int &Destination, const QPoint &MousePt)
{
    Q_UNUSED(Origin);
    Q_UNUSED(Destination);
    Q_UNUSED(MousePt);
    return true;
}

bool TxCustomGrid::CheckRowDrag(int &Origin, int &Destination, const QPoint &MousePt)
{
    Q_UNUSED(Origin);
    Q_UNUSED(Destination);
    Q_UNUSED(MousePt);
    return true;
}

bool TxCustomGrid::EndColumnDrag(int &Origin, int &Destination, const QPoint &MousePt)
{
    Q_UNUSED(Origin);
    Q_UNUSED(Destination);
    Q_UNUSED(MousePt);
    return true;
}

bool TxCustomGrid::EndRowDrag(int &Origin, int &Destination, const QPoint &MousePt)
{
    Q_UNUSED(Origin);
    Q_UNUSED(Destination);
    Q_UNUSED(MousePt);
    return true;
}

namespace {

// A coordinate follows a moved row or column.
void MoveAdjust(int &CellPos, int FromIndex, int ToIndex)
{
    if (CellPos == FromIndex) {
        CellPos = ToIndex;
        return;
    }
    // The cells between the two places close the gap: moving 2 to 5 turns 3, 4 and 5 into 2, 3 and
    // 4, while moving 5 to 2 shifts 2, 3 and 4 up by one. Cells outside that span keep their
    // index.
    if (CellPos >= std::min(FromIndex, ToIndex) && CellPos <= std::max(FromIndex, ToIndex))
        CellPos += FromIndex > ToIndex ? 1 : -1;
}

void MoveExtent(std::vector<int> &Extents, int FromIndex, int ToIndex)
{
    const int count = static_cast<int>(Extents.size());
    // Checked before anything is touched, since iterators beyond the vector would be undefined
    // behaviour.
    if (FromIndex < 0 || ToIndex < 0 || FromIndex >= count || ToIndex >= count)
        throw EInvalidGridOperation(QStringLiteral("Grid index out of range"));
    // A rotation moves one entry and keeps the order of the rest. Moving index 0 to 2 turns 10,
    // 20, 30, 40 into 20, 30, 10, 40.
    if (FromIndex < ToIndex)
        std::rotate(Extents.begin() + FromIndex, Extents.begin() + FromIndex + 1, Extents.begin() + ToIndex + 1);
    else
        std::rotate(Extents.begin() + ToIndex, Extents.begin() + FromIndex, Extents.begin() + FromIndex + 1);
}

} // namespace

void TxCustomGrid::MoveColumn(int FromIndex, int ToIndex)
{
    if (FromIndex == ToIndex)
        return;
    // An empty vector holds no individual widths, so there is nothing to reorder, and
    // ColWidthsChanged is not called below either.
    if (!FColWidths.empty())
        MoveExtent(FColWidths, FromIndex, ToIndex);
    if (!FTabStops.empty())
        MoveExtent(FTabStops, FromIndex, ToIndex);
    // The current cell and the selection anchor stay with their content rather than with their old
    // index.
    MoveAdjust(FCurrent.X, FromIndex, ToIndex);
    MoveAdjust(FAnchor.X, FromIndex, ToIndex);
    InvalidateGridRect(TGridRect{std::min(FromIndex, ToIndex), 0, std::max(FromIndex, ToIndex), VisibleRowCount()});
    // Derived grids reorder their own data here, as TxStringGrid does with its texts.
    ColumnMoved(FromIndex, ToIndex);
    if (!FColWidths.empty())
        ColWidthsChanged();
}

// Equal indexes change no positions, yet RowMoved is still called, unlike in MoveColumn.
void TxCustomGrid::MoveRow(int FromIndex, int ToIndex)
{
    if (!FRowHeights.empty())
        MoveExtent(FRowHeights, FromIndex, ToIndex);
    MoveAdjust(FCurrent.Y, FromIndex, ToIndex);
    MoveAdjust(FAnchor.Y, FromIndex, ToIndex);
    RowMoved(FromIndex, ToIndex);
    if (!FRowHeights.empty())
        RowHeightsChanged();
}

void TxCustomGrid::DeleteColumn(int ACol)
{
    // The column goes to the end first, so that shrinking the count drops it and the ones behind
    // it have already closed up with their widths and data. DeleteRow works the same way.
    MoveColumn(ACol, FColCount - 1);
    SetColCount(FColCount - 1);
}

void TxCustomGrid::DeleteRow(int ARow)
{
    MoveRow(ARow, FRowCount - 1);
    SetRowCount(FRowCount - 1);
}
