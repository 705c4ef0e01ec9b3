#pragma once

// One account that may be picked as the name account of a budget account relation: the account, its text,
// whether it is the default name account, and its business or private code; tmpKontoNummer shows the
// account as an account number (0 stays 0). Only received.

#include <memory>

#include "interfaces/budget/co/BudgetKonteringKontonummerStateCO.h"
#include "modules/main/Q27CorbaObject.h"

class TQ27KontoNr;

class TBudgetKonteringKontonummerStateCO : public TQ27CorbaObject
{
    KOV_CLASS(TBudgetKonteringKontonummerStateCO, TQ27CorbaObject)
    Q27_CLIENT_MEMBERS(TBudgetKonteringKontonummerStateCO)

public:
    TBudgetKonteringKontonummerStateCO();

    TQ27KontoNr *tmpKontoNummer() const { return FTmpKontoNummer.get(); }

protected:
    ~TBudgetKonteringKontonummerStateCO() override;

private:
    std::unique_ptr<TQ27KontoNr> FTmpKontoNummer;
};
