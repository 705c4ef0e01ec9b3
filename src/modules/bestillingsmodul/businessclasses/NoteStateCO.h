#pragma once

// Which editions A to J of a printout order include a note, each code with its level letter. The code
// for the order as a whole is held in upper case; the edition codes as typed.

#include "interfaces/bestillingsmodul/dk_kov_q27_bestillingsmodul_co.h"
#include "modules/main/Q27CorbaObject.h"

class TNoteStateCO : public TQ27CorbaObject
{
    KOV_CLASS(TNoteStateCO, TQ27CorbaObject)
    Q27_CLIENT_MEMBERS(TNoteStateCO)

public:
    TNoteStateCO();

protected:
    ~TNoteStateCO() override;
};
