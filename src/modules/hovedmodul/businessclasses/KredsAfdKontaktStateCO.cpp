#include "modules/hovedmodul/businessclasses/KredsAfdKontaktStateCO.h"

TKredsAfdKontaktStateCO::TKredsAfdKontaktStateCO() = default;

TKredsAfdKontaktStateCO::~TKredsAfdKontaktStateCO() = default;

void TKredsAfdKontaktStateCO::Assign(TObject *Source)
{
    auto *source = dynamic_cast<TKredsAfdKontaktStateCO *>(Source);
    if (!source)
        return;
    inherited::Assign(Source);
    AssignMembers(*source);
}
