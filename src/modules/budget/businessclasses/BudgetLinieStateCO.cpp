/*
 * Supplies just the defaulted constructor and destructor, with no behaviour of its own.
 */
#include "modules/budget/businessclasses/BudgetLinieStateCO.h"

TBudgetLinieStateCO::TBudgetLinieStateCO() = default;

TBudgetLinieStateCO::~TBudgetLinieStateCO() = default;
