#pragma once

// The search of the sister sales product's invoice list that the cash book matches a payment with. A
// cleared invoice number holds the integer null and travels as 0.

#include "interfaces/fakturering/co/FakturaSalgListeSoegeParamStateCO.h"
#include "modules/main/Q27CorbaObject.h"

class TFakturaSalgListeSoegeParamStateCO : public TQ27CorbaObject
{
    KOV_CLASS(TFakturaSalgListeSoegeParamStateCO, TQ27CorbaObject)
    Q27_CLIENT_MEMBERS(TFakturaSalgListeSoegeParamStateCO)

public:
    TFakturaSalgListeSoegeParamStateCO();

    // Invoice number, customer name and both dates cleared; the property and the kind stay.
    void NulstilSoegning();

protected:
    ~TFakturaSalgListeSoegeParamStateCO() override;
};
