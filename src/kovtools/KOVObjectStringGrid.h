#pragma once

// Declares TKOVObjectStringGrid.
//
// The string grid under every business-object grid: a delayed notice that a cell was selected, the
// first enterable column of a row, removal of one row's texts, and a right click that moves the
// current cell before the context menu opens.

#include <functional>

#include "kovtools/GridBase.h"

class QTimer;

class TKOVObjectStringGrid : public TxStringGrid
{
    Q_OBJECT
    Q_PROPERTY(int changeDelay READ GetchangeDelay WRITE SetchangeDelay)

public:
    using TCellSelectedEvent = std::function<void(QObject *Sender, int ACol, int ARow)>;

    explicit TKOVObjectStringGrid(QWidget *Parent = nullptr);
    ~TKOVObjectStringGrid() override;

    void SetOnCellSelected(TCellSelectedEvent Handler) { FOnCellSelected = std::move(Handler); }

    // 0 when the row may start in the fixed columns (or there are none), else FixedCols.
    int FirstColumnOfRow(int ARow) const;
    bool SelectCell(int ACol, int ARow) override;

    virtual void DoCellSelected(int ACol, int ARow);
    // Milliseconds between the last cell selection and OnCellSelected; 0 raises it at once.
    virtual int GetchangeDelay() const;
    virtual void SetchangeDelay(int Value);
    // Moves the texts of the rows below ARow up by one and drops the last row.
    virtual void RemoveRowCells(int ARow);

protected:
    void mousePressEvent(QMouseEvent *Event) override;
    bool viewportEvent(QEvent *Event) override;

private:
    void ChangeTimerTick();

    QTimer *FChangeTimer;
    TCellSelectedEvent FOnCellSelected;
    // Set while the grid delivers its own context-menu request.
    bool FOwnContextMenu = false;
};
