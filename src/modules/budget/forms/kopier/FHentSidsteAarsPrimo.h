#pragma once

// Declares TfrmHentSidsteAarsPrimo, the dialog "Hent sidste års ultimo til primo".
//
// It copies last year's closing balances into the opening balances of one budget task: from last year's
// budget, from last year's accounts or from last year's expected result. With balance lines marked on the
// budget screen only those lines are copied, and only from the budget.

#include "controls/Q27Dialog.h"

class QLabel;
class TKOVObjectList;
class TKolonneOpstillingStateCO;
class TMultiError;
class TQ27Button;
class TQ27CheckBox;
class TQ27DateEdit;
class TQ27GroupBox;
class TQ27RadioButton;
class TfmErrorPanel;

class TfrmHentSidsteAarsPrimo : public TfrmQ27Dialog
{
    Q_OBJECT

public:
    // Neither argument is owned; Linier may be null or empty when no lines are marked.
    TfrmHentSidsteAarsPrimo(TKolonneOpstillingStateCO *Kolonne, TKOVObjectList *Linier, QWidget *Owner = nullptr);
    ~TfrmHentSidsteAarsPrimo() override;

    // The dialog, modal; True when it closed after a copy.
    static bool Vis(TKolonneOpstillingStateCO *Kolonne, TKOVObjectList *Linier);

    void btnKopierClick();
    // The enabled states follow the chosen source and the marked lines.
    void OpdaterTilstande();
    bool visFejlmeddelelse(TKOVError *Error, QWidget *Control) override;

    QLabel *lbKopieringBudgetopgave;
    TQ27GroupBox *gbKopieringFra;
    TQ27RadioButton *rbFraRegnskab;
    TQ27RadioButton *rbFraBudget;
    TQ27RadioButton *rbFraForventetRegnskab;
    TQ27DateEdit *edUltimoRegnskab;
    TQ27DateEdit *edPrimoBudget;
    TQ27CheckBox *cbSummerAnlaegsaktiver;
    TfmErrorPanel *fmErrorPanel;
    TQ27Button *pbHjaelp;
    TQ27Button *btnKopier;
    TQ27Button *btnLuk;

private:
    bool HarLinier() const;
    // The Yes/No question of the code; True for Yes.
    static bool Bekraeft(int Kode);
    // Shows the lists as errors, the panel cleared first; True when any held an error.
    bool VisLister(std::initializer_list<const TMultiError *> Lister);
    bool KopierFraBudget();
    bool KopierStatus(bool Forventet);
    static int Dato(TQ27DateEdit *Felt);

    TKolonneOpstillingStateCO *FKolonne;
    TKOVObjectList *FLinier;
};
