#pragma once

// One interval of production branches (analyses 10 to 19) or places (30 to 39) that a standard column of
// an analysis takes in, with the names of its ends and the level it was made at.

#include "interfaces/opgoerelsebilleder/co/AnalyseIntervalStateCO.h"
#include "modules/main/Q27CorbaObject.h"

class TAnalyseIntervalStateCO : public TQ27CorbaObject
{
    KOV_CLASS(TAnalyseIntervalStateCO, TQ27CorbaObject)
    Q27_CLIENT_MEMBERS(TAnalyseIntervalStateCO)

public:
    TAnalyseIntervalStateCO();

    // A new interval may be edited.
    void CreateNew() override;

protected:
    ~TAnalyseIntervalStateCO() override;
};
