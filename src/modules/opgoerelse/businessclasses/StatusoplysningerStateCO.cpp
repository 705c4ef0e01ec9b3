/*
 * Copies the status information by passing the class's own AssignMembers to ClientMemberCopy,
 * which carries out the assignment from the source.
 */
#include "modules/opgoerelse/businessclasses/StatusoplysningerStateCO.h"

#include "modules/main/ClientMemberCopy.h"

TStatusoplysningerStateCO::TStatusoplysningerStateCO() = default;

TStatusoplysningerStateCO::~TStatusoplysningerStateCO() = default;

void TStatusoplysningerStateCO::Assign(TObject *Source)
{
    ClientMemberCopy::Assign(*this, Source, &TStatusoplysningerStateCO::AssignMembers);
}
