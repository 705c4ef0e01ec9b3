#pragma once

// Declares TfrmAabnLandskoersel, "Overfør Landskørsel": every national run definition, filtered by
// whether it has been used, from which the user picks the run to open.

#include "controls/Q27Dialog.h"

class QPushButton;
class QRadioButton;
class TKOVObjectController;
class TKOVObjectList;
class TLandslogStateCO;
class TQ27Grid;
class TfmErrorPanel;

class TfrmAabnLandskoersel : public TfrmQ27Dialog
{
    Q_OBJECT

public:
    static constexpr int HelpContext = 1020130;

    Q_INVOKABLE explicit TfrmAabnLandskoersel(QWidget *Owner = nullptr);
    ~TfrmAabnLandskoersel() override;

    // Shows the dialog modally for Owner; after "Ov&erfør" Valgt is the chosen run with one reference
    // for the caller, else null. Answers the modal result.
    static int VaelgLandskoersel(QWidget *Owner, TLandslogStateCO *&Valgt);

    TLandslogStateCO *ValgtKoersel() const;
    // Shows the runs the checked radio button lets through, in the current order.
    void Filtrer();
    // A click on the title of the run date (false) or of the reference number (true).
    void SorterEfter(bool RefNr);

    void UpdateControlStates() override;
    bool visFejlmeddelelse(TKOVError *Error, QWidget *Control) override;

    TQ27Grid *grKoersler = nullptr;
    QRadioButton *rbAnvendte = nullptr;
    QRadioButton *rbIkkeAnvendte = nullptr;
    QRadioButton *rbAlle = nullptr;
    QPushButton *pbOverfoer = nullptr;
    QPushButton *pbLuk = nullptr;
    QPushButton *pbHjaelp = nullptr;
    TfmErrorPanel *fmErrorPanel = nullptr;
    TKOVObjectController *pocMain = nullptr;

protected:
    void showEvent(QShowEvent *Event) override;

private:
    void Indlaes();

    TKOVObjectList *FKoersler = nullptr;
    bool FEfterRefNr = false;
    bool FFaldende = true;
    bool FSorteret = false;
};
