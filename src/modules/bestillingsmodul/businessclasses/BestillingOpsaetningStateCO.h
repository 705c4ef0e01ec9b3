#pragma once

// The set-up of an ordering of printouts as the server hands it out: the range of order numbers, the
// start area, the period ordered and last year's period.

#include "interfaces/bestillingsmodul/co/BestillingOpsaetningStateCO.h"
#include "modules/main/Q27CorbaObject.h"

class TBestillingOpsaetningStateCO : public TQ27CorbaObject
{
    KOV_CLASS(TBestillingOpsaetningStateCO, TQ27CorbaObject)
    Q27_CLIENT_MEMBERS(TBestillingOpsaetningStateCO)

public:
    // Each period must begin before it ends.
    static constexpr int ErrPeriode = 904002;

    TBestillingOpsaetningStateCO();

    // A period whose first day is not before its last (empty dates count as 0) fails with ErrPeriode on
    // its first day: "periodeFra" first, then "sidsteAarFra".
    bool Validate() override;

protected:
    ~TBestillingOpsaetningStateCO() override;
};
