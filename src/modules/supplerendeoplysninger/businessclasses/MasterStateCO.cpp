/*
 * Defines the defaulted constructor and destructor of a plain data class.
 */
#include "modules/supplerendeoplysninger/businessclasses/MasterStateCO.h"

TMasterStateCO::TMasterStateCO() = default;

TMasterStateCO::~TMasterStateCO() = default;
