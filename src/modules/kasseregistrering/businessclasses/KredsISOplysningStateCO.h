#pragma once

// One share of a partnership (I/S) that a property takes part in; only read from the server.

#include "interfaces/kasseregistrering/dk_kov_q27_kasseregistrering_co.h"
#include "modules/main/Q27CorbaObject.h"

class TKredsISOplysningStateCO : public TQ27CorbaObject
{
    KOV_CLASS(TKredsISOplysningStateCO, TQ27CorbaObject)
    Q27_CLIENT_MEMBERS(TKredsISOplysningStateCO)

public:
    TKredsISOplysningStateCO();

protected:
    ~TKredsISOplysningStateCO() override;
};
