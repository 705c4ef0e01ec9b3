/*
 * Defines the section's construction and destruction, both with default behaviour.
 */
#include "modules/bemerkninger2/businessclasses/Bemerkninger2AfsnitStateCO.h"

TBemerkninger2AfsnitStateCO::TBemerkninger2AfsnitStateCO() = default;

TBemerkninger2AfsnitStateCO::~TBemerkninger2AfsnitStateCO() = default;
