#pragma once

// One cell of the result per production branch: the value of a line for a branch, both named by number.
// Only read from the server.

#include "interfaces/opgoerelsebilleder/dk_kov_q27_opgoerelsebilleder_co.h"
#include "modules/main/Q27CorbaObject.h"

class TProdgreneResultatValueStateCO : public TQ27CorbaObject
{
    KOV_CLASS(TProdgreneResultatValueStateCO, TQ27CorbaObject)
    Q27_CLIENT_MEMBERS(TProdgreneResultatValueStateCO)

public:
    TProdgreneResultatValueStateCO();

protected:
    ~TProdgreneResultatValueStateCO() override;
};
