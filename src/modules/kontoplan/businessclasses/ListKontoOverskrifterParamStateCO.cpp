#include "modules/kontoplan/businessclasses/ListKontoOverskrifterParamStateCO.h"

TListKontoOverskrifterParamStateCO::TListKontoOverskrifterParamStateCO() = default;

TListKontoOverskrifterParamStateCO::~TListKontoOverskrifterParamStateCO() = default;

void TListKontoOverskrifterParamStateCO::Assign(TObject *Source)
{
    auto *source = dynamic_cast<TListKontoOverskrifterParamStateCO *>(Source);
    if (!source)
        return;
    inherited::Assign(Source);
    AssignMembers(*source);
}
