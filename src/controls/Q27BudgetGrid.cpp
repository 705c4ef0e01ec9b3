/*
 * Lets the keyboard leave a grid at its edges and keeps an error panel in step with its errors.
 * KeyDown decides whether a key leaves the grid; the screen's handler then takes over, or
 * FlytFokusIForm searches the form's focus chain when none is set. Keys that stay inside go on to
 * TQ27Grid. The splitter controller works apart from this and holds no state: it reads the panel's
 * errors anew at each call.
 */
#include "controls/Q27BudgetGrid.h"

#include "controls/frameErrorPanel.h"
#include "platform/Exception.h"

TQ27BudgetGrid::TQ27BudgetGrid(QWidget *Parent)
    : TQ27Grid(Parent)
{
    SetEmptyAreaColor(palette().color(QPalette::Button));
}

TQ27BudgetGrid::~TQ27BudgetGrid() = default;

void TQ27BudgetGrid::Loaded()
{
    // The base loading comes first, so that the fonts set below are the ones that remain. Each is
    // a changed copy, which keeps the other traits, such as bold.
    TQ27Grid::Loaded();
    QFont cellFont = font();
    cellFont.setFamily(QStringLiteral("Arial"));
    cellFont.setPixelSize(13);
    setFont(cellFont);
    QFont title = KOVTitleFont();
    title.setFamily(QStringLiteral("Arial"));
    title.setPixelSize(13);
    SetKOVTitleFont(title);
}

void TQ27BudgetGrid::KeyDown(int &Key, TShiftState Shift)
{
    // Only keys without modifiers can leave the grid; Shift+Tab, for one, goes to the base class.
    if (!Shift) {
        const bool lastRow = Row() == RowCount() - 1;
        // With 5 rows the last is row 4: Down leaves from any column there, Tab only from the last
        // column.
        if ((Key == Qt::Key_Down && lastRow) || (Key == Qt::Key_Tab && lastRow && Col() == ColCount() - 1)) {
            if (FOnMoveFocusToNextComponent) {
                FOnMoveFocusToNextComponent();
                Key = 0;
            } else {
                FlytFokusIForm(true);
            }
            return;
        }
        // Rows are counted with the fixed ones first: with one title row, Up leaves from row 1.
        if (Key == Qt::Key_Up && Row() == FixedRows()) {
            if (FOnMoveFocusToPrevComponent) {
                FOnMoveFocusToPrevComponent();
                Key = 0;
            } else {
                FlytFokusIForm(false);
            }
            return;
        }
    }
    TQ27Grid::KeyDown(Key, Shift);
}

void TQ27BudgetGrid::FlytFokusIForm(bool Naeste)
{
    QWidget *form = window();
    if (form == this)
        return;
    // The in-cell editor floats beside the grid: it is part of the grid, not a control to move to.
    const QWidget *editor = Editor();
    auto partOfGrid = [this, editor](const QWidget *W) {
        return W == this || isAncestorOf(W) || (editor && (W == editor || editor->isAncestorOf(W)));
    };
    QWidget *candidate = this;
    for (;;) {
        candidate = Naeste ? candidate->nextInFocusChain() : candidate->previousInFocusChain();
        // The focus chain is a ring through the grid: back at it, the form has no other control.
        if (!candidate || candidate == this)
            return;
        // The form itself is in the ring too, but is not its own ancestor, so it is passed over
        // like controls of other windows.
        if (partOfGrid(candidate) || !form->isAncestorOf(candidate))
            continue;
        // A control that takes focus by click only fails the TabFocus test. One with a focus proxy
        // is skipped because setFocus would land on the proxy instead.
        if (candidate->isVisible() && candidate->isEnabled() && (candidate->focusPolicy() & Qt::TabFocus)
            && !candidate->focusProxy()) {
            candidate->setFocus(Naeste ? Qt::TabFocusReason : Qt::BacktabFocusReason);
            return;
        }
    }
}

// ---------------------------------------------------------------------------------------------------
// TSplitterController

void TSplitterController::OpdaterFejlpanel(QWidget *Splitter, TfmErrorPanel *ErrorPanel)
{
    if (!ErrorPanel)
        throw Exception(QStringLiteral("TSplitterController.OpdaterFejlpanel: no error panel given"));
    const bool vis = ErrorPanel->HarFejl();
    ErrorPanel->setVisible(vis);
    if (Splitter)
        Splitter->setVisible(vis);
}

void TSplitterController::OpdaterFejlpanelOgGrid(TxCustomGrid *Grid, QWidget *Splitter, TfmErrorPanel *ErrorPanel)
{
    if (!Grid)
        throw Exception(QStringLiteral("TSplitterController.OpdaterFejlpanelOgGrid: no grid given"));
    OpdaterFejlpanel(Splitter, ErrorPanel);
    // A null panel has already raised in OpdaterFejlpanel, so it can be used here without a test.
    if (!ErrorPanel->HarFejl())
        return;
    // Showing the panel has laid out its holders at once: the grid counts the rows it still shows.
    const int visibleRows = Grid->VisibleRowCount();
    // With TopRow 10 and 5 visible rows, rows 10 to 14 show. Row 14 needs no scrolling; row 17
    // sets TopRow to 17 - 5 + 2 = 14, which shows 14 to 18 with one row below the current one.
    if (Grid->Row() >= Grid->TopRow() + visibleRows)
        Grid->SetTopRow(Grid->Row() - visibleRows + 2);
}
