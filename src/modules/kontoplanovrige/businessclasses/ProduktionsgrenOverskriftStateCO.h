#pragma once

// One heading line of the production-branch list: its text stands above the branches from
// fraProduktionsGren on, at depth grenNiveau of the heading tree.

#include "interfaces/kontoplanovrige/dk_kov_q27_kontoplanovrige_co.h"
#include "modules/main/Q27CorbaObject.h"

class TProduktionsgrenOverskriftStateCO : public TQ27CorbaObject
{
    KOV_CLASS(TProduktionsgrenOverskriftStateCO, TQ27CorbaObject)
    Q27_CLIENT_MEMBERS(TProduktionsgrenOverskriftStateCO)

public:
    TProduktionsgrenOverskriftStateCO();

protected:
    ~TProduktionsgrenOverskriftStateCO() override;
};
