#pragma once

// One line of a budget: its text, its four column values (the float null marker kept as it is), and whether
// it is write-protected and shown in bold. No screen uses it yet: it is registered so that a server error
// naming its server class is attributed to it.

#include "interfaces/budget/dk_kov_q27_budget_co.h"
#include "modules/main/Q27CorbaObject.h"

class TBudgetLinieStateCO : public TQ27CorbaObject
{
    KOV_CLASS(TBudgetLinieStateCO, TQ27CorbaObject)
    Q27_CLIENT_MEMBERS(TBudgetLinieStateCO)

public:
    TBudgetLinieStateCO();

protected:
    ~TBudgetLinieStateCO() override;
};
