#pragma once

// One text line of the description of a farmer user type.

#include "interfaces/sikkerhed/co/LandmandsbrugertypeStateCO.h"
#include "modules/main/Q27CorbaObject.h"

class TLandmandsbrugertypeStateCO : public TQ27CorbaObject
{
    KOV_CLASS(TLandmandsbrugertypeStateCO, TQ27CorbaObject)
    Q27_CLIENT_MEMBERS(TLandmandsbrugertypeStateCO)

public:
    TLandmandsbrugertypeStateCO();

    // From another line only; any other source is ignored.
    void Assign(TObject *Source) override;

protected:
    ~TLandmandsbrugertypeStateCO() override;
};
