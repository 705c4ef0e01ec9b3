#pragma once

// A formula a posting rule may use: its number, its guidance lines (one a row in the formula list) and the
// account intervals it may be used on. The property id is the server's id of the formula: equal to the
// object id once loaded, and what the value built from the object carries.

#include "interfaces/prisgruppe/dk_kov_q27_prisgruppe_co.h"
#include "modules/main/Q27CorbaObject.h"

class TMuligeFormlerStateCO : public TQ27CorbaObject
{
    KOV_CLASS(TMuligeFormlerStateCO, TQ27CorbaObject)
    Q27_CLIENT_MEMBERS(TMuligeFormlerStateCO)

public:
    TMuligeFormlerStateCO();

protected:
    ~TMuligeFormlerStateCO() override;
};
