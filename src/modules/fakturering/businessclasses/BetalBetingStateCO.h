#pragma once

// One set of payment terms, the country's (LANDS_NIVEAU) or the property's own (EJENDOMS_NIVEAU).
// betalingsType: 1 "Netto", 2 "Løbende måned", 3 "Netto kontant", 4 "Forudbetalt". A save sends an empty
// number, days or interest rate as 0 and leaves 0 in the object.

#include "interfaces/fakturering/co/BetalBetingStateCO.h"
#include "modules/main/Q27CorbaObject.h"

class TBetalBetingStateCO : public TQ27CorbaObject
{
    KOV_CLASS(TBetalBetingStateCO, TQ27CorbaObject)
    Q27_CLIENT_MEMBERS(TBetalBetingStateCO)

public:
    TBetalBetingStateCO();

    // The name of the terms, "Ukendt" without terms.
    static QString GetNavnTekst(const TBetalBetingStateCO *Beting);

protected:
    ~TBetalBetingStateCO() override;
};
