#pragma once

// One account that a standard property uses: the basic account number (4 digits) and its
// sub-account (2 digits).

#include "interfaces/hovedmodul/dk_kov_q27_hovedmodul_co.h"
#include "modules/main/Q27CorbaObject.h"

class TDriftsgrenAnvendtKontoStateCO : public TQ27CorbaObject
{
    KOV_CLASS(TDriftsgrenAnvendtKontoStateCO, TQ27CorbaObject)
    Q27_CLIENT_MEMBERS(TDriftsgrenAnvendtKontoStateCO)

public:
    TDriftsgrenAnvendtKontoStateCO();

protected:
    ~TDriftsgrenAnvendtKontoStateCO() override;
};
