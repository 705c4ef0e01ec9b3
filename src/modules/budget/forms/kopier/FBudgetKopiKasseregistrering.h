#pragma once

// Declares TfrmBudgetKopiKasseregistrering, "Kopi kasseregistrering": copies the cash-book registrations of
// a period into the budget task of a screen column.

#include "controls/Q27Dialog.h"

class QLabel;
class TKolonneOpstillingStateCO;
class TMultiError;
class TQ27Button;
class TQ27DateEdit;
class TQ27GroupBox;
class TQ27RadioButton;
class TfmErrorPanel;

class TfrmBudgetKopiKasseregistrering : public TfrmQ27Dialog
{
    Q_OBJECT

public:
    // The column is not owned.
    explicit TfrmBudgetKopiKasseregistrering(TKolonneOpstillingStateCO *Kolonne, QWidget *Owner = nullptr);
    ~TfrmBudgetKopiKasseregistrering() override;

    // The dialog, modal; always True.
    static bool Vis(QWidget *Owner, TKolonneOpstillingStateCO *Kolonne);

    void btnKopierClick();
    bool visFejlmeddelelse(TKOVError *Error, QWidget *Control) override;

    QLabel *lbOverskrift;
    TQ27GroupBox *gbKonti;
    TQ27RadioButton *rbAlleKonti;
    TQ27DateEdit *edFraDato;
    TQ27DateEdit *edTilDato;
    TfmErrorPanel *fmErrorPanel;
    TQ27Button *btnKopier;
    TQ27Button *btnLuk;
    TQ27Button *pbHjaelp;

private:
    // Shows the errors that do not stop, then the stopping ones in their place; True when the copy stops.
    bool VisLister(const TMultiError *Fejl, const TMultiError *Advarsler);
    static int Dato(TQ27DateEdit *Felt);

    TKolonneOpstillingStateCO *FKolonne;
};
