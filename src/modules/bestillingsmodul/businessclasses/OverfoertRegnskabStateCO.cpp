/*
 * State object that also turns its stored transfer time into a short display text.
 */
#include "modules/bestillingsmodul/businessclasses/OverfoertRegnskabStateCO.h"

#include "kovtools/KOVTime.h"

TOverfoertRegnskabStateCO::TOverfoertRegnskabStateCO() = default;

TOverfoertRegnskabStateCO::~TOverfoertRegnskabStateCO() = default;

QString TOverfoertRegnskabStateCO::beretningOverfoertKlokAsString() const
{
    const TKOVTime *klok = beretningOverfoertKlok();
    if (klok->AsInteger() == 0)
        return QString();
    // Five characters keep hours and minutes: 14:35:20 gives 14:35.
    return klok->AsPresentation().left(5);
}
