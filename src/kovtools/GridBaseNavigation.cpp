// The grid's current cell and selection: moves, keyboard, mouse selection with its timer, focus and
// the mouse wheel.

#include <algorithm>

#include <QFocusEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QTimerEvent>
#include <QWheelEvent>

#include "kovtools/GridBase.h"

namespace {

// Milliseconds between FTimer ticks while a selection, row move or column move is in progress.
// Each tick makes at most one TimedScroll or MoveAndScroll call, so this value sets how fast a
// drag held past the edge scrolls.
constexpr int KSelectTimerInterval = 60;
// Qt reports wheel turns in eighths of a degree, and a usual notch of 15 degrees gives 120.
// wheelEvent divides by this to get row steps.
constexpr int KWheelDelta = 120;

} // namespace

// Puts the view and the cursor on the first data cell and collapses the selection onto it. A first
// data row that starts at the first column begins at column 0 instead of after the fixed columns.
void TxCustomGrid::Initialize()
{
    FTopLeft.X = RowStartsAtFirstColumn(FFixedRows) ? 0 : FFixedCols;
    FTopLeft.Y = FFixedRows;
    FCurrent = FTopLeft;
    FAnchor = FCurrent;
    // With row selection the anchor sits in the last column while FCurrent stays at the left, so
    // the two corners span the row.
    if (FOptions & goRowSelect)
        FAnchor.X = FColCount - 1;
}

// Central cursor move: FocusCell and the non-range branch of MoveAnchor both end here. With
// MoveAnchor false and goRangeSelect set, FAnchor stays behind and the selection stretches between
// it and the new FCurrent; otherwise both ends land on the new cell.
void TxCustomGrid::MoveCurrent(int ACol, int ARow, bool MoveAnchor, bool Show)
{
    // The range check comes before any state changes, so a throw leaves cursor and selection as
    // they were. Fixed cells pass it, because only 0 to count - 1 is tested.
    if (ACol < 0 || ARow < 0 || ACol >= FColCount || ARow >= FRowCount)
        throw EInvalidGridOperation(QStringLiteral("Grid index out of range"));
    // SelectCell can refuse the move. The refusal is silent, and FocusCell still calls Click
    // afterwards.
    if (!SelectCell(ACol, ARow))
        return;
    // Both old values must be read before FCurrent and FAnchor change, since SelectionMoved gets
    // the previous rectangle and the old cursor cell is repainted below.
    const TGridRect oldSel = Selection();
    const TGridCoord oldCurrent = FCurrent;
    FCurrent = TGridCoord{ACol, ARow};
    if (MoveAnchor || !(FOptions & goRangeSelect)) {
        FAnchor = FCurrent;
        if (FOptions & goRowSelect)
            FAnchor.X = FColCount - 1;
    }
    // Row selection pins the cursor to the first data column whatever ACol was. With 1 fixed
    // column and 5 columns, a move to column 3 gives FCurrent.X = 1 and, when the anchor moves
    // too, FAnchor.X = 4.
    if (FOptions & goRowSelect)
        FCurrent.X = FFixedCols;
    if (Show)
        ClampInView(FCurrent);
    SelectionMoved(oldSel);
    InvalidateCell(oldCurrent.X, oldCurrent.Y);
    InvalidateCell(ACol, ARow);
}

// Extends the selection during mouse work: FAnchor follows the pointer and FCurrent stays, the
// reverse of Shift with an arrow key, where FCurrent moves and FAnchor stays. Without range
// selection, or while editing is on, there is nothing to extend, so the whole cursor moves.
void TxCustomGrid::MoveAnchor(const TGridCoord &NewAnchor)
{
    if ((FOptions & goRangeSelect) && !(FOptions & goEditing)) {
        const TGridRect oldSel = Selection();
        FAnchor = NewAnchor;
        ClampInView(NewAnchor);
        SelectionMoved(oldSel);
    } else {
        MoveCurrent(NewAnchor.X, NewAnchor.Y, true, true);
    }
}

// Moves the cursor and then reports a click, so keyboard moves, SetCol, SetRow and wheel steps
// also reach FOnClick.
void TxCustomGrid::FocusCell(int ACol, int ARow, bool MoveAnchor)
{
    MoveCurrent(ACol, ARow, MoveAnchor, true);
    Click();
}

// Setting the present column does nothing, not even a Click. An out-of-range value throws from
// MoveCurrent.
void TxCustomGrid::SetCol(int Value)
{
    if (Value != FCurrent.X)
        FocusCell(Value, FCurrent.Y, true);
}

void TxCustomGrid::SetRow(int Value)
{
    if (Value != FCurrent.Y)
        FocusCell(FCurrent.X, Value, true);
}

void TxCustomGrid::Click()
{
    if (FOnClick)
        FOnClick(this);
}

void TxCustomGrid::DblClick()
{
    if (FOnDblClick)
        FOnDblClick(this);
}

// Keyboard ----------------------------------------------------------------------------------------

void TxCustomGrid::KeyDown(int &Key, TShiftState Shift)
{
    // The handler runs first and gets Key by reference, so it can replace the key or set it to 0
    // before the grid acts on it.
    if (FOnKeyDown)
        FOnKeyDown(this, Key, Shift);
    // A refused key becomes 0, which matches no case below, so the switches leave newCurrent
    // untouched.
    if (!CanGridAcceptKey(Key, Shift))
        Key = 0;
    // Left and Right are applied through sign, so under right-to-left reading Key_Left goes to a
    // higher column index.
    const int sign = UseRightToLeftReading() ? -1 : 1;
    TGridCoord newCurrent = FCurrent;
    TGridCoord newTopLeft{LeftCol(), TopRow()};
    TGridDrawInfo info;
    CalcDrawInfo(info);
    // A page is one cell less than the span of fully visible cells, which keeps one cell of
    // overlap. With TopRow 1 and last full row 10, pageHeight is 9. The minimum of 1 keeps paging
    // moving when a single cell fills the view.
    const int pageWidth = std::max(1, info.Horz.LastFullVisibleCell - LeftCol());
    const int pageHeight = std::max(1, info.Vert.LastFullVisibleCell - TopRow());
    const bool rowSelect = FOptions & goRowSelect;
    bool needsInvalidating = false;
    if (Shift & ssCtrl) {
        switch (Key) {
        case Qt::Key_PageUp:
            newCurrent.Y = TopRow();
            break;
        case Qt::Key_PageDown:
            // Ctrl+PageUp and Ctrl+PageDown go to the first and last fully visible rows, so they
            // need no scrolling.
            newCurrent.Y = info.Vert.LastFullVisibleCell;
            break;
        case Qt::Key_End:
            newCurrent = TGridCoord{FColCount - 1, FRowCount - 1};
            needsInvalidating = UseRightToLeftReading();
            break;
        case Qt::Key_Home:
            newCurrent.X = RowStartsAtFirstColumn(FCurrent.Y) ? 0 : FFixedCols;
            newCurrent.Y = FFixedRows;
            needsInvalidating = UseRightToLeftReading();
            break;
        case Qt::Key_Left:
            if (!rowSelect) {
                newCurrent.X -= sign * pageWidth;
                newTopLeft.X -= sign * pageWidth;
            }
            break;
        case Qt::Key_Right:
            if (!rowSelect) {
                newCurrent.X += sign * pageWidth;
                newTopLeft.X += sign * pageWidth;
            }
            break;
        case Qt::Key_Up:
            --newCurrent.Y;
            break;
        case Qt::Key_Down:
            ++newCurrent.Y;
            break;
        default:
            break;
        }
    } else {
        switch (Key) {
        case Qt::Key_Tab:
            // Alt+Tab is left alone; newCurrent stays equal to FCurrent.
            if (Shift & ssAlt)
                break;
            do {
                if (Shift & ssShift) {
                    --newCurrent.X;
                    if (newCurrent.X < FFixedCols) {
                        newCurrent.X = FColCount - 1;
                        --newCurrent.Y;
                        if (newCurrent.Y < FFixedRows)
                            newCurrent.Y = FRowCount - 1;
                    }
                    // A backward Tab moves the anchor along.
                    Shift = TShiftState();
                } else {
                    // A forward step past the last column goes to the first data column of the
                    // next row, and past the last row it returns to the first data row. With 4
                    // columns, 1 fixed, column 3 of row 2 leads to column 1 of row 3.
                    ++newCurrent.X;
                    if (newCurrent.X >= FColCount) {
                        newCurrent.X = FFixedCols;
                        ++newCurrent.Y;
                        if (newCurrent.Y >= FRowCount)
                            newCurrent.Y = FFixedRows;
                    }
                }
            } while (!TabStops(newCurrent.X) && newCurrent.X != FCurrent.X);
            break;
        case Qt::Key_PageUp:
            // The cursor and the top row shift by the same amount, so the cursor keeps its place
            // on the page when the view scrolls.
            newCurrent.Y -= pageHeight;
            newTopLeft.Y -= pageHeight;
            break;
        case Qt::Key_PageDown:
            newCurrent.Y += pageHeight;
            newTopLeft.Y += pageHeight;
            break;
        case Qt::Key_End:
            if (rowSelect)
                newCurrent.Y = FRowCount - 1;
            else
                newCurrent.X = FColCount - 1;
            break;
        case Qt::Key_Home:
            if (rowSelect)
                newCurrent.Y = FFixedRows;
            else
                newCurrent.X = RowStartsAtFirstColumn(FCurrent.Y) ? 0 : FFixedCols;
            break;
        case Qt::Key_Left:
            // With row selection a column step would have no visible meaning, so Left and Right
            // step through the rows instead.
            if (rowSelect)
                newCurrent.Y -= sign;
            else
                newCurrent.X -= sign;
            break;
        case Qt::Key_Right:
            if (rowSelect)
                newCurrent.Y += sign;
            else
                newCurrent.X += sign;
            break;
        case Qt::Key_Up:
            --newCurrent.Y;
            break;
        case Qt::Key_Down:
            ++newCurrent.Y;
            break;
        default:
            break;
        }
    }

    // Only a row change that leaves the visible rows scrolls here; everything else is left to
    // ClampInView.
    if (newCurrent.Y != FCurrent.Y && (newCurrent.Y < TopRow() || newCurrent.Y > info.Vert.LastFullVisibleCell)) {
        // The wanted top left is limited to the last position the grid can scroll to and never
        // enters the fixed cells. With a limit of row 3, a PageDown asking for row 10 scrolls to
        // row 3.
        const TGridCoord maxTopLeft = CalcMaxTopLeft(TGridCoord{FColCount - 1, FRowCount - 1}, info);
        newTopLeft.X = std::max(FFixedCols, std::min(newTopLeft.X, maxTopLeft.X));
        newTopLeft.Y = std::max(FFixedRows, std::min(newTopLeft.Y, maxTopLeft.Y));
        if (newTopLeft.X != LeftCol() || newTopLeft.Y != TopRow())
            MoveTopLeft(newTopLeft.X, newTopLeft.Y, true);
    }
    // Paging and arrow steps may overshoot, and MoveCurrent would throw on such an index. In a
    // 12-row grid, PageDown from row 5 by 9 gives 14, which becomes 11.
    newCurrent.Y = std::max(FFixedRows, std::min(newCurrent.Y, FRowCount - 1));
    // A key that moves nothing leaves the cursor where it is, on a fixed cell too.
    if (!(newCurrent == FCurrent)) {
        const int firstCol = RowStartsAtFirstColumn(newCurrent.Y) ? 0 : FFixedCols;
        newCurrent.X = std::max(firstCol, std::min(newCurrent.X, FColCount - 1));
    }
    // Holding Shift passes false for the anchor, which extends a range if goRangeSelect is set. If
    // clamping brought the cursor back to its old cell, no move and no Click happen.
    if (!(newCurrent == FCurrent))
        FocusCell(newCurrent.X, newCurrent.Y, !(Shift & ssShift));
    if (needsInvalidating)
        InvalidateGrid();
}

void TxCustomGrid::KeyPress(QChar &Key)
{
    if (FOnKeyPress)
        FOnKeyPress(this, Key);
}

// Translates a Qt key event for KeyDown and tells the caller whether it was Enter or Esc.
bool TxCustomGrid::KeyDownOf(const QKeyEvent *Event)
{
    int key = Event->key();
    TShiftState shift = ShiftStateOf(Event->modifiers());
    // Qt delivers Shift+Tab as Key_Backtab. It is turned back into Tab plus ssShift, the form
    // KeyDown and its handler expect.
    if (key == Qt::Key_Backtab) {
        key = Qt::Key_Tab;
        shift |= ssShift;
    }
    // Must be decided before KeyDown, which takes key by reference and may change it or set it to
    // 0.
    const bool dialogKey = key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Escape;
    KeyDown(key, shift);
    return dialogKey;
}

void TxCustomGrid::keyPressEvent(QKeyEvent *Event)
{
    const bool dialogKey = KeyDownOf(Event);
    // Every character the key produces, control characters such as Enter and Esc included.
    const QString text = Event->text();
    if (!text.isEmpty()) {
        QChar ch = text.at(0);
        KeyPress(ch);
    }
    // Enter and Esc belong to the dialog unless the grid edits.
    if (dialogKey && !(FOptions & goEditing))
        Event->ignore();
    else
        Event->accept();
}

// Returning false tells Qt that focus did not move, so it hands Tab to keyPressEvent and KeyDown
// steps through the cells. With row selection, Tab leaves the grid as usual.
bool TxCustomGrid::focusNextPrevChild(bool Next)
{
    // Tab moves between cells when the grid asks for it.
    if ((FOptions & goTabs) && !(FOptions & goRowSelect))
        return false;
    return QAbstractScrollArea::focusNextPrevChild(Next);
}

// Mouse -------------------------------------------------------------------------------------------

void TxCustomGrid::MouseDown(Qt::MouseButton Button, TShiftState Shift, int X, int Y)
{
    if (focusPolicy() != Qt::NoFocus && isEnabled()) {
        setFocus(Qt::MouseFocusReason);
        if (!IsActiveControl())
            return;
    }
    // A double click reports DblClick alone and starts no selection or drag, since FGridState is
    // left as it was.
    if (Button == Qt::LeftButton && (Shift & ssDouble)) {
        DblClick();
    } else if (Button == Qt::LeftButton) {
        TGridDrawInfo info;
        CalcDrawInfo(info);
        TGridState state = TGridState::gsNormal;
        // Sizing is tested before any cell work, so a press on a sizing border neither selects a
        // cell nor begins a move. It also returns before FOnMouseDown is called.
        CalcSizingState(X, Y, state, FSizingIndex, FSizingPos, FSizingOfs, info);
        FGridState = state;
        if (FGridState != TGridState::gsNormal) {
            // The sizing line is kept in viewport coordinates, as MouseMove takes it from the raw
            // X. MouseUp mirrors it back before measuring.
            if (FGridState == TGridState::gsColSizing && UseRightToLeftReading())
                FSizingPos = viewport()->width() - FSizingPos;
            ToggleSizingLine();
            return;
        }
        const TGridCoord cell = CalcCoordFromPoint(X, Y, info);
        const bool dataCell
            = cell.Y >= FFixedRows && cell.X >= 0 && (cell.X >= FFixedCols || RowStartsAtFirstColumn(cell.Y));
        if (!dataCell) {
            if ((FOptions & goRowMoving) && cell.X >= 0 && cell.X < FFixedCols && cell.Y >= FFixedRows) {
                // FMoveIndex is the row being dragged and FMovePos its target. They start equal,
                // which MouseUp reads as no move. The state, the mark and the timer begin only if
                // BeginRowDrag agrees.
                FMoveIndex = cell.Y;
                FMovePos = cell.Y;
                if (BeginRowDrag(FMoveIndex, FMovePos, QPoint(X, Y))) {
                    FGridState = TGridState::gsRowMoving;
                    ToggleMoveLine();
                    FTimer.start(KSelectTimerInterval, this);
                }
            } else if ((FOptions & goColMoving) && cell.Y >= 0 && cell.Y < FFixedRows && cell.X >= FFixedCols) {
                FMoveIndex = cell.X;
                FMovePos = cell.X;
                if (BeginColumnDrag(FMoveIndex, FMovePos, QPoint(X, Y))) {
                    FGridState = TGridState::gsColMoving;
                    ToggleMoveLine();
                    FTimer.start(KSelectTimerInterval, this);
                }
            }
        } else if (FOptions & goEditing) {
            // While editing, a press moves the cursor but does not enter gsSelecting, so dragging
            // extends nothing. Click is sent here, whereas a normal selection sends it on release.
            if (!(cell == FCurrent))
                MoveCurrent(cell.X, cell.Y, true, true);
            Click();
        } else {
            FGridState = TGridState::gsSelecting;
            FTimer.start(KSelectTimerInterval, this);
            if (Shift & ssShift)
                MoveAnchor(cell);
            else
                MoveCurrent(cell.X, cell.Y, true, true);
        }
    }
    try {
        if (FOnMouseDown)
            FOnMouseDown(this, Button, Shift, X, Y);
    } catch (...) {
        // A failing handler must not leave a move mark on the screen.
        if (FMoveLineShown)
            ToggleMoveLine();
    }
}

void TxCustomGrid::MouseMove(TShiftState Shift, int X, int Y)
{
    TGridDrawInfo info;
    CalcDrawInfo(info);
    switch (FGridState) {
    case TGridState::gsRowSizing:
    case TGridState::gsColSizing:
        // The first toggle removes the line at its old place and the second draws it at the new
        // one, so FSizingPos may change only between them.
        ToggleSizingLine();
        FSizingPos = (FGridState == TGridState::gsRowSizing ? Y : X) + FSizingOfs;
        ToggleSizingLine();
        break;
    case TGridState::gsSelecting:
    case TGridState::gsRowMoving:
    case TGridState::gsColMoving: {
        const TGridCoord cell = CalcCoordFromPoint(X, Y, info);
        // One cell beyond the last fully visible one is accepted, so a partly shown cell at the
        // edge can be entered. Positions further out are left to timerEvent.
        if (cell.X >= FFixedCols && cell.Y >= FFixedRows && cell.X <= info.Horz.LastFullVisibleCell + 1
            && cell.Y <= info.Vert.LastFullVisibleCell + 1) {
            if (FGridState == TGridState::gsSelecting) {
                // Pointer moves within the same cell are skipped, so RangeCellEntered is not
                // called again for the cell the anchor is already on.
                if (!(cell == FAnchor)) {
                    MoveAnchor(cell);
                    RangeCellEntered(cell);
                }
            } else if (FGridState == TGridState::gsRowMoving) {
                MoveAndScroll(Y, cell.Y, info, info.Vert, true, QPoint(X, Y));
            } else {
                const int x = UseRightToLeftReading() ? viewport()->width() - X : X;
                MoveAndScroll(x, cell.X, info, info.Horz, false, QPoint(X, Y));
            }
        }
        break;
    }
    default:
        break;
    }
    if (FOnMouseMove)
        FOnMouseMove(this, Shift, X, Y);
}

void TxCustomGrid::MouseUp(Qt::MouseButton Button, TShiftState Shift, int X, int Y)
{
    // The destructor returns the grid to gsNormal even when a handler called below throws;
    // otherwise later mouse moves would continue the finished drag.
    struct TStateReset
    {
        TGridState &State;
        ~TStateReset() { State = TGridState::gsNormal; }
    } stateReset{FGridState};
    switch (FGridState) {
    case TGridState::gsSelecting:
        // A last move brings the selection to the release point before Click reports it. It needs
        // FGridState still at gsSelecting, and it also fires FOnMouseMove.
        MouseMove(Shift, X, Y);
        FTimer.stop();
        Click();
        break;
    case TGridState::gsRowSizing:
    case TGridState::gsColSizing: {
        TGridDrawInfo info;
        CalcDrawInfo(info);
        ToggleSizingLine();
        const bool cols = FGridState == TGridState::gsColSizing;
        if (cols && UseRightToLeftReading())
            FSizingPos = viewport()->width() - FSizingPos;
        const TGridAxisDrawInfo &axis = cols ? info.Horz : info.Vert;
        // Finds the near edge of the sized cell by adding the scrolled-in cells before it to the
        // fixed boundary. With a boundary of 50, first cell 2, sized cell 4, widths of 64 and
        // 1-pixel lines, start is 50 + 65 + 65 = 180; a line at 240 gives size 60. Sizes of 1 or
        // less are dropped.
        int start = axis.FixedBoundary;
        for (int i = axis.FirstGridCell; i < FSizingIndex; ++i)
            start += axis.Extent(i) + axis.EffectiveLineWidth;
        const int newSize = FSizingPos - start;
        if (newSize > 1) {
            if (cols)
                SetColWidths(FSizingIndex, newSize);
            else
                SetRowHeights(FSizingIndex, newSize);
        }
        break;
    }
    case TGridState::gsRowMoving:
    case TGridState::gsColMoving: {
        // The mark is removed and the timer stopped before EndRowDrag or EndColumnDrag runs, so
        // neither is still active while rows or columns change places.
        ToggleMoveLine();
        FTimer.stop();
        const QPoint point(X, Y);
        if (FGridState == TGridState::gsRowMoving) {
            // The move needs both the consent of EndRowDrag and a target other than the start.
            if (EndRowDrag(FMoveIndex, FMovePos, point) && FMoveIndex != FMovePos)
                MoveRow(FMoveIndex, FMovePos);
        } else if (EndColumnDrag(FMoveIndex, FMovePos, point) && FMoveIndex != FMovePos) {
            MoveColumn(FMoveIndex, FMovePos);
        }
        break;
    }
    default:
        break;
    }
    // Set before FOnMouseUp, so the handler already sees an idle grid.
    FGridState = TGridState::gsNormal;
    if (FOnMouseUp)
        FOnMouseUp(this, Button, Shift, X, Y);
}

void TxCustomGrid::mousePressEvent(QMouseEvent *Event)
{
    const QPoint pos = Event->position().toPoint();
    // FHitTest keeps the latest pointer position for timerEvent, which has no position of its own.
    FHitTest = pos;
    MouseDown(Event->button(), ShiftStateOf(Event->modifiers(), Event->buttons()), pos.x(), pos.y());
}

void TxCustomGrid::mouseDoubleClickEvent(QMouseEvent *Event)
{
    const QPoint pos = Event->position().toPoint();
    FHitTest = pos;
    MouseDown(Event->button(), ShiftStateOf(Event->modifiers(), Event->buttons()) | ssDouble, pos.x(), pos.y());
}

void TxCustomGrid::mouseMoveEvent(QMouseEvent *Event)
{
    const QPoint pos = Event->position().toPoint();
    FHitTest = pos;
    // The cursor shape is refreshed only when idle, so it stays fixed during a drag.
    if (FGridState == TGridState::gsNormal)
        UpdateCursor();
    MouseMove(ShiftStateOf(Event->modifiers(), Event->buttons()), pos.x(), pos.y());
}

void TxCustomGrid::mouseReleaseEvent(QMouseEvent *Event)
{
    const QPoint pos = Event->position().toPoint();
    FHitTest = pos;
    MouseUp(Event->button(), ShiftStateOf(Event->modifiers(), Event->buttons()), pos.x(), pos.y());
}

// Keeps a drag going while the pointer rests outside the cells and sends no move events. Each tick
// reuses the last FHitTest.
void TxCustomGrid::timerEvent(QTimerEvent *Event)
{
    if (Event->timerId() != FTimer.timerId()) {
        QAbstractScrollArea::timerEvent(Event);
        return;
    }
    if (FGridState != TGridState::gsSelecting && FGridState != TGridState::gsRowMoving
        && FGridState != TGridState::gsColMoving)
        return;
    const QPoint point = FHitTest;
    TGridDrawInfo info;
    CalcDrawInfo(info);
    const int x = UseRightToLeftReading() ? viewport()->width() - point.x() : point.x();
    if (FGridState == TGridState::gsSelecting) {
        TGridScrollDirection direction;
        // Both axes are tested on their own, so a pointer beyond a corner scrolls diagonally.
        // Inside the boundaries direction stays empty and the tick does nothing.
        if (x < info.Horz.FixedBoundary)
            direction |= sdLeft;
        else if (x > info.Horz.FullVisBoundary)
            direction |= sdRight;
        if (point.y() < info.Vert.FixedBoundary)
            direction |= sdUp;
        else if (point.y() > info.Vert.FullVisBoundary)
            direction |= sdDown;
        if (direction)
            TimedScroll(direction);
    } else {
        const TGridCoord cell = CalcCoordFromPoint(point.x(), point.y(), info);
        if (FGridState == TGridState::gsRowMoving)
            MoveAndScroll(point.y(), cell.Y, info, info.Vert, true, point);
        else
            MoveAndScroll(x, cell.X, info, info.Horz, false, point);
    }
}

// Steps the anchor one cell each way asked for, stopping at the first data cell and the last cell.
// The scrolling itself comes from ClampInView, reached through MoveAnchor.
void TxCustomGrid::TimedScroll(TGridScrollDirection Direction)
{
    TGridCoord newAnchor = FAnchor;
    if ((Direction & sdLeft) && newAnchor.X > FFixedCols)
        --newAnchor.X;
    if ((Direction & sdRight) && newAnchor.X < FColCount - 1)
        ++newAnchor.X;
    if ((Direction & sdUp) && newAnchor.Y > FFixedRows)
        --newAnchor.Y;
    if ((Direction & sdDown) && newAnchor.Y < FRowCount - 1)
        ++newAnchor.Y;
    if (!(newAnchor == FAnchor))
        MoveAnchor(newAnchor);
}

// Abandons a drag without applying its size or move. The lines are toggled only if shown, because
// toggling a hidden line would draw it.
void TxCustomGrid::CancelMode()
{
    switch (FGridState) {
    case TGridState::gsSelecting:
        FTimer.stop();
        break;
    case TGridState::gsRowSizing:
    case TGridState::gsColSizing:
        if (FSizingLineShown)
            ToggleSizingLine();
        break;
    case TGridState::gsRowMoving:
    case TGridState::gsColMoving:
        if (FMoveLineShown)
            ToggleMoveLine();
        FTimer.stop();
        break;
    default:
        break;
    }
    FGridState = TGridState::gsNormal;
}

// Focus and wheel ---------------------------------------------------------------------------------

void TxCustomGrid::focusInEvent(QFocusEvent *Event)
{
    Q_UNUSED(Event);
    InvalidateGridRect(Selection());
    InvalidateCell(FCurrent.X, FCurrent.Y);
}

void TxCustomGrid::focusOutEvent(QFocusEvent *Event)
{
    Q_UNUSED(Event);
    // A drag cannot go on without focus, so it is cancelled before the selection is repainted.
    if (FGridState != TGridState::gsNormal)
        CancelMode();
    FCaretRect = QRect();
    InvalidateGridRect(Selection());
    InvalidateCell(FCurrent.X, FCurrent.Y);
}

// A handler that sets handled stops the row step only; the result is true either way. The row test
// keeps SetRow within range at the last row.
bool TxCustomGrid::DoMouseWheelDown(TShiftState Shift, const QPoint &MousePos)
{
    bool handled = false;
    if (FOnMouseWheelDown)
        FOnMouseWheelDown(this, Shift, MousePos, handled);
    if (!handled && FCurrent.Y < FRowCount - 1)
        SetRow(FCurrent.Y + 1);
    return true;
}

bool TxCustomGrid::DoMouseWheelUp(TShiftState Shift, const QPoint &MousePos)
{
    bool handled = false;
    if (FOnMouseWheelUp)
        FOnMouseWheelUp(this, Shift, MousePos, handled);
    if (!handled && FCurrent.Y > FFixedRows)
        SetRow(FCurrent.Y - 1);
    return true;
}

void TxCustomGrid::wheelEvent(QWheelEvent *Event)
{
    const int delta = Event->angleDelta().y();
    // A purely horizontal turn has no vertical delta and is passed on to the parent widget.
    if (delta == 0) {
        Event->ignore();
        return;
    }
    const TShiftState shift = ShiftStateOf(Event->modifiers(), Event->buttons());
    const QPoint pos = Event->position().toPoint();
    // One step per notch; a touchpad's smaller deltas count as one step each.
    const int steps = std::max(1, std::abs(delta) / KWheelDelta);
    // A delta of -360 gives three steps down. Every step goes through the wheel handler and SetRow
    // separately, so each row passed gets its own selection check and Click.
    for (int i = 0; i < steps; ++i) {
        if (delta < 0)
            DoMouseWheelDown(shift, pos);
        else
            DoMouseWheelUp(shift, pos);
    }
    Event->accept();
}
