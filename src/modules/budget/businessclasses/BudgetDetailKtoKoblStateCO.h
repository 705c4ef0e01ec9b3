#pragma once

// One account coupled to a main account: the account (tilkobletKonto, and as the account number
// tmpTilkobletKonto the screen edits), how and from when to when it is computed, its rates for quantity
// and amount, the distribution code and the default VAT and business or private codes. What is sent takes
// the account from tmpTilkobletKonto (0 for an empty one) and a rate without a value (-1e125) as 0; a load
// gives an account of 0 as empty and a rate of 0 as no value.

#include <memory>

#include "interfaces/budget/co/BudgetDetailKtoKoblStateCO.h"
#include "modules/main/Q27CorbaObject.h"

class TQ27KontoNr;

class TBudgetDetailKtoKoblStateCO : public TQ27CorbaObject
{
    KOV_CLASS(TBudgetDetailKtoKoblStateCO, TQ27CorbaObject)
    Q27_CLIENT_MEMBERS(TBudgetDetailKtoKoblStateCO)

public:
    TBudgetDetailKtoKoblStateCO();

    // The account empty, the three methods '0' and both rates without a value.
    void CreateNew() override;

    TQ27KontoNr *tmpTilkobletKonto() const { return FTmpTilkobletKonto.get(); }
    // Takes the value of the number given.
    void SettmpTilkobletKonto(TQ27KontoNr *Value);
    // Sets tmpTilkobletKonto too (0 the empty account), so that it is the one sent; one it refuses raises
    // and changes neither.
    void SettilkobletKonto(int Value);

protected:
    ~TBudgetDetailKtoKoblStateCO() override;

private:
    std::unique_ptr<TQ27KontoNr> FTmpTilkobletKonto;
};
