#pragma once

// A contact person of a district's department. The value's kredsAfdId is neither read nor set: the
// server links the contact to its department by kredsNr and afdNr.

#include "interfaces/hovedmodul/co/KredsAfdKontaktStateCO.h"
#include "modules/main/Q27CorbaObject.h"

class TKredsAfdKontaktStateCO : public TQ27CorbaObject
{
    KOV_CLASS(TKredsAfdKontaktStateCO, TQ27CorbaObject)
    Q27_CLIENT_MEMBERS(TKredsAfdKontaktStateCO)

public:
    TKredsAfdKontaktStateCO();

    // From another contact only, the date by value; any other source is ignored.
    void Assign(TObject *Source) override;

protected:
    ~TKredsAfdKontaktStateCO() override;
};
