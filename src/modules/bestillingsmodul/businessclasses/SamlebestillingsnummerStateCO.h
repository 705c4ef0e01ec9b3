#pragma once

// A grouped order: up to 15 order numbers with their editions. All 15 pairs travel, filled or not.

#include "interfaces/bestillingsmodul/dk_kov_q27_bestillingsmodul_co.h"
#include "modules/main/Q27CorbaObject.h"

class TSamlebestillingsnummerStateCO : public TQ27CorbaObject
{
    KOV_CLASS(TSamlebestillingsnummerStateCO, TQ27CorbaObject)
    Q27_CLIENT_MEMBERS(TSamlebestillingsnummerStateCO)

public:
    TSamlebestillingsnummerStateCO();

protected:
    ~TSamlebestillingsnummerStateCO() override;
};
