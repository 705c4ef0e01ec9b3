#pragma once

// The filter with which the job-history screen asks for runs; the server applies it, the client sends it
// as it is. The value's errorCode and errorText are not the filter's and travel empty.

#include "interfaces/hovedmodul/dk_kov_q27_hovedmodul_co.h"
#include "modules/main/Q27CorbaObject.h"

class TJobsHistoryFilterParamStateCO : public TQ27CorbaObject
{
    KOV_CLASS(TJobsHistoryFilterParamStateCO, TQ27CorbaObject)
    Q27_CLIENT_MEMBERS(TJobsHistoryFilterParamStateCO)

public:
    TJobsHistoryFilterParamStateCO();

protected:
    ~TJobsHistoryFilterParamStateCO() override;
};
