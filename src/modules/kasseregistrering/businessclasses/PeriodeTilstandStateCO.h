#pragma once

// One line of the list of cash-book periods with their state; only built from server values. The
// server's id of the line is also the property "id", sent in place of ObjectID.

#include "interfaces/kasseregistrering/co/PeriodeTilstandStateCO.h"
#include "modules/main/Q27CorbaObject.h"

class TPeriodeTilstandStateCO : public TQ27CorbaObject
{
    KOV_CLASS(TPeriodeTilstandStateCO, TQ27CorbaObject)
    Q27_CLIENT_MEMBERS(TPeriodeTilstandStateCO)

public:
    TPeriodeTilstandStateCO();

protected:
    ~TPeriodeTilstandStateCO() override;
};
