#pragma once

// Declares TfrmListeSkaerm, the base of the invoicing's paged list dialogs (the invoice list, the customer list and
// the customer follow-up): what their keys, their closing and their errors do alike, once.

#include "controls/Q27Dialog.h"

class QAction;
class QKeyEvent;
class TKOVEditSession;
class TKOVError;
class TQ27Grid;
class TfmErrorPanel;

class TfrmListeSkaerm : public TfrmQ27Dialog
{
    Q_OBJECT

public:
    explicit TfrmListeSkaerm(QWidget *Owner);

    // Errors are shown in the list's panel.
    bool visFejlmeddelelse(TKOVError *Error, QWidget *Control) override;
    // "&Udskriv..." and "Udlæs data til E&xcel" need the right to update the property's data.
    void UpdateControlStates() override;

protected:
    // The list's parts, given once its controls are built: the grid with its "V&ælg" column, the panel and the
    // rows' session.
    void ListensDele(TQ27Grid *Grid, int VaelgKolonne, TfmErrorPanel *Panel, TKOVEditSession *Raekker);
    // The list's print and export items.
    void ListensUdskrivning(QAction *Udskriv, QAction *TilExcel);
    // The cursor into the current row's "V&ælg", the list focused.
    void GaaTilVaelg();

    // Alt+Æ goes into the list, to "V&ælg".
    bool FormKeyDown(QWidget *Sender, QKeyEvent *Event) override;
    // Other than by Esc, the row being edited is stored first, and the dialog stays open while the panel shows an
    // error or the rows' session holds what was not stored.
    void done(int Result) override;

private:
    TQ27Grid *FGrid = nullptr;
    int FVaelgKolonne = 0;
    TfmErrorPanel *FPanel = nullptr;
    TKOVEditSession *FRaekker = nullptr;
    QAction *FUdskriv = nullptr;
    QAction *FTilExcel = nullptr;
};
