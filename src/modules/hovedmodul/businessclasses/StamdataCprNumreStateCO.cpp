#include "modules/hovedmodul/businessclasses/StamdataCprNumreStateCO.h"

TStamdataCprNumreStateCO::TStamdataCprNumreStateCO() = default;

TStamdataCprNumreStateCO::~TStamdataCprNumreStateCO() = default;

void TStamdataCprNumreStateCO::Assign(TObject *Source)
{
    auto *source = dynamic_cast<TStamdataCprNumreStateCO *>(Source);
    if (!source)
        return;
    inherited::Assign(Source);
    AssignMembers(*source);
}
