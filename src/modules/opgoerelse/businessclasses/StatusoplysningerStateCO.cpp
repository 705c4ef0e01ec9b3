#include "modules/opgoerelse/businessclasses/StatusoplysningerStateCO.h"

TStatusoplysningerStateCO::TStatusoplysningerStateCO() = default;

TStatusoplysningerStateCO::~TStatusoplysningerStateCO() = default;

void TStatusoplysningerStateCO::Assign(TObject *Source)
{
    auto *source = dynamic_cast<TStatusoplysningerStateCO *>(Source);
    if (!source)
        return;
    inherited::Assign(Source);
    AssignMembers(*source);
}
