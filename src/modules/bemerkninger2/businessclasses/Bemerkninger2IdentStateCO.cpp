/*
 * Keeps the defaulted constructor and destructor of this class out of line.
 */
#include "modules/bemerkninger2/businessclasses/Bemerkninger2IdentStateCO.h"

TBemerkninger2IdentStateCO::TBemerkninger2IdentStateCO() = default;

TBemerkninger2IdentStateCO::~TBemerkninger2IdentStateCO() = default;
