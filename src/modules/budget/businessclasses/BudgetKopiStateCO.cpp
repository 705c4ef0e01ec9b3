#include "modules/budget/businessclasses/BudgetKopiStateCO.h"

TBudgetKopiStateCO::TBudgetKopiStateCO() = default;

TBudgetKopiStateCO::~TBudgetKopiStateCO() = default;

// The property tilaar itself never reaches the server.
int TBudgetKopiStateCO::TilaarTilServer([[maybe_unused]] int Tilaar) const
{
    return FVisTilaar == NullInt ? FFraaar + 1 : FVisTilaar;
}
