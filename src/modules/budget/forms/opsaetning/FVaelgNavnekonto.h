#pragma once

// Declares TfrmVaelgNavnekonto, "Vælg navnekonto": picks the account a line of the Inv. Finansiering tab
// takes its figures from.

#include <QString>

#include "controls/Q27Dialog.h"

class QSplitter;
class TKOVEditSession;
class TKOVObjectController;
class TQ27BudgetGrid;
class TQ27Button;
class TfmErrorPanel;

class TfrmVaelgNavnekonto : public TfrmQ27Dialog
{
    Q_OBJECT

public:
    static constexpr int HelpContext = 6020300;

    // Lists the name accounts of the account KontoGrund/KontoSpec; the default one becomes the current row.
    Q_INVOKABLE explicit TfrmVaelgNavnekonto(
        QWidget *Owner = nullptr, int KontoGrund = 0, int KontoSpec = 0, const QString &KodeVirkprivat = QString());
    ~TfrmVaelgNavnekonto() override;

    // The dialog, modal; True when "&Vælg" was pressed, KontoNr then the current row's account (base * 100 +
    // specification) or -1 without a current row.
    static bool Vaelg(QWidget *Owner, int KontoGrund, int KontoSpec, const QString &KodeVirkprivat, int &KontoNr);
    // The same on a dialog made without an account (as the budget screen makes it): the chosen account, or -1
    // when none was chosen. The account is listed even when only its two-digit sub-number (KontoSpec) is given.
    int Vaelg(int KontoGrund, int KontoSpec, const QString &KodeVirkprivat);

    Q_INVOKABLE bool valgt() const { return FValgt; }
    // The current row's account; -1 without one.
    Q_INVOKABLE int kontoNr() const;

    void btnVaelgClick();
    bool visFejlmeddelelse(TKOVError *Error, QWidget *Control) override;
    void UpdateControlStates() override;

    TQ27BudgetGrid *grMain = nullptr;
    QSplitter *splitter = nullptr;
    TfmErrorPanel *frameErrorPanel = nullptr;
    TQ27Button *btnVaelg = nullptr;
    TQ27Button *btnLuk = nullptr;
    TQ27Button *pbHjaelp = nullptr;
    TKOVObjectController *pocMain = nullptr;
    TKOVEditSession *esMain = nullptr;

private:
    void OpsaetGrid();
    void Indlaes(int KontoGrund, int KontoSpec);
    // Focuses the grid once the dialog shows.
    void reqFocusGrid();
    // A row is current and the user may change the property's budget.
    bool KanVaelge() const;

    bool FValgt = false;
};
