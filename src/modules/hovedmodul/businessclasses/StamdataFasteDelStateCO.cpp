#include "modules/hovedmodul/businessclasses/StamdataFasteDelStateCO.h"

TStamdataFasteDelStateCO::TStamdataFasteDelStateCO() = default;

TStamdataFasteDelStateCO::~TStamdataFasteDelStateCO() = default;

void TStamdataFasteDelStateCO::Assign(TObject *Source)
{
    auto *source = dynamic_cast<TStamdataFasteDelStateCO *>(Source);
    if (!source)
        return;
    inherited::Assign(Source);
    AssignMembers(*source);
}
