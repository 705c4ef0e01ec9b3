/*
 * Declares a class that adds nothing by hand but construction; its protected destructor keeps
 * outside code from deleting it directly.
 */
#pragma once

// A current recipient, its number and name.

#include "interfaces/bestillingsmodul/dk_kov_q27_bestillingsmodul_co.h"
#include "modules/main/Q27CorbaObject.h"

class TAktuelleModtagerStateCO : public TQ27CorbaObject
{
    KOV_CLASS(TAktuelleModtagerStateCO, TQ27CorbaObject)
    Q27_CLIENT_MEMBERS(TAktuelleModtagerStateCO)

public:
    TAktuelleModtagerStateCO();

protected:
    ~TAktuelleModtagerStateCO() override;
};
