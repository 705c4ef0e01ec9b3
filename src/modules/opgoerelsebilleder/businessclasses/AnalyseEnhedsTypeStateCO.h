#pragma once

// One unit type that a standard column of the analyses can have. Only read from the server.

#include "interfaces/opgoerelsebilleder/dk_kov_q27_opgoerelsebilleder_co.h"
#include "modules/main/Q27CorbaObject.h"

class TAnalyseEnhedsTypeStateCO : public TQ27CorbaObject
{
    KOV_CLASS(TAnalyseEnhedsTypeStateCO, TQ27CorbaObject)
    Q27_CLIENT_MEMBERS(TAnalyseEnhedsTypeStateCO)

public:
    TAnalyseEnhedsTypeStateCO();

protected:
    ~TAnalyseEnhedsTypeStateCO() override;
};
