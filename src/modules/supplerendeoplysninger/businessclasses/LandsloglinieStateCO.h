#pragma once

// One line of a national run definition: an if-line ("H") or a then-line ("S") over an account range,
// with the field it reads, its sign filter and its person and business codes.

#include "interfaces/supplerendeoplysninger/co/LandsloglinieStateCO.h"
#include "modules/main/Q27CorbaObject.h"

class TLandsloglinieStateCO : public TQ27CorbaObject
{
    KOV_CLASS(TLandsloglinieStateCO, TQ27CorbaObject)
    Q27_CLIENT_MEMBERS(TLandsloglinieStateCO)

public:
    TLandsloglinieStateCO();

    // A to-account before the from-account.
    static constexpr int ErrTilFoerFra = 1200032;

    // A new line is an if-line.
    void CreateNew() override;
    // The account range runs upwards.
    bool Validate() override;

protected:
    ~TLandsloglinieStateCO() override;
};
