#pragma once

// The parameters of the list of cash-book and status-slip receipts of a district's properties.

#include "interfaces/hovedmodul/co/ListModtagetKassebogParamStateCO.h"
#include "modules/main/Q27CorbaObject.h"

class TListModtagetKassebogParamStateCO : public TQ27CorbaObject
{
    KOV_CLASS(TListModtagetKassebogParamStateCO, TQ27CorbaObject)
    Q27_CLIENT_MEMBERS(TListModtagetKassebogParamStateCO)

public:
    TListModtagetKassebogParamStateCO();

    // From another parameter object only; any other source is ignored.
    void Assign(TObject *Source) override;

protected:
    ~TListModtagetKassebogParamStateCO() override;
};
