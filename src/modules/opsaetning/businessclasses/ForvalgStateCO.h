#pragma once

// The posting default line of a property: the values a new line in cash-book entry starts with.

#include "interfaces/opsaetning/dk_kov_q27_opsaetning_co.h"
#include "modules/main/Q27CorbaObject.h"

class TForvalgStateCO : public TQ27CorbaObject
{
    KOV_CLASS(TForvalgStateCO, TQ27CorbaObject)
    Q27_CLIENT_MEMBERS(TForvalgStateCO)

public:
    TForvalgStateCO();

protected:
    ~TForvalgStateCO() override;
};
