/*
 * Defines the placement's construction and destruction, both with default behaviour.
 */
#include "modules/bemerkninger/businessclasses/BemerkningerPlaceringStateCO.h"

TBemerkningerPlaceringStateCO::TBemerkningerPlaceringStateCO() = default;

TBemerkningerPlaceringStateCO::~TBemerkningerPlaceringStateCO() = default;
