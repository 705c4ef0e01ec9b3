#include "modules/budget/businessclasses/BudgetKopiVersionStateCO.h"

#include "interfaces/budget/dk_kov_q27_budget_i.h"

TBudgetKopiVersionStateCO::TBudgetKopiVersionStateCO() = default;

TBudgetKopiVersionStateCO::~TBudgetKopiVersionStateCO() = default;

void TBudgetKopiVersionStateCO::CreateNew()
{
    inherited::CreateNew();
    FMiljoe = QChar(u' ');
}
