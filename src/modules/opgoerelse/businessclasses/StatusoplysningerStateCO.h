#pragma once

// The status information of a statement: the counts of its controls and notes, and the state text and
// state number of each area (VAT, tax, operating, liquidity); a state text "Låst" means locked.

#include "interfaces/opgoerelse/co/StatusoplysningerStateCO.h"
#include "modules/main/Q27CorbaObject.h"

class TStatusoplysningerStateCO : public TQ27CorbaObject
{
    KOV_CLASS(TStatusoplysningerStateCO, TQ27CorbaObject)
    Q27_CLIENT_MEMBERS(TStatusoplysningerStateCO)

public:
    TStatusoplysningerStateCO();

    // From another object of the class only (itself included): every property.
    void Assign(TObject *Source) override;

protected:
    ~TStatusoplysningerStateCO() override;
};
