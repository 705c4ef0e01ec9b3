/*
 * Keeps the defaulted constructor and destructor of this class out of line.
 */
#include "modules/bestillingsmodul/businessclasses/AfsnitStateCO.h"

TAfsnitStateCO::TAfsnitStateCO() = default;

TAfsnitStateCO::~TAfsnitStateCO() = default;
