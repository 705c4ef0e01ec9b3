#pragma once

// Declares TfrmBudgetSammenhaengVersioner, "Budgetkonto-sammenhæng versioner": the versions of the budget
// account links as a tree, each with its name and where it was last copied from; "&Kopier version" opens
// the owner screen's copy dialog.

#include <functional>

#include "controls/Q27Dialog.h"

class QAction;
class QLabel;
class QMenu;
class QPushButton;
class TBudgetkontoSammenhaengVersionStateCO;
class TKOVObjectController;
class TQ27TreeGrid;
class TfmErrorPanel;

class TfrmBudgetSammenhaengVersioner : public TfrmQ27Dialog
{
    Q_OBJECT

public:
    static constexpr int HelpContext = 180100;
    // Level of the detail lines under a version: no number, no copy.
    static constexpr int DetailNiveau = 5;

    Q_INVOKABLE explicit TfrmBudgetSammenhaengVersioner(QWidget *Owner = nullptr);
    ~TfrmBudgetSammenhaengVersioner() override;

    // Opened from the budget postings screen, whose version copy "Kopier" runs.
    static void Vis(QWidget *Ejer, std::function<void()> KopierVersion);

    // Lists the versions and goes to the current budget version's line.
    void Aabn();
    TBudgetkontoSammenhaengVersionStateCO *AktuelVersion() const;
    void UpdateControlStates();

    void pbKopierClick();
    void mniUdfoldClick();
    void mniUdfoldAlleClick();

    QLabel *lblTitel1 = nullptr;
    QLabel *lblTitel2 = nullptr;
    TQ27TreeGrid *grVersion = nullptr;
    QMenu *pmVersion = nullptr;
    QAction *mniUdfold = nullptr;
    QAction *mniUdfoldAlle = nullptr;
    TfmErrorPanel *fmErrorPanel = nullptr;
    QPushButton *pbHjaelp = nullptr;
    QPushButton *pbKopier = nullptr;
    QPushButton *pbLuk = nullptr;
    TKOVObjectController *pocMain = nullptr;

private:
    std::function<void()> FKopierVersion;
};
