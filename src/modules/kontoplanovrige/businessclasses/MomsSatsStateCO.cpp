/*
 * Defines the VAT rate's defaulted constructor and destructor out of line.
 */
#include "modules/kontoplanovrige/businessclasses/MomsSatsStateCO.h"

TMomsSatsStateCO::TMomsSatsStateCO() = default;

TMomsSatsStateCO::~TMomsSatsStateCO() = default;
