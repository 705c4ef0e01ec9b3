/*
 * Defines the constructor and destructor of the transferred totals, both defaulted.
 */
#include "modules/bestillingsmodul/businessclasses/SummerOverfoertRegnskabStateCO.h"

TSummerOverfoertRegnskabStateCO::TSummerOverfoertRegnskabStateCO() = default;

TSummerOverfoertRegnskabStateCO::~TSummerOverfoertRegnskabStateCO() = default;
