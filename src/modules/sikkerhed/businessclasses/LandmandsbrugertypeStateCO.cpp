/*
 * Copies one description line into another by handing AssignMembers to the shared
 * ClientMemberCopy::Assign, with no members added by hand.
 */
#include "modules/sikkerhed/businessclasses/LandmandsbrugertypeStateCO.h"

#include "modules/main/ClientMemberCopy.h"

TLandmandsbrugertypeStateCO::TLandmandsbrugertypeStateCO() = default;

TLandmandsbrugertypeStateCO::~TLandmandsbrugertypeStateCO() = default;

void TLandmandsbrugertypeStateCO::Assign(TObject *Source)
{
    ClientMemberCopy::Assign(*this, Source, &TLandmandsbrugertypeStateCO::AssignMembers);
}
