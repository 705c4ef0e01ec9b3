#pragma once

// One interval of production-branch numbers of a collective production branch.

#include "interfaces/kontoplanovrige/co/SamleProduktionsgrensIntervalStateCO.h"
#include "modules/main/Q27CorbaObject.h"

class TSamleProduktionsgrensIntervalStateCO : public TQ27CorbaObject
{
    KOV_CLASS(TSamleProduktionsgrensIntervalStateCO, TQ27CorbaObject)
    Q27_CLIENT_MEMBERS(TSamleProduktionsgrensIntervalStateCO)

public:
    TSamleProduktionsgrensIntervalStateCO();

protected:
    ~TSamleProduktionsgrensIntervalStateCO() override;
};
