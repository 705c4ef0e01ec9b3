/*
 * A plain data class whose constructor and destructor add nothing.
 */
#include "modules/budget/businessclasses/MuligeUdvaelgelsesKriterierStateCO.h"

TMuligeUdvaelgelsesKriterierStateCO::TMuligeUdvaelgelsesKriterierStateCO() = default;

TMuligeUdvaelgelsesKriterierStateCO::~TMuligeUdvaelgelsesKriterierStateCO() = default;
