/*
 * Defines the constructor and destructor of the grouped order, both defaulted.
 */
#include "modules/bestillingsmodul/businessclasses/SamlebestillingsnummerStateCO.h"

TSamlebestillingsnummerStateCO::TSamlebestillingsnummerStateCO() = default;

TSamlebestillingsnummerStateCO::~TSamlebestillingsnummerStateCO() = default;
