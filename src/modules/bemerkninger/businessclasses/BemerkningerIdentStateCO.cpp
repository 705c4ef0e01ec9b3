/*
 * Defines the ident's construction and destruction, both with default behaviour.
 */
#include "modules/bemerkninger/businessclasses/BemerkningerIdentStateCO.h"

TBemerkningerIdentStateCO::TBemerkningerIdentStateCO() = default;

TBemerkningerIdentStateCO::~TBemerkningerIdentStateCO() = default;
