#pragma once

// Declares TfrmBudgetKtoKobl, "Landskontokoblinger": the national account couplings of the property, each
// switched on or off for it with "Tilvalgt", saved when its row is left.

#include "controls/Q27Dialog.h"

class QAction;
class QShowEvent;
class QLabel;
class QMenu;
class QSplitter;
class TBudgetKtoKoblParamStateCO;
class TBudgetMasterKtoKoblStateCO;
class TKOVEditSession;
class TKOVObjectController;
class TQ27BudgetGrid;
class TQ27Button;
class TfmErrorPanel;

class TfrmBudgetKtoKobl : public TfrmQ27Dialog
{
    Q_OBJECT

public:
    static constexpr int HelpContext = 6020980;

    // Lists the couplings of the current property.
    Q_INVOKABLE explicit TfrmBudgetKtoKobl(QWidget *Owner = nullptr);
    ~TfrmBudgetKtoKobl() override;

    // The couplings, modal.
    static void Vis(QWidget *Owner);

    void NyHovedkontoClick();
    void FortrydClick();
    // Stores the current row; closes only when that succeeds.
    void btnLukClick();
    void reject() override;
    bool visFejlmeddelelse(TKOVError *Error, QWidget *Control) override;
    void UpdateControlStates() override;

    QLabel *lbOverskrift = nullptr;
    TQ27BudgetGrid *grMain = nullptr;
    QSplitter *splitter = nullptr;
    TfmErrorPanel *frameErrorPanel = nullptr;
    TQ27Button *btnLuk = nullptr;
    TQ27Button *pbHjaelp = nullptr;
    QMenu *pmMain = nullptr;
    QAction *mniNyHovedkonto = nullptr;
    QAction *mniFortryd = nullptr;
    TKOVObjectController *pocMain = nullptr;
    TKOVEditSession *esMain = nullptr;

protected:
    // The first show enters the grid's current cell, so its editor takes the first key.
    void showEvent(QShowEvent *Event) override;

private:
    void OpsaetGrid();
    void Indlaes();
    void GemKobling();
    bool MaaRedigere(const QString &Egenskab) const;
    // The parameters the couplings are listed and saved with: the current property, nothing else.
    static TBudgetKtoKoblParamStateCO *NyeParametre();
    TBudgetMasterKtoKoblStateCO *AktuelKobling() const;
    bool FVist = false;
};
