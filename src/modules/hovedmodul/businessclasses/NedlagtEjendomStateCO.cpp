/*
 * Copying a closed property is left to ClientMemberCopy, which is handed AssignMembers as the step
 * for the members.
 */
#include "modules/hovedmodul/businessclasses/NedlagtEjendomStateCO.h"

#include "modules/main/ClientMemberCopy.h"

TNedlagtEjendomStateCO::TNedlagtEjendomStateCO() = default;

TNedlagtEjendomStateCO::~TNedlagtEjendomStateCO() = default;

void TNedlagtEjendomStateCO::Assign(TObject *Source)
{
    ClientMemberCopy::Assign(*this, Source, &TNedlagtEjendomStateCO::AssignMembers);
}
