/*
 * Defines the adjusting posting request's constructor and destructor, both defaulted, nothing
 * more.
 */
#include "modules/posteringer/businessclasses/ForeslagEfterposteringStateCO.h"

TForeslagEfterposteringStateCO::TForeslagEfterposteringStateCO() = default;

TForeslagEfterposteringStateCO::~TForeslagEfterposteringStateCO() = default;
