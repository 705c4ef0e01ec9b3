/*
 * Defines the printout order's construction and destruction, both with default behaviour.
 */
#include "modules/bemerkninger2/businessclasses/Bemerkninger2BestillingStateCO.h"

TBemerkninger2BestillingStateCO::TBemerkninger2BestillingStateCO() = default;

TBemerkninger2BestillingStateCO::~TBemerkninger2BestillingStateCO() = default;
