#pragma once

// "Dataoverførsel - Frekvens": how often a giving company is expected to deliver, on chosen weekdays, every
// so many days from a start date or on one day of each month. Kept by the national administration; saved
// when the dialog closes.

#include "controls/Q27Dialog.h"

class QAction;
class QGroupBox;
class QLabel;
class QPushButton;
class TKOVEditSession;
class TKOVObjectController;
class TLeveringsfrekevensStateCO;
class TQ27ObjectCheckBox;
class TQ27ObjectDateEdit;
class TQ27ObjectEdit;
class TQ27ObjectNumEdit;
class TQ27RadioButton;
class TfmErrorPanel;

class TfrmDataoverforselFrekvens : public TfrmQ27Dialog
{
    Q_OBJECT

public:
    Q_INVOKABLE explicit TfrmDataoverforselFrekvens(QWidget *Owner = nullptr);
    ~TfrmDataoverforselFrekvens() override;

    // The company's one frequency, or a new one for it when it has none or several; shown modally.
    static int VisLeveringsfrekvens(QWidget *Owner, const QString &VirkId, const QString &VirkNavn);
    // Shows Frekvens (a reference of the dialog's own is taken).
    void VisFrekvens(TLeveringsfrekevensStateCO *Frekvens);

    TLeveringsfrekevensStateCO *AktuelFrekvens() const;
    // The radio button of a frequency type: checks it, enables its controls, and sets the type in the edit.
    void VaelgType(int Type);
    // Saves a change; false when it could not be saved (shown in the panel).
    bool Gem();
    // What closing does: a change is saved first; false when it is kept open.
    bool KanLukke();
    void Fortryd();

    QLabel *lbTitel = nullptr;
    TQ27ObjectEdit *edAfgiver = nullptr;
    QGroupBox *gbData = nullptr;
    TQ27RadioButton *rbEnkelteDage = nullptr;
    TQ27ObjectCheckBox *cbMandag = nullptr;
    TQ27ObjectCheckBox *cbTirsdag = nullptr;
    TQ27ObjectCheckBox *cbOnsdag = nullptr;
    TQ27ObjectCheckBox *cbTorsdag = nullptr;
    TQ27ObjectCheckBox *cbFredag = nullptr;
    TQ27ObjectCheckBox *cbLordag = nullptr;
    TQ27ObjectCheckBox *cbSondag = nullptr;
    TQ27RadioButton *rbInterval = nullptr;
    TQ27ObjectDateEdit *odIntervalStartdato = nullptr;
    TQ27ObjectNumEdit *onIntervalDage = nullptr;
    TQ27RadioButton *rbManedligtDen = nullptr;
    TQ27ObjectNumEdit *onManedligeDage = nullptr;
    TQ27ObjectDateEdit *odAjourDato = nullptr;
    TQ27ObjectEdit *edAjourInit = nullptr;
    TfmErrorPanel *fmErrorPanel = nullptr;
    QPushButton *btnOk = nullptr;
    QPushButton *btnFortryd = nullptr;
    QAction *puFortryd = nullptr;
    TKOVObjectController *pocMain = nullptr;
    TKOVEditSession *esMain = nullptr;

protected:
    void UpdateControlStates() override;
    void reject() override;
    void closeEvent(QCloseEvent *Event) override;

private:
    void VisType();

    bool FGemFejlet = false;
    bool FLukker = false;
};
