#pragma once

// An order number with the names of its editions A to J; only ever read from the server.

#include "interfaces/bestillingsmodul/dk_kov_q27_bestillingsmodul_co.h"
#include "modules/main/Q27CorbaObject.h"

class TBestillingsnummerMedUdgStateCO : public TQ27CorbaObject
{
    KOV_CLASS(TBestillingsnummerMedUdgStateCO, TQ27CorbaObject)
    Q27_CLIENT_MEMBERS(TBestillingsnummerMedUdgStateCO)

public:
    TBestillingsnummerMedUdgStateCO();

protected:
    ~TBestillingsnummerMedUdgStateCO() override;
};
