/*
 * Defines the constructor and the destructor out of line, both defaulted.
 */
#include "modules/generel/businessclasses/PeriodeStateCO.h"

TPeriodeStateCO::TPeriodeStateCO() = default;

TPeriodeStateCO::~TPeriodeStateCO() = default;
