#pragma once

// The service permissions of a district, as the security facade reads them. Never sent back.

#include "interfaces/sikkerhed/co/ServiceStateCO.h"
#include "modules/main/Q27CorbaObject.h"

class TServiceStateCO : public TQ27CorbaObject
{
    KOV_CLASS(TServiceStateCO, TQ27CorbaObject)
    Q27_CLIENT_MEMBERS(TServiceStateCO)

public:
    TServiceStateCO();

    // From another service permission only; any other source is ignored.
    void Assign(TObject *Source) override;

protected:
    ~TServiceStateCO() override;
};
