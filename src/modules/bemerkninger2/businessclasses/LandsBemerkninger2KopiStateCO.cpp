/*
 * Keeps the defaulted constructor and destructor of this class out of line.
 */
#include "modules/bemerkninger2/businessclasses/LandsBemerkninger2KopiStateCO.h"

TLandsBemerkninger2KopiStateCO::TLandsBemerkninger2KopiStateCO() = default;

TLandsBemerkninger2KopiStateCO::~TLandsBemerkninger2KopiStateCO() = default;
