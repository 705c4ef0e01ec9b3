/*
 * Copies one account number to another by handing AssignMembers to the shared
 * ClientMemberCopy::Assign; construction and destruction are defaulted.
 */
#include "modules/posteringer/businessclasses/KontoNummer14CifretStateCO.h"

#include "modules/main/ClientMemberCopy.h"

TKontoNummer14CifretStateCO::TKontoNummer14CifretStateCO() = default;

TKontoNummer14CifretStateCO::~TKontoNummer14CifretStateCO() = default;

void TKontoNummer14CifretStateCO::Assign(TObject *Source)
{
    ClientMemberCopy::Assign(*this, Source, &TKontoNummer14CifretStateCO::AssignMembers);
}
