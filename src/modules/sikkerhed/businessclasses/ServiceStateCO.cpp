/*
 * Copies one set of service permissions into another by handing AssignMembers to the shared
 * ClientMemberCopy::Assign.
 */
#include "modules/sikkerhed/businessclasses/ServiceStateCO.h"

#include "modules/main/ClientMemberCopy.h"

TServiceStateCO::TServiceStateCO() = default;

TServiceStateCO::~TServiceStateCO() = default;

void TServiceStateCO::Assign(TObject *Source)
{
    ClientMemberCopy::Assign(*this, Source, &TServiceStateCO::AssignMembers);
}
