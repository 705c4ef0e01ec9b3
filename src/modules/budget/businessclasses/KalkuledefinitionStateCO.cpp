/*
 * Carries the comment of a calculation definition through a load and a save beside the ordinary
 * members. On a save a new value is filled from the members and given the comment before it
 * becomes the state; on a load the comment is picked out of the value received.
 */
#include "modules/budget/businessclasses/KalkuledefinitionStateCO.h"

#include "interfaces/budget/i/KalkuledefinitionState.h"
#include "kovtools/KOVDate.h"
#include "modules/main/ClientMemberCopy.h"

namespace {

using TKalkuledefinitionValue = budget::TKalkuledefinitionState;

} // namespace

TKalkuledefinitionStateCO::TKalkuledefinitionStateCO() = default;

TKalkuledefinitionStateCO::~TKalkuledefinitionStateCO() = default;

void TKalkuledefinitionStateCO::CreateNew()
{
    inherited::CreateNew();
    // An integer of 0 is the open end.
    FPeriodeTil->SetAsInteger(0);
}

void TKalkuledefinitionStateCO::CopyState(bool Save)
{
    inherited::CopyState(Save);
    if (Save) {
        auto value = std::make_shared<TKalkuledefinitionValue>();
        MembersToValue(*value);
        value->setKommentar(FKommentar);
        SetState(value);
        return;
    }
    ClientMemberCopy::LoadState(*this, &TKalkuledefinitionStateCO::MembersFromValue,
        [&](const TKalkuledefinitionValue &Value) { FKommentar = Value.kommentar(); });
}
