/*
 * Defines just the defaulted constructor and destructor; the header's macros declare the rest.
 */
#include "modules/posteringer/businessclasses/KontokortSummerStateCO.h"

TKontokortSummerStateCO::TKontokortSummerStateCO() = default;

TKontokortSummerStateCO::~TKontokortSummerStateCO() = default;
