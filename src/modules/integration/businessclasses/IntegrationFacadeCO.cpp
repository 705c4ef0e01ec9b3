/*
 * Describes the facade's class to the run-time class system and makes its stub in CreateNew, after
 * the base class's part.
 */
#include "modules/integration/businessclasses/IntegrationFacadeCO.h"

#include "interfaces/integration/dk_kov_q27_integration_c.h"
#include "kovtools/KOVClassBuilder.h"

KOV_BEGIN_CLASS(TIntegrationFacadeCO, TQ27CorbaFacade);
KOV_END_CLASS

TIntegrationFacadeCO::TIntegrationFacadeCO() = default;

// Defined here, where the stub's type is complete, as unique_ptr needs to delete it.
TIntegrationFacadeCO::~TIntegrationFacadeCO() = default;

void TIntegrationFacadeCO::CreateNew()
{
    inherited::CreateNew();
    FStub = std::make_unique<integration::TIntegrationFacadeStub>();
}

void TIntegrationFacadeCO::Assign(TObject *Source)
{
    if (dynamic_cast<TIntegrationFacadeCO *>(Source))
        inherited::Assign(Source);
}
