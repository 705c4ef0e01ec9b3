#pragma once

// The pick list "Fordelingskoder": the distribution codes that spread a yearly figure over the months,
// from which the monthly distribution and the calculation definitions take one with "Ov&erfør".

#include "controls/Q27Dialog.h"

class QPushButton;
class TKOVEditSession;
class TKOVObjectController;
class TKOVObjectList;
class TKOVPanel;
class TMaanedsFordelingsStateCO;
class TQ27BudgetGrid;
class TQ27Panel;
class TfmErrorPanel;

class TfrmMaanedsFordelingsKodeDialog : public TfrmQ27Dialog
{
    Q_OBJECT

public:
    Q_INVOKABLE explicit TfrmMaanedsFordelingsKodeDialog(QWidget *Owner = nullptr);
    ~TfrmMaanedsFordelingsKodeDialog() override;

    // Shows the codes modally for Owner: Liste when given (the caller keeps it), else the server's, those of
    // the default task kind when EfterOpgaveType. True when "Ov&erfør" chose a code: Valgt then holds it with
    // one reference for the caller; otherwise Valgt is left as it was. Server errors pass on.
    static bool Vaelg(QWidget *Owner, TMaanedsFordelingsStateCO *&Valgt, bool MaaVaelge, bool EfterOpgaveType,
        const TKOVObjectList *Liste);
    // Vaelg with the server's codes.
    static bool VaelgKode(QWidget *Owner, TMaanedsFordelingsStateCO *&Valgt, bool MaaVaelge, bool EfterOpgaveType);

    // The steps of the dialog's creation: the list read (or the caller's taken) and shown.
    void Initialiser(bool MaaVaelge, bool EfterOpgaveType, const TKOVObjectList *Liste);
    // The code of the grid's current row; the one chosen, null until "Ov&erfør".
    TMaanedsFordelingsStateCO *AktuelKode() const;
    TMaanedsFordelingsStateCO *Valgt() const { return FValgt; }

    void UpdateControlStates() override;
    bool visFejlmeddelelse(TKOVError *Error, QWidget *Control) override;

    TKOVPanel *panMain = nullptr;
    TQ27BudgetGrid *grMain = nullptr;
    TfmErrorPanel *fmErrorPanel1 = nullptr;
    TQ27Panel *panBottom = nullptr;
    QPushButton *btnOverfoer = nullptr;
    QPushButton *btnLuk = nullptr;
    QPushButton *pbHjaelp = nullptr;
    TKOVObjectController *pocMain = nullptr;
    TKOVEditSession *esMain = nullptr;

private:
    void btnOverfoerClick();
    void btnLukClick();

    bool FMaaVaelge = false;
    bool FEfterOpgaveType = false;
    TMaanedsFordelingsStateCO *FValgt = nullptr;
};
