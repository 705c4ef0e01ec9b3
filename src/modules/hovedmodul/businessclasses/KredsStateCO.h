#pragma once

// The master-data record of a district (an advisory office).

#include "interfaces/hovedmodul/co/KredsStateCO.h"
#include "modules/main/Q27CorbaObject.h"

class TKredsStateCO : public TQ27CorbaObject
{
    KOV_CLASS(TKredsStateCO, TQ27CorbaObject)
    Q27_CLIENT_MEMBERS(TKredsStateCO)

public:
    TKredsStateCO();

    void Assign(TObject *Source) override;

protected:
    ~TKredsStateCO() override;
};
