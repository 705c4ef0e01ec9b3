#include "modules/hovedmodul/businessclasses/EnvironmentInfoStateCO.h"

TEnvironmentInfoStateCO::TEnvironmentInfoStateCO() = default;

TEnvironmentInfoStateCO::~TEnvironmentInfoStateCO() = default;

void TEnvironmentInfoStateCO::Assign(TObject *Source)
{
    auto *source = dynamic_cast<TEnvironmentInfoStateCO *>(Source);
    if (!source)
        return;
    inherited::Assign(Source);
    AssignMembers(*source);
}
