#pragma once

// One section and sub-section of a printout order in which remarks can be placed, with its caption.

#include "interfaces/bemerkninger/dk_kov_q27_bemerkninger_co.h"
#include "modules/main/Q27CorbaObject.h"

class TBemerkningerAfsnitStateCO : public TQ27CorbaObject
{
    KOV_CLASS(TBemerkningerAfsnitStateCO, TQ27CorbaObject)
    Q27_CLIENT_MEMBERS(TBemerkningerAfsnitStateCO)

public:
    TBemerkningerAfsnitStateCO();

protected:
    ~TBemerkningerAfsnitStateCO() override;
};
