#pragma once

// One line of the result per production branch: a row of the table, keyed by its number (0 the heading
// line), with its sum level. Only read from the server.

#include "interfaces/opgoerelsebilleder/dk_kov_q27_opgoerelsebilleder_co.h"
#include "modules/main/Q27CorbaObject.h"

class TProdgreneResultatLinieStateCO : public TQ27CorbaObject
{
    KOV_CLASS(TProdgreneResultatLinieStateCO, TQ27CorbaObject)
    Q27_CLIENT_MEMBERS(TProdgreneResultatLinieStateCO)

public:
    TProdgreneResultatLinieStateCO();

protected:
    ~TProdgreneResultatLinieStateCO() override;
};
