/*
 * Assign passes the copy of the CPR numbers to ClientMemberCopy, so the choice of members lies in
 * AssignMembers.
 */
#include "modules/hovedmodul/businessclasses/StamdataCprNumreStateCO.h"

#include "modules/main/ClientMemberCopy.h"

TStamdataCprNumreStateCO::TStamdataCprNumreStateCO() = default;

TStamdataCprNumreStateCO::~TStamdataCprNumreStateCO() = default;

void TStamdataCprNumreStateCO::Assign(TObject *Source)
{
    ClientMemberCopy::Assign(*this, Source, &TStamdataCprNumreStateCO::AssignMembers);
}
