#pragma once

// A receipt: a move, copy or closing order that a server run carried out or rejected. The client only reads
// receipts.

#include "interfaces/hovedmodul/dk_kov_q27_hovedmodul_co.h"
#include "modules/main/Q27CorbaObject.h"

class TFlytEjendomOgEjendomSletningArkivStateCO : public TQ27CorbaObject
{
    KOV_CLASS(TFlytEjendomOgEjendomSletningArkivStateCO, TQ27CorbaObject)
    Q27_CLIENT_MEMBERS(TFlytEjendomOgEjendomSletningArkivStateCO)

public:
    TFlytEjendomOgEjendomSletningArkivStateCO();

protected:
    ~TFlytEjendomOgEjendomSletningArkivStateCO() override;
};
