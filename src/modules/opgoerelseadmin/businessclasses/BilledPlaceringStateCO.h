#pragma once

// One picture placement of the statement administration, a row of the picture-order screen: the picture
// subtype, its running number in the order of the statement pictures and the kinds of statement it is
// used in. No rules of its own on the client.

#include "interfaces/opgoerelseadmin/dk_kov_q27_opgoerelseadmin_co.h"
#include "modules/main/Q27CorbaObject.h"

class TBilledPlaceringStateCO : public TQ27CorbaObject
{
    KOV_CLASS(TBilledPlaceringStateCO, TQ27CorbaObject)
    Q27_CLIENT_MEMBERS(TBilledPlaceringStateCO)

public:
    TBilledPlaceringStateCO();

protected:
    ~TBilledPlaceringStateCO() override;
};
