/*
 * Defines the search parameter's constructor and destructor out of line, both with default
 * behaviour.
 */
#include "modules/kontoplanovrige/businessclasses/ListProduktionsGreneSoegeParamStateCO.h"

TListProduktionsGreneSoegeParamStateCO::TListProduktionsGreneSoegeParamStateCO() = default;

TListProduktionsGreneSoegeParamStateCO::~TListProduktionsGreneSoegeParamStateCO() = default;
