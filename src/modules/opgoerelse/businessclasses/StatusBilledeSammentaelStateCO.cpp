#include "modules/opgoerelse/businessclasses/StatusBilledeSammentaelStateCO.h"

TStatusBilledeSammentaelStateCO::TStatusBilledeSammentaelStateCO() = default;

TStatusBilledeSammentaelStateCO::~TStatusBilledeSammentaelStateCO() = default;

void TStatusBilledeSammentaelStateCO::Assign(TObject *Source)
{
    auto *source = dynamic_cast<TStatusBilledeSammentaelStateCO *>(Source);
    if (!source)
        return;
    inherited::Assign(Source);
    AssignMembers(*source);
}
