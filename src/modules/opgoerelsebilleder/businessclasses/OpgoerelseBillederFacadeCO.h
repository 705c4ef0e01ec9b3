#pragma once

// The client's way to the statement-pictures server facade. So far it carries the combined
// save-and-recalculate call of the statement pictures; the picture operations follow with the rest of
// the server interface. Screens ask the system object for it at each use (opgoerelseBillederFacade).

#include <memory>

#include "modules/main/Q27CorbaFacade.h"

namespace opgoerelsebilleder {
class TOpgoerelseBillederFacadeStub;
}

class TBundledCallsInOutStateCO;
class TBundledCallsInStateCO;
class TBundledCallsOutStateCO;

class TOpgoerelseBillederFacadeCO : public TQ27CorbaFacade
{
    KOV_CLASS(TOpgoerelseBillederFacadeCO, TQ27CorbaFacade)

public:
    TOpgoerelseBillederFacadeCO();

    void CreateNew() override;
    // From another statement-pictures facade only; there is nothing of its own to copy.
    void Assign(TObject *Source) override;

    // Sends the three objects' values in one call and replaces each variable by the live client object
    // of the value that comes back (the in value as sent; null for a value without id). The caller
    // holds one reference to each object it gets and gives up the one it passed in; a failure reaches
    // the caller unchanged, with the three variables as they were.
    void DoBundledCalls(
        TBundledCallsInStateCO *&InState, TBundledCallsInOutStateCO *&InOutState, TBundledCallsOutStateCO *&OutState);

protected:
    ~TOpgoerelseBillederFacadeCO() override;

private:
    opgoerelsebilleder::TOpgoerelseBillederFacadeStub &Stub();

    std::unique_ptr<opgoerelsebilleder::TOpgoerelseBillederFacadeStub> FStub;
};
