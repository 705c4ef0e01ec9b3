/*
 * Sets FMiljoe to one blank after the inherited CreateNew, so the blank is what remains.
 */
#include "modules/budget/businessclasses/BudgetKopiVersionStateCO.h"

TBudgetKopiVersionStateCO::TBudgetKopiVersionStateCO() = default;

TBudgetKopiVersionStateCO::~TBudgetKopiVersionStateCO() = default;

void TBudgetKopiVersionStateCO::CreateNew()
{
    inherited::CreateNew();
    FMiljoe = QChar(u' ');
}
