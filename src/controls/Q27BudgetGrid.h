#pragma once

// Declares TQ27BudgetGrid, the product grid of the budget screens, and TSplitterController, which
// shows or hides a screen's error panel with its splitter.
//
// The budget grid lets the arrow and Tab keys leave it at its edges, so that a screen can chain
// several grids and edits into one keyboard path: a handler of the screen takes the focus on, or,
// without one, the form's next or previous control does.

#include <functional>

#include "controls/Q27Grid.h"

class TfmErrorPanel;
class TxCustomGrid;

class TQ27BudgetGrid : public TQ27Grid
{
    Q_OBJECT

public:
    using TOnMoveFocus = std::function<void()>;

    explicit TQ27BudgetGrid(QWidget *Parent = nullptr);
    ~TQ27BudgetGrid() override;

    // The product grid's loading, then the budget screens' Arial of 13 pixels in cells and titles.
    void Loaded();

    // Published events
    const TOnMoveFocus &OnMoveFocusToNextComponent() const { return FOnMoveFocusToNextComponent; }
    void SetOnMoveFocusToNextComponent(TOnMoveFocus H) { FOnMoveFocusToNextComponent = std::move(H); }
    const TOnMoveFocus &OnMoveFocusToPrevComponent() const { return FOnMoveFocusToPrevComponent; }
    void SetOnMoveFocusToPrevComponent(TOnMoveFocus H) { FOnMoveFocusToPrevComponent = std::move(H); }

    void KeyDown(int &Key, TShiftState Shift) override;

private:
    // Moves the focus from the grid to the form's next (previous) control as the dialog manager does:
    // the next one in the tab order that is visible, enabled and takes the focus by Tab.
    void FlytFokusIForm(bool Naeste);

    TOnMoveFocus FOnMoveFocusToNextComponent;
    TOnMoveFocus FOnMoveFocusToPrevComponent;
};

// Keeps an error panel, and the splitter that sizes it, visible exactly while the panel holds errors.
class TSplitterController
{
public:
    TSplitterController() = delete;

    // Splitter may be null.
    static void OpdaterFejlpanel(QWidget *Splitter, TfmErrorPanel *ErrorPanel);
    // OpdaterFejlpanel; then, when the panel has taken room, scrolls the grid so that its current row
    // stays in view.
    static void OpdaterFejlpanelOgGrid(TxCustomGrid *Grid, QWidget *Splitter, TfmErrorPanel *ErrorPanel);
};
