#pragma once

// The request of the statement's VAT picture: the current property, district and user, the picture's
// sub-type and display choices, the statement period, and what the user answered to the previous answer
// (opfriskAnfordring 64 after he confirmed its questions, ignorerAdvarsler after he accepted its
// warnings, the energy-tax calculations he chose). The chosen calculations are the server's values,
// shared with the answer they came from.

#include "interfaces/opgoerelsebilleder/dk_kov_q27_opgoerelsebilleder_co.h"
#include "modules/main/Q27CorbaObject.h"

class TOpgoerelseMomsInStateCO : public TQ27CorbaObject
{
    KOV_CLASS(TOpgoerelseMomsInStateCO, TQ27CorbaObject)
    Q27_CLIENT_MEMBERS(TOpgoerelseMomsInStateCO)

public:
    TOpgoerelseMomsInStateCO();

protected:
    ~TOpgoerelseMomsInStateCO() override;
};
