/*
 * Creation and destruction rest wholly on the base class and members.
 */
#include "modules/bestillingsmodul/businessclasses/LandmandsUdskriftStateCO.h"

TLandmandsUdskriftStateCO::TLandmandsUdskriftStateCO() = default;

TLandmandsUdskriftStateCO::~TLandmandsUdskriftStateCO() = default;
