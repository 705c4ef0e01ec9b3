#pragma once

// The receipt of a VAT return transferred to the tax authority: the period, SE number and place of the
// return, the ids of the bank transfer and the authority's messages about the return.

#include "interfaces/momsopgoerelse/dk_kov_q27_momsopgoerelse_co.h"
#include "modules/main/Q27CorbaObject.h"

class TMomsKvitteringStateCO : public TQ27CorbaObject
{
    KOV_CLASS(TMomsKvitteringStateCO, TQ27CorbaObject)
    Q27_CLIENT_MEMBERS(TMomsKvitteringStateCO)

public:
    TMomsKvitteringStateCO();

protected:
    ~TMomsKvitteringStateCO() override;
};
