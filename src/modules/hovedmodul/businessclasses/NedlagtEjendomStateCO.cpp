#include "modules/hovedmodul/businessclasses/NedlagtEjendomStateCO.h"

TNedlagtEjendomStateCO::TNedlagtEjendomStateCO() = default;

TNedlagtEjendomStateCO::~TNedlagtEjendomStateCO() = default;

void TNedlagtEjendomStateCO::Assign(TObject *Source)
{
    auto *source = dynamic_cast<TNedlagtEjendomStateCO *>(Source);
    if (!source)
        return;
    inherited::Assign(Source);
    AssignMembers(*source);
}
