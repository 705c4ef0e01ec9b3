#pragma once

// One request for a page of production branches: how many, from which number, in which direction,
// at which district and property, all or only those in use. Only sent; never read back.

#include "interfaces/kontoplanovrige/co/ListProduktionsGreneSoegeParamStateCO.h"
#include "modules/main/Q27CorbaObject.h"

class TListProduktionsGreneSoegeParamStateCO : public TQ27CorbaObject
{
    KOV_CLASS(TListProduktionsGreneSoegeParamStateCO, TQ27CorbaObject)
    Q27_CLIENT_MEMBERS(TListProduktionsGreneSoegeParamStateCO)

public:
    TListProduktionsGreneSoegeParamStateCO();

    // Not sent: when set, the facade's list leaves production branches that are already live as they
    // are instead of reloading them from the answer.
    bool NoRefresh = false;

protected:
    ~TListProduktionsGreneSoegeParamStateCO() override;
};
