#pragma once

// The server's answer to a log-on: who the user is, the user type and district the user works in and
// how many properties the user is legalised to. The client only reads it.

#include "interfaces/sikkerhed/co/LogonInfoStateCO.h"
#include "modules/main/Q27CorbaObject.h"

class TLogonInfoStateCO : public TQ27CorbaObject
{
    KOV_CLASS(TLogonInfoStateCO, TQ27CorbaObject)
    Q27_CLIENT_MEMBERS(TLogonInfoStateCO)

public:
    TLogonInfoStateCO();

    // From another log-on answer only; any other source is ignored.
    void Assign(TObject *Source) override;

protected:
    ~TLogonInfoStateCO() override;
};
