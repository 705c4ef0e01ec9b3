#pragma once

// The fixed work block of the income disposition, the summary above its tabs: picture code, subtype and
// picture name, and its lines, control outcomes and notes as the server values, shared, not copied. A
// new answer object makes one to give its summary block a complete, empty value.

#include "interfaces/opgoerelsebilleder/dk_kov_q27_opgoerelsebilleder_co.h"
#include "modules/main/Q27CorbaObject.h"

class TIndkomstDisponeringArbejdsblokFastStateCO : public TQ27CorbaObject
{
    KOV_CLASS(TIndkomstDisponeringArbejdsblokFastStateCO, TQ27CorbaObject)
    Q27_CLIENT_MEMBERS(TIndkomstDisponeringArbejdsblokFastStateCO)

public:
    TIndkomstDisponeringArbejdsblokFastStateCO();

protected:
    ~TIndkomstDisponeringArbejdsblokFastStateCO() override;
};
