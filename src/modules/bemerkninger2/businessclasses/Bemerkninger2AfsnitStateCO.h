#pragma once

// A section and sub-section of an orderable printout with its title. No screen uses it yet: it is registered
// so that a server error naming its server class is attributed to it.

#include "interfaces/bemerkninger2/dk_kov_q27_bemerkninger2_co.h"
#include "modules/main/Q27CorbaObject.h"

class TBemerkninger2AfsnitStateCO : public TQ27CorbaObject
{
    KOV_CLASS(TBemerkninger2AfsnitStateCO, TQ27CorbaObject)
    Q27_CLIENT_MEMBERS(TBemerkninger2AfsnitStateCO)

public:
    TBemerkninger2AfsnitStateCO();

protected:
    ~TBemerkninger2AfsnitStateCO() override;
};
