#pragma once

// One tab of the income disposition, a work block: picture code, subtype and picture name (the tab's
// caption), and its lines, supplementary information, simulation information, linked accounts and linked
// supplementary information as the server values, shared, not copied. The tab's visible flag is the
// server's: a value the object builds has it false, and a load leaves it aside.

#include "interfaces/opgoerelsebilleder/dk_kov_q27_opgoerelsebilleder_co.h"
#include "modules/main/Q27CorbaObject.h"

class TIndkomstDisponeringArbejdsblokFaneStateCO : public TQ27CorbaObject
{
    KOV_CLASS(TIndkomstDisponeringArbejdsblokFaneStateCO, TQ27CorbaObject)
    Q27_CLIENT_MEMBERS(TIndkomstDisponeringArbejdsblokFaneStateCO)

public:
    TIndkomstDisponeringArbejdsblokFaneStateCO();

protected:
    ~TIndkomstDisponeringArbejdsblokFaneStateCO() override;
};
