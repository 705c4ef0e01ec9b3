#pragma once

// The client's facade of the integration server module. It owns the module's stub and has no calls of its
// own: the operations are the server's interface to other systems, which no screen uses.

#include <memory>

#include "modules/main/Q27CorbaFacade.h"

namespace integration {
class TIntegrationFacadeStub;
}

class TIntegrationFacadeCO : public TQ27CorbaFacade
{
    KOV_CLASS(TIntegrationFacadeCO, TQ27CorbaFacade)

public:
    TIntegrationFacadeCO();

    void CreateNew() override;
    // From another integration facade only; there is nothing of its own to copy.
    void Assign(TObject *Source) override;

    // The stub CreateNew made; null on an object made otherwise.
    integration::TIntegrationFacadeStub *Stub() const { return FStub.get(); }

protected:
    ~TIntegrationFacadeCO() override;

private:
    std::unique_ptr<integration::TIntegrationFacadeStub> FStub;
};
