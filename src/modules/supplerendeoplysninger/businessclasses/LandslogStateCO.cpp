/*
 * Defines the defaulted constructor and destructor of a plain data class.
 */
#include "modules/supplerendeoplysninger/businessclasses/LandslogStateCO.h"

TLandslogStateCO::TLandslogStateCO() = default;

TLandslogStateCO::~TLandslogStateCO() = default;
