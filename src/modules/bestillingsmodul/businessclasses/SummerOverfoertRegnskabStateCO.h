#pragma once

// The three totals of the accounts transferred to the national accounts database and to FØI.

#include "interfaces/bestillingsmodul/dk_kov_q27_bestillingsmodul_co.h"
#include "modules/main/Q27CorbaObject.h"

class TSummerOverfoertRegnskabStateCO : public TQ27CorbaObject
{
    KOV_CLASS(TSummerOverfoertRegnskabStateCO, TQ27CorbaObject)
    Q27_CLIENT_MEMBERS(TSummerOverfoertRegnskabStateCO)

public:
    TSummerOverfoertRegnskabStateCO();

protected:
    ~TSummerOverfoertRegnskabStateCO() override;
};
