#pragma once

// One placement of remarks inside a section of a printout. No screen uses it yet: it is registered so that a
// server error naming its server class is attributed to it.

#include "interfaces/bemerkninger2/dk_kov_q27_bemerkninger2_co.h"
#include "modules/main/Q27CorbaObject.h"

class TBemerkninger2PlaceringStateCO : public TQ27CorbaObject
{
    KOV_CLASS(TBemerkninger2PlaceringStateCO, TQ27CorbaObject)
    Q27_CLIENT_MEMBERS(TBemerkninger2PlaceringStateCO)

public:
    TBemerkninger2PlaceringStateCO();

protected:
    ~TBemerkninger2PlaceringStateCO() override;
};
