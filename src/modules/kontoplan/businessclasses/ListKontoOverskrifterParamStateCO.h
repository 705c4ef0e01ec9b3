#pragma once

// The keys of a list of headings: the chart, the district and the property. Values travel as they
// are: -1 stays -1.

#include "interfaces/kontoplan/co/ListKontoOverskrifterParamStateCO.h"
#include "modules/main/Q27CorbaObject.h"

class TListKontoOverskrifterParamStateCO : public TQ27CorbaObject
{
    KOV_CLASS(TListKontoOverskrifterParamStateCO, TQ27CorbaObject)
    Q27_CLIENT_MEMBERS(TListKontoOverskrifterParamStateCO)

public:
    TListKontoOverskrifterParamStateCO();

    // From other heading-list parameters only.
    void Assign(TObject *Source) override;

protected:
    ~TListKontoOverskrifterParamStateCO() override;
};
