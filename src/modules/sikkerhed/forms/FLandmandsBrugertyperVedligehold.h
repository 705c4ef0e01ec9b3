#pragma once

// The form "Vedligeholdelse af brugertyper": the description lines of one farmer user type.

#include "controls/Q27Form.h"

class QAction;
class QLineEdit;
class QPushButton;
class TKOVEditSession;
class TKOVObjectController;
class TKOVObjectList;
class TQ27Grid;
class TfmErrorPanel;

class TfrmLandmandsBrugertyperVedligehold : public TfrmQ27
{
    Q_OBJECT

public:
    // Lines: the lines of one user type in their order (the form takes its own references), or null
    // for a new user type.
    explicit TfrmLandmandsBrugertyperVedligehold(QWidget *Owner, TKOVObjectList *Lines);
    ~TfrmLandmandsBrugertyperVedligehold() override;

    // Numbers the lines 1, 2, 3 ... in the grid's order under the edit's user type and saves them. A
    // refusal stays in the error panel and keeps the form open; otherwise the form closes with OK.
    void btnOKClick();
    // Removes the current line from the lines to save.
    void mniSletLinieClick();

    bool visFejlmeddelelse(TKOVError *Error, QWidget *Control) override;

    QLineEdit *edBrugertype = nullptr;
    TQ27Grid *grBrugertype = nullptr;
    TKOVObjectController *ocBrugertype = nullptr;
    TKOVEditSession *esBrugertype = nullptr;
    QAction *mniSletLinie = nullptr;
    QPushButton *btnOK = nullptr;
    QPushButton *btnAnnuller = nullptr;
    TfmErrorPanel *fmErrorPanel = nullptr;

protected:
    void showEvent(QShowEvent *Event) override;
};

// The form, owned by the main window, over the lines of one user type (null: a new type); true when it
// closed with OK.
bool VedligeholdBrugertype(TKOVObjectList *Lines);
