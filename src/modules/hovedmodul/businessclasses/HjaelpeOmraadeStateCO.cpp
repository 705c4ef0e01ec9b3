#include "modules/hovedmodul/businessclasses/HjaelpeOmraadeStateCO.h"

THjaelpeOmraadeStateCO::THjaelpeOmraadeStateCO() = default;

THjaelpeOmraadeStateCO::~THjaelpeOmraadeStateCO() = default;

void THjaelpeOmraadeStateCO::Assign(TObject *Source)
{
    auto *source = dynamic_cast<THjaelpeOmraadeStateCO *>(Source);
    if (!source)
        return;
    inherited::Assign(Source);
    AssignMembers(*source);
}
