#pragma once

// The two heading lines of each value column of the price-group screen for one price group (the four rates,
// the yes/no code, the three number codes and Diverse1): line 1 the column's title, line 2 its subtitle.
// A read-only answer of the server; the client never saves it.

#include "interfaces/prisgruppe/dk_kov_q27_prisgruppe_co.h"
#include "modules/main/Q27CorbaObject.h"

class TPrisgruppeOverskriftStateCO : public TQ27CorbaObject
{
    KOV_CLASS(TPrisgruppeOverskriftStateCO, TQ27CorbaObject)
    Q27_CLIENT_MEMBERS(TPrisgruppeOverskriftStateCO)

public:
    TPrisgruppeOverskriftStateCO();

protected:
    ~TPrisgruppeOverskriftStateCO() override;
};
