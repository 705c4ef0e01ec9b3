#pragma once

// The dialog "Stop kontering" / "Slet kontering": the range of sub-accounts of a basic account whose
// posting rules are stopped or deleted at once.

#include "controls/Q27Dialog.h"

class QLabel;
class QPushButton;
class TQ27NumEdit;
class TfmErrorPanel;

class TfrmStopSletKontering : public TfrmQ27Dialog
{
    Q_OBJECT

public:
    static constexpr int HelpContext = 51133930;
    static constexpr int ModeStop = 2;
    // To below from.
    static constexpr int FejlOmvendt = 1126031;

    Q_INVOKABLE explicit TfrmStopSletKontering(QWidget *Owner = nullptr);

    // Shows the message's text (looked up by its code) above the range FraSpec .. TilSpec of the basic account;
    // Mode 2 stops, any other deletes. On OK both numbers come back; the result is the modal result.
    static int VisStopSletKontering(
        QWidget *Owner, TKOVError *Meddelelse, int Mode, int &FraSpec, int &TilSpec, int Grundkonto);
    void Opsaet(TKOVError *Meddelelse, int Mode, int FraSpec, int TilSpec, int Grundkonto);
    int FraSpecifikation() const;
    int TilSpecifikation() const;

    bool visFejlmeddelelse(TKOVError *Error, QWidget *Control) override;

    QLabel *lblLedeTekst = nullptr;
    TQ27NumEdit *edFra = nullptr;
    TQ27NumEdit *edTil = nullptr;
    QPushButton *pbStopSlet = nullptr;
    QPushButton *pbAnnuller = nullptr;
    QPushButton *pbHjaelp = nullptr;
    TfmErrorPanel *errPanel = nullptr;

private:
    void pbStopSletClick();
};
