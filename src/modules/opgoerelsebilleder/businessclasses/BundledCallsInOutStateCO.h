#pragma once

// The in-out value of the combined save-and-recalculate call: the posting and counter-posting sent, and
// as the server returns them. The properties hold the server values themselves, shared, not copied.

#include <memory>

#include "interfaces/opgoerelsebilleder/co/BundledCallsInOutStateCO.h"
#include "modules/main/Q27CorbaObject.h"

class TBundledCallsInOutStateCO : public TQ27CorbaObject
{
    KOV_CLASS(TBundledCallsInOutStateCO, TQ27CorbaObject)
    Q27_CLIENT_MEMBERS(TBundledCallsInOutStateCO)

public:
    using TPostering = std::shared_ptr<posteringer::TPosteringState>;

    TBundledCallsInOutStateCO();

    // From another object of the class only: both postings, shared.
    void Assign(TObject *Source) override;

protected:
    ~TBundledCallsInOutStateCO() override;
};
