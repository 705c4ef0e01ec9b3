/*
 * Construction and destruction add nothing to what base and members do.
 */
#include "modules/bestillingsmodul/businessclasses/BestillingsnummerMedUdgStateCO.h"

TBestillingsnummerMedUdgStateCO::TBestillingsnummerMedUdgStateCO() = default;

TBestillingsnummerMedUdgStateCO::~TBestillingsnummerMedUdgStateCO() = default;
