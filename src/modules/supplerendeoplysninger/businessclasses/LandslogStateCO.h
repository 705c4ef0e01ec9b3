#pragma once

// The head of a national run definition ("Landskørsel"): which reference number the run fills, from which
// years, summed per place or production branch, and when it last ran.

#include "interfaces/supplerendeoplysninger/dk_kov_q27_supplerendeoplysninger_co.h"
#include "modules/main/Q27CorbaObject.h"

class TLandslogStateCO : public TQ27CorbaObject
{
    KOV_CLASS(TLandslogStateCO, TQ27CorbaObject)
    Q27_CLIENT_MEMBERS(TLandslogStateCO)

public:
    TLandslogStateCO();

protected:
    ~TLandslogStateCO() override;
};
