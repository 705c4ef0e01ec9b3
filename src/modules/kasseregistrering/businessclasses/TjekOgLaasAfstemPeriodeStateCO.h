#pragma once

// For one period the check-and-lock state of the four kinds of postings (cash, re-postings, corrections,
// internal): a state letter ('A' reconciled, 'L' locked, 'T' checked), the user's mark and a locked flag.

#include "interfaces/kasseregistrering/co/TjekOgLaasAfstemPeriodeStateCO.h"
#include "modules/main/Q27CorbaObject.h"

class TTjekOgLaasAfstemPeriodeStateCO : public TQ27CorbaObject
{
    KOV_CLASS(TTjekOgLaasAfstemPeriodeStateCO, TQ27CorbaObject)
    Q27_CLIENT_MEMBERS(TTjekOgLaasAfstemPeriodeStateCO)

public:
    TTjekOgLaasAfstemPeriodeStateCO();

    // True when Other covers the same period with the same state letters and marks; the locked flags
    // are not compared.
    bool HasSameTilstand(TTjekOgLaasAfstemPeriodeStateCO *Other) const;

protected:
    ~TTjekOgLaasAfstemPeriodeStateCO() override;
};
