#include "modules/hovedmodul/businessclasses/KredsStateCO.h"

#include "kovtools/KOVSENumber.h"

TKredsStateCO::TKredsStateCO()
{
    // Any number of digits: neither the length nor the modulus-11 check applies.
    FCvrNr->Validation()->CheckLength = false;
    FCvrNr->Validation()->CheckModulus = false;
}

TKredsStateCO::~TKredsStateCO() = default;

void TKredsStateCO::Assign(TObject *Source)
{
    auto *source = dynamic_cast<TKredsStateCO *>(Source);
    if (!source)
        return;
    inherited::Assign(Source);
    AssignMembers(*source);
}
