#pragma once

// The request with which a statement picture has the server generate the status postings of one line
// on the tax and the operating basis: the line's account and dimensions (-1 or a blank for none), its
// year-end quantities and for each '*' when the user entered it, else a blank. It goes one way; the
// nulls pass to the server unchanged.

#include "interfaces/posteringer/dk_kov_q27_posteringer_co.h"
#include "modules/main/Q27CorbaObject.h"

class TStatusposteringSkatOgDriftStateCO : public TQ27CorbaObject
{
    KOV_CLASS(TStatusposteringSkatOgDriftStateCO, TQ27CorbaObject)
    Q27_CLIENT_MEMBERS(TStatusposteringSkatOgDriftStateCO)

public:
    TStatusposteringSkatOgDriftStateCO();

protected:
    ~TStatusposteringSkatOgDriftStateCO() override;
};
