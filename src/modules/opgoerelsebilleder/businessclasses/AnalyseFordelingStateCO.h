#pragma once

// One standard column (distribution) of the analysis pictures, with its unit type and who last changed it.

#include "interfaces/opgoerelsebilleder/dk_kov_q27_opgoerelsebilleder_co.h"
#include "modules/main/Q27CorbaObject.h"

class TAnalyseFordelingStateCO : public TQ27CorbaObject
{
    KOV_CLASS(TAnalyseFordelingStateCO, TQ27CorbaObject)
    Q27_CLIENT_MEMBERS(TAnalyseFordelingStateCO)

public:
    TAnalyseFordelingStateCO();

protected:
    ~TAnalyseFordelingStateCO() override;
};
