/*
 * Copies one object to another by handing AssignMembers to ClientMemberCopy::Assign, with default
 * construction and destruction.
 */
#include "modules/opgoerelse/businessclasses/MomsEnergiBeregnStateCO.h"

#include "modules/main/ClientMemberCopy.h"

TMomsEnergiBeregnStateCO::TMomsEnergiBeregnStateCO() = default;

TMomsEnergiBeregnStateCO::~TMomsEnergiBeregnStateCO() = default;

void TMomsEnergiBeregnStateCO::Assign(TObject *Source)
{
    ClientMemberCopy::Assign(*this, Source, &TMomsEnergiBeregnStateCO::AssignMembers);
}
