/*
 * Copies one object to another by handing AssignMembers to ClientMemberCopy::Assign; construction
 * and destruction are the defaults.
 */
#include "modules/opgoerelse/businessclasses/DatoOgInitialStateCO.h"

#include "modules/main/ClientMemberCopy.h"

TDatoOgInitialStateCO::TDatoOgInitialStateCO() = default;

TDatoOgInitialStateCO::~TDatoOgInitialStateCO() = default;

void TDatoOgInitialStateCO::Assign(TObject *Source)
{
    ClientMemberCopy::Assign(*this, Source, &TDatoOgInitialStateCO::AssignMembers);
}
