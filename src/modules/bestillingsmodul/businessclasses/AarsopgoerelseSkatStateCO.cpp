/*
 * Keeps the defaulted constructor and destructor of this class out of line.
 */
#include "modules/bestillingsmodul/businessclasses/AarsopgoerelseSkatStateCO.h"

TAarsopgoerelseSkatStateCO::TAarsopgoerelseSkatStateCO() = default;

TAarsopgoerelseSkatStateCO::~TAarsopgoerelseSkatStateCO() = default;
