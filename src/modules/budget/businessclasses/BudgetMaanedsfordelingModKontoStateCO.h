#pragma once

// One counter account of an account's monthly distribution: the account (its basic account and
// sub-account, and as one number in konto, which the screen edits), its text, the shown and uncorrected
// sums and the row's colours. What is sent takes the parts from konto; -1 and -1 for no account.

#include <memory>

#include "interfaces/budget/co/BudgetMaanedsfordelingModKontoStateCO.h"
#include "modules/main/Q27CorbaObject.h"

class TQ27KontoNr;

class TBudgetMaanedsfordelingModKontoStateCO : public TQ27CorbaObject
{
    KOV_CLASS(TBudgetMaanedsfordelingModKontoStateCO, TQ27CorbaObject)
    Q27_CLIENT_MEMBERS(TBudgetMaanedsfordelingModKontoStateCO)

public:
    TBudgetMaanedsfordelingModKontoStateCO();

    // Copies the members, then makes konto from the parts copied.
    void Assign(TObject *Source) override;

    TQ27KontoNr *konto() const { return FKonto.get(); }
    // Takes the value of the number given.
    void Setkonto(TQ27KontoNr *Value);

protected:
    ~TBudgetMaanedsfordelingModKontoStateCO() override;

private:
    // konto from the parts; an account out of range raises and leaves it as it was.
    void KontoFraDele();

    std::unique_ptr<TQ27KontoNr> FKonto;
};
