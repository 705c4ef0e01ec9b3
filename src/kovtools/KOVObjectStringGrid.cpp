/*
 * Extends the string grid with a selection notice, row removal and its own right-click handling.
 * SelectCell reports an accepted cell at once or, when a delay is set, through a timer that
 * restarts with each selection, so a quick run of moves gives one notice. A right press moves the
 * current cell first and then sends the context menu request itself; FOwnContextMenu lets
 * viewportEvent tell that request from the platform's.
 */
#include "kovtools/KOVObjectStringGrid.h"

#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QMouseEvent>
#include <QTimer>

#include "platform/KOVMessages.h"

TKOVObjectStringGrid::TKOVObjectStringGrid(QWidget *Parent)
    : TxStringGrid(Parent)
    , FChangeTimer(new QTimer(this))
{
    FChangeTimer->setSingleShot(false);
    FChangeTimer->setInterval(0);
    connect(FChangeTimer, &QTimer::timeout, this, &TKOVObjectStringGrid::ChangeTimerTick);
}

TKOVObjectStringGrid::~TKOVObjectStringGrid() = default;

int TKOVObjectStringGrid::FirstColumnOfRow(int ARow) const
{
    if (FixedCols() <= 0 || RowStartsAtFirstColumn(ARow))
        return 0;
    return FixedCols();
}

bool TKOVObjectStringGrid::SelectCell(int ACol, int ARow)
{
    const bool result = TxStringGrid::SelectCell(ACol, ARow);
    if (result) {
        if (GetchangeDelay() != 0) {
            // The interval counts from the latest selection.
            FChangeTimer->stop();
            FChangeTimer->start();
        } else {
            // The cell comes from the arguments, so the notice does not depend on Col and Row
            // being updated yet.
            DoCellSelected(ACol, ARow);
        }
    }
    return result;
}

void TKOVObjectStringGrid::ChangeTimerTick()
{
    // The timer repeats, so it is stopped here to give one notice per pause. The cell is read now
    // and is therefore the one current when the delay ends.
    FChangeTimer->stop();
    DoCellSelected(Col(), Row());
}

void TKOVObjectStringGrid::DoCellSelected(int ACol, int ARow)
{
    if (FOnCellSelected)
        FOnCellSelected(this, ACol, ARow);
}

int TKOVObjectStringGrid::GetchangeDelay() const
{
    // The timer's interval is where the delay is stored.
    return FChangeTimer->interval();
}

void TKOVObjectStringGrid::SetchangeDelay(int Value)
{
    FChangeTimer->setInterval(Value);
}

void TKOVObjectStringGrid::RemoveRowCells(int ARow)
{
    if (ARow < RowCount() - 1) {
        // Rows are copied from the top down, so each is read before it is overwritten. With 5 rows
        // and ARow 2, row 3 goes to 2 and row 4 to 3, and the count then drops to 4.
        for (int r = ARow + 1; r < RowCount(); ++r) {
            for (int c = 0; c < ColCount(); ++c)
                SetCells(c, r - 1, StoredCells(c, r));
        }
    }
    // The last row below the fixed ones is blanked, not removed: with 1 fixed row and 2 rows in
    // all, 1 + 1 < 2 is false.
    if (FixedRows() + 1 < RowCount()) {
        SetRowCount(RowCount() - 1);
    } else {
        for (int c = 0; c < ColCount(); ++c)
            SetCells(c, FixedRows(), QString());
    }
}

void TKOVObjectStringGrid::mousePressEvent(QMouseEvent *Event)
{
    if (Event->button() != Qt::RightButton) {
        TxStringGrid::mousePressEvent(Event);
        return;
    }
    const QPoint pos = Event->position().toPoint();
    FHitTest = pos;
    int col = 0;
    int row = 0;
    MouseToCell(pos.x(), pos.y(), col, row);
    // A press on a fixed row opens the menu without moving the current cell.
    if (row > 0 && row >= FixedRows()) {
        col = std::max(col, FirstColumnOfRow(row));
        SendKOVMessage(this, KOVMsg::GridGotoCell, col, row);
    }
    // The menu opens for the cell that has just become current.
    // Delivered through the viewport, as the platform delivers a scroll area's menu request.
    QContextMenuEvent menuEvent(QContextMenuEvent::Mouse, pos, viewport()->mapToGlobal(pos), Event->modifiers());
    FOwnContextMenu = true;
    // The destructor resets the flag even if a menu handler throws; otherwise later platform
    // requests would pass too.
    struct TReset
    {
        bool &Flag;
        ~TReset() { Flag = false; }
    } reset{FOwnContextMenu};
    QCoreApplication::sendEvent(viewport(), &menuEvent);
    Event->accept();
}

bool TKOVObjectStringGrid::viewportEvent(QEvent *Event)
{
    // The platform's own request after a right press is replaced by the one sent on the press.
    if (Event->type() == QEvent::ContextMenu
        && static_cast<QContextMenuEvent *>(Event)->reason() == QContextMenuEvent::Mouse && !FOwnContextMenu) {
        Event->accept();
        return true;
    }
    return TxStringGrid::viewportEvent(Event);
}
