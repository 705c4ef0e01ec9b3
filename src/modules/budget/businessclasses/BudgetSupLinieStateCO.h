#pragma once

// One supplementary item of the budget for a period, alternative, site and production branch: a yes/no, a
// date, a number or a choice, by its kind. An account or payment-type number is edited as kontonr and
// travels in the numeric value.

#include <memory>

#include "interfaces/budget/co/BudgetSupLinieStateCO.h"
#include "modules/main/Q27CorbaObject.h"

class TQ27KontoNr;

class TBudgetSupLinieStateCO : public TQ27CorbaObject
{
    KOV_CLASS(TBudgetSupLinieStateCO, TQ27CorbaObject)
    Q27_CLIENT_MEMBERS(TBudgetSupLinieStateCO)

public:
    TBudgetSupLinieStateCO();

    // The number of an account or payment-type item; Assign leaves it alone.
    TQ27KontoNr *kontonr() const { return FKontonr.get(); }
    void Setkontonr(TQ27KontoNr *Value);

protected:
    ~TBudgetSupLinieStateCO() override;

private:
    // The numeric value sent: the number of kontonr for an account or payment-type item. The property keeps
    // what was loaded.
    double NumeriskOplysningTilServer(double Value) const;

    std::unique_ptr<TQ27KontoNr> FKontonr;
};
