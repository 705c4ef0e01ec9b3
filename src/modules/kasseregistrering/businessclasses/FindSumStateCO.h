#pragma once

// The sums of the postings that a filtered posting search found; only read from the server.

#include "interfaces/kasseregistrering/dk_kov_q27_kasseregistrering_co.h"
#include "modules/main/Q27CorbaObject.h"

class TFindSumStateCO : public TQ27CorbaObject
{
    KOV_CLASS(TFindSumStateCO, TQ27CorbaObject)
    Q27_CLIENT_MEMBERS(TFindSumStateCO)

public:
    TFindSumStateCO();

protected:
    ~TFindSumStateCO() override;
};
