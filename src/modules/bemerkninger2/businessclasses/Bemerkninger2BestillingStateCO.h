#pragma once

// One printout order in which remarks can be placed: its number and its name.

#include "interfaces/bemerkninger2/dk_kov_q27_bemerkninger2_co.h"
#include "modules/main/Q27CorbaObject.h"

class TBemerkninger2BestillingStateCO : public TQ27CorbaObject
{
    KOV_CLASS(TBemerkninger2BestillingStateCO, TQ27CorbaObject)
    Q27_CLIENT_MEMBERS(TBemerkninger2BestillingStateCO)

public:
    TBemerkninger2BestillingStateCO();

protected:
    ~TBemerkninger2BestillingStateCO() override;
};
