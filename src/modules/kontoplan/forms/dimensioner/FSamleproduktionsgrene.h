#pragma once

// The dialog "Samleproduktionsgren": the intervals of one collective production branch, opened from
// the production-branch dialog for its current branch. "OK" makes the opener show the new membership;
// closing otherwise leaves what was saved saved and tells the opener nothing.

#include "controls/Q27Dialog.h"

class QPushButton;
class TfmSamleProdgrene;

class TfmSamleproduktionsgrene : public TfrmQ27Dialog
{
    Q_OBJECT

public:
    static constexpr int HelpContext = 51060000;

    Q_INVOKABLE explicit TfmSamleproduktionsgrene(QWidget *Owner = nullptr);

    // Reads collective branch Nummer for Niveau (0 national, 1 district, 2 property).
    void Initialiser(int Nummer, int Niveau);

    int Niveau() const { return FNiveau; }

    void UpdateControlStates() override;
    bool visFejlmeddelelse(TKOVError *Error, QWidget *Control) override;
    void reject() override;

    TfmSamleProdgrene *fmSamleProdgrene1 = nullptr;
    QPushButton *btnOK = nullptr;
    QPushButton *btnHjaelp = nullptr;

private:
    void btnOKClick();

    int FNiveau = 0;
};
