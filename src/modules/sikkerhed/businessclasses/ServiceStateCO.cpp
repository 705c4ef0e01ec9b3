#include "modules/sikkerhed/businessclasses/ServiceStateCO.h"

TServiceStateCO::TServiceStateCO() = default;

TServiceStateCO::~TServiceStateCO() = default;

void TServiceStateCO::Assign(TObject *Source)
{
    auto *source = dynamic_cast<TServiceStateCO *>(Source);
    if (!source)
        return;
    inherited::Assign(Source);
    AssignMembers(*source);
}
