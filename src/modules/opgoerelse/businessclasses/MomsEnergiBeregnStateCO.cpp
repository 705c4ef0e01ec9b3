#include "modules/opgoerelse/businessclasses/MomsEnergiBeregnStateCO.h"

TMomsEnergiBeregnStateCO::TMomsEnergiBeregnStateCO() = default;

TMomsEnergiBeregnStateCO::~TMomsEnergiBeregnStateCO() = default;

void TMomsEnergiBeregnStateCO::Assign(TObject *Source)
{
    auto *source = dynamic_cast<TMomsEnergiBeregnStateCO *>(Source);
    if (!source)
        return;
    inherited::Assign(Source);
    AssignMembers(*source);
}
