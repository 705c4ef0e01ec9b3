#pragma once

// The subject half of the customer list's paging grid: pages of customers read on the fetch thread, keyset
// paging on the customer number of the boundary row.

#include "modules/fakturering/businessclasses/KundeListStateCO.h"
#include "modules/fakturering/businessclasses/KundeSoegeParamStateCO.h"
#include "modules/fakturering/controlclasses/SideGridController.h"

class TKundeGridController : public TSideGridController<TKundeSoegeParamStateCO, TKundeListStateCO>
{
public:
    // Soeg is the screen's search; the pages are read from a copy of it (see Opdater).
    TKundeGridController(TQ27Grid *Grid, TKundeSoegeParamStateCO *Soeg, TfmErrorPanel *Panel);

protected:
    TKOVObjectList *LaesSide(TKundeSoegeParamStateCO *Kopi) override;
    qint64 SideVaerdi(const TKundeListStateCO *Raekke) const override { return Raekke->kundeNr(); }
    // The account range is no member that Assign copies.
    void KopierSoegning(TKundeSoegeParamStateCO *Kopi, const TKundeSoegeParamStateCO *Soeg) override;
};
