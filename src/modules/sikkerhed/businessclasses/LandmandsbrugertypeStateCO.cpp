#include "modules/sikkerhed/businessclasses/LandmandsbrugertypeStateCO.h"

TLandmandsbrugertypeStateCO::TLandmandsbrugertypeStateCO() = default;

TLandmandsbrugertypeStateCO::~TLandmandsbrugertypeStateCO() = default;

void TLandmandsbrugertypeStateCO::Assign(TObject *Source)
{
    auto *source = dynamic_cast<TLandmandsbrugertypeStateCO *>(Source);
    if (!source)
        return;
    inherited::Assign(Source);
    AssignMembers(*source);
}
