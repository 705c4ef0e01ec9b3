#pragma once

// One line of the movements of a depreciation account: its heading and the additions, disposals and
// closing value as the server formatted them for display. Only read from the server.

#include "interfaces/opgoerelsebilleder/dk_kov_q27_opgoerelsebilleder_co.h"
#include "modules/main/Q27CorbaObject.h"

class TBevUltimoAfskStateCO : public TQ27CorbaObject
{
    KOV_CLASS(TBevUltimoAfskStateCO, TQ27CorbaObject)
    Q27_CLIENT_MEMBERS(TBevUltimoAfskStateCO)

public:
    TBevUltimoAfskStateCO();

protected:
    ~TBevUltimoAfskStateCO() override;
};
