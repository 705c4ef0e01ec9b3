#pragma once

// The dialog "Momssats": the VAT rates, kept at national level, and the picker that hands a chosen
// rate to its caller.

#include "controls/Q27Dialog.h"

class QPushButton;
class TKOVForretningsKlasse;
class TfmErrorPanel;
class TfmMoms;

class TfrmMoms : public TfrmQ27Dialog
{
    Q_OBJECT

public:
    static constexpr int HelpContext = 51090000;

    Q_INVOKABLE explicit TfrmMoms(QWidget *Owner = nullptr);

    // Shows the dialog modally for Owner. True when "Ov&erfør" closed it on a rate: Sats then holds the
    // rate (a TMomsSatsStateCO) with one reference for the caller to release; otherwise Sats is left as
    // it was. FokusKolonne 0 starts in "Forvalg", 1 in "Momskode".
    static bool VaelgMomssats(QWidget *Owner, bool Overfoer, int FokusKolonne, TKOVForretningsKlasse *&Sats);

    // The steps before the dialog is shown: the frame's rights, the current rates, the panel, the column.
    void Initialiser(bool Overfoer, int FokusKolonne);
    // The rate transferred; null unless "Ov&erfør" closed the dialog on one.
    TKOVForretningsKlasse *Valgt() const;

    void UpdateControlStates() override;
    bool visFejlmeddelelse(TKOVError *Error, QWidget *Control) override;

    TfmMoms *fmMoms = nullptr;
    TfmErrorPanel *fmErrorPanel = nullptr;
    QPushButton *pbOverfoer = nullptr;
    QPushButton *pbLuk = nullptr;
    QPushButton *pbHjaelp = nullptr;

protected:
    void showEvent(QShowEvent *Event) override;

private:
    void pbOverfoerClick();
    void pbLukClick();

    bool FValgt = false;
    int FFokusKolonne = -1;
};
