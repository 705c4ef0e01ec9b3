/*
 * Defines the section object's constructor and destructor, both defaulted.
 */
#include "modules/bemerkninger/businessclasses/BemerkningerAfsnitStateCO.h"

TBemerkningerAfsnitStateCO::TBemerkningerAfsnitStateCO() = default;

TBemerkningerAfsnitStateCO::~TBemerkningerAfsnitStateCO() = default;
