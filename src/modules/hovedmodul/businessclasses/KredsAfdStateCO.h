#pragma once

// A department of a district, with its own SE number, self-service access and archive mail.

#include "interfaces/hovedmodul/co/KredsAfdStateCO.h"
#include "modules/main/Q27CorbaObject.h"

class TKredsAfdStateCO : public TQ27CorbaObject
{
    KOV_CLASS(TKredsAfdStateCO, TQ27CorbaObject)
    Q27_CLIENT_MEMBERS(TKredsAfdStateCO)

public:
    TKredsAfdStateCO();

    void Assign(TObject *Source) override;

protected:
    ~TKredsAfdStateCO() override;
};
