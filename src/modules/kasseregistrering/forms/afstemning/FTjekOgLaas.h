#pragma once

// The dialog of the cash book's actions on reconciliation periods: check, lock and the undoing of a
// reconciliation. The user marks in the period grid what the action covers; the lock dialog also asks
// whether the periods are locked for new corrections.

#include "controls/Q27Dialog.h"

class QLabel;
class QPushButton;
class QRadioButton;
class TQ27Panel;
class TfmErrorPanel;
class TfmTjekOgLaas;
class TfrmKasseregistrering;

class TfrmTjekOgLaas : public TfrmQ27Dialog
{
    Q_OBJECT

public:
    explicit TfrmTjekOgLaas(QWidget *Owner = nullptr);

    // The whole action for the cash-book screen Ejer: lists the current property's periods for Mode
    // (TfmTjekOgLaas::mTjek, mLaas or mOphaev), shows the dialog and carries the action out. Messages
    // go to Panel as kept errors. True when the user confirmed; the caller then reloads its postings
    // and sums. A refused undoing of a reconciliation reaches the caller.
    static bool Vis(QWidget *Ejer, int Mode, TfmErrorPanel *Panel);
    // The cash book's command for Mode: it leaves the cash-book screen Skaerm, so every posting is saved and
    // free of errors first; the postings and sums are read again after a confirmed action.
    static void VisFraKasseregistrering(TfrmKasseregistrering &Skaerm, int Mode);

    // Sets captions, help and the lock question up for Mode over the periods already loaded.
    void Opsaet(int Mode);
    int Mode() const { return FMode; }
    // Set when the dialog was confirmed: the periods changed on the server while it was open.
    bool ErAendret() const { return FErAendret; }

    TfmTjekOgLaas *fmTjekOgLaas = nullptr;
    TQ27Panel *panTop = nullptr;
    QLabel *lblLaasRettelser = nullptr;
    QRadioButton *rbJaLaasRpost = nullptr;
    QRadioButton *rbNejLaasRpost = nullptr;
    QPushButton *btnTjekOgLaas = nullptr;
    QPushButton *btnAnnuller = nullptr;
    QPushButton *pbHjaelp = nullptr;

protected:
    bool eventFilter(QObject *Watched, QEvent *Event) override;
    void showEvent(QShowEvent *Event) override;

private:
    void btnTjekOgLaasClick();
    void FoelgTaster(QObject *Objekt);

    int FMode = 0;
    bool FErAendret = false;
    bool FVist = false;
};
