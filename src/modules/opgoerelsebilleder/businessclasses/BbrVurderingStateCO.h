#pragma once

// One official valuation of a BBR unit of the property: the property value with the land value and the
// parts the valuation itemises, the area, the use code and the reason for a revaluation. No member travels
// through a null conversion.

#include "interfaces/opgoerelsebilleder/dk_kov_q27_opgoerelsebilleder_co.h"
#include "modules/main/Q27CorbaObject.h"

class TBbrVurderingStateCO : public TQ27CorbaObject
{
    KOV_CLASS(TBbrVurderingStateCO, TQ27CorbaObject)
    Q27_CLIENT_MEMBERS(TBbrVurderingStateCO)

public:
    TBbrVurderingStateCO();

protected:
    ~TBbrVurderingStateCO() override;
};
