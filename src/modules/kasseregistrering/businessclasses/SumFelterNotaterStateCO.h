#pragma once

// The request and answer of the number of open cash-book notes of a date.

#include "interfaces/kasseregistrering/dk_kov_q27_kasseregistrering_co.h"
#include "modules/main/Q27CorbaObject.h"

class TSumFelterNotaterStateCO : public TQ27CorbaObject
{
    KOV_CLASS(TSumFelterNotaterStateCO, TQ27CorbaObject)
    Q27_CLIENT_MEMBERS(TSumFelterNotaterStateCO)

public:
    TSumFelterNotaterStateCO();

protected:
    ~TSumFelterNotaterStateCO() override;
};
