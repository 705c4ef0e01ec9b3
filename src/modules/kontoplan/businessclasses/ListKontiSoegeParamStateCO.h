#pragma once

// The search for one page of the account list: which chart, district and property, where the page
// starts ("fraKonto"), how many accounts at most ("antal") and in which direction ("fremad": upwards),
// a search word and the display filters. -1 stands for no district, no property and no place; integers
// travel as they are.

#include "interfaces/kontoplan/co/ListKontiSoegeParamStateCO.h"
#include "modules/main/Q27CorbaObject.h"

class TListKontiSoegeParamStateCO : public TQ27CorbaObject
{
    KOV_CLASS(TListKontiSoegeParamStateCO, TQ27CorbaObject)
    Q27_CLIENT_MEMBERS(TListKontiSoegeParamStateCO)

public:
    TListKontiSoegeParamStateCO();

    // Searches forwards from the start of the chart, showing all accounts, for no district, property or
    // place.
    void CreateNew() override;

    // From other search parameters only.
    void Assign(TObject *Source) override;

protected:
    ~TListKontiSoegeParamStateCO() override;
};
