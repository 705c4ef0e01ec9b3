#pragma once

// The CPR numbers of a property's owner and spouse, ten digits without hyphen; the screen checks them.

#include "interfaces/hovedmodul/co/StamdataCprNumreStateCO.h"
#include "modules/main/Q27CorbaObject.h"

class TStamdataCprNumreStateCO : public TQ27CorbaObject
{
    KOV_CLASS(TStamdataCprNumreStateCO, TQ27CorbaObject)
    Q27_CLIENT_MEMBERS(TStamdataCprNumreStateCO)

public:
    TStamdataCprNumreStateCO();

    void Assign(TObject *Source) override;

protected:
    ~TStamdataCprNumreStateCO() override;
};
