#pragma once

// The dialog "Dataoverførsel virksomheder - kontaktpersoner": one data-transfer company with its identity
// and period, its two contact persons, the consent text a farmer accepts, the sort frequency of the status
// overview and its web-service log-in. The company is saved when the dialog closes; a company marked
// deleted that still has consents is saved only when the user confirms the server's warning.

#include "controls/Q27Dialog.h"

class QComboBox;
class QGroupBox;
class QPushButton;
class TKOVEditSession;
class TKOVPersistentObjectController;
class TQ27ObjectCheckBox;
class TQ27ObjectDateEdit;
class TQ27ObjectEdit;
class TQ27ObjectMemo;
class TQ27ObjectNumEdit;
class TQ27ObjectRadioGroup;
class TVirksomhedsTilladelseStateCO;
class TfmErrorPanel;

class TfrmVirksomhederKontaktpersoner : public TfrmQ27Dialog
{
    Q_OBJECT

public:
    static constexpr int HelpContext = 108100;
    // The server's warning that the company to be deleted still has consents.
    static constexpr int AdvarselSletVirksomhed = 1511583;

    Q_INVOKABLE explicit TfrmVirksomhederKontaktpersoner(QWidget *Owner = nullptr);
    ~TfrmVirksomhederKontaktpersoner() override;

    // Edits Virksomhed (a new company when null) modally; the modal result. The caller keeps its reference.
    static int Rediger(QWidget *Owner, TVirksomhedsTilladelseStateCO *Virksomhed);

    TVirksomhedsTilladelseStateCO *Virksomhed() const;

    bool visFejlmeddelelse(TKOVError *Error, QWidget *Control) override;
    void done(int Result) override;

    TQ27ObjectNumEdit *edProjekt = nullptr;
    TQ27ObjectNumEdit *edVirkNr = nullptr;
    TQ27ObjectEdit *edVirksomhedsnavn = nullptr;
    TQ27ObjectNumEdit *edRefNr = nullptr;
    TQ27ObjectDateEdit *edDatoFra = nullptr;
    TQ27ObjectDateEdit *edDatoTil = nullptr;
    TQ27ObjectDateEdit *edAjourDato = nullptr;
    TQ27ObjectEdit *edAjourInit = nullptr;
    TQ27ObjectCheckBox *cbSlet = nullptr;
    TQ27ObjectCheckBox *cbSpaerret = nullptr;
    TQ27ObjectRadioGroup *rgPosteringerLaast = nullptr;
    QComboBox *cmbSortering = nullptr;
    TQ27ObjectNumEdit *edCvr = nullptr;
    QGroupBox *gbWebservice = nullptr;
    TQ27ObjectEdit *edBrugernavn = nullptr;
    TQ27ObjectEdit *edPassword = nullptr;
    TQ27ObjectMemo *meTekst = nullptr;
    TQ27ObjectEdit *edPersonANavn = nullptr;
    TQ27ObjectEdit *edPersonAFastnet = nullptr;
    TQ27ObjectEdit *edPersonAMobil = nullptr;
    TQ27ObjectEdit *edPersonAEmail = nullptr;
    TQ27ObjectEdit *edPersonBNavn = nullptr;
    TQ27ObjectEdit *edPersonBFastnet = nullptr;
    TQ27ObjectEdit *edPersonBMobil = nullptr;
    TQ27ObjectEdit *edPersonBEmail = nullptr;
    TQ27ObjectEdit *edAdresse1 = nullptr;
    TQ27ObjectEdit *edAdresse2 = nullptr;
    TQ27ObjectEdit *edAdresse3 = nullptr;
    TQ27ObjectEdit *edAdresse4 = nullptr;
    TQ27ObjectMemo *meSamtykkeTekst = nullptr;
    QPushButton *btnFortryd = nullptr;
    QPushButton *btnOk = nullptr;
    TfmErrorPanel *fmErrorPanel = nullptr;

    TKOVPersistentObjectController *pocMain = nullptr;
    TKOVEditSession *esMain = nullptr;

protected:
    void UpdateControlStates() override;
    bool eventFilter(QObject *Watched, QEvent *Event) override;
    void showEvent(QShowEvent *Event) override;

private:
    // The combo box shows the company's frequency; 0 is shown as monthly.
    void VisSortering();
    void cmbSorteringExit();
    void puFortrydClick();
    // Run when the session commits; raises the refusal on for the session to show.
    void GemVirksomhed();
    bool FormCloseQuery();
    QList<QWidget *> DataKontroller() const;

    bool FOpdatering = false;
};
