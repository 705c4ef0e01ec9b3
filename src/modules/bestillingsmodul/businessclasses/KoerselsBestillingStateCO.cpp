/*
 * Holds no logic of its own; both special members are defaulted.
 */
#include "modules/bestillingsmodul/businessclasses/KoerselsBestillingStateCO.h"

TKoerselsBestillingStateCO::TKoerselsBestillingStateCO() = default;

TKoerselsBestillingStateCO::~TKoerselsBestillingStateCO() = default;
