/*
 * Copies one district's data into another by handing AssignMembers to the shared
 * ClientMemberCopy::Assign, with no members added by hand.
 */
#include "modules/sikkerhed/businessclasses/KredsoplysningerStateCO.h"

#include "modules/main/ClientMemberCopy.h"

TKredsoplysningerStateCO::TKredsoplysningerStateCO() = default;

TKredsoplysningerStateCO::~TKredsoplysningerStateCO() = default;

void TKredsoplysningerStateCO::Assign(TObject *Source)
{
    ClientMemberCopy::Assign(*this, Source, &TKredsoplysningerStateCO::AssignMembers);
}
