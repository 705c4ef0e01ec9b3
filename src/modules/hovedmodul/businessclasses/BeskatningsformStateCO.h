#pragma once

// The taxation form of a property; only read, never saved.

#include "interfaces/hovedmodul/co/BeskatningsformStateCO.h"
#include "modules/main/Q27CorbaObject.h"

class TBeskatningsformStateCO : public TQ27CorbaObject
{
    KOV_CLASS(TBeskatningsformStateCO, TQ27CorbaObject)
    Q27_CLIENT_MEMBERS(TBeskatningsformStateCO)

public:
    TBeskatningsformStateCO();

    void Assign(TObject *Source) override;

protected:
    ~TBeskatningsformStateCO() override;
};
