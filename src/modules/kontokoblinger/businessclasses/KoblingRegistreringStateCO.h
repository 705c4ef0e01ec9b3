#pragma once

// One registration: a posting as the account links compute with it, the posting they are applied to or
// one they derive from it. Every member travels both ways as it is.

#include "interfaces/kontokoblinger/dk_kov_q27_kontokoblinger_co.h"
#include "modules/main/Q27CorbaObject.h"

class TKoblingRegistreringStateCO : public TQ27CorbaObject
{
    KOV_CLASS(TKoblingRegistreringStateCO, TQ27CorbaObject)
    Q27_CLIENT_MEMBERS(TKoblingRegistreringStateCO)

public:
    TKoblingRegistreringStateCO();

protected:
    ~TKoblingRegistreringStateCO() override;
};
