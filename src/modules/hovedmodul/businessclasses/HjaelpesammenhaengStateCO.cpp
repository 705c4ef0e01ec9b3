/*
 * Hands the copying of a link to the shared helper, with AssignMembers as the part specific to
 * this class.
 */
#include "modules/hovedmodul/businessclasses/HjaelpesammenhaengStateCO.h"

#include "modules/main/ClientMemberCopy.h"

THjaelpesammenhaengStateCO::THjaelpesammenhaengStateCO() = default;

THjaelpesammenhaengStateCO::~THjaelpesammenhaengStateCO() = default;

void THjaelpesammenhaengStateCO::Assign(TObject *Source)
{
    ClientMemberCopy::Assign(*this, Source, &THjaelpesammenhaengStateCO::AssignMembers);
}
