/*
 * Defines the collective head's defaulted constructor and destructor out of line.
 */
#include "modules/kontoplanovrige/businessclasses/SamleProduktionsgrenStateCO.h"

TSamleProduktionsgrenStateCO::TSamleProduktionsgrenStateCO() = default;

TSamleProduktionsgrenStateCO::~TSamleProduktionsgrenStateCO() = default;
