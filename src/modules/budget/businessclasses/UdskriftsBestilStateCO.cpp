#include "modules/budget/businessclasses/UdskriftsBestilStateCO.h"

#include "interfaces/budget/dk_kov_q27_budget_i.h"

TUdskriftsBestilStateCO::TUdskriftsBestilStateCO() = default;

TUdskriftsBestilStateCO::~TUdskriftsBestilStateCO() = default;

void TUdskriftsBestilStateCO::CreateNew()
{
    inherited::CreateNew();
    SetsortHvidBelob(true);
    Setduplex(false);
}
