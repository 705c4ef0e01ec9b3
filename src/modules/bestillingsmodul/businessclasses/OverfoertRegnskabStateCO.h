#pragma once

// One property's accounts with the state of three transfers: the accounts ("beretning") and the
// production-branch figures ("pgren") to the national accounts database, and the accounts to FØI ("foi").

#include "interfaces/bestillingsmodul/co/OverfoertRegnskabStateCO.h"
#include "modules/main/Q27CorbaObject.h"

class TOverfoertRegnskabStateCO : public TQ27CorbaObject
{
    KOV_CLASS(TOverfoertRegnskabStateCO, TQ27CorbaObject)
    Q27_CLIENT_MEMBERS(TOverfoertRegnskabStateCO)

public:
    TOverfoertRegnskabStateCO();

    // Hours and minutes of the accounts' transfer time as the locale shows them; empty without a time.
    QString beretningOverfoertKlokAsString() const;

protected:
    ~TOverfoertRegnskabStateCO() override;
};
