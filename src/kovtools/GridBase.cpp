/*
 * Lays out, hit-tests and paints a scrollable grid of cells with fixed rows and columns. Counts,
 * extents and options are the shared state; CalcDrawInfo turns them and the viewport size into a
 * per-axis layout, which painting, mouse lookup and invalidation then read. A change of a count
 * runs through ChangeSize and UpdateSizes, which bring the extent lists, the current cell, the
 * anchor and the scroll range into line, in that order. Cell contents come from DrawCell, which
 * TxCustomDrawGrid passes on to event handlers together with selection, edit text and move
 * notices.
 */
#include "kovtools/GridBase.h"

#include <algorithm>

#include <QEvent>
#include <QPaintEngine>
#include <QPaintEvent>
#include <QPainter>
#include <QPalette>
#include <QRegion>
#include <QResizeEvent>
#include <QScrollBar>
#include <QTransform>

namespace {

const QString KIndexOutOfRange = QStringLiteral("Grid index out of range");
const QString KFixedColTooBig = QStringLiteral("Fixed column count must be less than column count");
const QString KFixedRowTooBig = QStringLiteral("Fixed row count must be less than row count");
const QString KTooManyDeleted = QStringLiteral("Too many rows or columns deleted");
const QString KGridTooLarge = QStringLiteral("Grid too large for operation");
constexpr int KMaxExtentCount = 0x7FFFFFE;

// Edge flags of a fixed cell's raised 3D frame.
constexpr unsigned KEdgeLeft = 1;
constexpr unsigned KEdgeTop = 2;
constexpr unsigned KEdgeRight = 4;
constexpr unsigned KEdgeBottom = 8;

// Both ends of a grid rectangle are inclusive, so a single cell has Left equal to Right and Top
// equal to Bottom.
bool PointInGridRect(int Col, int Row, const TGridRect &Rect)
{
    return Col >= Rect.Left && Col <= Rect.Right && Row >= Rect.Top && Row <= Rect.Bottom;
}

// The screen position where cell Line starts, counted from 0 for fixed cells and from FixedBoundary at
// FirstGridCell; 0 when it lies beyond the client area.
int LinePos(const TGridAxisDrawInfo &Axis, int Line)
{
    int result = 0;
    int start = 0;
    // A cell scrolled out between the fixed cells and FirstGridCell also yields 0: the loop would
    // start behind it and does not run. As 0 is the true start of cell 0 too, a caller has to tell
    // these cases apart itself.
    if (Line >= Axis.FixedCellCount) {
        if (Line >= Axis.FirstGridCell)
            result = Axis.FixedBoundary;
        start = Axis.FirstGridCell;
    }
    for (int i = start; i < Line; ++i) {
        result += Axis.Extent(i) + Axis.EffectiveLineWidth;
        if (result > Axis.GridExtent)
            return 0;
    }
    return result;
}

// Turns a range of cells on one axis into a pixel range, with ScreenMax one past the last pixel.
// False means that the whole range is scrolled out. With 1 fixed cell and FirstGridCell 5, cells 2
// to 3 give false, while 2 to 7 are cut to 5 to 7.
bool CalcScreenAxis(
    const TGridAxisDrawInfo &Axis, int GridMin, int GridMax, bool IncludeLine, int &ScreenMin, int &ScreenMax)
{
    if (GridMin >= Axis.FixedCellCount && GridMin < Axis.FirstGridCell) {
        if (GridMax < Axis.FirstGridCell)
            return false;
        GridMin = Axis.FirstGridCell;
    }
    // Cells past the visible part are cut off, but a partly visible one after the last full cell
    // still counts. With LastFullVisibleCell 6 of 10 cells, a GridMax of 9 becomes 7, and goes
    // back to 6 when LinePos finds that cell 7 starts beyond the client area.
    if (GridMax > Axis.LastFullVisibleCell) {
        GridMax = Axis.LastFullVisibleCell;
        if (GridMax < Axis.GridCellCount - 1)
            ++GridMax;
        if (LinePos(Axis, GridMax) == 0)
            --GridMax;
    }
    ScreenMin = LinePos(Axis, GridMin);
    ScreenMax = LinePos(Axis, GridMax);
    // A start of 0 means cell 0 or a cell without a position on the screen; the range then ends
    // with the extent of its first cell.
    if (ScreenMax == 0)
        ScreenMax = ScreenMin + Axis.Extent(GridMin);
    else
        ScreenMax += Axis.Extent(GridMax);
    // The range is clipped before the line is added, so with IncludeLine it may end one line width
    // past GridExtent.
    ScreenMax = std::min(ScreenMax, Axis.GridExtent);
    if (IncludeLine)
        ScreenMax += Axis.EffectiveLineWidth;
    return true;
}

// Finds the cell at a pixel, or -1 behind the last cell. The line after a cell belongs to that
// cell: with extents of 64, a line of 1 and no scrolling, position 64 is still cell 0 and 65 is
// cell 1.
int SearchAxis(const TGridAxisDrawInfo &Axis, int Pos)
{
    int line = 0;
    int start = 0;
    // Positions from FixedBoundary on belong to the scrolled part, so the search goes on from
    // FirstGridCell and skips the cells scrolled out.
    if (Pos >= Axis.FixedBoundary) {
        line = Axis.FixedBoundary;
        start = Axis.FirstGridCell;
    }
    for (int i = start; i < Axis.GridCellCount; ++i) {
        line += Axis.Extent(i) + Axis.EffectiveLineWidth;
        if (line > Pos)
            return i;
    }
    return -1;
}

} // namespace

// Merges keys and buttons into one set; other modifiers and buttons are dropped.
TShiftState ShiftStateOf(Qt::KeyboardModifiers Modifiers, Qt::MouseButtons Buttons)
{
    TShiftState result;
    if (Modifiers & Qt::ShiftModifier)
        result |= ssShift;
    if (Modifiers & Qt::AltModifier)
        result |= ssAlt;
    if (Modifiers & Qt::ControlModifier)
        result |= ssCtrl;
    if (Buttons & Qt::LeftButton)
        result |= ssLeft;
    if (Buttons & Qt::RightButton)
        result |= ssRight;
    if (Buttons & Qt::MiddleButton)
        result |= ssMiddle;
    return result;
}

// Construction and properties ---------------------------------------------------------------------

TxCustomGrid::TxCustomGrid(QWidget *Parent)
    : QAbstractScrollArea(Parent)
{
    // The colour of a new control, recorded before the grid's own defaults apply.
    FEmptyAreaColor = palette().color(QPalette::Base);
    FColor = palette().color(QPalette::Base);
    FFixedColor = palette().color(QPalette::Button);
    FFixedColColor = FFixedColor;
    setFocusPolicy(Qt::StrongFocus);
    // Qt does not erase the viewport before a paint with this attribute, so paintEvent has to
    // cover the whole area itself, including the part behind the last row and column.
    viewport()->setAttribute(Qt::WA_OpaquePaintEvent);
    // Without tracking, Qt sends move events just while a button is held down.
    viewport()->setMouseTracking(true);
    setFrameStyle(QFrame::StyledPanel | QFrame::Sunken);
    for (QScrollBar *bar : {horizontalScrollBar(), verticalScrollBar()}) {
        const Qt::Orientation orientation = bar->orientation();
        connect(bar, &QAbstractSlider::actionTriggered, this,
            [this, orientation](int Action) { ScrollBarAction(orientation, Action); });
        // The end of a drag is reported separately, with the position where the slider was let go.
        connect(bar, &QAbstractSlider::sliderReleased, this, [this, orientation] {
            QScrollBar *released = orientation == Qt::Horizontal ? horizontalScrollBar() : verticalScrollBar();
            ModifyScrollBar(orientation, TScrollCode::scPosition, released->sliderPosition(), true);
        });
    }
    ApplyScrollBarPolicies();
    resize(FColCount * FDefaultColWidth, FRowCount * FDefaultRowHeight);
    Initialize();
}

TxCustomGrid::~TxCustomGrid() = default;

void TxCustomGrid::SetColCount(int Value)
{
    if (Value == FColCount)
        return;
    if (Value < 1)
        Value = 1;
    // The fixed count has to stay below the column count, so it is lowered first. Going from 5
    // columns with 2 fixed to 2 columns leaves 1 fixed.
    if (FFixedCols >= Value)
        SetFixedCols(Value - 1);
    ChangeSize(Value, FRowCount);
    // UpdateSizes may have moved the anchor onto the current cell. In row mode the selection has
    // to reach the end of the row, so the anchor goes to the new last column.
    if (FOptions & goRowSelect) {
        FAnchor.X = FColCount - 1;
        InvalidateGrid();
    }
}

void TxCustomGrid::SetRowCount(int Value)
{
    if (Value == FRowCount)
        return;
    // Values below 1 are raised to 1, so the grid keeps at least one row. SetFixedRows, by
    // contrast, throws on a value out of range.
    if (Value < 1)
        Value = 1;
    if (FFixedRows >= Value)
        SetFixedRows(Value - 1);
    ChangeSize(FColCount, Value);
}

void TxCustomGrid::SetFixedCols(int Value)
{
    if (Value == FFixedCols)
        return;
    if (Value < 0)
        throw EInvalidGridOperation(KIndexOutOfRange);
    // At least one column has to remain that can scroll, so a fixed count equal to the column
    // count is refused as well.
    if (Value >= FColCount)
        throw EInvalidGridOperation(KFixedColTooBig);
    FFixedCols = Value;
    Initialize();
    InvalidateGrid();
}

void TxCustomGrid::SetFixedRows(int Value)
{
    if (Value == FFixedRows)
        return;
    if (Value < 0)
        throw EInvalidGridOperation(KIndexOutOfRange);
    if (Value >= FRowCount)
        throw EInvalidGridOperation(KFixedRowTooBig);
    FFixedRows = Value;
    Initialize();
    InvalidateGrid();
}

void TxCustomGrid::SetDefaultColWidth(int Value)
{
    // The individual widths are dropped even when Value equals the old default. This comes before
    // ColWidthsChanged, which works out the scroll range from the widths then in force.
    FColWidths.clear();
    FDefaultColWidth = Value;
    ColWidthsChanged();
    InvalidateGrid();
}

void TxCustomGrid::SetDefaultRowHeight(int Value)
{
    FRowHeights.clear();
    FDefaultRowHeight = Value;
    RowHeightsChanged();
    InvalidateGrid();
}

int TxCustomGrid::ColWidths(int Index) const
{
    // An empty list means that no column has a width of its own. An index outside the list gets
    // the default too and does not throw, unlike in SetColWidths.
    if (Index < 0 || Index >= static_cast<int>(FColWidths.size()))
        return FDefaultColWidth;
    return FColWidths[Index];
}

int TxCustomGrid::RowHeights(int Index) const
{
    if (Index < 0 || Index >= static_cast<int>(FRowHeights.size()))
        return FDefaultRowHeight;
    return FRowHeights[Index];
}

bool TxCustomGrid::TabStops(int Index) const
{
    if (Index < 0 || Index >= static_cast<int>(FTabStops.size()))
        return true;
    return FTabStops[Index] != 0;
}

void TxCustomGrid::SetColWidths(int Index, int Value)
{
    // The first individual width builds the full list, filled with the default. This happens ahead
    // of the index check, so a bad index may leave a list of defaults behind, which reads just
    // like an empty one.
    if (FColWidths.empty())
        ModifyExtents(FColWidths, 0, FColCount, FDefaultColWidth);
    if (Index < 0 || Index >= FColCount)
        throw EInvalidGridOperation(KIndexOutOfRange);
    if (Value != FColWidths[Index]) {
        InvalidateGrid();
        FColWidths[Index] = Value;
        ColWidthsChanged();
    }
}

void TxCustomGrid::SetRowHeights(int Index, int Value)
{
    if (FRowHeights.empty())
        ModifyExtents(FRowHeights, 0, FRowCount, FDefaultRowHeight);
    if (Index < 0 || Index >= FRowCount)
        throw EInvalidGridOperation(KIndexOutOfRange);
    if (Value != FRowHeights[Index]) {
        InvalidateGrid();
        FRowHeights[Index] = Value;
        RowHeightsChanged();
    }
}

void TxCustomGrid::SetTabStops(int Index, bool Value)
{
    // Tab stops are kept as ints, 1 for a stop, so that they can share ModifyExtents with the
    // widths. Nothing is repainted, as they do not show.
    if (FTabStops.empty())
        ModifyExtents(FTabStops, 0, FColCount, 1);
    if (Index < 0 || Index >= FColCount)
        throw EInvalidGridOperation(KIndexOutOfRange);
    FTabStops[Index] = Value ? 1 : 0;
}

void TxCustomGrid::SetOptions(TGridOptions Value)
{
    if (Value == FOptions)
        return;
    // Row selection and a permanently shown editor exclude each other, and row selection wins. The
    // comparison above sees Value before this cut, so passing both flags again repeats the work
    // below.
    if (Value & goRowSelect)
        Value &= ~TGridOptions(goAlwaysShowEditor);
    FOptions = Value;
    if (FOptions & goRowSelect)
        MoveCurrent(FCurrent.X, FCurrent.Y, true, false);
    InvalidateGrid();
}

void TxCustomGrid::SetColor(const QColor &Value)
{
    if (Value == FColor)
        return;
    FColor = Value;
    InvalidateGrid();
}

void TxCustomGrid::SetFixedColor(const QColor &Value)
{
    if (Value == FFixedColor)
        return;
    FFixedColor = Value;
    InvalidateGrid();
}

void TxCustomGrid::SetFixedColColor(const QColor &Value)
{
    if (Value == FFixedColColor)
        return;
    FFixedColColor = Value;
    InvalidateGrid();
}

void TxCustomGrid::SetFixedDataCol3D(bool Value)
{
    if (Value == FFixedDataCol3D)
        return;
    FFixedDataCol3D = Value;
    InvalidateGrid();
}

void TxCustomGrid::SetGridLineWidth(int Value)
{
    if (Value == FGridLineWidth)
        return;
    FGridLineWidth = Value;
    InvalidateGrid();
}

void TxCustomGrid::SetDefaultDrawing(bool Value)
{
    if (Value == FDefaultDrawing)
        return;
    FDefaultDrawing = Value;
    InvalidateGrid();
}

void TxCustomGrid::SetScrollBars(TScrollStyle Value)
{
    if (Value == FScrollBars)
        return;
    FScrollBars = Value;
    // The policies come before the range, so that UpdateScrollRange works with the bars as now
    // chosen.
    ApplyScrollBarPolicies();
    UpdateScrollRange();
}

void TxCustomGrid::SetBorderStyle(TGridBorderStyle Value)
{
    if (Value == FBorderStyle)
        return;
    FBorderStyle = Value;
    setFrameStyle(Value == TGridBorderStyle::bsSingle ? QFrame::StyledPanel | QFrame::Sunken : QFrame::NoFrame);
}

int TxCustomGrid::VisibleColCount() const
{
    TGridDrawInfo info;
    CalcDrawInfo(info);
    // Counts the fully visible columns of the scrolling part, without the fixed ones: LeftCol 3
    // and a last full column 7 give 5. CalcAxis starts LastFullVisibleCell at the first scrolling
    // cell, so the result is 1 even when that column does not fit.
    return info.Horz.LastFullVisibleCell - LeftCol() + 1;
}

int TxCustomGrid::VisibleRowCount() const
{
    TGridDrawInfo info;
    CalcDrawInfo(info);
    return info.Vert.LastFullVisibleCell - TopRow() + 1;
}

bool TxCustomGrid::RowStartsAtFirstColumn(int ARow) const
{
    Q_UNUSED(ARow);
    return false;
}

void TxCustomGrid::RangeCellEntered(TGridCoord Cell)
{
    Q_UNUSED(Cell);
}

// Lets the selection go to each cell asked for; TxCustomDrawGrid replaces this answer with that of
// its handler.
bool TxCustomGrid::SelectCell(int ACol, int ARow)
{
    Q_UNUSED(ACol);
    Q_UNUSED(ARow);
    return true;
}

bool TxCustomGrid::CanGridAcceptKey(int Key, TShiftState Shift) const
{
    Q_UNUSED(Key);
    Q_UNUSED(Shift);
    return true;
}

QString TxCustomGrid::GetEditText(int ACol, int ARow)
{
    Q_UNUSED(ACol);
    Q_UNUSED(ARow);
    return QString();
}

void TxCustomGrid::SetEditText(int ACol, int ARow, const QString &Value)
{
    Q_UNUSED(ACol);
    Q_UNUSED(ARow);
    Q_UNUSED(Value);
}

QString TxCustomGrid::GetEditMask(int ACol, int ARow)
{
    Q_UNUSED(ACol);
    Q_UNUSED(ARow);
    return QString();
}

void TxCustomGrid::ColumnMoved(int FromIndex, int ToIndex)
{
    Q_UNUSED(FromIndex);
    Q_UNUSED(ToIndex);
}

void TxCustomGrid::RowMoved(int FromIndex, int ToIndex)
{
    Q_UNUSED(FromIndex);
    Q_UNUSED(ToIndex);
}

void TxCustomGrid::SizeChanged(int OldColCount, int OldRowCount)
{
    Q_UNUSED(OldColCount);
    Q_UNUSED(OldRowCount);
}

void TxCustomGrid::TopLeftChanged() { }

void TxCustomGrid::ColWidthsChanged()
{
    UpdateScrollRange();
}

void TxCustomGrid::RowHeightsChanged()
{
    UpdateScrollRange();
}

bool TxCustomGrid::IsActiveControl() const
{
    return hasFocus();
}

// Layout and hit-testing --------------------------------------------------------------------------

void TxCustomGrid::CalcFixedInfo(TGridDrawInfo &DrawInfo) const
{
    // Fills in the part of the layout that does not depend on the viewport size; CalcAxis builds
    // on it and needs it done first.
    auto fixedAxis = [](TGridAxisDrawInfo &Axis, int LineWidth, int FixedCount, int FirstCell, int CellCount,
                         const std::vector<int> &Extents, int Default) {
        Axis.EffectiveLineWidth = LineWidth;
        // This points at the grid's own list and copies nothing. A layout kept across a change of
        // the widths, as in ChangeSize, keeps its old boundaries, but Extent then reads the new
        // widths.
        Axis.Extents = &Extents;
        Axis.DefaultExtent = Default;
        Axis.FixedBoundary = 0;
        // FixedBoundary includes the line after each fixed cell: two fixed columns of 20 with a
        // line of 1 give 42.
        for (int i = 0; i < FixedCount; ++i)
            Axis.FixedBoundary += Axis.Extent(i) + LineWidth;
        Axis.FixedCellCount = FixedCount;
        Axis.FirstGridCell = FirstCell;
        Axis.GridCellCount = CellCount;
    };
    // Without either vertical line option the columns touch, with no gap for a line between them.
    const int horzLine = (FOptions & (goFixedVertLine | goVertLine)) ? FGridLineWidth : 0;
    fixedAxis(DrawInfo.Horz, horzLine, FFixedCols, LeftCol(), FColCount, FColWidths, FDefaultColWidth);
    // Rows are separated by the line width whatever the options say.
    fixedAxis(DrawInfo.Vert, FGridLineWidth, FFixedRows, TopRow(), FRowCount, FRowHeights, FDefaultRowHeight);
}

void TxCustomGrid::CalcAxis(TGridAxisDrawInfo &Axis, int Extent) const
{
    Axis.GridExtent = Extent;
    Axis.GridBoundary = Axis.FixedBoundary;
    Axis.FullVisBoundary = Axis.FixedBoundary;
    // The first scrolling cell counts as fully visible even if it is too large for the area, so
    // that later ranges have a cell to start from.
    Axis.LastFullVisibleCell = Axis.FirstGridCell;
    for (int i = Axis.FirstGridCell; i < Axis.GridCellCount; ++i) {
        Axis.GridBoundary += Axis.Extent(i) + Axis.EffectiveLineWidth;
        // A cell is full when its own pixels fit, even if the line after it does not. With extents
        // of 50, a line of 1 and no fixed cells, an Extent of 101 holds two full cells (102 is not
        // above 102), whereas 100 holds one.
        if (Axis.GridBoundary > Extent + Axis.EffectiveLineWidth) {
            // A boundary equal to Extent marks the axis as filled; paintEvent finds no empty area
            // behind it.
            Axis.GridBoundary = Extent;
            break;
        }
        Axis.LastFullVisibleCell = i;
        Axis.FullVisBoundary = Axis.GridBoundary;
    }
}

void TxCustomGrid::CalcDrawInfo(TGridDrawInfo &DrawInfo) const
{
    CalcFixedInfo(DrawInfo);
    CalcAxis(DrawInfo.Horz, viewport()->width());
    CalcAxis(DrawInfo.Vert, viewport()->height());
}

TGridCoord TxCustomGrid::CalcCoordFromPoint(int X, int Y, const TGridDrawInfo &DrawInfo) const
{
    // In right-to-left reading the columns run from the right edge, so x is mirrored once here and
    // the search can work with left-to-right positions.
    const int x = UseRightToLeftReading() ? viewport()->width() - X : X;
    TGridCoord result{SearchAxis(DrawInfo.Horz, x), SearchAxis(DrawInfo.Vert, Y)};
    return result;
}

TGridCoord TxCustomGrid::MouseCoord(int X, int Y) const
{
    TGridDrawInfo info;
    CalcDrawInfo(info);
    TGridCoord result = CalcCoordFromPoint(X, Y, info);
    // The two axes are searched separately, so a point below the last row may still have a valid
    // column. Callers get -1 for both or a real cell.
    if (result.X < 0 || result.Y < 0)
        return TGridCoord{-1, -1};
    return result;
}

void TxCustomGrid::MouseToCell(int X, int Y, int &ACol, int &ARow) const
{
    const TGridCoord coord = MouseCoord(X, Y);
    ACol = coord.X;
    ARow = coord.Y;
}

QRect TxCustomGrid::GridRectToScreenRect(const TGridRect &GridRect, bool IncludeLine) const
{
    TGridDrawInfo info;
    CalcDrawInfo(info);
    return GridRectToScreenRect(GridRect, IncludeLine, info);
}

QRect TxCustomGrid::GridRectToScreenRect(
    const TGridRect &GridRect, bool IncludeLine, const TGridDrawInfo &DrawInfo) const
{
    if (GridRect.Left > GridRect.Right || GridRect.Top > GridRect.Bottom)
        return QRect();
    // The extra 1 lets through the partly visible cell that may follow the last full one;
    // CalcScreenAxis decides whether it shows.
    if (GridRect.Left > DrawInfo.Horz.LastFullVisibleCell + 1 || GridRect.Top > DrawInfo.Vert.LastFullVisibleCell + 1)
        return QRect();
    int left = 0;
    int right = 0;
    int top = 0;
    int bottom = 0;
    if (!CalcScreenAxis(DrawInfo.Horz, GridRect.Left, GridRect.Right, IncludeLine, left, right))
        return QRect();
    if (!CalcScreenAxis(DrawInfo.Vert, GridRect.Top, GridRect.Bottom, IncludeLine, top, bottom))
        return QRect();
    // Mirroring swaps the two ends. In a viewport 300 wide, 10 to 60 becomes 240 to 290.
    if (UseRightToLeftReading()) {
        const int width = viewport()->width();
        const int mirroredLeft = width - right;
        right = width - left;
        left = mirroredLeft;
    }
    return RectLTRB(left, top, right, bottom);
}

QRect TxCustomGrid::CellRect(int ACol, int ARow) const
{
    return BoxRect(ACol, ARow, ACol, ARow);
}

QRect TxCustomGrid::BoxRect(int ALeft, int ATop, int ARight, int ABottom) const
{
    // The corners may be given in either order; an unsorted rectangle would come back empty from
    // GridRectToScreenRect.
    return GridRectToScreenRect(
        TGridRect{std::min(ALeft, ARight), std::min(ATop, ABottom), std::max(ALeft, ARight), std::max(ATop, ABottom)},
        false);
}

TGridRect TxCustomGrid::Selection() const
{
    // Anchor and current cell are opposite corners in no fixed order, so they are sorted here.
    // Callers may rely on Left not exceeding Right and Top not exceeding Bottom.
    return TGridRect{std::min(FAnchor.X, FCurrent.X), std::min(FAnchor.Y, FCurrent.Y), std::max(FAnchor.X, FCurrent.X),
        std::max(FAnchor.Y, FCurrent.Y)};
}

// Invalidation ------------------------------------------------------------------------------------

void TxCustomGrid::InvalidateCell(int ACol, int ARow)
{
    InvalidateGridRect(TGridRect{ACol, ARow, ACol, ARow});
}

void TxCustomGrid::InvalidateRow(int ARow)
{
    // The row is given in full width; CalcScreenAxis later cuts it down to the columns on the
    // screen.
    InvalidateGridRect(TGridRect{0, ARow, FColCount - 1, ARow});
}

void TxCustomGrid::InvalidateGrid()
{
    viewport()->update();
}

void TxCustomGrid::InvalidateGridRect(const TGridRect &ARect)
{
    // While rows are being added, requests for single areas are dropped; UpdateSizes likewise
    // leaves out its partial repaint then.
    if (IsAddingRows())
        return;
    const QRect rect = GridRectToScreenRect(ARect, true);
    if (!rect.isEmpty())
        viewport()->update(rect);
}

void TxCustomGrid::SelectionMoved(const TGridRect &OldSel)
{
    TGridDrawInfo info;
    CalcDrawInfo(info);
    const QRect oldRect = GridRectToScreenRect(OldSel, true, info);
    // The new selection is read from the grid itself, so the anchor and the current cell must
    // already hold their new values when this is called.
    const QRect newRect = GridRectToScreenRect(Selection(), true, info);
    // Cells inside both selections look the same as before, so just the difference is repainted.
    // Growing a selection from columns 1 to 3 to columns 1 to 4 of a row repaints column 4.
    QRegion region = QRegion(oldRect).xored(QRegion(newRect));
    // The row focus frame runs along the selection's border, which the difference may leave out.
    if ((FOptions & goRowSelect) && !oldRect.isEmpty()) {
        region += QRect(oldRect.left(), oldRect.top(), oldRect.width(), 1);
        region += QRect(oldRect.left(), oldRect.bottom(), oldRect.width(), 1);
        region += QRect(oldRect.left(), oldRect.top(), 1, oldRect.height());
        region += QRect(oldRect.right(), oldRect.top(), 1, oldRect.height());
    }
    if (!region.isEmpty())
        viewport()->update(region);
}

// Change of counts ----------------------------------------------------------------------------------

void TxCustomGrid::ModifyExtents(std::vector<int> &Extents, int Index, int Amount, int Default)
{
    // Changes the length of a list at its end and sets the entries from Index on to Default. The
    // calls here pass index 0 on an empty list or the current size, so growing leaves existing
    // entries alone and shrinking cuts off the tail.
    if (Amount == 0)
        return;
    const int oldSize = static_cast<int>(Extents.size());
    if (Index < 0 || Index > oldSize)
        throw EInvalidGridOperation(KIndexOutOfRange);
    // The sum is formed in 64 bits, since adding two large ints could overflow before the limits
    // are checked.
    const long long newSize = static_cast<long long>(oldSize) + Amount;
    if (newSize < 0)
        throw EInvalidGridOperation(KTooManyDeleted);
    if (newSize >= KMaxExtentCount)
        throw EInvalidGridOperation(KGridTooLarge);
    // A list of length 0 gives back its memory and means, for the readers, that the defaults
    // apply.
    if (newSize == 0) {
        Extents.clear();
        Extents.shrink_to_fit();
        return;
    }
    Extents.resize(static_cast<std::size_t>(newSize), Default);
    for (int i = Index; i < newSize; ++i)
        Extents[i] = Default;
}

void TxCustomGrid::ChangeSize(int NewColCount, int NewRowCount)
{
    // The old layout has to be taken before the counts change; UpdateSizes compares it with the
    // new one to find out what to repaint.
    TGridDrawInfo oldInfo;
    CalcDrawInfo(oldInfo);
    const int oldColCount = FColCount;
    const int oldRowCount = FRowCount;
    FColCount = NewColCount;
    FRowCount = NewRowCount;
    if (FFixedCols > NewColCount)
        FFixedCols = NewColCount - 1;
    if (FFixedRows > NewRowCount)
        FFixedRows = NewRowCount - 1;
    try {
        UpdateSizes(oldColCount, oldRowCount, &oldInfo);
    } catch (...) {
        // The counts go back before the second UpdateSizes, which takes the list lengths from
        // them. The null layout makes it repaint the whole grid, and the exception then goes on to
        // the caller.
        FColCount = oldColCount;
        FRowCount = oldRowCount;
        UpdateSizes(oldColCount, oldRowCount, nullptr);
        InvalidateGrid();
        throw;
    }
}

void TxCustomGrid::UpdateSizes(int OldColCount, int OldRowCount, const TGridDrawInfo *OldDrawInfo)
{
    // An empty list stays empty, since it already means defaults for any count. A list of 5 widths
    // in a grid now 8 columns wide gets 3 entries with the default at its end.
    auto updateExtents = [this](std::vector<int> &Extents, int NewSize, int Default) {
        if (!Extents.empty())
            ModifyExtents(
                Extents, static_cast<int>(Extents.size()), NewSize - static_cast<int>(Extents.size()), Default);
    };
    updateExtents(FColWidths, FColCount, FDefaultColWidth);
    updateExtents(FTabStops, FColCount, 1);
    updateExtents(FRowHeights, FRowCount, FDefaultRowHeight);
    // A current cell that was cut off moves to the last remaining column or row. The anchor
    // follows it, so a selection of several cells shrinks to one when a count changes.
    TGridCoord newCurrent = FCurrent;
    newCurrent.X = std::min(newCurrent.X, FColCount - 1);
    newCurrent.Y = std::min(newCurrent.Y, FRowCount - 1);
    if (!(newCurrent == FCurrent))
        MoveCurrent(newCurrent.X, newCurrent.Y, true, true);
    if (!(FAnchor == newCurrent))
        MoveAnchor(newCurrent);
    // If the top left cell has changed, the old positions say nothing about the new picture, so
    // the whole grid is repainted.
    if (!OldDrawInfo || LeftCol() != OldDrawInfo->Horz.FirstGridCell || TopRow() != OldDrawInfo->Vert.FirstGridCell) {
        InvalidateGrid();
    } else if (!FAddingRows) {
        TGridDrawInfo newInfo;
        CalcDrawInfo(newInfo);
        if (FColCount != OldColCount) {
            // Columns before the smaller of the two last full ones look the same in both layouts.
            // Going from 10 to 12 columns with room for them repaints from column 9 to the edge.
            const int cell = std::min(OldDrawInfo->Horz.LastFullVisibleCell, newInfo.Horz.LastFullVisibleCell);
            const int x = LinePos(newInfo.Horz, cell);
            viewport()->update(UseRightToLeftReading() ? RectLTRB(0, 0, viewport()->width() - x, height())
                                                       : RectLTRB(x, 0, viewport()->width(), height()));
        }
        if (FRowCount != OldRowCount) {
            const int cell = std::min(OldDrawInfo->Vert.LastFullVisibleCell, newInfo.Vert.LastFullVisibleCell);
            viewport()->update(RectLTRB(0, LinePos(newInfo.Vert, cell), viewport()->width(), viewport()->height()));
        }
    }
    // SizeChanged comes last, so that an override of it finds the lists, the selection and the
    // scroll range already adjusted.
    UpdateScrollRange();
    SizeChanged(OldColCount, OldRowCount);
}

// Painting ----------------------------------------------------------------------------------------

void TxCustomGrid::paintEvent(QPaintEvent *Event)
{
    QPainter painter(viewport());
    const int clientWidth = viewport()->width();
    const bool rightToLeft = UseRightToLeftReading();
    QRegion clip = Event->region();
    // The canvas is mirrored as a whole, so the drawing below can use left-to-right positions. The
    // clip region is mirrored with it, because DrawCells compares it with such positions.
    if (rightToLeft) {
        painter.setTransform(QTransform(-1, 0, 0, 1, clientWidth, 0));
        clip = QTransform(-1, 0, 0, 1, clientWidth, 0).map(clip);
    }
    FCanvas = &painter;
    // FCanvas points at a local painter. The guard clears it on each way out, also when a handler
    // throws, and it is destroyed before the painter is.
    struct TCanvasReset
    {
        QPainter *&Canvas;
        ~TCanvasReset() { Canvas = nullptr; }
    } canvasReset{FCanvas};

    TGridDrawInfo info;
    CalcDrawInfo(info);
    // Lines are light grey, except on a background of that same grey, where they would vanish and
    // a darker one is used.
    const QColor lineColor = FColor == QColor(0xC0, 0xC0, 0xC0) ? QColor(0x80, 0x80, 0x80) : QColor(0xC0, 0xC0, 0xC0);
    const QColor fixedOn = FFixedDataCol3D ? QColor(Qt::black) : lineColor;
    const QColor fixedOff = FFixedDataCol3D ? FFixedColColor : FColor;
    const bool fixedVert = FOptions & goFixedVertLine;
    const bool fixedHorz = FOptions & goFixedHorzLine;
    // The four areas are the fixed corner, the fixed rows, the fixed columns and the scrolling
    // cells. The cells drawn afterwards leave the line gaps free, so they do not paint over these
    // lines.
    if (info.Horz.EffectiveLineWidth > 0 || info.Vert.EffectiveLineWidth > 0) {
        DrawLines(painter, info, true, fixedVert, 0, 0,
            RectLTRB(0, 0, info.Horz.FixedBoundary, info.Vert.FixedBoundary), Qt::black, FFixedColColor);
        DrawLines(painter, info, true, fixedVert, LeftCol(), 0,
            RectLTRB(info.Horz.FixedBoundary, 0, info.Horz.GridBoundary, info.Vert.FixedBoundary), Qt::black,
            FFixedColor);
        DrawLines(painter, info, fixedHorz, fixedVert, 0, TopRow(),
            RectLTRB(0, info.Vert.FixedBoundary, info.Horz.FixedBoundary, info.Vert.GridBoundary), fixedOn, fixedOff);
        DrawLines(painter, info, FOptions & goHorzLine, FOptions & goVertLine, LeftCol(), TopRow(),
            RectLTRB(info.Horz.FixedBoundary, info.Vert.FixedBoundary, info.Horz.GridBoundary, info.Vert.GridBoundary),
            lineColor, FColor);
    }

    const unsigned allFront = KEdgeRight | KEdgeBottom;
    const unsigned allBack = KEdgeLeft | KEdgeTop;
    // In the fixed columns beside the data, an edge of the frame is left out where the matching
    // line option is off; the corner and the fixed rows get the full set.
    const unsigned colFront = (fixedVert ? KEdgeRight : 0) | (fixedHorz ? KEdgeBottom : 0);
    const unsigned colBack = (fixedVert ? KEdgeLeft : 0) | (fixedHorz ? KEdgeTop : 0);
    DrawCells(painter, clip, info, 0, 0, 0, 0, info.Horz.FixedBoundary, info.Vert.FixedBoundary, FFixedColor, gdFixed,
        allFront, allBack);
    DrawCells(painter, clip, info, LeftCol(), 0, info.Horz.FixedBoundary - FColOffset, 0, info.Horz.GridBoundary,
        info.Vert.FixedBoundary, FFixedColor, gdFixed, allFront, allBack);
    DrawCells(painter, clip, info, 0, TopRow(), 0, info.Vert.FixedBoundary, info.Horz.FixedBoundary,
        info.Vert.GridBoundary, fixedOff, gdFixed, colFront, colBack);
    DrawCells(painter, clip, info, LeftCol(), TopRow(), info.Horz.FixedBoundary - FColOffset, info.Vert.FixedBoundary,
        info.Horz.GridBoundary, info.Vert.GridBoundary, FColor, TGridDrawState(), colFront, colBack);

    // In row mode one frame goes round the whole selection. It has to come after the cells, whose
    // backgrounds would cover it, and DrawCells leaves out its own frame for the focused cell.
    if ((FOptions & goRowSelect) && FDefaultDrawing && hasFocus()) {
        QRect frame = GridRectToScreenRect(Selection(), false, info);
        // The screen rectangle comes mirrored already; the canvas mirrors it once more.
        if (rightToLeft)
            frame = QRect(clientWidth - frame.right() - 1, frame.top(), frame.width(), frame.height());
        DrawFocusFrame(painter, frame);
    }

    // Two strips that do not overlap: the first lies right of the last column down to the end of
    // the rows, the second runs below the rows across the full width.
    if (info.Horz.GridBoundary < info.Horz.GridExtent)
        painter.fillRect(
            RectLTRB(info.Horz.GridBoundary, 0, info.Horz.GridExtent, info.Vert.GridBoundary), FEmptyAreaColor);
    if (info.Vert.GridBoundary < info.Vert.GridExtent)
        painter.fillRect(
            RectLTRB(0, info.Vert.GridBoundary, info.Horz.GridExtent, info.Vert.GridExtent), FEmptyAreaColor);

    // The sizing and move lines lie over the cells, so a repaint while they are shown has to put
    // them back at the end.
    if (FSizingLineShown)
        DrawSizingLineNow(painter, info);
    if (FMoveLineShown)
        DrawMoveLineNow(painter, info);
}

void TxCustomGrid::DrawLines(QPainter &Painter, const TGridDrawInfo &DrawInfo, bool DoHorz, bool DoVert, int StartCol,
    int StartRow, const QRect &CellBounds, const QColor &OnColor, const QColor &OffColor)
{
    if (CellBounds.width() <= 0 || CellBounds.height() <= 0)
        return;
    QPen pen(OnColor, FGridLineWidth, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin);
    // Width 0 gives a cosmetic pen in Qt, one pixel wide whatever the transformation of the
    // canvas.
    if (FGridLineWidth <= 1)
        pen.setWidth(0);
    // Bounds the strokes of both axes by the longer one. With 8 visible columns and 20 visible
    // rows, fixed ones included, the limit is 23.
    const int maxStroke = std::max(DrawInfo.Horz.LastFullVisibleCell - LeftCol() + FFixedCols,
                              DrawInfo.Vert.LastFullVisibleCell - TopRow() + FFixedRows)
        + 3;
    // One pass draws the lines after each cell of an axis across the whole area.
    auto drawAxis = [&](const TGridAxisDrawInfo &Axis, int Cell, bool Vertical, bool UseOnColor) {
        if (Axis.EffectiveLineWidth <= 0)
            return;
        // A line that is switched off is still drawn, in OffColor, because its gap is not covered
        // by the cells and the viewport is not erased.
        pen.setColor(UseOnColor ? OnColor : OffColor);
        Painter.setPen(pen);
        const int start = Vertical ? CellBounds.left() : CellBounds.top();
        const int end = Vertical ? CellBounds.left() + CellBounds.width() : CellBounds.top() + CellBounds.height();
        // The stroke runs along the middle of the gap. After an extent of 64 from 0, a line of
        // width 1 lies at 64, and one of width 3 is centred on 65 and covers 64 to 66.
        int line = start + Axis.EffectiveLineWidth / 2 + Axis.Extent(Cell);
        for (int stroke = 0; line < end && stroke < maxStroke && Cell < Axis.GridCellCount; ++stroke) {
            // A cell whose extent is minus the line width takes up no room, and gets no line
            // either.
            if (Axis.Extent(Cell) + Axis.EffectiveLineWidth > 0) {
                if (Vertical)
                    Painter.drawLine(line, CellBounds.top(), line, CellBounds.top() + CellBounds.height() - 1);
                else
                    Painter.drawLine(CellBounds.left(), line, CellBounds.left() + CellBounds.width() - 1, line);
            }
            ++Cell;
            line += Axis.Extent(Cell) + Axis.EffectiveLineWidth;
        }
    };
    // Where lines cross, the later one wins. If the horizontal lines are on, they are drawn last,
    // so that vertical ones in OffColor do not cut gaps into them; otherwise the vertical lines
    // come last for the same reason.
    if (DoHorz) {
        drawAxis(DrawInfo.Horz, StartCol, true, DoVert);
        drawAxis(DrawInfo.Vert, StartRow, false, DoHorz);
    } else {
        drawAxis(DrawInfo.Vert, StartRow, false, DoHorz);
        drawAxis(DrawInfo.Horz, StartCol, true, DoVert);
    }
}

void TxCustomGrid::DrawFocusFrame(QPainter &Painter, const QRect &ARect)
{
    if (ARect.isEmpty())
        return;
    Painter.save();
    // Combining white with the pixels below by exclusive-or inverts them, which shows on light and
    // dark cells alike. An engine without these modes draws plain white dots.
    if (Painter.paintEngine() && Painter.paintEngine()->hasFeature(QPaintEngine::RasterOpModes))
        Painter.setCompositionMode(QPainter::RasterOp_SourceXorDestination);
    Painter.setPen(QPen(Qt::white, 0, Qt::DotLine));
    Painter.setBrush(Qt::NoBrush);
    // Qt draws an outline one pixel larger than the rectangle with a thin pen, hence the cut by 1:
    // a 10 by 10 cell keeps its frame within its own pixels.
    Painter.drawRect(ARect.adjusted(0, 0, -1, -1));
    Painter.restore();
}

// Draws the cells of one area from StartCol and StartRow on, until the stop position or the last
// cell is reached. Fill, content, raised edges and focus frame follow in this order, each over the
// one before.
void TxCustomGrid::DrawCells(QPainter &Painter, const QRegion &Clip, const TGridDrawInfo &DrawInfo, int StartCol,
    int StartRow, int StartX, int StartY, int StopX, int StopY, const QColor &AreaColor, TGridDrawState IncludeState,
    unsigned FrontEdges, unsigned BackEdges)
{
    const TGridRect sel = Selection();
    const bool focused = IsActiveControl();
    const bool rowSelect = FOptions & goRowSelect;
    const QPalette pal = palette();
    int curRow = StartRow;
    int top = StartY;
    while (top < StopY && curRow < FRowCount) {
        const int bottom = top + RowHeights(curRow);
        int curCol = StartCol;
        int left = StartX;
        while (left < StopX && curCol < FColCount) {
            const int right = left + ColWidths(curCol);
            const QRect where = RectLTRB(left, top, right, bottom);
            // Cells without width and cells outside the region to repaint are passed over, but the
            // position still advances past them below.
            if (right > left && Clip.intersects(where)) {
                TGridDrawState state = IncludeState;
                if (focused && curRow == FCurrent.Y && curCol == FCurrent.X) {
                    // The place of the current cell is noted while it is painted, in the
                    // left-to-right positions of the canvas; it is not refreshed when that cell is
                    // outside the clip.
                    FCaretRect = where;
                    state |= gdFocused;
                }
                // In row mode the entire current row counts as selected, also the columns in front
                // of the selection rectangle.
                if (PointInGridRect(curCol, curRow, sel) || (rowSelect && curRow == FCurrent.Y))
                    state |= gdSelected;
                if (!((state & gdFocused) && (FOptions & goEditing))) {
                    if (FDefaultDrawing) {
                        // Font, brush and pen are set anew for each cell, because DrawCell may
                        // change them; it also finds them ready for its own text.
                        Painter.setFont(font());
                        // The focused cell keeps the normal colours within a selection, so that it
                        // stands out, unless goDrawFocusSelected or row mode asks for the
                        // highlight.
                        if ((state & gdSelected)
                            && (!(state & gdFocused) || (FOptions & (goDrawFocusSelected | goRowSelect)))) {
                            Painter.setBrush(pal.color(QPalette::Highlight));
                            Painter.setPen(pal.color(QPalette::HighlightedText));
                        } else {
                            Painter.setBrush(AreaColor);
                            Painter.setPen(pal.color(QPalette::Text));
                        }
                        Painter.fillRect(where, Painter.brush());
                    }
                    DrawCell(curCol, curRow, where, state);
                    if (FDefaultDrawing && (state & gdFixed) && (FrontEdges | BackEdges) && FFixedDataCol3D) {
                        QRect edgeRect = where;
                        // Without a right edge the frame is stretched over the line gap, so that
                        // its top and bottom edges run on into the next cell. The bottom is
                        // stretched in the same way if just that edge is missing.
                        if (!(FrontEdges & KEdgeRight))
                            edgeRect.setRight(edgeRect.right() + DrawInfo.Horz.EffectiveLineWidth);
                        else if (!(FrontEdges & KEdgeBottom))
                            edgeRect.setBottom(edgeRect.bottom() + DrawInfo.Vert.EffectiveLineWidth);
                        // A raised inner edge: light on the left and top, shadow on the right and bottom.
                        const QColor light = pal.color(QPalette::Light);
                        const QColor shadow = pal.color(QPalette::Dark);
                        // The front edges come first, so at the corners where they meet the back
                        // ones the light colour stays on top.
                        for (unsigned edges : {FrontEdges, BackEdges}) {
                            if (edges & KEdgeLeft)
                                Painter.fillRect(edgeRect.left(), edgeRect.top(), 1, edgeRect.height(), light);
                            if (edges & KEdgeTop)
                                Painter.fillRect(edgeRect.left(), edgeRect.top(), edgeRect.width(), 1, light);
                            if (edges & KEdgeRight)
                                Painter.fillRect(edgeRect.right(), edgeRect.top(), 1, edgeRect.height(), shadow);
                            if (edges & KEdgeBottom)
                                Painter.fillRect(edgeRect.left(), edgeRect.bottom(), edgeRect.width(), 1, shadow);
                        }
                    }
                    if (FDefaultDrawing && (state & gdFocused)
                        && (FOptions & (goEditing | goAlwaysShowEditor)) != (goEditing | goAlwaysShowEditor)
                        && !rowSelect)
                        DrawFocusFrame(Painter, where);
                }
            }
            // The gap left here is where DrawLines has put the line after this column.
            left = right + DrawInfo.Horz.EffectiveLineWidth;
            ++curCol;
        }
        top = bottom + DrawInfo.Vert.EffectiveLineWidth;
        ++curRow;
    }
}

// Events of the platform --------------------------------------------------------------------------

void TxCustomGrid::resizeEvent(QResizeEvent *Event)
{
    QAbstractScrollArea::resizeEvent(Event);
    UpdateScrollRange();
    // Mirrored columns are measured from the right edge, so a new width shifts them all.
    if (UseRightToLeftReading())
        InvalidateGrid();
}

void TxCustomGrid::showEvent(QShowEvent *Event)
{
    QAbstractScrollArea::showEvent(Event);
    // The viewport may get its real size as late as the first show, so the range is worked out
    // again here.
    UpdateScrollRange();
}

bool TxCustomGrid::event(QEvent *Event)
{
    // The new direction mirrors the whole picture; the event still goes on to the base class.
    if (Event->type() == QEvent::LayoutDirectionChange)
        InvalidateGrid();
    return QAbstractScrollArea::event(Event);
}

// TxCustomDrawGrid --------------------------------------------------------------------------------

void TxCustomDrawGrid::DrawCell(int ACol, int ARow, const QRect &ARect, TGridDrawState AState)
{
    // Without a handler the cell keeps what DrawCells has painted, its background and frames.
    if (FOnDrawCell)
        FOnDrawCell(this, ACol, ARow, ARect, AState);
}

bool TxCustomDrawGrid::SelectCell(int ACol, int ARow)
{
    // True is the answer without a handler, and also what a handler finds in canSelect if it does
    // not change it.
    bool canSelect = true;
    if (FOnSelectCell)
        FOnSelectCell(this, ACol, ARow, canSelect);
    return canSelect;
}

QString TxCustomDrawGrid::GetEditText(int ACol, int ARow)
{
    // Stays empty without a handler, which is the answer of the base class as well.
    QString value;
    if (FOnGetEditText)
        FOnGetEditText(this, ACol, ARow, value);
    return value;
}

void TxCustomDrawGrid::SetEditText(int ACol, int ARow, const QString &Value)
{
    if (FOnSetEditText)
        FOnSetEditText(this, ACol, ARow, Value);
}

QString TxCustomDrawGrid::GetEditMask(int ACol, int ARow)
{
    QString value;
    if (FOnGetEditMask)
        FOnGetEditMask(this, ACol, ARow, value);
    return value;
}

void TxCustomDrawGrid::ColumnMoved(int FromIndex, int ToIndex)
{
    if (FOnColumnMoved)
        FOnColumnMoved(this, FromIndex, ToIndex);
}

void TxCustomDrawGrid::RowMoved(int FromIndex, int ToIndex)
{
    if (FOnRowMoved)
        FOnRowMoved(this, FromIndex, ToIndex);
}

void TxCustomDrawGrid::TopLeftChanged()
{
    // The base class goes first, so a handler runs after the grid's own reaction to the scroll.
    TxCustomGrid::TopLeftChanged();
    if (FOnTopLeftChanged)
        FOnTopLeftChanged(this);
}
