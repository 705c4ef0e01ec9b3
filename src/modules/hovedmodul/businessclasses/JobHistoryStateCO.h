#pragma once

// One run of a server batch job: start, end, status ("C", "E", "I", "S" or "W") and error text.

#include "interfaces/hovedmodul/dk_kov_q27_hovedmodul_co.h"
#include "modules/main/Q27CorbaObject.h"

class TJobHistoryStateCO : public TQ27CorbaObject
{
    KOV_CLASS(TJobHistoryStateCO, TQ27CorbaObject)
    Q27_CLIENT_MEMBERS(TJobHistoryStateCO)

public:
    TJobHistoryStateCO();

protected:
    ~TJobHistoryStateCO() override;
};
