/*
 * Only the constructor and destructor are defined here, both with default behaviour.
 */
#include "modules/opgoerelseadmin/businessclasses/BilledPlaceringStateCO.h"

#include "interfaces/opgoerelseadmin/dk_kov_q27_opgoerelseadmin_i.h"

TBilledPlaceringStateCO::TBilledPlaceringStateCO() = default;
TBilledPlaceringStateCO::~TBilledPlaceringStateCO() = default;
