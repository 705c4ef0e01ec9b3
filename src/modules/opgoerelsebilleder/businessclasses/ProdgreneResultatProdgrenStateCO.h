#pragma once

// One production branch of the result per production branch: a column of the table, keyed by its
// number. Only read from the server.

#include "interfaces/opgoerelsebilleder/dk_kov_q27_opgoerelsebilleder_co.h"
#include "modules/main/Q27CorbaObject.h"

class TProdgreneResultatProdgrenStateCO : public TQ27CorbaObject
{
    KOV_CLASS(TProdgreneResultatProdgrenStateCO, TQ27CorbaObject)
    Q27_CLIENT_MEMBERS(TProdgreneResultatProdgrenStateCO)

public:
    TProdgreneResultatProdgrenStateCO();

protected:
    ~TProdgreneResultatProdgrenStateCO() override;
};
