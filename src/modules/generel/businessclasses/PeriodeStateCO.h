#pragma once

// A period from one date to another: the period argument of the server operations of the cash book,
// the postings, the statement and the controls.

#include "interfaces/generel/dk_kov_q27_generel_co.h"
#include "modules/main/Q27CorbaObject.h"

class TPeriodeStateCO : public TQ27CorbaObject
{
    KOV_CLASS(TPeriodeStateCO, TQ27CorbaObject)
    Q27_CLIENT_MEMBERS(TPeriodeStateCO)

public:
    TPeriodeStateCO();

protected:
    ~TPeriodeStateCO() override;
};
