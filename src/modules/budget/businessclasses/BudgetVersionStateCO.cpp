#include "modules/budget/businessclasses/BudgetVersionStateCO.h"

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
