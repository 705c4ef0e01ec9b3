/*
 * Keeps the defaulted constructor and destructor of this class out of line.
 */
#include "modules/bestillingsmodul/businessclasses/AktuelleModtagerStateCO.h"

TAktuelleModtagerStateCO::TAktuelleModtagerStateCO() = default;

TAktuelleModtagerStateCO::~TAktuelleModtagerStateCO() = default;
