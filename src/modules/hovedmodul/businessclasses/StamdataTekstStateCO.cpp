#include "modules/hovedmodul/businessclasses/StamdataTekstStateCO.h"

TStamdataTekstStateCO::TStamdataTekstStateCO() = default;

TStamdataTekstStateCO::~TStamdataTekstStateCO() = default;

void TStamdataTekstStateCO::Assign(TObject *Source)
{
    auto *source = dynamic_cast<TStamdataTekstStateCO *>(Source);
    if (!source)
        return;
    inherited::Assign(Source);
    AssignMembers(*source);
}
