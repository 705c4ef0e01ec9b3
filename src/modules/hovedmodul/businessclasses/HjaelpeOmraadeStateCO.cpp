/*
 * Routes copying through the shared helper, so this class supplies the member list and no source
 * check of its own.
 */
#include "modules/hovedmodul/businessclasses/HjaelpeOmraadeStateCO.h"

#include "modules/main/ClientMemberCopy.h"

THjaelpeOmraadeStateCO::THjaelpeOmraadeStateCO() = default;

THjaelpeOmraadeStateCO::~THjaelpeOmraadeStateCO() = default;

void THjaelpeOmraadeStateCO::Assign(TObject *Source)
{
    ClientMemberCopy::Assign(*this, Source, &THjaelpeOmraadeStateCO::AssignMembers);
}
