#pragma once

// Small helpers of the invoicing screens around the invoicing facade. So far the look-up of one
// customer of the current property by its number, which the customer import also uses.

#include <QtGlobal>

class TKundeStateCO;

class TFakturaUtilController
{
public:
    // The current property's first customer with KundeNr (with SkipDefault the first that is not the
    // default customer), with one reference for the caller, who frees it; null when there is none. The
    // call is made once more after EReconnected; other failures reach the caller.
    static TKundeStateCO *HentKunde(bool SkipDefault, qint64 KundeNr);
};
