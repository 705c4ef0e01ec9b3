#pragma once

// Declares TfrmBemLovligPlacering, the dialog "Lovlige placeringer": the placements of one printout at
// which remarks may stand (section, sub-section, note, sequence and the placement text), kept by the
// users with national update rights.

#include "controls/Q27Dialog.h"

class QPushButton;
class TKOVEditSession;
class TKOVObjectController;
class TQ27Grid;
class TfmErrorPanel;

class TfrmBemLovligPlacering : public TfrmQ27Dialog
{
    Q_OBJECT

public:
    static constexpr int HelpContext = 9020400;
    // Shown after every save.
    static constexpr int PlaceringGemt = 1902016;

    Q_INVOKABLE explicit TfrmBemLovligPlacering(QWidget *Owner = nullptr, int Bestillingsnummer = 0);
    ~TfrmBemLovligPlacering() override;

    // Shows the placements of the printout modally.
    static void Vis(QWidget *Owner, int Bestillingsnummer);

    TKOVForretningsKlasse *AktuelLinie() const;
    bool MaaRedigere(TKOVForretningsKlasse *Obj, const QString &Egenskab) const;
    void LaesListe();

    void UpdateControlStates() override;
    bool visFejlmeddelelse(TKOVError *Error, QWidget *Control) override;

    TQ27Grid *gMain = nullptr;
    QPushButton *pbNy = nullptr;
    QPushButton *pbSlet = nullptr;
    QPushButton *pbFortryd = nullptr;
    QPushButton *pbOk = nullptr;
    QPushButton *pbHjaelp = nullptr;
    TfmErrorPanel *fmErrorPanel = nullptr;
    TKOVObjectController *pocMain = nullptr;
    TKOVEditSession *esMain = nullptr;

private:
    void NyClick();
    void SletClick();
    void FortrydClick();
    void OkClick();
    void esMainKOVPostCommit();

    int FBestillingsnummer;
};
