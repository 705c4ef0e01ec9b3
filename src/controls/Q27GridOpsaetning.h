#pragma once

// Declares what the object grids of the screens share in their set-up: the grid above its error panel,
// the flags of a grid whose rows are edited and stored one by one, and the width that shows every column.

class QSize;
class QSplitter;
class QWidget;
class TKOVObjectController;
class TKOVObjectListCtrl;
class TQ27BudgetGrid;
class TQ27Grid;
class TfmErrorPanel;

// The vertical splitter "splFejlpanel" of Form with the grid GridNavn above the error panel PanelNavn. The
// grid stands in a plain holder, since its cell editors float on the grid's parent; the panel takes only
// the room it needs. The caller places the splitter.
QSplitter *OpretGridMedFejlpanel(QWidget *Form, TQ27BudgetGrid *&Grid, const char *GridNavn, TfmErrorPanel *&Panel,
    const char *PanelNavn, const QSize &MinimumSize);

// Loads the columns the screen added and binds the grid to Controller: each row stored when it is left,
// one new row at a time; TomLinie keeps an empty row at the end for a new object.
void OpsaetRedigerbartGrid(TQ27Grid *Grid, TKOVObjectController *Controller, bool TomLinie);

// The width that shows every column of Grid as laid out, with its lines, beside its frame and vertical
// scroll bar: no column hides behind the bar.
int BreddeTilAlleKolonner(const TKOVObjectListCtrl *Grid);
