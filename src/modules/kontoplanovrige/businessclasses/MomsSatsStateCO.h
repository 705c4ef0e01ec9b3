#pragma once

// One VAT rate of a VAT code for a period.

#include "interfaces/kontoplanovrige/dk_kov_q27_kontoplanovrige_co.h"
#include "modules/main/Q27CorbaObject.h"

class TMomsSatsStateCO : public TQ27CorbaObject
{
    KOV_CLASS(TMomsSatsStateCO, TQ27CorbaObject)
    Q27_CLIENT_MEMBERS(TMomsSatsStateCO)

public:
    TMomsSatsStateCO();

protected:
    ~TMomsSatsStateCO() override;
};
