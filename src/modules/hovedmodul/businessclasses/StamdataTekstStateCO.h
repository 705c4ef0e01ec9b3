#pragma once

// One free-text line of a property's master data.

#include "interfaces/hovedmodul/co/StamdataTekstStateCO.h"
#include "modules/main/Q27CorbaObject.h"

class TStamdataTekstStateCO : public TQ27CorbaObject
{
    KOV_CLASS(TStamdataTekstStateCO, TQ27CorbaObject)
    Q27_CLIENT_MEMBERS(TStamdataTekstStateCO)

public:
    TStamdataTekstStateCO();

    // From another text line only; any other source is ignored.
    void Assign(TObject *Source) override;

protected:
    ~TStamdataTekstStateCO() override;
};
