/*
 * Defines the result cell's defaulted constructor and destructor and adds no behaviour.
 */
#include "modules/opgoerelsebilleder/businessclasses/ProdgreneResultatValueStateCO.h"

TProdgreneResultatValueStateCO::TProdgreneResultatValueStateCO() = default;

TProdgreneResultatValueStateCO::~TProdgreneResultatValueStateCO() = default;
