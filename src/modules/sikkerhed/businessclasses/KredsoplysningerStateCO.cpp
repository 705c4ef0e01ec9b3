#include "modules/sikkerhed/businessclasses/KredsoplysningerStateCO.h"

TKredsoplysningerStateCO::TKredsoplysningerStateCO() = default;

TKredsoplysningerStateCO::~TKredsoplysningerStateCO() = default;

void TKredsoplysningerStateCO::Assign(TObject *Source)
{
    auto *source = dynamic_cast<TKredsoplysningerStateCO *>(Source);
    if (!source)
        return;
    inherited::Assign(Source);
    AssignMembers(*source);
}
