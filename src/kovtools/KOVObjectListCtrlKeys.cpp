// The business-object grid's keys, mouse and selection: the move-cell message, the visit order of
// cells, the keys the grid takes from its editors, the selection of several objects in a read-only
// grid, dragging columns by their titles, the double click and the focus.

#include <algorithm>

#include <QApplication>
#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QScopedValueRollback>

#include "kovtools/KOVForretningsKlasse.h"
#include "kovtools/KOVList.h"
#include "kovtools/KOVObjectListCtrl.h"
#include "kovtools/KOVObjectListCtrlFields.h"
#include "platform/KOVMessages.h"

namespace {

// Ticks of the timer that follows the mouse while a column is dragged by its title.
constexpr int KColumnMoveInterval = 100;

// MoveToNextCell asks this at the last object's row: with a maintained empty line, these
// strategies step on into it, while the others go back to the first data row.
bool IsNewLineStrategy(TVisitStrategy Strategy)
{
    return Strategy == vs_All_NL || Strategy == vs_Edit_NL || Strategy == vs_Omit_NL;
}

} // namespace

// ---------------------------------------------------------------------------------------------------
// Moving between cells

void TKOVObjectListCtrl::GotoCell(int GridCol, int ARow)
{
    // Asked before anything moves, so a refusing select box leaves the cursor on its cell.
    if (SelectBoxRefuses())
        return;
    // Taken before FocusCell runs, so that it describes the focus as it was when the move was
    // asked for.
    const bool focused = hasFocus() || EditorHasFocus();
    // A negative GridCol means "this row, same column". GotoCell(-1, 5) from column 2 focuses
    // column 2 of row 5 and then returns below without entering the cell, because inRow is false.
    const bool inRow = GridCol >= 0 && ARow >= 0 && ARow < RowCount() && GridCol >= FirstColumnOfRow(ARow);
    if ((inRow || GridCol < 0) && ARow >= 0 && ARow < RowCount() && ARow != Row())
        FocusCell(GridCol < 0 ? Col() : GridCol, ARow, true);
    // Row() and RowCount() are read again because FocusCell may have left the cursor elsewhere or
    // changed the rows. Entering the cell regardless would open it for a row that is not current.
    if (!inRow || ARow >= RowCount() || Row() != ARow)
        return;
    if (Col() != GridCol)
        FocusCell(GridCol, ARow, true);
    if (Col() != GridCol)
        return;
    // FFocusEditor holds the earlier focus for the length of EnterCell and gets its old value back
    // on return.
    const QScopedValueRollback<bool> focusEditor(FFocusEditor, focused);
    EnterCell(GridCol, ARow);
}

// Takes the leftmost column that is not omitted, is editable and passes CanEditCell for this row.
// If no column qualifies, the cursor stays where it is.
void TKOVObjectListCtrl::GotoFirstEditableCell(int ARow)
{
    for (int col = 0; col < ColCount(); ++col) {
        const TObjectColumn *column = GetColumnByGridCol(col);
        if (column && !column->Omit && column->Editable && CanEditCell(col, ARow)) {
            GotoCell(col, ARow);
            return;
        }
    }
}

// Looks to the right in the current row first, unless NextRow is set, and then goes to the next
// row. After the last object that row is the empty line or, by default, the first data row again.
void TKOVObjectListCtrl::MoveToNextCell(bool NextRow, bool FromField)
{
    Q_UNUSED(FromField);
    const int col = Col();
    const int row = Row();
    const int fixed = FixedRows();
    // An empty list has no next cell. If an empty line is maintained, the current row gets a new
    // object and is entered in the same column; otherwise nothing happens.
    if (FObjects->Count() == 0) {
        if (!FKOVMaintainEmptyLine)
            return;
        CreateNewRow();
        // The row is made the current object row before its object is selected and its cell is
        // entered.
        FCurrentObjectRow = row;
        if (TObj *obj = ObjectOfRow(row)) {
            SelectObject(obj);
            EnterCell(col, row);
        }
        return;
    }
    // With one fixed row and three objects this is row 3. From row 3, vs_Edit gives nextRow 1, and
    // vs_Edit_NL with a maintained empty line gives nextRow 4.
    const int lastObjectRow = FObjects->Count() - 1 + fixed;
    int nextRow = fixed;
    bool moved = false;
    if (row < lastObjectRow) {
        nextRow = row + 1;
    } else if (IsNewLineStrategy(FKOVVisitStrategy) && FKOVMaintainEmptyLine) {
        nextRow = row + 1;
    }
    // All strategies change rows through this lambda, which treats the step past the last object
    // differently from a move to a row that already has its object.
    auto gotoNextRow = [&](int Column) {
        if (row >= lastObjectRow && nextRow == row + 1) {
            // Into the empty line: it gets its new object first.
            GotoCell(FirstColumnOfRow(nextRow), nextRow);
            moved = true;
            // The second move is skipped if the first did not reach the row or already stands in
            // the wanted column.
            if (Row() != nextRow || Column == Col())
                return;
            GotoCell(Column, nextRow);
            return;
        }
        GotoCell(Column, nextRow);
        moved = true;
    };
    const int lastCol = ColCount() - 1;
    switch (FKOVVisitStrategy) {
    case vs_All:
    case vs_All_NL:
        // These two strategies ask nothing about the cells: the next column is taken even if it
        // cannot be edited.
        if (!NextRow && col < lastCol)
            GotoCell(col + 1, row);
        else
            gotoNextRow(FirstColumnOfRow(nextRow));
        moved = true;
        break;
    case vs_Edit:
    case vs_Edit_NL:
    case vs_Omit:
    case vs_Omit_NL: {
        const bool omit = FKOVVisitStrategy == vs_Omit || FKOVVisitStrategy == vs_Omit_NL;
        // Both strategy pairs need a cell that can be edited; the Omit pair also passes over
        // columns marked Omit.
        auto qualifies = [&](int GridCol, int ARow) {
            if (omit) {
                const TObjectColumn *column = GetColumnByGridCol(GridCol);
                if (column && column->Omit)
                    return false;
            }
            return CanEditCell(GridCol, ARow);
        };
        // A qualifying cell further right in the same row ends the search, and the row is not
        // left.
        if (!NextRow) {
            for (int c = col + 1; c <= lastCol; ++c) {
                if (qualifies(c, row)) {
                    GotoCell(c, row);
                    return;
                }
            }
        }
        // The next row's cells are asked once it holds its object.
        const int first = FirstColumnOfRow(nextRow);
        // The column used when no cell of the next row qualifies: the last one for the Omit
        // strategies, column 0 for the Edit strategies.
        int target = omit ? lastCol : 0;
        if (ObjectOfRow(nextRow)) {
            for (int c = first; c <= lastCol; ++c) {
                if (qualifies(c, nextRow)) {
                    target = c;
                    break;
                }
            }
            gotoNextRow(target);
        } else {
            // Without an object the cells cannot be judged yet, so the cursor enters the row at
            // its first column and the search follows from there.
            gotoNextRow(first);
            // If the row was not reached, its cells are not searched and the cursor stays where
            // the first move left it.
            if (Row() == nextRow) {
                for (int c = first; c <= lastCol; ++c) {
                    if (qualifies(c, nextRow)) {
                        target = c;
                        break;
                    }
                }
                GotoCell(target, nextRow);
            }
        }
        moved = true;
        break;
    }
    }
    Q_UNUSED(moved);
}

// ---------------------------------------------------------------------------------------------------
// Keys

void TKOVObjectListCtrl::KeyDown(int &Key, TShiftState Shift)
{
    const int fixed = FixedRows();
    const int lastCol = ColCount() - 1;
    bool handled = false;
    if (Key == Qt::Key_Escape && FNewRowPending && FNewRowRefused && !FRowModified && !FKOVMultipleNewObjects
        && !(Shift & (ssCtrl | ssAlt | ssShift))) {
        // Escape takes a refused new row away once it is untouched, as leaving it does.
        CancelCellEdit();
        // The key is used up here: neither the grid base nor KeySelection sees it.
        Key = 0;
        return;
    }
    // A plain Right in the last column leaves the row through MoveToNextCell, so the visit
    // strategy decides where it lands.
    if (Key == Qt::Key_Right && Col() == lastCol && !(Shift & (ssCtrl | ssAlt | ssShift))) {
        bool allowed;
        // With a maintained empty line, a pending new row that is still untouched holds the
        // cursor, unless several new objects are allowed. Without one, the last row holds it: with
        // RowCount 4, Right works in row 2 but not in row 3, so it does not wrap to the top.
        if (FKOVMaintainEmptyLine)
            allowed = !FNewRowPending || FKOVMultipleNewObjects || FRowModified;
        else
            allowed = Row() < RowCount() - 1;
        if (allowed) {
            // MoveToNextCell would call CreateNewRow for an empty list; this goes to the first
            // data cell through GotoCell instead.
            if (FObjects->Count() == 0)
                GotoCell(FirstColumnOfRow(fixed), fixed);
            else
                MoveToNextCell(false, false);
            handled = true;
        }
    } else if (Key == Qt::Key_Left && Col() == FirstColumnOfRow(Row()) && Row() > fixed
        && !(Shift & (ssCtrl | ssAlt | ssShift))) {
        // The mirror of Right: from a row's first column to the last column of the row above. The
        // test for Row() > fixed keeps the cursor out of the title rows.
        GotoCell(lastCol, Row() - 1);
        handled = true;
    }
    // KeySelection needs the key as it was pressed, and Key may be 0 by the time it is called.
    const int key = Key;
    if (handled)
        Key = 0;
    else if (SelectBoxRefuses())
        Key = 0;
    else
        TKOVObjectStringGrid::KeyDown(Key, Shift);
    // Runs after the cursor has moved, so the selection is built from the new row. It also runs
    // when the key was handled above or refused.
    KeySelection(Shift, key);
}

void TKOVObjectListCtrl::keyPressEvent(QKeyEvent *Event)
{
    // Enter on the numeric pad steps to the next cell in an editable grid. With Shift, Ctrl or Alt
    // it is still accepted, but moves nothing.
    if (Event->key() == Qt::Key_Enter && (Event->modifiers() & Qt::KeypadModifier) && KOVEditable()) {
        Event->accept();
        if (!(Event->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier)))
            MoveToNextCell(false, false);
        return;
    }
    // Only the key-down: characters typed while the grid itself has the focus are not the grid's.
    const bool dialogKey = KeyDownOf(Event);
    // Enter and Esc belong to the dialog unless the grid edits.
    if (dialogKey && !(Options() & goEditing))
        Event->ignore();
    else
        Event->accept();
}

// ---------------------------------------------------------------------------------------------------
// Selection of several objects

void TKOVObjectListCtrl::ClearSelection()
{
    // Each object leaves FSelection before its row is invalidated, so the repaint finds it
    // unselected in DrawCell. An object that no longer has a row needs no repaint. The loop relies
    // on Remove lowering the count.
    while (FSelection->Count() > 0) {
        TObj *obj = FSelection->Objects(FSelection->Count() - 1);
        FSelection->Remove(obj);
        const int row = RowOfObject(obj);
        if (row >= 0)
            InvalidateRow(row);
    }
}

// Replaces the selection, either with the objects of the grid base's cell range or with the object
// of ARow alone. An empty list takes the second way even when a range is asked for.
void TKOVObjectListCtrl::SelectRows(bool FromRange, int ARow)
{
    ClearSelection();
    if (FromRange && FObjects->Count() > 0) {
        // The qualified call asks for the base's range of cells, not for the selected objects.
        // Both ends count: Top 2 and Bottom 4 add the objects of rows 2, 3 and 4, and rows without
        // an object are passed over.
        const TGridRect range = TxCustomGrid::Selection();
        for (int row = range.Top; row <= range.Bottom; ++row) {
            if (TObj *obj = ObjectOfRow(row))
                FSelection->Add(obj);
        }
        InvalidateGrid();
    } else if (TObj *obj = ObjectOfRow(ARow)) {
        FSelection->Add(obj);
    }
    InvalidateRow(ARow);
}

// Brings FSelection in line with the cursor after a key. Several objects can be selected only in a
// read-only grid with goRangeSelect; otherwise the selection is the current row's object.
void TKOVObjectListCtrl::KeySelection(TShiftState Shift, int Key)
{
    const bool multi = !KOVEditable() && (Options() & goRangeSelect);
    const int row = Row();
    TObj *obj = ObjectOfRow(row);
    if (!multi) {
        // On a row without an object, such as the empty line, the previous selection is kept.
        if (obj) {
            FSelection->Clear();
            FSelection->Add(obj);
        }
        return;
    }
    const bool dataRow = row >= FixedRows();
    if (!(Shift & (ssShift | ssCtrl))) {
        const bool up = Key == Qt::Key_PageUp || Key == Qt::Key_Home || Key == Qt::Key_Up;
        const bool down = Key == Qt::Key_PageDown || Key == Qt::Key_End || Key == Qt::Key_Right || Key == Qt::Key_Down;
        // Upward keys need just a data row, but downward keys need an object there, so going down
        // onto a row without one keeps the old selection.
        if ((up && dataRow) || (down && obj))
            SelectRows(true, row);
    } else if (Shift & ssCtrl) {
        // Ctrl+Space adds the current object to the selection or takes it out, and leaves the
        // others as they are.
        if (Key == Qt::Key_Space) {
            if (dataRow && obj) {
                if (FSelection->IndexOf(obj) >= 0)
                    FSelection->Remove(obj);
                else
                    FSelection->Add(obj);
                InvalidateRow(row);
            }
        } else if (Key != Qt::Key_Control) {
            // Ctrl with another key focuses the current cell again; this branch does not touch
            // FSelection itself.
            FocusCell(Col(), row, true);
        }
    } else if (Key == Qt::Key_PageUp || Key == Qt::Key_PageDown || Key == Qt::Key_End || Key == Qt::Key_Home
        || Key == Qt::Key_Up || Key == Qt::Key_Right || Key == Qt::Key_Down) {
        // Rebuilt from the whole range each time, so shrinking it drops objects: going from rows 2
        // to 5 back to rows 2 to 4 unselects the object of row 5.
        ClearSelection();
        const TGridRect range = TxCustomGrid::Selection();
        for (int r = range.Top; r <= range.Bottom; ++r) {
            if (TObj *selected = ObjectOfRow(r)) {
                FSelection->Add(selected);
                InvalidateRow(r);
            }
        }
    }
    // Stands outside the chain above, so Left selects from the range whatever modifiers are held,
    // also after it has wrapped to the row above.
    if (Key == Qt::Key_Left)
        SelectRows(true, row);
}

// MouseDown calls this before the grid base handles the press, so Row() is still the row that was
// current before it, while FMouseRow is the pressed one.
void TKOVObjectListCtrl::MouseSelection(TShiftState Shift)
{
    const bool multi = !KOVEditable() && (Options() & goRangeSelect);
    TObj *obj = ObjectOfRow(FMouseRow);
    if (!multi) {
        if (obj) {
            FSelection->Clear();
            FSelection->Add(obj);
        }
        return;
    }
    // A press on a title row leaves the selection alone.
    if (FMouseRow < FixedRows())
        return;
    // A left press starts a new selection. A right press on one of several selected objects keeps
    // them all, so a menu can act on them; on an unselected object it selects that one alone.
    if (!(Shift & (ssShift | ssCtrl))) {
        if (Shift & ssLeft)
            ClearSelection();
        else if ((Shift & ssRight) && FSelection->Count() == 1)
            ClearSelection();
        if (obj && FSelection->IndexOf(obj) < 0)
            SelectRows(false, FMouseRow);
    } else if (Shift & ssShift) {
        ClearSelection();
        // The range runs from the current row to the pressed one in either direction: current row
        // 6 and a press in row 3 select rows 3 to 6.
        const int from = std::min(Row(), FMouseRow);
        const int to = std::max(Row(), FMouseRow);
        for (int r = from; r <= to; ++r) {
            if (TObj *selected = ObjectOfRow(r)) {
                FSelection->Add(selected);
                InvalidateRow(r);
            }
        }
    } else if (obj) {
        // Ctrl without Shift switches the pressed object in or out and keeps the rest.
        if (FSelection->IndexOf(obj) >= 0)
            FSelection->Remove(obj);
        else
            FSelection->Add(obj);
        InvalidateRow(FMouseRow);
    }
}

// This override only adds objects; the check with IndexOf keeps an object from being listed twice
// when its row is entered again.
void TKOVObjectListCtrl::RangeCellEntered(TGridCoord Cell)
{
    TKOVObjectStringGrid::RangeCellEntered(Cell);
    TObj *obj = ObjectOfRow(Cell.Y);
    if (obj && FSelection->IndexOf(obj) < 0) {
        FSelection->Add(obj);
        InvalidateRow(Cell.Y);
    }
}

// ---------------------------------------------------------------------------------------------------
// Mouse

void TKOVObjectListCtrl::MouseDown(Qt::MouseButton Button, TShiftState Shift, int X, int Y)
{
    // Tells focusInEvent not to place the editor during the press. It is reset on every return
    // below.
    const QScopedValueRollback<bool> pressing(FInMousePress, true);
    // The open select box is asked first. If it refuses to close, the whole press is dropped, and
    // cursor, selection and columns stay as they are.
    if (auto *box = qobject_cast<TGridObjectSelectBox *>(FEditor)) {
        box->ExitCheck();
        if (FSelectBoxRefused)
            return;
    }
    bool moving = false;
    // Sizing and column dragging start with a single left press; other buttons and double clicks
    // go straight on to the selection.
    if (Button == Qt::LeftButton && !(Shift & ssDouble)) {
        TGridDrawInfo info;
        CalcDrawInfo(info);
        TGridState sizing = TGridState::gsNormal;
        int index = 0;
        int pos = 0;
        int offset = 0;
        CalcSizingState(X, Y, sizing, index, pos, offset, info);
        if (sizing != TGridState::gsNormal) {
            // A press on a border only sizes; the grid base does it.
            TKOVObjectStringGrid::MouseDown(Button, Shift, X, Y);
            return;
        }
        const TGridCoord cell = CalcCoordFromPoint(X, Y, info);
        // A drag starts in a title row and outside the fixed columns.
        if ((Options() & goColMoving) && cell.Y >= 0 && cell.Y < FixedRows() && cell.X >= FixedCols()) {
            // Both start at the pressed column. MouseUp moves a column only if they differ by
            // then.
            FMoveIndex = cell.X;
            FMovePos = cell.X;
            if (BeginColumnDrag(FMoveIndex, FMovePos, QPoint(X, Y))) {
                FGridState = TGridState::gsColMoving;
                viewport()->update();
                // Shows the drop mark; MouseUp toggles it once more to take it away, so the two
                // calls must stay paired.
                ToggleMoveLine();
                // The grid base follows the held mouse on each tick and scrolls at the edges.
                FTimer.start(KColumnMoveInterval, this);
                moving = true;
            }
        }
    }
    // Must come before MouseSelection, which reads FMouseRow. MouseUp and DblClick use the stored
    // cell later as well.
    MouseToCell(X, Y, FMouseCol, FMouseRow);
    MouseSelection(Shift);
    if (moving)
        return;
    TKOVObjectStringGrid::MouseDown(Button, Shift, X, Y);
    // A row's fixed cells belong to its object too: a press there makes the row current, in the column
    // the cursor is in.
    if (Button == Qt::LeftButton && !(Shift & ssDouble) && GridState() == TGridState::gsNormal && hasFocus()
        && FMouseRow >= FixedRows() && FMouseRow != Row() && FMouseCol >= 0 && FMouseCol < FixedCols()
        && ObjectOfRow(FMouseRow))
        FocusCell(Col(), FMouseRow, true);
    // A press that leaves the cell as it was brings back the editor the grid hid when it lost the focus.
    if (FEditorAway && hasFocus() && KOVEditable())
        EnterCell(Col(), Row());
    // The editor placed under the mouse takes a second press as a double click.
    if (Button == Qt::LeftButton && FEditor)
        SendKOVMessage(FEditor, KOVMsg::GridMouseDown, FLastPressStamp);
}

void TKOVObjectListCtrl::MouseUp(Qt::MouseButton Button, TShiftState Shift, int X, int Y)
{
    // The destructor resets the state on every way out, but only after the body, so the tests
    // below still see the dragging or sizing state.
    struct TStateReset
    {
        TGridState &State;
        ~TStateReset() { State = TGridState::gsNormal; }
    } stateReset{FGridState};
    if (FGridState == TGridState::gsColMoving) {
        ToggleMoveLine();
        FTimer.stop();
        // A column dropped where it started is not moved, and the return below keeps the drag from
        // counting as a title click.
        if (EndColumnDrag(FMoveIndex, FMovePos, QPoint(X, Y)) && FMoveIndex != FMovePos) {
            // Moving column 1 to 4 shifts an editor in column 3 to 2; moving column 4 to 1 shifts
            // an editor in column 2 to 3.
            const int from = FMoveIndex;
            const int to = FMovePos;
            TKOVObjectStringGrid::MoveColumn(from, to);
            // The editor's column follows its column as the grid base's current column does.
            if (FEditorCol == from)
                FEditorCol = to;
            else if (FEditorCol >= std::min(from, to) && FEditorCol <= std::max(from, to))
                FEditorCol += from > to ? 1 : -1;
            // This is the class's own MoveColumn, called once the grid base has moved its column
            // and FEditorCol agrees with it.
            MoveColumn(from, to);
        }
        return;
    }
    // Read before the base's MouseUp, which may end the sizing.
    const bool colSizing = GridState() == TGridState::gsColSizing;
    const bool sizing = colSizing || GridState() == TGridState::gsRowSizing;
    TKOVObjectStringGrid::MouseUp(Button, Shift, X, Y);
    // A width the user dragged survives the next filling of the title cells.
    if (colSizing)
        StoreColumnWidths();
    int col = -1;
    int row = -1;
    MouseToCell(X, Y, col, row);
    // A title click needs press and release in the same column and no sizing in between.
    if (Button == Qt::LeftButton && !sizing && row >= 0 && row < FixedRows() && col >= 0 && col == FMouseCol)
        TitleClick(col, row);
}

void TKOVObjectListCtrl::mousePressEvent(QMouseEvent *Event)
{
    // Stored before the base handles the event, because MouseDown sends it on to the editor. The
    // casts keep the low 32 bits: 4294967301 becomes 5.
    FLastPressStamp = qint32(quint32(Event->timestamp()));
    TKOVObjectStringGrid::mousePressEvent(Event);
}

void TKOVObjectListCtrl::contextMenuEvent(QContextMenuEvent *Event)
{
    if (FPopupMenu)
        FPopupMenu->popup(Event->globalPos());
    else
        TKOVObjectStringGrid::contextMenuEvent(Event);
}

void TKOVObjectListCtrl::DblClick()
{
    // Without a double-click handler, a double click on an object runs the popup menu's default
    // action. A disabled default action does nothing but still uses up the click; with no default
    // action the grid base gets it.
    if (!OnDblClick() && FPopupMenu && FMouseRow >= FixedRows() && ObjectOfRow(FMouseRow)) {
        if (QAction *action = FPopupMenu->defaultAction()) {
            if (action->isEnabled())
                action->trigger();
            return;
        }
    }
    TKOVObjectStringGrid::DblClick();
}

bool TKOVObjectListCtrl::DoMouseWheelDown(TShiftState Shift, const QPoint &MousePos)
{
    // The handler can set this to false; the grid base is then not asked to scroll and the wheel
    // step is reported as not handled.
    bool doHandle = true;
    if (FOnKOVHandleScrollMouse)
        FOnKOVHandleScrollMouse(doHandle);
    return doHandle && TKOVObjectStringGrid::DoMouseWheelDown(Shift, MousePos);
}

bool TKOVObjectListCtrl::DoMouseWheelUp(TShiftState Shift, const QPoint &MousePos)
{
    bool doHandle = true;
    if (FOnKOVHandleScrollMouse)
        FOnKOVHandleScrollMouse(doHandle);
    return doHandle && TKOVObjectStringGrid::DoMouseWheelUp(Shift, MousePos);
}

int TKOVObjectListCtrl::AdjustScrollPos(int Pos)
{
    // The handler receives the position already adjusted by the grid base, and what it leaves in
    // pos is the result.
    int pos = TKOVObjectStringGrid::AdjustScrollPos(Pos);
    if (FOnKOVGetScrollPos)
        FOnKOVGetScrollPos(pos);
    return pos;
}

// ---------------------------------------------------------------------------------------------------
// Focus

void TKOVObjectListCtrl::focusInEvent(QFocusEvent *Event)
{
    TKOVObjectStringGrid::focusInEvent(Event);
    // A press gives the grid the focus before it reaches MouseDown; the press places the editor.
    if (KOVEditable() && !FInMousePress && Event->reason() != Qt::MouseFocusReason) {
        // The focus goes on to an editor that is already visible. Otherwise the current cell is
        // entered, except when EnterCell is already running, which would start it a second time
        // from within.
        if (auto *box = qobject_cast<TGridObjectSelectBox *>(FEditor); box && box->isVisible())
            box->SetFocus();
        else if (FEditor && FEditor->isVisible())
            FEditor->setFocus(Qt::OtherFocusReason);
        else if (!FEnteringCell)
            EnterCell(Col(), Row());
    }
    if (!FSelectingCell)
        InvalidateRow(Row());
}

void TKOVObjectListCtrl::focusOutEvent(QFocusEvent *Event)
{
    Q_UNUSED(Event);
    // Focus passing to the grid's own editor does not count as leaving the row, so no repaint is
    // needed then.
    if (!FSelectingCell && QApplication::focusWidget() != FEditor)
        InvalidateRow(Row());
}
