#pragma once

// Declares TfrmBudgetSupploplysninger ("Supplerende oplysninger budget"): for a chosen pane of budget
// information, the supplementary lines of the current budget version with their values at land level
// for the task period. A value is saved when its row is left; an emptied value is deleted instead. Only
// the land-level update right changes values. GUI thread only.

#include "controls/Q27Dialog.h"

class QAction;
class QLabel;
class QPushButton;
class QRadioButton;
class TBudgetSupLinieStateCO;
class TKOVEditSession;
class TKOVForretningsKlasse;
class TKOVObjectController;
class TKOVObjectList;
class TQ27BudgetGrid;
class TQ27ObjectComboBox;
class TfmErrorPanel;

class TfrmBudgetSupploplysninger : public TfrmQ27Dialog
{
    Q_OBJECT

public:
    static constexpr int HelpContext = 51113000;

    Q_INVOKABLE explicit TfrmBudgetSupploplysninger(QWidget *Owner = nullptr);
    ~TfrmBudgetSupploplysninger() override;

    static void VisBudgetSupploplysninger();

    // Reads the panes of budget information into "O&pgave" with the empty entry chosen.
    void Fyld();
    // Shows the chosen pane's lines; with the empty entry an empty, disabled grid.
    void VaelgOpgave();
    TBudgetSupLinieStateCO *AktuelLinie() const;
    bool HarRet() const;
    bool VaerdiRedigerbar(const TBudgetSupLinieStateCO *Linie) const;
    void Slet();
    void Fortryd();
    void Kontoplan();

    void UpdateControlStates() override;
    bool visFejlmeddelelse(TKOVError *Error, QWidget *Control) override;

    TQ27ObjectComboBox *cmbOpgave = nullptr;
    QLabel *lbPeriode = nullptr;
    QLabel *lbSted = nullptr;
    QLabel *lbAlternativ = nullptr;
    QRadioButton *rbLand = nullptr;
    QRadioButton *rbKreds = nullptr;
    QRadioButton *rbEjendom = nullptr;
    TQ27BudgetGrid *grMain = nullptr;
    TfmErrorPanel *fmErrorPanel = nullptr;
    QPushButton *btnOK = nullptr;
    QAction *mniSlet = nullptr;
    QAction *mniFortryd = nullptr;
    QAction *mniKontoplan = nullptr;
    TKOVObjectController *pocMain = nullptr;
    TKOVEditSession *esMain = nullptr;

protected:
    bool eventFilter(QObject *Watched, QEvent *Event) override;

private:
    void Gem();
    QVariant Vaerdi(TBudgetSupLinieStateCO *Linie) const;
    void SaetVaerdi(TBudgetSupLinieStateCO *Linie, const QVariant &Vaerdi);
    // Whether the line's value is the empty marker of its kind.
    static bool ErTom(const TBudgetSupLinieStateCO *Linie);
    void Erstat(TBudgetSupLinieStateCO *Gammel, TBudgetSupLinieStateCO *Ny);

    TKOVObjectList *FRuder = nullptr;
    TKOVObjectList *FLinier = nullptr;
};
