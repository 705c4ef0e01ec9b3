#pragma once

// One entry of the server's environment: a key, its value and the text that shows it.

#include "interfaces/hovedmodul/co/EnvironmentInfoStateCO.h"
#include "modules/main/Q27CorbaObject.h"

class TEnvironmentInfoStateCO : public TQ27CorbaObject
{
    KOV_CLASS(TEnvironmentInfoStateCO, TQ27CorbaObject)
    Q27_CLIENT_MEMBERS(TEnvironmentInfoStateCO)

public:
    TEnvironmentInfoStateCO();

    // From another entry only; any other source is ignored.
    void Assign(TObject *Source) override;

protected:
    ~TEnvironmentInfoStateCO() override;
};
