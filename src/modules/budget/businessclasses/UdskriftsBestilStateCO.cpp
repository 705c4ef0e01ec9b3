/*
 * Sets a new order's two starting values after the inherited set-up, so that they prevail.
 */
#include "modules/budget/businessclasses/UdskriftsBestilStateCO.h"

TUdskriftsBestilStateCO::TUdskriftsBestilStateCO() = default;

TUdskriftsBestilStateCO::~TUdskriftsBestilStateCO() = default;

void TUdskriftsBestilStateCO::CreateNew()
{
    inherited::CreateNew();
    SetsortHvidBelob(true);
    Setduplex(false);
}
