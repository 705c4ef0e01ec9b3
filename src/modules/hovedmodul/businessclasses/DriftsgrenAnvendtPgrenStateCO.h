/*
 * Declares a client object that adds no behaviour to its base.
 */
#pragma once

// One production branch that a standard property uses.

#include "interfaces/hovedmodul/dk_kov_q27_hovedmodul_co.h"
#include "modules/main/Q27CorbaObject.h"

class TDriftsgrenAnvendtPgrenStateCO : public TQ27CorbaObject
{
    KOV_CLASS(TDriftsgrenAnvendtPgrenStateCO, TQ27CorbaObject)
    Q27_CLIENT_MEMBERS(TDriftsgrenAnvendtPgrenStateCO)

public:
    TDriftsgrenAnvendtPgrenStateCO();

protected:
    // Protected, so outside code cannot delete one directly.
    ~TDriftsgrenAnvendtPgrenStateCO() override;
};
