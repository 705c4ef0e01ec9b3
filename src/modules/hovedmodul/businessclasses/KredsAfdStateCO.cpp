#include "modules/hovedmodul/businessclasses/KredsAfdStateCO.h"

#include "kovtools/KOVSENumber.h"
#include "modules/main/ClientMemberCopy.h"

TKredsAfdStateCO::TKredsAfdStateCO()
{
    // Any number of digits: neither the length nor the modulus-11 check applies.
    FSeNr->Validation()->CheckLength = false;
    FSeNr->Validation()->CheckModulus = false;
}

TKredsAfdStateCO::~TKredsAfdStateCO() = default;

void TKredsAfdStateCO::Assign(TObject *Source)
{
    ClientMemberCopy::Assign(*this, Source, &TKredsAfdStateCO::AssignMembers);
}
