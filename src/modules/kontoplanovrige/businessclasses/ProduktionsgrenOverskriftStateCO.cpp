/*
 * Defines the heading's constructor and destructor out of line, both defaulted.
 */
#include "modules/kontoplanovrige/businessclasses/ProduktionsgrenOverskriftStateCO.h"

TProduktionsgrenOverskriftStateCO::TProduktionsgrenOverskriftStateCO() = default;

TProduktionsgrenOverskriftStateCO::~TProduktionsgrenOverskriftStateCO() = default;
