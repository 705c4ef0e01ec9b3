#pragma once

// Which editions A to J of a printout order include a section, each code with its level letter. The
// first character of the code for the order as a whole is held in upper case; the edition codes as typed.

#include "interfaces/bestillingsmodul/dk_kov_q27_bestillingsmodul_co.h"
#include "modules/main/Q27CorbaObject.h"

class TAfsnitStateCO : public TQ27CorbaObject
{
    KOV_CLASS(TAfsnitStateCO, TQ27CorbaObject)
    Q27_CLIENT_MEMBERS(TAfsnitStateCO)

public:
    TAfsnitStateCO();

protected:
    ~TAfsnitStateCO() override;
};
