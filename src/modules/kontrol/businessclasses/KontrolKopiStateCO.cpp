/*
 * Adds no behaviour of its own; construction and destruction are both defaulted.
 */
#include "modules/kontrol/businessclasses/KontrolKopiStateCO.h"

TKontrolKopiStateCO::TKontrolKopiStateCO() = default;

TKontrolKopiStateCO::~TKontrolKopiStateCO() = default;
