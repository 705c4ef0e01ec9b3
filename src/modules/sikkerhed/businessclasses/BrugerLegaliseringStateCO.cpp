#include "modules/sikkerhed/businessclasses/BrugerLegaliseringStateCO.h"

TBrugerLegaliseringStateCO::TBrugerLegaliseringStateCO() = default;

TBrugerLegaliseringStateCO::~TBrugerLegaliseringStateCO() = default;

void TBrugerLegaliseringStateCO::Assign(TObject *Source)
{
    auto *source = dynamic_cast<TBrugerLegaliseringStateCO *>(Source);
    if (!source)
        return;
    inherited::Assign(Source);
    AssignMembers(*source);
}
