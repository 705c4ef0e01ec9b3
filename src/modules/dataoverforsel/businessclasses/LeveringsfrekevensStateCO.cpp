/*
 * Starts a new delivery frequency on FrequencyTypes::Days, set after the inherited CreateNew so
 * that this choice is the one that stands.
 */
#include "modules/dataoverforsel/businessclasses/LeveringsfrekevensStateCO.h"

#include "interfaces/dataoverforsel/dk_kov_q27_dataoverforsel_decl.h"

TLeveringsfrekevensStateCO::TLeveringsfrekevensStateCO() = default;

TLeveringsfrekevensStateCO::~TLeveringsfrekevensStateCO() = default;

void TLeveringsfrekevensStateCO::CreateNew()
{
    inherited::CreateNew();
    SetfrequencyType(dataoverforsel::FrequencyTypes::Days);
}
