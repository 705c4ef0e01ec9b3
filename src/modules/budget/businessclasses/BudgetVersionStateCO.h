#pragma once

// One version of a budget definition, with the version it was copied from and to (environment, version,
// pane, line range, when and by whom) and the panes in it. A new version has no copy numbers yet (the
// integer null) and blank environments.

#include "interfaces/budget/co/BudgetVersionStateCO.h"
#include "modules/main/Q27CorbaObject.h"

class TBudgetVersionStateCO : public TQ27CorbaObject
{
    KOV_CLASS(TBudgetVersionStateCO, TQ27CorbaObject)
    Q27_CLIENT_MEMBERS(TBudgetVersionStateCO)

public:
    TBudgetVersionStateCO();

    void CreateNew() override;

protected:
    ~TBudgetVersionStateCO() override;
};
