#pragma once

// The head of a collective production branch, read beside its intervals. Only read from the server.

#include "interfaces/kontoplanovrige/dk_kov_q27_kontoplanovrige_co.h"
#include "modules/main/Q27CorbaObject.h"

class TSamleProduktionsgrenStateCO : public TQ27CorbaObject
{
    KOV_CLASS(TSamleProduktionsgrenStateCO, TQ27CorbaObject)
    Q27_CLIENT_MEMBERS(TSamleProduktionsgrenStateCO)

public:
    TSamleProduktionsgrenStateCO();

protected:
    ~TSamleProduktionsgrenStateCO() override;
};
