#pragma once

// An order to put the control definitions of a number range into production, on the date the copy is ready.

#include "interfaces/kontrol/dk_kov_q27_kontrol_co.h"
#include "modules/main/Q27CorbaObject.h"

class TKontrolKopiStateCO : public TQ27CorbaObject
{
    KOV_CLASS(TKontrolKopiStateCO, TQ27CorbaObject)
    Q27_CLIENT_MEMBERS(TKontrolKopiStateCO)

public:
    TKontrolKopiStateCO();

protected:
    ~TKontrolKopiStateCO() override;
};
