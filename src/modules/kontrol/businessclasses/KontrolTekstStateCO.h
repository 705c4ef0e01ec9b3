#pragma once

// The two text lines of one control, as the control-definition screen shows them above a definition.

#include "interfaces/kontrol/dk_kov_q27_kontrol_co.h"
#include "modules/main/Q27CorbaObject.h"

class TKontrolTekstStateCO : public TQ27CorbaObject
{
    KOV_CLASS(TKontrolTekstStateCO, TQ27CorbaObject)
    Q27_CLIENT_MEMBERS(TKontrolTekstStateCO)

public:
    TKontrolTekstStateCO();

protected:
    ~TKontrolTekstStateCO() override;
};
