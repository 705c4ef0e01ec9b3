#pragma once

// The search of the invoice list and its paging: an invoice and a customer number (empty for none, sent as
// 0 and left 0), a name, the invoice dates, the kind, dispatch and payment filters (0 all), and a page of
// antal rows from the offset row's timestamp_Key (-1 from the start).

#include "interfaces/fakturering/co/FakturaListeSoegeParamStateCO.h"
#include "modules/main/Q27CorbaObject.h"

class TFakturaListeSoegeParamStateCO : public TQ27CorbaObject
{
    KOV_CLASS(TFakturaListeSoegeParamStateCO, TQ27CorbaObject)
    Q27_CLIENT_MEMBERS(TFakturaListeSoegeParamStateCO)

public:
    TFakturaListeSoegeParamStateCO();

    void CreateNew() override;
    // Every criterion and the paging back to the defaults, without notices.
    void SaetStandard();

protected:
    ~TFakturaListeSoegeParamStateCO() override;
};
