#include "modules/hovedmodul/businessclasses/BeskatningsformStateCO.h"

TBeskatningsformStateCO::TBeskatningsformStateCO() = default;

TBeskatningsformStateCO::~TBeskatningsformStateCO() = default;

void TBeskatningsformStateCO::Assign(TObject *Source)
{
    auto *source = dynamic_cast<TBeskatningsformStateCO *>(Source);
    if (!source)
        return;
    inherited::Assign(Source);
    AssignMembers(*source);
}
