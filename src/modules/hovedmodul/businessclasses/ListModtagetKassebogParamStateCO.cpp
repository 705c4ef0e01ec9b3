#include "modules/hovedmodul/businessclasses/ListModtagetKassebogParamStateCO.h"

TListModtagetKassebogParamStateCO::TListModtagetKassebogParamStateCO() = default;

TListModtagetKassebogParamStateCO::~TListModtagetKassebogParamStateCO() = default;

void TListModtagetKassebogParamStateCO::Assign(TObject *Source)
{
    auto *source = dynamic_cast<TListModtagetKassebogParamStateCO *>(Source);
    if (!source)
        return;
    inherited::Assign(Source);
    AssignMembers(*source);
}
