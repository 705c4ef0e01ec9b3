#pragma once

// The master definition of one reference number: its text, kind of content, bounds, picture and sort
// codes per level and its locks. An unset minimum, maximum or number of decimals keeps the server's
// -2147483647, and the flags ending in "Indtastet" pass as they are: no member travels through a null
// conversion.

#include "interfaces/supplerendeoplysninger/dk_kov_q27_supplerendeoplysninger_co.h"
#include "modules/main/Q27CorbaObject.h"

class TMasterStateCO : public TQ27CorbaObject
{
    KOV_CLASS(TMasterStateCO, TQ27CorbaObject)
    Q27_CLIENT_MEMBERS(TMasterStateCO)

public:
    TMasterStateCO();

protected:
    ~TMasterStateCO() override;
};
