/*
 * Gives the VAT term its constructor and its protected destructor, both defaulted.
 */
#include "modules/momsopgoerelse/businessclasses/MomsTerminerStateCO.h"

TMomsTerminerStateCO::TMomsTerminerStateCO() = default;

TMomsTerminerStateCO::~TMomsTerminerStateCO() = default;
