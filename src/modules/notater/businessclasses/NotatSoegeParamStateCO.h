#pragma once

// The parameters of one search for notes: the property, the picture and the task being worked on, the
// date the notes are to be valid on and which notes to return. A screen makes one, hands it to the notes
// facade's listNotater and releases it.

#include "interfaces/notater/dk_kov_q27_notater_co.h"
#include "modules/main/Q27CorbaObject.h"

class TNotatSoegeParamStateCO : public TQ27CorbaObject
{
    KOV_CLASS(TNotatSoegeParamStateCO, TQ27CorbaObject)
    Q27_CLIENT_MEMBERS(TNotatSoegeParamStateCO)

public:
    TNotatSoegeParamStateCO();

protected:
    ~TNotatSoegeParamStateCO() override;
};
