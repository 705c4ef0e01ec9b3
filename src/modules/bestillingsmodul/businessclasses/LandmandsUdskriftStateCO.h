#pragma once

// A printout order that farmers may order, with the range of user types allowed to; the id property,
// not the ObjectID, travels as the id.

#include "interfaces/bestillingsmodul/dk_kov_q27_bestillingsmodul_co.h"
#include "modules/main/Q27CorbaObject.h"

class TLandmandsUdskriftStateCO : public TQ27CorbaObject
{
    KOV_CLASS(TLandmandsUdskriftStateCO, TQ27CorbaObject)
    Q27_CLIENT_MEMBERS(TLandmandsUdskriftStateCO)

public:
    TLandmandsUdskriftStateCO();

protected:
    ~TLandmandsUdskriftStateCO() override;
};
