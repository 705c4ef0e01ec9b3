/*
 * Assign goes through ClientMemberCopy with AssignMembers, so a change to what is copied belongs
 * in that member step.
 */
#include "modules/hovedmodul/businessclasses/StamdataFasteDelStateCO.h"

#include "modules/main/ClientMemberCopy.h"

TStamdataFasteDelStateCO::TStamdataFasteDelStateCO() = default;

TStamdataFasteDelStateCO::~TStamdataFasteDelStateCO() = default;

void TStamdataFasteDelStateCO::Assign(TObject *Source)
{
    ClientMemberCopy::Assign(*this, Source, &TStamdataFasteDelStateCO::AssignMembers);
}
