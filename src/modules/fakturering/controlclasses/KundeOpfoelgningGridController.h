#pragma once

// The subject half of the customer follow-up's paging grid: pages of customers' balances read on the fetch
// thread from a copy of the screen's search, keyset paging on the customer number of the boundary row.

#include <atomic>
#include <functional>

#include "modules/fakturering/controlclasses/KundeSideController.h"

class TKOVObjectList;
class TKundeOpfoelgningSoegeParamStateCO;
class TQ27Grid;
class TfmErrorPanel;

class TKundeOpfoelgningGridController : public TKundeSideController
{
public:
    // Called with every page read, on the fetch thread.
    using TListeHentet = std::function<void(TKOVObjectList *Liste)>;

    // Soeg is the screen's search, OpfriskBetalt the screen's flag that the first list asks the server to
    // bring the paid states up to date; both are read only in Opdater, on the GUI thread.
    TKundeOpfoelgningGridController(TQ27Grid *Grid, TKundeOpfoelgningSoegeParamStateCO *Soeg,
        const std::atomic<bool> &OpfriskBetalt, TfmErrorPanel *Panel);
    ~TKundeOpfoelgningGridController() override;

    // Copies the screen's search for the next pages; on the GUI thread, before a read is started.
    void Opdater();
    void SetOnListeHentet(TListeHentet Handler) { FOnListeHentet = std::move(Handler); }

    // Key -1 reads from the copy's own offset and direction; another negative key reads nothing; any other
    // is one step past a row shown, whose customer number the page continues from. A search without a
    // from-date reads from 1 January of this year.
    TKOVObjectList *laesFraServer(int Noegle, bool Frem, int Antal) override;

    TKundeOpfoelgningSoegeParamStateCO *SoegeKopi() const { return FKopi; }

protected:
    qint64 KundeNrAf(const TKOVForretningsKlasse *Obj) const override;

private:
    TQ27Grid *FGrid;
    TKundeOpfoelgningSoegeParamStateCO *FSoeg;
    TKundeOpfoelgningSoegeParamStateCO *FKopi;
    const std::atomic<bool> &FOpfriskBetalt;
    TListeHentet FOnListeHentet;
};
