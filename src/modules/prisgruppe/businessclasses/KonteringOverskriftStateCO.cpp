/*
 * Holds only the defaulted constructor and destructor of the heading object.
 */
#include "modules/prisgruppe/businessclasses/KonteringOverskriftStateCO.h"

TKonteringOverskriftStateCO::TKonteringOverskriftStateCO() = default;

TKonteringOverskriftStateCO::~TKonteringOverskriftStateCO() = default;
