#pragma once

// Declares TRecordingGrid and TGridFixture.
//
// A draw grid that records what it was asked to draw and which hooks ran, shown in an active window
// of a known size, with helpers that click and type on it as a user would.

#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include <QApplication>
#include <QTest>
#include <QWidget>

#include "kovtools/GridBase.h"

struct TDrawnCell
{
    int Col = 0;
    int Row = 0;
    QRect Rect;
    TGridDrawState State;
};

class TRecordingGrid : public TxDrawGrid
{
public:
    using TxCustomGrid::CalcMaxTopLeft;
    using TxCustomGrid::ClampInView;
    using TxCustomGrid::MoveAnchor;
    using TxCustomGrid::MoveCurrent;
    using TxDrawGrid::TxDrawGrid;

    std::vector<TDrawnCell> Drawn;
    std::vector<TGridCoord> Entered;
    int TopLeftChanges = 0;
    // Rows for which the current cell may stand in the fixed columns.
    std::function<bool(int)> RowStarts;

    void DrawCell(int ACol, int ARow, const QRect &ARect, TGridDrawState AState) override
    {
        Drawn.push_back(TDrawnCell{ACol, ARow, ARect, AState});
        TxDrawGrid::DrawCell(ACol, ARow, ARect, AState);
    }
    bool RowStartsAtFirstColumn(int ARow) const override { return RowStarts ? RowStarts(ARow) : false; }
    void RangeCellEntered(TGridCoord Cell) override { Entered.push_back(Cell); }
    void TopLeftChanged() override
    {
        ++TopLeftChanges;
        TxDrawGrid::TopLeftChanged();
    }

    // Paints the whole viewport now and answers the cells drawn.
    const std::vector<TDrawnCell> &PaintAll()
    {
        Drawn.clear();
        viewport()->repaint();
        return Drawn;
    }

    const TDrawnCell *DrawnCell(int ACol, int ARow) const
    {
        for (const TDrawnCell &cell : Drawn) {
            if (cell.Col == ACol && cell.Row == ARow)
                return &cell;
        }
        return nullptr;
    }
};

inline TGridCoord Cell(int ACol, int ARow)
{
    return TGridCoord{ACol, ARow};
}

inline std::ostream &operator<<(std::ostream &Stream, const TGridCoord &Coord)
{
    return Stream << "(" << Coord.X << ", " << Coord.Y << ")";
}

inline std::ostream &operator<<(std::ostream &Stream, const TGridRect &Rect)
{
    return Stream << "(" << Rect.Left << ", " << Rect.Top << ", " << Rect.Right << ", " << Rect.Bottom << ")";
}

// A shown, active window with one grid (no border, no scroll bars unless a test sets them) whose
// viewport is exactly the given size.
template<class TGrid>
class TGridFixtureOf : public ::testing::Test
{
protected:
    void Show(int Width = 330, int Height = 250)
    {
        FGrid = new TGrid(&FWindow);
        FGrid->SetBorderStyle(TGridBorderStyle::bsNone);
        FGrid->SetScrollBars(TScrollStyle::ssNone);
        FGrid->setGeometry(0, 0, Width, Height);
        FWindow.resize(Width + 40, Height + 60);
        FWindow.show();
        QApplication::setActiveWindow(&FWindow);
        FGrid->setFocus();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&FWindow));
        ASSERT_TRUE(FGrid->hasFocus());
    }

    // The centre of a cell in viewport coordinates.
    QPoint CellCentre(int ACol, int ARow) const { return FGrid->CellRect(ACol, ARow).center(); }

    void ClickCell(int ACol, int ARow, Qt::KeyboardModifiers Modifiers = Qt::NoModifier)
    {
        QTest::mouseClick(FGrid->viewport(), Qt::LeftButton, Modifiers, CellCentre(ACol, ARow));
    }

    void Key(int AKey, Qt::KeyboardModifiers Modifiers = Qt::NoModifier)
    {
        QTest::keyClick(FGrid, static_cast<Qt::Key>(AKey), Modifiers);
    }

    TGridCoord Current() const { return TGridCoord{FGrid->Col(), FGrid->Row()}; }

    QWidget FWindow;
    TGrid *FGrid = nullptr;
};

using TGridFixture = TGridFixtureOf<TRecordingGrid>;
