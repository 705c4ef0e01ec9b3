#include "modules/hovedmodul/businessclasses/KredsAfdStateCO.h"

#include "kovtools/KOVSENumber.h"

TKredsAfdStateCO::TKredsAfdStateCO()
{
    // Any number of digits: neither the length nor the modulus-11 check applies.
    FSeNr->Validation()->CheckLength = false;
    FSeNr->Validation()->CheckModulus = false;
}

TKredsAfdStateCO::~TKredsAfdStateCO() = default;

void TKredsAfdStateCO::Assign(TObject *Source)
{
    auto *source = dynamic_cast<TKredsAfdStateCO *>(Source);
    if (!source)
        return;
    inherited::Assign(Source);
    AssignMembers(*source);
}
