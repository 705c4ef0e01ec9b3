#pragma once

// The depreciation variables of an asset account: lifetime, depreciation months, share sold, business share
// and type, each with its colour, lock and typed flag, and the flags of the steps the server stopped.

#include "interfaces/budget/co/AfskrivningVariableStateCO.h"
#include "modules/main/Q27CorbaObject.h"

class TAfskrivningVariableStateCO : public TQ27CorbaObject
{
    KOV_CLASS(TAfskrivningVariableStateCO, TQ27CorbaObject)
    Q27_CLIENT_MEMBERS(TAfskrivningVariableStateCO)

public:
    TAfskrivningVariableStateCO();

protected:
    ~TAfskrivningVariableStateCO() override;
};
