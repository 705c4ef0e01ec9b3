#pragma once

// One VAT term: for a VAT principle (1 half-yearly, 2 quarterly, 3 monthly) and a period number, the
// return period and the payment deadline. The update date and initials travel as "ajourdato" and
// "ajourini", in lower case. A new term has every number 0 and no dates.

#include "interfaces/momsopgoerelse/dk_kov_q27_momsopgoerelse_co.h"
#include "modules/main/Q27CorbaObject.h"

class TMomsTerminerStateCO : public TQ27CorbaObject
{
    KOV_CLASS(TMomsTerminerStateCO, TQ27CorbaObject)
    Q27_CLIENT_MEMBERS(TMomsTerminerStateCO)

public:
    TMomsTerminerStateCO();

protected:
    ~TMomsTerminerStateCO() override;
};
