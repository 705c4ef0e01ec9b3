/*
 * Builds and sets up the parts that editable grids share. OpretGridMedFejlpanel makes the widgets
 * and hands grid and panel back through its reference parameters; once the screen has added its
 * columns, OpsaetRedigerbartGrid loads them and sets the editing flags. BreddeTilAlleKolonner
 * reads the column widths as they stand when it is called.
 */
#include "controls/Q27GridOpsaetning.h"

#include <QSize>
#include <QSplitter>
#include <QStyle>
#include <QVBoxLayout>
#include <QWidget>

#include "controls/Q27BudgetGrid.h"
#include "controls/Q27Grid.h"
#include "controls/frameErrorPanel.h"
#include "kovtools/KOVObjectController.h"
#include "kovtools/KOVObjectListCtrl.h"

QSplitter *OpretGridMedFejlpanel(QWidget *Form, TQ27BudgetGrid *&Grid, const char *GridNavn, TfmErrorPanel *&Panel,
    const char *PanelNavn, const QSize &MinimumSize)
{
    auto *splitter = new QSplitter(Qt::Vertical, Form);
    splitter->setObjectName(QStringLiteral("splFejlpanel"));
    splitter->setChildrenCollapsible(false);
    auto *holder = new QWidget(splitter);
    auto *layout = new QVBoxLayout(holder);
    layout->setContentsMargins(0, 0, 0, 0);
    Grid = new TQ27BudgetGrid(holder);
    Grid->setObjectName(QLatin1String(GridNavn));
    Grid->setMinimumSize(MinimumSize);
    layout->addWidget(Grid);
    Panel = new TfmErrorPanel(splitter);
    Panel->setObjectName(QLatin1String(PanelNavn));
    Panel->setProperty("HelpContext", TfmErrorPanel::PanelHelpContext);
    // The stretch factors below go by index, so the grid's holder must be added before the panel:
    // index 0 takes the extra height.
    splitter->addWidget(holder);
    splitter->addWidget(Panel);
    splitter->setStretchFactor(0, 1);
    splitter->setStretchFactor(1, 0);
    return splitter;
}

void OpsaetRedigerbartGrid(TQ27Grid *Grid, TKOVObjectController *Controller, bool TomLinie)
{
    Grid->Loaded();
    Grid->SetKOVLookupObjectController(Controller);
    Grid->SetKOVAutoCommit(true);
    Grid->SetKOVEditable(true);
    Grid->SetKOVMaintainEmptyLine(TomLinie);
    Grid->SetKOVMultipleNewObjects(false);
}

int BreddeTilAlleKolonner(const TKOVObjectListCtrl *Grid)
{
    int bredde = 2 * Grid->frameWidth() + Grid->style()->pixelMetric(QStyle::PM_ScrollBarExtent) + 4;
    // Each column takes its vertical line beside its width.
    const int linie = (Grid->Options() & (goFixedVertLine | goVertLine)) ? Grid->GridLineWidth() : 0;
    for (int c = 0; c < Grid->ColCount(); ++c)
        bredde += Grid->ColWidths(c) + linie;
    return bredde;
}
