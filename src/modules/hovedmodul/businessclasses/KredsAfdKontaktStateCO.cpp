/*
 * Copies a contact by way of the shared helper, which is told through AssignMembers what belongs
 * to this class.
 */
#include "modules/hovedmodul/businessclasses/KredsAfdKontaktStateCO.h"

#include "modules/main/ClientMemberCopy.h"

TKredsAfdKontaktStateCO::TKredsAfdKontaktStateCO() = default;

TKredsAfdKontaktStateCO::~TKredsAfdKontaktStateCO() = default;

void TKredsAfdKontaktStateCO::Assign(TObject *Source)
{
    ClientMemberCopy::Assign(*this, Source, &TKredsAfdKontaktStateCO::AssignMembers);
}
