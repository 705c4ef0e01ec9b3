#include "modules/sikkerhed/businessclasses/LogonInfoStateCO.h"

TLogonInfoStateCO::TLogonInfoStateCO() = default;

TLogonInfoStateCO::~TLogonInfoStateCO() = default;

void TLogonInfoStateCO::Assign(TObject *Source)
{
    auto *source = dynamic_cast<TLogonInfoStateCO *>(Source);
    if (!source)
        return;
    inherited::Assign(Source);
    AssignMembers(*source);
}
