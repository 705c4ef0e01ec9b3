#pragma once

// The balance row of an account's monthly distribution: the uncorrected, shown and corrected quantity,
// price and amount with the row's colours. A shown figure of 0 in a row whose text is white shows as empty
// (-1e125) and goes to the server as 0.

#include "interfaces/budget/co/BudgetMaanedsfordelingSaldoStateCO.h"
#include "modules/main/Q27CorbaObject.h"

class TBudgetMaanedsfordelingSaldoStateCO : public TQ27CorbaObject
{
    KOV_CLASS(TBudgetMaanedsfordelingSaldoStateCO, TQ27CorbaObject)
    Q27_CLIENT_MEMBERS(TBudgetMaanedsfordelingSaldoStateCO)

public:
    TBudgetMaanedsfordelingSaldoStateCO();

protected:
    ~TBudgetMaanedsfordelingSaldoStateCO() override;
};
