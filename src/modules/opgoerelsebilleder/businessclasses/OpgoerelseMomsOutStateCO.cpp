/*
 * Gives the VAT picture's answer object its constructor and destructor, both defaulted.
 */
#include "modules/opgoerelsebilleder/businessclasses/OpgoerelseMomsOutStateCO.h"

TOpgoerelseMomsOutStateCO::TOpgoerelseMomsOutStateCO() = default;

TOpgoerelseMomsOutStateCO::~TOpgoerelseMomsOutStateCO() = default;
