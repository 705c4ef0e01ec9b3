#pragma once

// An area of the server's error texts: the thousands of an error code above 1,000,000.

#include "interfaces/hovedmodul/co/FejltekstDelopgaveStateCO.h"
#include "modules/main/Q27CorbaObject.h"

class TFejltekstDelopgaveStateCO : public TQ27CorbaObject
{
    KOV_CLASS(TFejltekstDelopgaveStateCO, TQ27CorbaObject)
    Q27_CLIENT_MEMBERS(TFejltekstDelopgaveStateCO)

public:
    TFejltekstDelopgaveStateCO();

    // From another area only; any other source is ignored.
    void Assign(TObject *Source) override;

protected:
    ~TFejltekstDelopgaveStateCO() override;
};
