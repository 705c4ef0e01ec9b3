/*
 * Registers a settings object with four properties under its class name and copies those
 * properties between two such objects.
 */
#include "kovtools/DecimalConfiguration.h"
#include "kovtools/KOVClassBuilder.h"

KOV_BEGIN_CLASS(TDecimalConfiguration, TKOVForretningsKlasse)
    .Property("fromValue", &TDecimalConfiguration::fromValue, &TDecimalConfiguration::SetfromValue)
    .Property("toValue", &TDecimalConfiguration::toValue, &TDecimalConfiguration::SettoValue)
    .Property("numberOfDecimals", &TDecimalConfiguration::numberOfDecimals, &TDecimalConfiguration::SetnumberOfDecimals)
    .Property("handling", &TDecimalConfiguration::handling, &TDecimalConfiguration::Sethandling);
KOV_END_CLASS

void TDecimalConfiguration::Assign(TObject *Source)
{
    const auto *source = dynamic_cast<const TDecimalConfiguration *>(Source);
    // The cast gives null for a null Source as well as for an object of another class, so both
    // leave this object unchanged.
    if (!source)
        return;
    SetfromValue(source->fromValue());
    SettoValue(source->toValue());
    SetnumberOfDecimals(source->numberOfDecimals());
    Sethandling(source->handling());
}
