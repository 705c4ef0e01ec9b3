/*
 * Defines the movement line's constructor and destructor, both defaulted, without added behaviour.
 */
#include "modules/opgoerelsebilleder/businessclasses/BevUltimoAfskStateCO.h"

TBevUltimoAfskStateCO::TBevUltimoAfskStateCO() = default;

TBevUltimoAfskStateCO::~TBevUltimoAfskStateCO() = default;
