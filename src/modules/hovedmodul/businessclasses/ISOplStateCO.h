#pragma once

// One line of an I/S (partnership) composition: the partnership line itself or one participant with its
// share. The client never sends the value's isPartner; it travels as false. An open-ended period has an
// empty datoTil on the client and OpenEndDate on the server.

#include "interfaces/hovedmodul/co/ISOplStateCO.h"
#include "modules/main/Q27CorbaObject.h"

class TISOplStateCO : public TQ27CorbaObject
{
    KOV_CLASS(TISOplStateCO, TQ27CorbaObject)
    Q27_CLIENT_MEMBERS(TISOplStateCO)

public:
    TISOplStateCO();

    // The server's end date of an open-ended period.
    static constexpr int OpenEndDate = 99991231;

protected:
    ~TISOplStateCO() override;
};
