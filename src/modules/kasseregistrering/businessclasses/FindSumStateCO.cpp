/*
 * Defines the constructor and destructor, neither adding anything of its own.
 */
#include "modules/kasseregistrering/businessclasses/FindSumStateCO.h"

TFindSumStateCO::TFindSumStateCO() = default;

TFindSumStateCO::~TFindSumStateCO() = default;
