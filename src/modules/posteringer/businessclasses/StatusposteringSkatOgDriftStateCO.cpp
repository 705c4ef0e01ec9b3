/*
 * Holds just the defaulted constructor and destructor of the request.
 */
#include "modules/posteringer/businessclasses/StatusposteringSkatOgDriftStateCO.h"

TStatusposteringSkatOgDriftStateCO::TStatusposteringSkatOgDriftStateCO() = default;

TStatusposteringSkatOgDriftStateCO::~TStatusposteringSkatOgDriftStateCO() = default;
