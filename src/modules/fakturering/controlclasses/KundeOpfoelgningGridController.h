#pragma once

// The subject half of the customer follow-up's paging grid: pages of customers' balances read on the fetch
// thread from a copy of the screen's search, keyset paging on the customer number of the boundary row.

#include <atomic>

#include "modules/fakturering/businessclasses/KundeOpfoelgningSoegeParamStateCO.h"
#include "modules/fakturering/businessclasses/KundeOpfoelgningStateCO.h"
#include "modules/fakturering/controlclasses/SideGridController.h"

class TKundeOpfoelgningGridController
    : public TSideGridController<TKundeOpfoelgningSoegeParamStateCO, TKundeOpfoelgningStateCO>
{
public:
    // Soeg is the screen's search, OpfriskBetalt the screen's flag that the first list asks the server to
    // bring the paid states up to date; both are read only in Opdater, on the GUI thread.
    TKundeOpfoelgningGridController(TQ27Grid *Grid, TKundeOpfoelgningSoegeParamStateCO *Soeg,
        const std::atomic<bool> &OpfriskBetalt, TfmErrorPanel *Panel);

protected:
    // A search without a from-date reads from 1 January of this year.
    TKOVObjectList *LaesSide(TKundeOpfoelgningSoegeParamStateCO *Kopi) override;
    qint64 SideVaerdi(const TKundeOpfoelgningStateCO *Raekke) const override { return Raekke->kundeNr(); }
    void KopierSoegning(
        TKundeOpfoelgningSoegeParamStateCO *Kopi, const TKundeOpfoelgningSoegeParamStateCO *Soeg) override;
    // Only the first list after the dialog opened brings the paid states up to date.
    void EfterSide(TKundeOpfoelgningSoegeParamStateCO *Kopi) override { Kopi->SetopfriskBetalt(false); }

private:
    const std::atomic<bool> &FOpfriskBetalt;
};
