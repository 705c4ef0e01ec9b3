/*
 * Defines the posting default line's defaulted constructor and destructor, nothing more.
 */
#include "modules/opsaetning/businessclasses/ForvalgStateCO.h"

TForvalgStateCO::TForvalgStateCO() = default;

TForvalgStateCO::~TForvalgStateCO() = default;
