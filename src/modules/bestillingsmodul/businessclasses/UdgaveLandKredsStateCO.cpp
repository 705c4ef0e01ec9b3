/*
 * Defines the constructor and destructor of the edition name, both defaulted.
 */
#include "modules/bestillingsmodul/businessclasses/UdgaveLandKredsStateCO.h"

TUdgaveLandKredsStateCO::TUdgaveLandKredsStateCO() = default;

TUdgaveLandKredsStateCO::~TUdgaveLandKredsStateCO() = default;
