#pragma once

// One line of an asset's depreciation specification, with its twelve month values. A zero amount that is
// read-only, and a month value whose zero means nothing (not BetydendeNul), load as empty; an empty amount
// goes back as 0. The counter accounts are shown through two account numbers of their own.

#include <memory>

#include "interfaces/budget/co/AfskrivningSpecifikationLinieStateCO.h"
#include "modules/main/Q27CorbaObject.h"

class TQ27KontoNr;

class TAfskrivningSpecifikationLinieStateCO : public TQ27CorbaObject
{
    KOV_CLASS(TAfskrivningSpecifikationLinieStateCO, TQ27CorbaObject)
    Q27_CLIENT_MEMBERS(TAfskrivningSpecifikationLinieStateCO)

public:
    TAfskrivningSpecifikationLinieStateCO();

    // The counter accounts for display: loaded from modkontoErhverv and modkontoPrivat (0 and the empty
    // integer as no account), never sent and not assigned.
    TQ27KontoNr *tmpModkontoErhverv() const { return FTmpModkontoErhverv.get(); }
    TQ27KontoNr *tmpModkontoPrivat() const { return FTmpModkontoPrivat.get(); }

protected:
    ~TAfskrivningSpecifikationLinieStateCO() override;

private:
    std::unique_ptr<TQ27KontoNr> FTmpModkontoErhverv;
    std::unique_ptr<TQ27KontoNr> FTmpModkontoPrivat;
};
