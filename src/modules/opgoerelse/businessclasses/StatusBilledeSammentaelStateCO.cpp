/*
 * Copies a totals object by handing itself, the source and the class's own AssignMembers to the
 * shared ClientMemberCopy helper.
 */
#include "modules/opgoerelse/businessclasses/StatusBilledeSammentaelStateCO.h"

#include "modules/main/ClientMemberCopy.h"

TStatusBilledeSammentaelStateCO::TStatusBilledeSammentaelStateCO() = default;

TStatusBilledeSammentaelStateCO::~TStatusBilledeSammentaelStateCO() = default;

void TStatusBilledeSammentaelStateCO::Assign(TObject *Source)
{
    ClientMemberCopy::Assign(*this, Source, &TStatusBilledeSammentaelStateCO::AssignMembers);
}
