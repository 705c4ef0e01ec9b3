/*
 * Holds only the defaulted constructor and destructor of the formula object.
 */
#include "modules/prisgruppe/businessclasses/MuligeFormlerStateCO.h"

TMuligeFormlerStateCO::TMuligeFormlerStateCO() = default;

TMuligeFormlerStateCO::~TMuligeFormlerStateCO() = default;
