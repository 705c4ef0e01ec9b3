/*
 * Defines the valuation object's constructor and destructor, both defaulted, without added
 * behaviour.
 */
#include "modules/opgoerelsebilleder/businessclasses/BbrVurderingStateCO.h"

TBbrVurderingStateCO::TBbrVurderingStateCO() = default;

TBbrVurderingStateCO::~TBbrVurderingStateCO() = default;
