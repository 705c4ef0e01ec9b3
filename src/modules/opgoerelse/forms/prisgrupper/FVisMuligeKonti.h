#pragma once

// The dialog "Vis mulige konti": the account intervals one formula may be used on.

#include "controls/Q27Dialog.h"

class QLabel;
class QPushButton;
class TMuligeFormlerStateCO;
class TQ27Grid;

class TfrmVisMuligeKonti : public TfrmQ27Dialog
{
    Q_OBJECT

public:
    Q_INVOKABLE explicit TfrmVisMuligeKonti(QWidget *Owner = nullptr);
    ~TfrmVisMuligeKonti() override;

    // Shows the intervals of Formel modally for Owner.
    static void VisMuligeKonti(QWidget *Owner, TMuligeFormlerStateCO *Formel);

    // The label and the rows of Formel's intervals.
    void SetFormel(TMuligeFormlerStateCO *Formel);

    QLabel *lbFormel = nullptr;
    TQ27Grid *grMuligeKonti = nullptr;
    QPushButton *pbOK = nullptr;
};
