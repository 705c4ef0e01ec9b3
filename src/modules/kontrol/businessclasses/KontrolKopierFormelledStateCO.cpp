/*
 * Leaves construction and destruction at their defaults and adds no checks.
 */
#include "modules/kontrol/businessclasses/KontrolKopierFormelledStateCO.h"

TKontrolKopierFormelledStateCO::TKontrolKopierFormelledStateCO() = default;

TKontrolKopierFormelledStateCO::~TKontrolKopierFormelledStateCO() = default;
