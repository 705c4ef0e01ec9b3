#pragma once

// The fixed part of a property's master data: names, addresses, spouse, the created and updated stamps.

#include "interfaces/hovedmodul/co/StamdataFasteDelStateCO.h"
#include "modules/main/Q27CorbaObject.h"

class TStamdataFasteDelStateCO : public TQ27CorbaObject
{
    KOV_CLASS(TStamdataFasteDelStateCO, TQ27CorbaObject)
    Q27_CLIENT_MEMBERS(TStamdataFasteDelStateCO)

public:
    TStamdataFasteDelStateCO();

    // Everything but the created and updated dates.
    void Assign(TObject *Source) override;

protected:
    ~TStamdataFasteDelStateCO() override;
};
