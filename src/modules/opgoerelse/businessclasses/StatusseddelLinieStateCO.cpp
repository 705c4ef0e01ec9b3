#include "modules/opgoerelse/businessclasses/StatusseddelLinieStateCO.h"

TStatusseddelLinieStateCO::TStatusseddelLinieStateCO() = default;

TStatusseddelLinieStateCO::~TStatusseddelLinieStateCO() = default;

void TStatusseddelLinieStateCO::Assign(TObject *Source)
{
    auto *source = dynamic_cast<TStatusseddelLinieStateCO *>(Source);
    if (!source)
        return;
    inherited::Assign(Source);
    AssignMembers(*source);
}
