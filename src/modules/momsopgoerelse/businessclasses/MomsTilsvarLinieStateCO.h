#pragma once

// One line (rubric amount) of a VAT return: its line number, which the VAT text of the same number
// names, and the amount; momsbelobRet is "*" once the user changed the amount in this client. No member
// has a null rule: -1e125 travels as it is.

#include "interfaces/momsopgoerelse/dk_kov_q27_momsopgoerelse_co.h"
#include "modules/main/Q27CorbaObject.h"

class TMomsTilsvarLinieStateCO : public TQ27CorbaObject
{
    KOV_CLASS(TMomsTilsvarLinieStateCO, TQ27CorbaObject)
    Q27_CLIENT_MEMBERS(TMomsTilsvarLinieStateCO)

public:
    TMomsTilsvarLinieStateCO();

protected:
    ~TMomsTilsvarLinieStateCO() override;
};
