#include "modules/opgoerelse/businessclasses/OpgoerelsesopgaveStateCO.h"

TOpgoerelsesopgaveStateCO::TOpgoerelsesopgaveStateCO() = default;

TOpgoerelsesopgaveStateCO::~TOpgoerelsesopgaveStateCO() = default;

void TOpgoerelsesopgaveStateCO::Assign(TObject *Source)
{
    auto *source = dynamic_cast<TOpgoerelsesopgaveStateCO *>(Source);
    if (!source)
        return;
    inherited::Assign(Source);
    AssignMembers(*source);
}
