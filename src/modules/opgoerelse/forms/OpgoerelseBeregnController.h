#pragma once

// Declares TOpgoerelseBilledIndhold, IOpgoerelseBeregnBillede and TOpgoerelseBeregnController: the server
// calls behind one account-based statement picture, kept out of the form. The controller reads the
// picture's content into the form's five content lists, recalculates the picture, checks its accounts, runs
// its controls and asks for the recalculation confirmation; failures go to the picture's error panel with
// a beep and come back as False. Every call runs under the hourglass and goes once more after EReconnected.
// GUI thread only.

#include <QString>

class TKOVObjectList;
class TKontoNummer14CifretStateCO;
class TfmErrorPanel;

// The content of a picture as the load reads it; each list belongs to the picture, which frees it after
// showing it.
struct TOpgoerelseBilledIndhold
{
    TKOVObjectList *Notater = nullptr;
    TKOVObjectList *PrimaerKonti = nullptr;
    TKOVObjectList *PrimaerSupplerende = nullptr;
    TKOVObjectList *SekundaerKonti = nullptr;
    TKOVObjectList *SekundaerSupplerende = nullptr;

    // Frees every list held.
    void Frigiv();
};

// What the controller takes of its picture.
class IOpgoerelseBeregnBillede
{
public:
    virtual QString BilledKode() const = 0;
    virtual TfmErrorPanel *FejlPanel() = 0;
    // "Vis &alle" is checked.
    virtual bool VisAlle() const = 0;
    // The place-and-branch-only-zero flags of the primary and the linked supplementary information.
    virtual bool PrimaerKunNul() const = 0;
    virtual bool TilknyttetKunNul() const = 0;
    virtual TOpgoerelseBilledIndhold &Indhold() = 0;

protected:
    ~IOpgoerelseBeregnBillede() = default;
};

class TOpgoerelseBeregnController
{
public:
    // Error codes the controller shows or asks.
    static constexpr int BekraeftBeregningKode = 1733016;

    explicit TOpgoerelseBeregnController(IOpgoerelseBeregnBillede *Billede);
    virtual ~TOpgoerelseBeregnController() = default;
    TOpgoerelseBeregnController(const TOpgoerelseBeregnController &) = delete;
    TOpgoerelseBeregnController &operator=(const TOpgoerelseBeregnController &) = delete;

    // Reads the parts of the mask into the picture's content lists. A refusal replaces what the panel
    // showed and gives False; the server's messages are added to the panel.
    bool HentIndhold(int Maske);
    // Recalculates the picture, the user confirming its questions (weight 0, then 64). False after errors,
    // a refused question or a save exception; FoersteFejlKonto receives the account the server names
    // first (the caller's reference, null when none), carrying the error to put on that line.
    bool BeregnBillede(TKontoNummer14CifretStateCO *&FoersteFejlKonto);
    // Checks the distinct accounts of the lines (TOpgoerelseStateCO), each key once.
    bool TjekBillede(const TKOVObjectList *Linier);
    // Runs the picture's controls; a refusal goes to Panel, else to the picture's panel.
    bool UdfoerKontroller(const QString &BilledKode, int SystemNummer, TfmErrorPanel *Panel, int KredsNummer);
    // Numbers the objects' empty "defaultRaekkefoelge" by their position from 0; a null list is ignored.
    static void NummererRaekkefoelge(TKOVObjectList *Liste);
    // Whether the picture may be recalculated: at once without the tax and operations statements,
    // else when the server wants no confirmation or the user confirms (and asks not to be asked again).
    virtual bool BekraeftBeregning(const QString &BilledKode);

private:
    IOpgoerelseBeregnBillede *FBillede;
};
