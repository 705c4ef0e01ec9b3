/*
 * Defines the status posting request's constructor and destructor, both defaulted, nothing more.
 */
#include "modules/posteringer/businessclasses/ForeslagStatusposteringStateCO.h"

TForeslagStatusposteringStateCO::TForeslagStatusposteringStateCO() = default;

TForeslagStatusposteringStateCO::~TForeslagStatusposteringStateCO() = default;
