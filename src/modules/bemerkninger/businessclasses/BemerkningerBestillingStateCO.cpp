/*
 * Defines the orderable printout's constructor and destructor, both with default behaviour.
 */
#include "modules/bemerkninger/businessclasses/BemerkningerBestillingStateCO.h"

TBemerkningerBestillingStateCO::TBemerkningerBestillingStateCO() = default;

TBemerkningerBestillingStateCO::~TBemerkningerBestillingStateCO() = default;
