#pragma once

// A help area: a numbered group of the help links kept on the server. An emptied number cell holds the
// integer null; an empty omraadeNr goes to the server as 0.

#include "interfaces/hovedmodul/co/HjaelpeOmraadeStateCO.h"
#include "modules/main/Q27CorbaObject.h"

class THjaelpeOmraadeStateCO : public TQ27CorbaObject
{
    KOV_CLASS(THjaelpeOmraadeStateCO, TQ27CorbaObject)
    Q27_CLIENT_MEMBERS(THjaelpeOmraadeStateCO)

public:
    THjaelpeOmraadeStateCO();

    // From another help area only; any other source is ignored.
    void Assign(TObject *Source) override;

protected:
    ~THjaelpeOmraadeStateCO() override;
};
