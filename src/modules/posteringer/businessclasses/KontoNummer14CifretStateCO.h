#pragma once

// The identity of one statement line: basic account and sub-account of the chart account, and the
// place, person, business/private and production-branch codes. A short-lived parameter of the statement
// calls; the parts travel unchanged, null markers included.

#include "interfaces/posteringer/co/KontoNummer14CifretStateCO.h"
#include "modules/main/Q27CorbaObject.h"

class TKontoNummer14CifretStateCO : public TQ27CorbaObject
{
    KOV_CLASS(TKontoNummer14CifretStateCO, TQ27CorbaObject)
    Q27_CLIENT_MEMBERS(TKontoNummer14CifretStateCO)

public:
    TKontoNummer14CifretStateCO();

    // From another account number only: the six parts.
    void Assign(TObject *Source) override;

protected:
    ~TKontoNummer14CifretStateCO() override;
};
