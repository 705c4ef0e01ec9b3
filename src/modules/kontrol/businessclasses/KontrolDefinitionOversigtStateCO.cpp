/*
 * Defines the overview row's constructor and destructor out of line, both defaulted.
 */
#include "modules/kontrol/businessclasses/KontrolDefinitionOversigtStateCO.h"

TKontrolDefinitionOversigtStateCO::TKontrolDefinitionOversigtStateCO() = default;

TKontrolDefinitionOversigtStateCO::~TKontrolDefinitionOversigtStateCO() = default;
