#pragma once

// An order number of printouts with its names and its closing marks, as the order-number screen
// edits it.

#include "interfaces/bestillingsmodul/dk_kov_q27_bestillingsmodul_co.h"
#include "modules/main/Q27CorbaObject.h"

class TBestillingsnummerStateCO : public TQ27CorbaObject
{
    KOV_CLASS(TBestillingsnummerStateCO, TQ27CorbaObject)
    Q27_CLIENT_MEMBERS(TBestillingsnummerStateCO)

public:
    TBestillingsnummerStateCO();

protected:
    ~TBestillingsnummerStateCO() override;
};
