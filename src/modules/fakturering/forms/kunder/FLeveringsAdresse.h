#pragma once

// The dialog "Leveringsadresse": a customer's three delivery addresses, one of which the user hands to
// the invoice he writes.

#include "controls/Q27Dialog.h"

class QPushButton;
class TKOVObjectController;
class TKundeStateCO;
class TLeveringsAdresse;
class TQ27Grid;
class TfmErrorPanel;

class TfrmLeveringsAdresse : public TfrmQ27Dialog
{
    Q_OBJECT

public:
    static constexpr int HelpContext = 7060500;
    static constexpr int PanelHelpContext = 7060510;

    Q_INVOKABLE explicit TfrmLeveringsAdresse(QWidget *Owner = nullptr);
    ~TfrmLeveringsAdresse() override;

    // The addresses of the current property's customer KundeNr; True with Adresse (a reference for the
    // caller) when one was transferred. Without such a customer a beep, and no dialog.
    static bool Vaelg(QWidget *Owner, bool TilladOverfoer, TLeveringsAdresse *&Adresse, qint64 KundeNr);
    // The customer's first with that number, with one reference; null when none.
    static TKundeStateCO *FindKunde(qint64 KundeNr);
    // Takes a reference of its own to Kunde and shows its three addresses.
    void Forbered(TKundeStateCO *Kunde, bool TilladOverfoer);

    TLeveringsAdresse *Valgt() const { return FValgt; }
    bool visFejlmeddelelse(TKOVError *Error, QWidget *Control) override;
    void done(int Result) override;

    TQ27Grid *grLeveringsAdresse = nullptr;
    QPushButton *btnLuk = nullptr;
    QPushButton *btnOverfoer = nullptr;
    QPushButton *pbHjaelp = nullptr;
    TfmErrorPanel *fmErrorPanel = nullptr;
    TKOVObjectController *ocLeveringsAdresse = nullptr;

private:
    void btnOverfoerClick();

    TKundeStateCO *FKunde = nullptr;
    TLeveringsAdresse *FValgt = nullptr;
};
