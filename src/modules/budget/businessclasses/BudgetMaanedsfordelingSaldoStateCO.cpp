/*
 * AfterLoad leaves the row alone unless its text colour is exactly 0xFFFFFF; each shown figure is
 * then tested by itself, so a price can be emptied beside a non-zero amount.
 */
#include "modules/budget/businessclasses/BudgetMaanedsfordelingSaldoStateCO.h"

TBudgetMaanedsfordelingSaldoStateCO::TBudgetMaanedsfordelingSaldoStateCO() = default;

TBudgetMaanedsfordelingSaldoStateCO::~TBudgetMaanedsfordelingSaldoStateCO() = default;

void TBudgetMaanedsfordelingSaldoStateCO::AfterLoad()
{
    if (FForgrundsfarveRGB != 0xFFFFFF)
        return;
    for (double *vist : {&FVisSaldoKvantum1, &FVisSaldoPris, &FVisSaldoBelob})
        if (*vist == 0.0)
            *vist = NullFloat;
}
