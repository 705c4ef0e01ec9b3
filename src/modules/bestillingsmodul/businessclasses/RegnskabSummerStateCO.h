#pragma once

// The totals of the accounts data of the chosen team of properties and of the district: transferred,
// not transferred and in all.

#include "interfaces/bestillingsmodul/dk_kov_q27_bestillingsmodul_co.h"
#include "modules/main/Q27CorbaObject.h"

class TRegnskabSummerStateCO : public TQ27CorbaObject
{
    KOV_CLASS(TRegnskabSummerStateCO, TQ27CorbaObject)
    Q27_CLIENT_MEMBERS(TRegnskabSummerStateCO)

public:
    TRegnskabSummerStateCO();

protected:
    ~TRegnskabSummerStateCO() override;
};
