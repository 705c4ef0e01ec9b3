/*
 * Defaulted constructor and destructor, defined here rather than in the header.
 */
#include "modules/momsopgoerelse/businessclasses/MomsKvitteringStateCO.h"

TMomsKvitteringStateCO::TMomsKvitteringStateCO() = default;

TMomsKvitteringStateCO::~TMomsKvitteringStateCO() = default;
