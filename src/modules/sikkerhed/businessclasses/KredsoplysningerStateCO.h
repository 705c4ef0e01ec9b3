#pragma once

// The data of one district as the district administration lists, saves and deletes it. Values travel as
// they are: no empty-value conversion and no enciphering; an ordinal of kredsensType the client has no
// name for is held and sent back as it came.

#include "interfaces/sikkerhed/co/KredsoplysningerStateCO.h"
#include "modules/main/Q27CorbaObject.h"

class TKredsoplysningerStateCO : public TQ27CorbaObject
{
    KOV_CLASS(TKredsoplysningerStateCO, TQ27CorbaObject)
    Q27_CLIENT_MEMBERS(TKredsoplysningerStateCO)

public:
    TKredsoplysningerStateCO();

    // From another district only, the date by value; any other source is ignored.
    void Assign(TObject *Source) override;

protected:
    ~TKredsoplysningerStateCO() override;
};
