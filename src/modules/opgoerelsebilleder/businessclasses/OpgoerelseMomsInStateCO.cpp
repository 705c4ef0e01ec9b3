/*
 * Gives the VAT picture's request object its constructor and destructor, both defaulted.
 */
#include "modules/opgoerelsebilleder/businessclasses/OpgoerelseMomsInStateCO.h"

TOpgoerelseMomsInStateCO::TOpgoerelseMomsInStateCO() = default;

TOpgoerelseMomsInStateCO::~TOpgoerelseMomsInStateCO() = default;
