/*
 * Defines the result line's defaulted constructor and destructor and adds no behaviour.
 */
#include "modules/opgoerelsebilleder/businessclasses/ProdgreneResultatLinieStateCO.h"

TProdgreneResultatLinieStateCO::TProdgreneResultatLinieStateCO() = default;

TProdgreneResultatLinieStateCO::~TProdgreneResultatLinieStateCO() = default;
