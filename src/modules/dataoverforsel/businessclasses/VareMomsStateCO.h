#pragma once

// The VAT code of a goods text at one level. A new one has no code yet and belongs to the current district
// and the chosen property (-1 when none is chosen).

#include "interfaces/dataoverforsel/co/VareMomsStateCO.h"
#include "modules/main/Q27CorbaObject.h"

class TVareMomsStateCO : public TQ27CorbaObject
{
    KOV_CLASS(TVareMomsStateCO, TQ27CorbaObject)
    Q27_CLIENT_MEMBERS(TVareMomsStateCO)

public:
    static constexpr int ErrSkalUdfyldes = 1001004;

    TVareMomsStateCO();

    void CreateNew() override;
    bool Validate() override;

protected:
    ~TVareMomsStateCO() override;
};
