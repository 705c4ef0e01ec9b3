#pragma once

// One line of a pane of a budget definition: its texts, level, layout, signs, sum rule, the reference
// numbers its opening and closing values are stored and fetched under, and its name account. The line's
// intervals (budgetDefLinieIntervaller) are the intervals whose budgetDefLinie is the line.

#include <memory>

#include "interfaces/budget/co/BudgetDefLinieStateCO.h"
#include "modules/main/Q27CorbaObject.h"

class TKOVObjectList;
class TQ27KontoNr;

class TBudgetDefLinieStateCO : public TQ27CorbaObject
{
    KOV_CLASS(TBudgetDefLinieStateCO, TQ27CorbaObject)
    Q27_CLIENT_MEMBERS(TBudgetDefLinieStateCO)

public:
    TBudgetDefLinieStateCO();

    // A new line has no name account.
    void CreateNew() override;
    // Every member, then the name account.
    void Assign(TObject *Source) override;

    // The name account; its two parts go as 0 and 0 without one, and a basic account of 0 or less loads as
    // none.
    TQ27KontoNr *navneKontoNr() const { return FNavneKontoNr.get(); }
    void SetnavneKontoNr(TQ27KontoNr *Value);
    TKOVObjectList *budgetDefLinieIntervaller() const;

protected:
    ~TBudgetDefLinieStateCO() override;

private:
    std::unique_ptr<TQ27KontoNr> FNavneKontoNr;
};
