#pragma once

// The current member: the property the user works on, as the server supplies it. Read-only on the
// client: it is never sent back. Values are copied as the server sends them: no empty-value conversion.

#include "interfaces/hovedmodul/co/MedlemsoplysningerStateCO.h"
#include "modules/main/Q27CorbaObject.h"

class TMedlemsoplysningerStateCO : public TQ27CorbaObject
{
    KOV_CLASS(TMedlemsoplysningerStateCO, TQ27CorbaObject)
    Q27_CLIENT_MEMBERS(TMedlemsoplysningerStateCO)

public:
    TMedlemsoplysningerStateCO();

    // From another member only, through its getters: the copy holds blanks where the source's name
    // held stars.
    void Assign(TObject *Source) override;

protected:
    ~TMedlemsoplysningerStateCO() override;
};
