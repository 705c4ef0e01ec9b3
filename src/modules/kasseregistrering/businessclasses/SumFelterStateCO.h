#pragma once

// The sums beside the posting grid: the request names the current posting's voucher, reference and
// payment type, the server fills in the sums.

#include "interfaces/kasseregistrering/co/SumFelterStateCO.h"
#include "modules/main/Q27CorbaObject.h"

class TSumFelterStateCO : public TQ27CorbaObject
{
    KOV_CLASS(TSumFelterStateCO, TQ27CorbaObject)
    Q27_CLIENT_MEMBERS(TSumFelterStateCO)

public:
    TSumFelterStateCO();

    // The reference as shown ("Ref."): the text part, then a blank and the number part when the text
    // holds more than blanks and the number is not null.
    QString reference() const;

protected:
    ~TSumFelterStateCO() override;
};
