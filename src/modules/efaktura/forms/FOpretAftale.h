#pragma once

// The dialog "Tilmeld ny aftale": signs a district up for a bank agreement of payment solution 9 or 11
// with the agreement number and the code that the bank gave. It closes with OK only once the server has
// activated the agreement; its objections are shown and the dialog stays open.

#include "controls/Q27Dialog.h"

class QLabel;
class QPushButton;
class QWidget;
class TQ27ComboBox;
class TfmErrorPanel;
class TfmOpretAftaleSuper;

class TfrmOpretAftale : public TfrmQ27Dialog
{
    Q_OBJECT

public:
    TfrmOpretAftale(QWidget *Owner, qint64 KredsCvr, int KredsNr);
    ~TfrmOpretAftale() override;

    void UpdateControlStates() override;
    // Any result but Cancel closes only when the agreement was activated.
    void done(int Result) override;

    // The frame of the payment solution chosen; null while none is.
    TfmOpretAftaleSuper *Frame() const { return FFrame; }

    QLabel *lblForudsaetning = nullptr;
    QLabel *lblVejledning = nullptr;
    TQ27ComboBox *cbBetalingsloesning = nullptr;
    QWidget *pnlAftale = nullptr;
    TfmErrorPanel *fmErrorPanel = nullptr;
    QPushButton *btnAnnuller = nullptr;
    QPushButton *btnOpretAftale = nullptr;

protected:
    void showEvent(QShowEvent *Event) override;

private:
    void FyldBetalingsloesninger();
    void BetalingsloesningValgt();
    void VisAftaleFrame(int BetalLosning);
    bool OpretAftale();

    qint64 FKredsCvr;
    int FKredsNr;
    TfmOpretAftaleSuper *FFrame = nullptr;
    int FVistLoesning = 0;
};
