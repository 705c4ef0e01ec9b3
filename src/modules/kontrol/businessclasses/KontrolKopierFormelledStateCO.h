#pragma once

// The source or target of copying one formula element of a control definition or of a general account
// accumulation; the copy dialog fills a new one from the source with Assign.

#include "interfaces/kontrol/dk_kov_q27_kontrol_co.h"
#include "modules/main/Q27CorbaObject.h"

class TKontrolKopierFormelledStateCO : public TQ27CorbaObject
{
    KOV_CLASS(TKontrolKopierFormelledStateCO, TQ27CorbaObject)
    Q27_CLIENT_MEMBERS(TKontrolKopierFormelledStateCO)

public:
    TKontrolKopierFormelledStateCO();

protected:
    ~TKontrolKopierFormelledStateCO() override;
};
