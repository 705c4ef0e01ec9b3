#pragma once

// The in value of the combined save-and-recalculate call: the current property, district and chart of
// accounts, the picture and its settings, the function codes of the posting save and the calculations,
// and one flag per step the server is to run.

#include "interfaces/opgoerelsebilleder/co/BundledCallsInStateCO.h"
#include "modules/main/Q27CorbaObject.h"

class TBundledCallsInStateCO : public TQ27CorbaObject
{
    KOV_CLASS(TBundledCallsInStateCO, TQ27CorbaObject)
    Q27_CLIENT_MEMBERS(TBundledCallsInStateCO)

public:
    TBundledCallsInStateCO();

    // From another object of the class only (itself included): every property.
    void Assign(TObject *Source) override;

protected:
    ~TBundledCallsInStateCO() override;
};
