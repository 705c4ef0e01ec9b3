#pragma once

// Declares TfrmBudgetValg, the choice of one budget task of the property ("Vælg Budgetopgave"), and the
// order of budget tasks that every list of them shares.

#include <span>

#include <QKeySequence>
#include <QString>

#include "controls/Q27Dialog.h"

class QAction;
class QLabel;
class QMenu;
class QMenuBar;
class QPushButton;
class QShowEvent;
class QSplitter;
class TBudgetOpgaveStateCO;
class TKOVEditSession;
class TKOVForretningsKlasse;
class TKOVObjectController;
class TKOVObjectList;
class TQ27Grid;
class TfmErrorPanel;
struct TQ27Kolonne;

// The current property's system number, which every budget dialog passes with its calls.
int BudgetSystemNummer();
// The property's budget tasks (TBudgetOpgaveStateCO) under the hourglass, repeated once after a reconnect; the
// list is the caller's. Raises what the read raises.
TKOVObjectList *ListBudgetOpgaver();

// A dialog's title label as the budget dialogs show it: bold Arial of 37 pixels in navy.
void SaetBudgetTitel(QLabel *Titel);

// A top item of a dialog's menu bar, named.
QMenu *BudgetMenu(QMenuBar *Bar, const char *Navn, const QString &Caption);

// What a dialog that edits one grid of client objects of a class sets up first: its edit session "esMain",
// its controller "pocMain" of the class in that session, and the vertical "splitter" with the grid above the
// error panel. The grid stands in a holder of its own there, since its in-cell editors float on the grid's
// parent.
struct TBudgetGridRedigering
{
    TKOVEditSession *Session = nullptr;
    TKOVObjectController *Controller = nullptr;
    QSplitter *Splitter = nullptr;
};
TBudgetGridRedigering OpretBudgetGridRedigering(QWidget *Form, const QString &Klasse, QWidget *Grid, QWidget *Panel);

// The columns of a list of budget tasks from the alternative to the sub-heading, as every dialog that lists
// tasks shows them.
std::span<const TQ27Kolonne> BudgetOpgaveKolonner();

// The month a task's period starts in, for sorting: "jan" and three blanks 1, "feb" 2 ... "dec" 12, any
// other text 0.
int BudgetOpgaveStartMaaned(const QString &Framdn);

// Sorts a list of TBudgetOpgaveStateCO by the keys a click on the title of Egenskab gives, all in one
// direction: alternativNr, fraaar, start month, stedNr; for stedNr: stedNr, fraaar, start month,
// alternativNr; for fraaar or framdn: fraaar, start month, alternativNr, stedNr; any other property first,
// then alternativNr, fraaar, start month, stedNr. The list is left without sort keys.
void SorterBudgetOpgaver(TKOVObjectList *Liste, const QString &Egenskab, bool Faldende);

// Every row of Grid painted anew with the cursor left where it stands (a redraw of the whole list puts it
// on the first row): after a tick that other rows follow.
void GentegnRaekker(TQ27Grid *Grid);

// Window as wide as Grid's whole columns that the work area has room for, centred on it, so that the last
// column in view is not cut at the grid's edge; for a shown window whose grid has its columns.
void BredTilHeleKolonner(QWidget *Vindue, TQ27Grid *Grid);

// The title-click state of a task list: a new title sorts ascending, the same title again flips.
struct TBudgetOpgaveSortering
{
    QString Egenskab;
    bool Faldende = false;

    void Klik(const QString &Klikket);
};

class TfrmBudgetValg : public TfrmQ27Dialog
{
    Q_OBJECT

public:
    static constexpr int HelpContext = 60100200;

    Q_INVOKABLE explicit TfrmBudgetValg(QWidget *Owner = nullptr);
    ~TfrmBudgetValg() override;

    // Lists the tasks of the property, only those of the alternative and place when both are 0 or more,
    // and shows the dialog modally for Owner. The chosen task with one reference for the caller, or null.
    static TBudgetOpgaveStateCO *Vaelg(QWidget *Owner, int AlternativNr, int StedNr);

    // The task on the current row; null when the list is empty.
    TBudgetOpgaveStateCO *AktuelOpgave() const;

    bool visFejlmeddelelse(TKOVError *Error, QWidget *Control) override;

    QLabel *lblTitel = nullptr;
    TQ27Grid *grBudgetValg = nullptr;
    QPushButton *pbOverfoer = nullptr;
    QPushButton *pbLuk = nullptr;
    TfmErrorPanel *fmErrorPanel = nullptr;
    TKOVObjectController *pocBudgetValg = nullptr;

protected:
    void showEvent(QShowEvent *Event) override;

private:
    void Indlaes(int AlternativNr, int StedNr);
    void TitelKlik(const QString &Egenskab);
    void pbOverfoerClick();

    TBudgetOpgaveStateCO *FValgt = nullptr;
    bool FVist = false;
};
