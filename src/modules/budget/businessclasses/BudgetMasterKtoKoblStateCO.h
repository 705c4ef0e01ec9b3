#pragma once

// One main account of the national account couplings: the account (hovedKonto, and as the account number
// tmpHovedKonto the screen edits), its text, whether accounts are coupled to it, from which figure the
// coupled ones are worked out, whether it is chosen, and its default VAT and business or private codes.
// What is sent takes the account from tmpHovedKonto (0 for an empty one); a load gives 0 as empty.

#include <memory>

#include "interfaces/budget/co/BudgetMasterKtoKoblStateCO.h"
#include "modules/main/Q27CorbaObject.h"

class TQ27KontoNr;

class TBudgetMasterKtoKoblStateCO : public TQ27CorbaObject
{
    KOV_CLASS(TBudgetMasterKtoKoblStateCO, TQ27CorbaObject)
    Q27_CLIENT_MEMBERS(TBudgetMasterKtoKoblStateCO)

public:
    TBudgetMasterKtoKoblStateCO();

    // The account empty.
    void CreateNew() override;

    TQ27KontoNr *tmpHovedKonto() const { return FTmpHovedKonto.get(); }
    // Takes the value of the number given.
    void SettmpHovedKonto(TQ27KontoNr *Value);
    // Sets tmpHovedKonto too (0 the empty account), so that it is the one sent; one it refuses raises and
    // changes neither.
    void SethovedKonto(int Value);

protected:
    ~TBudgetMasterKtoKoblStateCO() override;

private:
    std::unique_ptr<TQ27KontoNr> FTmpHovedKonto;
};
