#include "modules/hovedmodul/businessclasses/HjaelpesammenhaengStateCO.h"

THjaelpesammenhaengStateCO::THjaelpesammenhaengStateCO() = default;

THjaelpesammenhaengStateCO::~THjaelpesammenhaengStateCO() = default;

void THjaelpesammenhaengStateCO::Assign(TObject *Source)
{
    auto *source = dynamic_cast<THjaelpesammenhaengStateCO *>(Source);
    if (!source)
        return;
    inherited::Assign(Source);
    AssignMembers(*source);
}
