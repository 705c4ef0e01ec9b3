#pragma once

// What the analysis dialogs whose grid is edited row by row share: a committed row is saved at once, a
// refusal stands in the error panel with its row redrawn, and the commands follow each change of cell.

#include <functional>

class QAction;
class QWidget;
class TKOVEditSession;
class TKOVForretningsKlasse;
class TQ27Grid;
class TfmErrorPanel;

// Ties Grid's session to Gem (after a commit) and to the panel (a refusal); Opdater runs after a refusal and,
// posted to Dialog, after each change of cell.
void ForbindAnalyseGrid(QWidget *Dialog, TQ27Grid *Grid, TKOVEditSession *Session, TfmErrorPanel *Panel,
    const std::function<void()> &Gem, const std::function<void()> &Opdater);
// "Fortryd rettelse" while Fortryd is enabled: the current row's edit dropped, the row redrawn, the panel
// cleared. Answers whether it was done.
bool FortrydAnalyseRettelse(const QAction *Fortryd, TQ27Grid *Grid, TfmErrorPanel *Panel);
// The commands of a dialog that keeps the rows itself: Slet for a saved row, Ny on a saved row or none, both
// only with Redigerbar and no error shown; Fortryd with Redigerbar.
void OpdaterAnalyseKommandoer(const TKOVForretningsKlasse *Aktuel, bool Redigerbar, const TfmErrorPanel *Panel,
    QAction *Ny, QAction *Slet, QAction *Fortryd);
