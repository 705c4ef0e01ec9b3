#pragma once

// A choice criterion the budget offers, its code and text. No screen uses it yet: it is registered so that
// a server error naming its server class is attributed to it.

#include "interfaces/budget/dk_kov_q27_budget_co.h"
#include "modules/main/Q27CorbaObject.h"

class TMuligeUdvaelgelsesKriterierStateCO : public TQ27CorbaObject
{
    KOV_CLASS(TMuligeUdvaelgelsesKriterierStateCO, TQ27CorbaObject)
    Q27_CLIENT_MEMBERS(TMuligeUdvaelgelsesKriterierStateCO)

public:
    TMuligeUdvaelgelsesKriterierStateCO();

protected:
    ~TMuligeUdvaelgelsesKriterierStateCO() override;
};
