#pragma once

// The national account tables of the debit/credit export: the result accounts, the accounts whose value
// change is computed, the statement's 9xxx accounts changed to another account and the opening balance's
// 9xxx accounts moved to another, with or without a reversed sign. Only user types 10 and 12 change them.

#include "controls/Q27Dialog.h"

class QAction;
class QMenu;
class QPushButton;
class TKOVEditSession;
class TKOVPersistentObjectController;
class TQ27Grid;
class TQ27RadioButton;
class TUdlaesIntervalStateCO;
class TfmErrorPanel;

class TfrmUdlaesInterval : public TfrmQ27Dialog
{
    Q_OBJECT

public:
    static constexpr int HelpContext = 8450700;

    Q_INVOKABLE explicit TfrmUdlaesInterval(QWidget *Owner = nullptr);
    ~TfrmUdlaesInterval() override;

    // Shows the dialog modally, owned by Owner, with the lines of the first kind.
    static void Vis(QWidget *Owner);

    // The kind of the checked button, 0 to 3.
    int IntervalType() const { return FType; }
    // The grid of the kind shown.
    TQ27Grid *AktuelGrid() const { return FGrid; }
    TUdlaesIntervalStateCO *AktuelLinie() const;
    // User types 10 and 12 change the lines.
    static bool Skriveret();

    // Shows the lines of the checked kind in its grid.
    void rbTypeClick();
    void NyLinie();
    void SletLinie();
    void Fortryd();
    // The chart of accounts' picker for the current column; a chosen account goes into an interval column.
    void Kontoplan();
    void UpdateControlStates() override;
    bool visFejlmeddelelse(TKOVError *Error, QWidget *Control) override;

    TQ27RadioButton *rbResultatkonti = nullptr;
    TQ27RadioButton *rbVaerdiaendring = nullptr;
    TQ27RadioButton *rbOpgoerelse = nullptr;
    TQ27RadioButton *rbAabningsbalance = nullptr;
    TQ27Grid *grInterval = nullptr;
    TQ27Grid *grOpgoerelse = nullptr;
    TQ27Grid *grAabningsbalance = nullptr;
    TfmErrorPanel *frameErrorPanel = nullptr;
    QPushButton *btnLuk = nullptr;
    QMenu *pmGrid = nullptr;
    QAction *mniNyLinie = nullptr;
    QAction *mniSletLinie = nullptr;
    QAction *mniFortryd = nullptr;
    QAction *mniKontoplan = nullptr;

    TKOVEditSession *esMain = nullptr;
    TKOVPersistentObjectController *pocMain = nullptr;

protected:
    void showEvent(QShowEvent *Event) override;

private:
    void OpsaetGrid(TQ27Grid *Grid);
    void GemLinie();
    void btnLukClick();

    TQ27Grid *FGrid = nullptr;
    int FType = 0;
    bool FIndlaest = false;
};
