#pragma once

// "Control": the start page of the adviser's check of the current property's cash book. It shows the
// property's transfer plan, the budget task over the period, the days reconciled and checked, its consents
// to data transfer and chosen customer segments, proposes the period after the last check and starts the
// Control view of the cash book on it.

#include "controls/Q27Dialog.h"

class QAction;
class QLabel;
class QLineEdit;
class QPushButton;
class TKOVEditSession;
class TKOVObjectController;
class TOpfriskParamCO;
class TQ27DateEdit;
class TQ27ObjectCheckBox;
class TQ27ObjectDateEdit;
class TQ27ListBox;
class TQ27RadioButton;
class TfmErrorPanel;

class TfrmControlSetup : public TfrmQ27Dialog
{
    Q_OBJECT

public:
    Q_INVOKABLE explicit TfrmControlSetup(QWidget *Owner = nullptr);
    ~TfrmControlSetup() override;

    static constexpr int HelpContext = 7210000;

    TOpfriskParamCO *Parametre() const { return FParametre; }
    // Whether the property has a receiving consent to the e-invoice company (3771/4001).
    bool EFakturaSamtykke() const { return FEFakturaSamtykke; }

    // The period checked; on an error it is shown, the dates open again and the cursor goes to the date
    // concerned. Otherwise the Control view opens as the module on the parameters and this form closes.
    void btnStartClick();
    void btnNotaterClick();
    void btnKontoplanClick();

    QLabel *lblOverskrift = nullptr;
    TQ27ObjectDateEdit *opfriskFraDato = nullptr;
    TQ27ObjectDateEdit *opfriskTilDato = nullptr;
    TQ27ObjectCheckBox *eFakturaChk = nullptr;
    TQ27ObjectDateEdit *odEFakturaDato = nullptr;
    QLineEdit *edoverfoerselsPlanText = nullptr;
    QLabel *lblBudget = nullptr;
    TQ27DateEdit *deBudgetFra = nullptr;
    TQ27DateEdit *deBudgetTil = nullptr;
    TQ27DateEdit *deKasseregAfstemtTil = nullptr;
    TQ27DateEdit *deKasseregTjekketTil = nullptr;
    TQ27RadioButton *rbModtager = nullptr;
    TQ27RadioButton *rbAfgiver = nullptr;
    TQ27ListBox *lbSamtykkerModtager = nullptr;
    TQ27ListBox *lbSamtykkerAfgiver = nullptr;
    TQ27ListBox *lbKundesegmenter = nullptr;
    QPushButton *btnStart = nullptr;
    QPushButton *btnAnnuller = nullptr;
    QPushButton *btnKontoplan = nullptr;
    QPushButton *btnNotater = nullptr;
    TfmErrorPanel *fmErrorPanel = nullptr;
    QAction *acHjaelp = nullptr;
    TKOVObjectController *pocOpfrisk = nullptr;
    TKOVEditSession *esMain = nullptr;

protected:
    void showEvent(QShowEvent *Event) override;

private:
    void InitOpfriskParametre();
    void JusterPeriodeEfterTjek();
    void VisBudgetPeriode();
    void VisOverfoerselsplan();
    void VisKundesegmenter();
    void VisSamtykker();
    // The rule of "&Start": 0 when the period is valid, else the error code with the date it concerns.
    int PeriodeFejl(QWidget *&Fokus) const;
    void SaetLaast(bool Laast);
    void VisDato(TQ27DateEdit *Edit, int Dato);
    void VisParametre();

    TOpfriskParamCO *FParametre = nullptr;
    bool FEFakturaSamtykke = false;
};
