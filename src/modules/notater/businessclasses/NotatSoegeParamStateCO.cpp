/*
 * Defaults the constructor and destructor where the notes interface header is included.
 */
#include "modules/notater/businessclasses/NotatSoegeParamStateCO.h"

#include "interfaces/notater/dk_kov_q27_notater_i.h"

TNotatSoegeParamStateCO::TNotatSoegeParamStateCO() = default;

TNotatSoegeParamStateCO::~TNotatSoegeParamStateCO() = default;
