/*
 * Defines the defaulted constructor and destructor outside the class body.
 */
#include "modules/bestillingsmodul/businessclasses/KoerselsTypeStateCO.h"

TKoerselsTypeStateCO::TKoerselsTypeStateCO() = default;

TKoerselsTypeStateCO::~TKoerselsTypeStateCO() = default;
