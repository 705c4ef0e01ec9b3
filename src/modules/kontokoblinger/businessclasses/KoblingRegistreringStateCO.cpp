/*
 * Supplies the defaulted constructor and destructor; the class adds no behaviour here.
 */
#include "modules/kontokoblinger/businessclasses/KoblingRegistreringStateCO.h"

TKoblingRegistreringStateCO::TKoblingRegistreringStateCO() = default;

TKoblingRegistreringStateCO::~TKoblingRegistreringStateCO() = default;
