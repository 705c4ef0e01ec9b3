/*
 * Copies one legalisation into another by handing AssignMembers to the shared
 * ClientMemberCopy::Assign, which takes the source as a plain TObject.
 */
#include "modules/sikkerhed/businessclasses/BrugerLegaliseringStateCO.h"

#include "modules/main/ClientMemberCopy.h"

TBrugerLegaliseringStateCO::TBrugerLegaliseringStateCO() = default;

TBrugerLegaliseringStateCO::~TBrugerLegaliseringStateCO() = default;

void TBrugerLegaliseringStateCO::Assign(TObject *Source)
{
    ClientMemberCopy::Assign(*this, Source, &TBrugerLegaliseringStateCO::AssignMembers);
}
