#pragma once

// Declares TfrmBudgetIBeta, "Besked": the message the budget screen shows when it opens, with the choice not
// to see it again.

#include "controls/Q27Dialog.h"

class QCheckBox;
class TQ27Button;
class TfmErrorPanel;

class TfrmBudgetIBeta : public TfrmQ27Dialog
{
    Q_OBJECT

public:
    static constexpr int Besked = 1820047;

    Q_INVOKABLE explicit TfrmBudgetIBeta(QWidget *Owner = nullptr);
    ~TfrmBudgetIBeta() override;

    // The dialog, modal; True when the user ticked not to see the message again and pressed "&OK".
    static bool Vis(QWidget *Owner);

    // The user chose not to see the message again.
    Q_INVOKABLE bool visIkkeIgen() const { return FVisIkkeIgen; }
    void btnOKClick();

    TfmErrorPanel *fmErrorPanel = nullptr;
    QCheckBox *cbVisIkkeIgen = nullptr;
    TQ27Button *btnOK = nullptr;

private:
    bool FVisIkkeIgen = false;
};
