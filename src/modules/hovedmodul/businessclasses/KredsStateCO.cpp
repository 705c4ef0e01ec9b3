#include "modules/hovedmodul/businessclasses/KredsStateCO.h"

#include "kovtools/KOVSENumber.h"
#include "modules/main/ClientMemberCopy.h"

TKredsStateCO::TKredsStateCO()
{
    // Any number of digits: neither the length nor the modulus-11 check applies.
    FCvrNr->Validation()->CheckLength = false;
    FCvrNr->Validation()->CheckModulus = false;
}

TKredsStateCO::~TKredsStateCO() = default;

void TKredsStateCO::Assign(TObject *Source)
{
    ClientMemberCopy::Assign(*this, Source, &TKredsStateCO::AssignMembers);
}
