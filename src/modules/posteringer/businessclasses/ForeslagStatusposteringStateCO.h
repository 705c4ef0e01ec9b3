#pragma once

// The request with which a statement picture has the server generate the status posting of one line:
// the line's account and dimensions (-1 or a blank for none) and the quantities and amount to post. It
// goes one way; the nulls pass to the server unchanged.

#include "interfaces/posteringer/dk_kov_q27_posteringer_co.h"
#include "modules/main/Q27CorbaObject.h"

class TForeslagStatusposteringStateCO : public TQ27CorbaObject
{
    KOV_CLASS(TForeslagStatusposteringStateCO, TQ27CorbaObject)
    Q27_CLIENT_MEMBERS(TForeslagStatusposteringStateCO)

public:
    TForeslagStatusposteringStateCO();

protected:
    ~TForeslagStatusposteringStateCO() override;
};
