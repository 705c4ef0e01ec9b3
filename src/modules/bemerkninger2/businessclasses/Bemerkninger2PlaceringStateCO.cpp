/*
 * Keeps the defaulted constructor and destructor of this class out of line.
 */
#include "modules/bemerkninger2/businessclasses/Bemerkninger2PlaceringStateCO.h"

TBemerkninger2PlaceringStateCO::TBemerkninger2PlaceringStateCO() = default;

TBemerkninger2PlaceringStateCO::~TBemerkninger2PlaceringStateCO() = default;
