/*
 * Copies one slip line from another through ClientMemberCopy, with the class's own AssignMembers
 * as the member step.
 */
#include "modules/opgoerelse/businessclasses/StatusseddelLinieStateCO.h"

#include "modules/main/ClientMemberCopy.h"

TStatusseddelLinieStateCO::TStatusseddelLinieStateCO() = default;

TStatusseddelLinieStateCO::~TStatusseddelLinieStateCO() = default;

void TStatusseddelLinieStateCO::Assign(TObject *Source)
{
    ClientMemberCopy::Assign(*this, Source, &TStatusseddelLinieStateCO::AssignMembers);
}
