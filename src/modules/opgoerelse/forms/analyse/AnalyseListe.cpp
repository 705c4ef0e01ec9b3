/*
 * Wires a row-edited analysis grid to its session and error panel and sets the state of its
 * commands; the dialogs supply saving and refreshing as callbacks.
 */
#include "modules/opgoerelse/forms/analyse/AnalyseListe.h"

#include <QAction>
#include <QTimer>

#include "controls/FormUtil.h"
#include "controls/Q27Form.h"
#include "controls/Q27Grid.h"
#include "controls/frameErrorPanel.h"
#include "kovtools/KOVEditSession.h"

void ForbindAnalyseGrid(QWidget *Dialog, TQ27Grid *Grid, TKOVEditSession *Session, TfmErrorPanel *Panel,
    const std::function<void()> &Gem, const std::function<void()> &Opdater)
{
    // The handler is called with a flag that can still refuse the move, so Opdater is posted and
    // sees the row arrived at.
    Grid->SetOnSelectCell([Dialog, Opdater](QObject *, int, int, bool &) { QTimer::singleShot(0, Dialog, Opdater); });
    Session->SetOnKOVPostCommit([Gem](QObject *) { Gem(); });
    Session->SetOnKOVHandleError([Grid, Panel, Opdater](TKOVForretningsKlasse *Obj, TKOVError *Error, bool &Handled) {
        TfrmQ27::VisFejl(Panel, Error, Obj);
        Grid->RedrawCurrentRow();
        Opdater();
        Handled = true;
    });
}

bool FortrydAnalyseRettelse(const QAction *Fortryd, TQ27Grid *Grid, TfmErrorPanel *Panel)
{
    if (!Fortryd->isEnabled())
        return false;
    Grid->CancelCellEdit();
    Grid->RedrawCurrentRow();
    Panel->RydFejl();
    return true;
}

void OpdaterAnalyseKommandoer(const TKOVForretningsKlasse *Aktuel, bool Redigerbar, const TfmErrorPanel *Panel,
    QAction *Ny, QAction *Slet, QAction *Fortryd)
{
    const bool tom = !Panel->HarLinier();
    // A null row allows Ny but not Slet; an unsaved row allows neither, so a second new row has to
    // wait for the first.
    Slet->setEnabled(Aktuel && ErGemt(Aktuel) && Redigerbar && tom);
    Ny->setEnabled((!Aktuel || ErGemt(Aktuel)) && Redigerbar && tom);
    Fortryd->setEnabled(Redigerbar);
}
