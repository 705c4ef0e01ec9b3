#pragma once

// One side of a copy of a budget-definition version ("Kopier fra" or "Kopier til"): environment, version,
// pane and line range. A new one has a blank environment.

#include "interfaces/budget/co/BudgetKopiVersionStateCO.h"
#include "modules/main/Q27CorbaObject.h"

class TBudgetKopiVersionStateCO : public TQ27CorbaObject
{
    KOV_CLASS(TBudgetKopiVersionStateCO, TQ27CorbaObject)
    Q27_CLIENT_MEMBERS(TBudgetKopiVersionStateCO)

public:
    TBudgetKopiVersionStateCO();

    void CreateNew() override;

protected:
    ~TBudgetKopiVersionStateCO() override;
};
