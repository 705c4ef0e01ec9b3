#pragma once

// A run type that users order on the server; bestil marks the runs the next order places.

#include "interfaces/bestillingsmodul/dk_kov_q27_bestillingsmodul_co.h"
#include "modules/main/Q27CorbaObject.h"

class TKoerselsTypeStateCO : public TQ27CorbaObject
{
    KOV_CLASS(TKoerselsTypeStateCO, TQ27CorbaObject)
    Q27_CLIENT_MEMBERS(TKoerselsTypeStateCO)

public:
    TKoerselsTypeStateCO();

protected:
    ~TKoerselsTypeStateCO() override;
};
