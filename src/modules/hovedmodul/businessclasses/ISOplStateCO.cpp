/*
 * Defines the defaulted constructor and destructor; no date conversion happens here.
 */
#include "modules/hovedmodul/businessclasses/ISOplStateCO.h"

TISOplStateCO::TISOplStateCO() = default;

TISOplStateCO::~TISOplStateCO() = default;
