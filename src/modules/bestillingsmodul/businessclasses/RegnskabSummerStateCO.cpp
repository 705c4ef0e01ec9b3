/*
 * Defines the constructor and destructor of the totals object, both defaulted.
 */
#include "modules/bestillingsmodul/businessclasses/RegnskabSummerStateCO.h"

TRegnskabSummerStateCO::TRegnskabSummerStateCO() = default;

TRegnskabSummerStateCO::~TRegnskabSummerStateCO() = default;
