#pragma once

// The subject half of the customer list's paging grid: pages of customers read on the fetch thread, keyset
// paging on the customer number of the boundary row.

#include <functional>

#include "modules/fakturering/controlclasses/KundeSideController.h"

class TKOVObjectList;
class TKundeSoegeParamStateCO;
class TQ27Grid;
class TfmErrorPanel;

class TKundeGridController : public TKundeSideController
{
public:
    // Called with every page read, on the fetch thread.
    using TListeHentet = std::function<void(TKOVObjectList *Liste)>;

    // Soeg is the screen's search; the pages are read from a copy of it (see Opdater).
    TKundeGridController(TQ27Grid *Grid, TKundeSoegeParamStateCO *Soeg, TfmErrorPanel *Panel);
    ~TKundeGridController() override;

    // Copies the screen's search for the next pages; on the GUI thread, before a read is started.
    void Opdater();
    void SetOnListeHentet(TListeHentet Handler) { FOnListeHentet = std::move(Handler); }

    // Key -1 reads from the copy's own offset and direction; another negative key reads nothing; any other
    // is one step past a row shown, whose customer number the page continues from.
    TKOVObjectList *laesFraServer(int Noegle, bool Frem, int Antal) override;

    TKundeSoegeParamStateCO *SoegeKopi() const { return FKopi; }

protected:
    qint64 KundeNrAf(const TKOVForretningsKlasse *Obj) const override;

private:
    TQ27Grid *FGrid;
    TKundeSoegeParamStateCO *FSoeg;
    TKundeSoegeParamStateCO *FKopi;
    TListeHentet FOnListeHentet;
};
