#pragma once

// The dialog "Vælg tillæg vare": the item the property's surcharges are invoiced with, chosen by its number
// or from the item list, and stored as the property's setting.

#include "controls/Q27Dialog.h"

class QPushButton;
class TQ27Edit;
class TVareStateCO;
class TfmErrorPanel;

class TfrmVaelgTillaegVare : public TfrmQ27Dialog
{
    Q_OBJECT

public:
    static constexpr int FejlVareFindesIkke = 1638025;

    Q_INVOKABLE explicit TfrmVaelgTillaegVare(QWidget *Owner = nullptr);
    ~TfrmVaelgTillaegVare() override;

    // True when the dialog closed with a surcharge item stored or left as it was.
    static bool Vaelg(QWidget *Owner);

    TVareStateCO *Vare() const { return FVare; }
    bool Aendret() const { return FAendret; }
    void UpdateControlStates() override;
    bool visFejlmeddelelse(TKOVError *Error, QWidget *Control) override;
    bool FormKeyDown(QWidget *Sender, QKeyEvent *Event) override;

    TQ27Edit *edVareNr = nullptr;
    TQ27Edit *edVareNavn = nullptr;
    QPushButton *btnOk = nullptr;
    QPushButton *btnAnnuller = nullptr;
    QPushButton *pbHjaelp = nullptr;
    TfmErrorPanel *fmErrorPanel = nullptr;

private:
    // Looks the typed number up; false (with the error shown) when no single item has it.
    bool FindVare();
    void VaelgFraVareliste();
    void VisVare();
    void SaetVare(TVareStateCO *Vare);
    void btnOkClick();

    // One reference, or null.
    TVareStateCO *FVare = nullptr;
    bool FAendret = false;
    bool FViser = false;
};
