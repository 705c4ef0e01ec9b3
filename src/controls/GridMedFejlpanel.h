#pragma once

// Declares OpretGridMedFejlpanel: a screen's grid above its error panel.

class QSize;
class QSplitter;
class QWidget;
class TQ27BudgetGrid;
class TfmErrorPanel;

// The vertical splitter "splFejlpanel" of Form with the grid GridNavn above the error panel PanelNavn. The
// grid stands in a plain holder, since its cell editors float on the grid's parent; the panel takes only
// the room it needs. The caller places the splitter.
QSplitter *OpretGridMedFejlpanel(QWidget *Form, TQ27BudgetGrid *&Grid, const char *GridNavn, TfmErrorPanel *&Panel,
    const char *PanelNavn, const QSize &MinimumSize);
