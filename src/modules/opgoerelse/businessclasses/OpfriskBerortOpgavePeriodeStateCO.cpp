/*
 * Copies the members between two objects and between the object and its server value. The shared
 * member functions do the work, except that the id is placed in FId by hand.
 */
#include "modules/opgoerelse/businessclasses/OpfriskBerortOpgavePeriodeStateCO.h"

#include "interfaces/opgoerelse/dk_kov_q27_opgoerelse_i.h"
#include "modules/main/ClientMemberCopy.h"

TOpfriskBerortOpgavePeriodeStateCO::TOpfriskBerortOpgavePeriodeStateCO() = default;

TOpfriskBerortOpgavePeriodeStateCO::~TOpfriskBerortOpgavePeriodeStateCO() = default;

void TOpfriskBerortOpgavePeriodeStateCO::Assign(TObject *Source)
{
    ClientMemberCopy::Assign(*this, Source, &TOpfriskBerortOpgavePeriodeStateCO::AssignMembers);
}

void TOpfriskBerortOpgavePeriodeStateCO::CopyState(bool Save)
{
    inherited::CopyState(Save);
    // Both callbacks receive the value as const, so they can read from it but not fill it; the
    // last one adds nothing.
    ClientMemberCopy::CopyState(
        *this, Save, &TOpfriskBerortOpgavePeriodeStateCO::MembersToValue,
        &TOpfriskBerortOpgavePeriodeStateCO::MembersFromValue,
        [&](const opgoerelse::TOpfriskBerortOpgavePeriodeState &Value) {
            // The id property before the dates: a load a bad date stops has taken the id already.
            FId = Value.id();
        },
        [](const opgoerelse::TOpfriskBerortOpgavePeriodeState &) {});
}
