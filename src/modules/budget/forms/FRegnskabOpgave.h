#pragma once

// Declares TfrmRegnskabOpgave, "Regnskabsopgaver": the choice of an accounting task of the property (a
// closed accounting period), the row of a given period focused, and FokusOpgaveParameter, that period.

#include "controls/Q27Dialog.h"

class QLabel;
class QPushButton;
class TKOVDate;
class TKOVObjectController;
class TQ27Grid;
class TRegnskabOpgaveStateCO;
class TfmErrorPanel;

// The period to focus: the caller creates it and frees both dates and the object after the dialog.
class FokusOpgaveParameter
{
public:
    TKOVDate *datoFra = nullptr;
    TKOVDate *datoTil = nullptr;
};

class TfrmRegnskabOpgave : public TfrmQ27Dialog
{
    Q_OBJECT

public:
    Q_INVOKABLE explicit TfrmRegnskabOpgave(
        QWidget *Owner = nullptr, int OpgType = 6, FokusOpgaveParameter *Fokus = nullptr, bool Overfoer = false);
    ~TfrmRegnskabOpgave() override;

    // The tasks of the type (6 annual accounts, 8 realised), owned by the main form, "O&verfør" enabled: the
    // chosen task with one reference for the caller, or null.
    static TRegnskabOpgaveStateCO *Vaelg(int OpgType, FokusOpgaveParameter *Fokus);
    // The same with "O&verfør" disabled.
    static void Vis(int OpgType, FokusOpgaveParameter *Fokus);

    bool visFejlmeddelelse(TKOVError *Error, QWidget *Control) override;

    QLabel *lblTitel = nullptr;
    TQ27Grid *gridOpgaver = nullptr;
    QPushButton *pbOverfoer = nullptr;
    QPushButton *pbLuk = nullptr;
    TfmErrorPanel *fmErrorPanel = nullptr;
    TKOVObjectController *pocOpgaver = nullptr;

protected:
    void showEvent(QShowEvent *Event) override;

private:
    void Indlaes();
    void pbOverfoerClick();

    int FOpgType;
    FokusOpgaveParameter *FFokus;
    bool FIndlaest = false;
    TRegnskabOpgaveStateCO *FValgt = nullptr;
};
