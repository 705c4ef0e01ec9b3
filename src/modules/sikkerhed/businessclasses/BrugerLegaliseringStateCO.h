#pragma once

// One legalisation: the right of one user (district id and person id) to work on one property, with
// the user type the user has there.

#include "interfaces/sikkerhed/co/BrugerLegaliseringStateCO.h"
#include "modules/main/Q27CorbaObject.h"

class TBrugerLegaliseringStateCO : public TQ27CorbaObject
{
    KOV_CLASS(TBrugerLegaliseringStateCO, TQ27CorbaObject)
    Q27_CLIENT_MEMBERS(TBrugerLegaliseringStateCO)

public:
    TBrugerLegaliseringStateCO();

    // From another legalisation only, the date by value; any other source is ignored.
    void Assign(TObject *Source) override;

protected:
    ~TBrugerLegaliseringStateCO() override;
};
