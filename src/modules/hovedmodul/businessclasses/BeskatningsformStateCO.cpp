/*
 * Copies one object's members into another by passing its own AssignMembers to the shared
 * ClientMemberCopy helper.
 */
#include "modules/hovedmodul/businessclasses/BeskatningsformStateCO.h"

#include "modules/main/ClientMemberCopy.h"

TBeskatningsformStateCO::TBeskatningsformStateCO() = default;

TBeskatningsformStateCO::~TBeskatningsformStateCO() = default;

void TBeskatningsformStateCO::Assign(TObject *Source)
{
    ClientMemberCopy::Assign(*this, Source, &TBeskatningsformStateCO::AssignMembers);
}
