/*
 * A text line is copied by ClientMemberCopy, with AssignMembers supplying the part that is
 * specific to this class.
 */
#include "modules/hovedmodul/businessclasses/StamdataTekstStateCO.h"

#include "modules/main/ClientMemberCopy.h"

TStamdataTekstStateCO::TStamdataTekstStateCO() = default;

TStamdataTekstStateCO::~TStamdataTekstStateCO() = default;

void TStamdataTekstStateCO::Assign(TObject *Source)
{
    ClientMemberCopy::Assign(*this, Source, &TStamdataTekstStateCO::AssignMembers);
}
