#include "modules/budget/businessclasses/BudgetVersionStateCO.h"

#include "interfaces/budget/dk_kov_q27_budget_i.h"

TBudgetVersionStateCO::TBudgetVersionStateCO() = default;

TBudgetVersionStateCO::~TBudgetVersionStateCO() = default;

// Straight into the fields: a new version announces nothing but its creation.
void TBudgetVersionStateCO::CreateNew()
{
    inherited::CreateNew();
    for (int *nr : {&FFraVersionNr, &FFraLinieFra, &FFraLinieTil, &FTilVersionNr, &FTilLinieFra, &FTilLinieTil})
        *nr = NullInt;
    FFraMiljoe = QChar(u' ');
    FTilMiljoe = QChar(u' ');
}
