/*
 * Supplies the quote object's constructor and destructor, both defaulted.
 */
#include "modules/kurser/businessclasses/PapirStateCO.h"

TPapirStateCO::TPapirStateCO() = default;

TPapirStateCO::~TPapirStateCO() = default;
