#pragma once

// A run ordered on the server, with its order, start and end times and its status.

#include "interfaces/bestillingsmodul/dk_kov_q27_bestillingsmodul_co.h"
#include "modules/main/Q27CorbaObject.h"

class TKoerselsBestillingStateCO : public TQ27CorbaObject
{
    KOV_CLASS(TKoerselsBestillingStateCO, TQ27CorbaObject)
    Q27_CLIENT_MEMBERS(TKoerselsBestillingStateCO)

public:
    TKoerselsBestillingStateCO();

protected:
    ~TKoerselsBestillingStateCO() override;
};
