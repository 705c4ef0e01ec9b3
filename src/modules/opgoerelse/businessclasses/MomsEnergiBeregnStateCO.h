#pragma once

// One SE number whose VAT or duty liability is locked, with the user's choice for the difference:
// declare it afterwards (efterAngiv) or carry it to the next period (naestePeriode). Its id property,
// not its object id, is what travels as "id".

#include "interfaces/opgoerelse/co/MomsEnergiBeregnStateCO.h"
#include "modules/main/Q27CorbaObject.h"

class TMomsEnergiBeregnStateCO : public TQ27CorbaObject
{
    KOV_CLASS(TMomsEnergiBeregnStateCO, TQ27CorbaObject)
    Q27_CLIENT_MEMBERS(TMomsEnergiBeregnStateCO)

public:
    TMomsEnergiBeregnStateCO();

    // From another object of the class only (itself included): every property.
    void Assign(TObject *Source) override;

protected:
    ~TMomsEnergiBeregnStateCO() override;
};
