/*
 * Creates the account number companion with the object and refills it from FKontoNummer after a
 * load, without translating 0 to the empty account.
 */
#include "modules/budget/businessclasses/BudgetKonteringKontonummerStateCO.h"

#include "controls/Q27KontoNr.h"

TBudgetKonteringKontonummerStateCO::TBudgetKonteringKontonummerStateCO()
    : FTmpKontoNummer(std::make_unique<TQ27KontoNr>(this, QStringLiteral("tmpKontoNummer")))
{ }

TBudgetKonteringKontonummerStateCO::~TBudgetKonteringKontonummerStateCO() = default;

void TBudgetKonteringKontonummerStateCO::AfterLoad()
{
    FTmpKontoNummer->SetAsInteger(FKontoNummer);
}
