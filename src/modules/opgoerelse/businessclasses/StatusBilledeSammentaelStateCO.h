#pragma once

// The totals of control outcomes (errors, warnings, accepted) of a statement's completion and of its
// task choice, counted over the statement areas the caller chose.

#include "interfaces/opgoerelse/co/StatusBilledeSammentaelStateCO.h"
#include "modules/main/Q27CorbaObject.h"

class TStatusBilledeSammentaelStateCO : public TQ27CorbaObject
{
    KOV_CLASS(TStatusBilledeSammentaelStateCO, TQ27CorbaObject)
    Q27_CLIENT_MEMBERS(TStatusBilledeSammentaelStateCO)

public:
    TStatusBilledeSammentaelStateCO();

    // From another object of the class only (itself included): every property.
    void Assign(TObject *Source) override;

protected:
    ~TStatusBilledeSammentaelStateCO() override;
};
