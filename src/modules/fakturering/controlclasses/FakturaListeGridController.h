#pragma once

// The subject half of the invoice list's paging grid: pages of forms read on the fetch thread from a copy of
// the search, paging forward or backward from the timestamp_Key of the boundary row; the paid states are
// refreshed with the first page only.

#include "modules/fakturering/businessclasses/FakturaListeSoegeParamStateCO.h"
#include "modules/fakturering/businessclasses/FakturaListeStateCO.h"
#include "modules/fakturering/controlclasses/SideGridController.h"

class TFakturaListeGridController : public TSideGridController<TFakturaListeSoegeParamStateCO, TFakturaListeStateCO>
{
public:
    TFakturaListeGridController(TQ27Grid *Grid, TFakturaListeSoegeParamStateCO *Soeg, TfmErrorPanel *Panel);

protected:
    TKOVObjectList *LaesSide(TFakturaListeSoegeParamStateCO *Kopi) override;
    qint64 SideVaerdi(const TFakturaListeStateCO *Raekke) const override { return Raekke->timestamp_Key(); }
    void EfterSide(TFakturaListeSoegeParamStateCO *Kopi) override { Kopi->SetopfriskBetalt(false); }
};
