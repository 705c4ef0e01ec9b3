#include "modules/opgoerelse/businessclasses/OpfriskBerortOpgavePeriodeStateCO.h"

#include "interfaces/opgoerelse/dk_kov_q27_opgoerelse_i.h"

TOpfriskBerortOpgavePeriodeStateCO::TOpfriskBerortOpgavePeriodeStateCO() = default;

TOpfriskBerortOpgavePeriodeStateCO::~TOpfriskBerortOpgavePeriodeStateCO() = default;

void TOpfriskBerortOpgavePeriodeStateCO::Assign(TObject *Source)
{
    auto *source = dynamic_cast<TOpfriskBerortOpgavePeriodeStateCO *>(Source);
    if (!source)
        return;
    inherited::Assign(Source);
    AssignMembers(*source);
}

void TOpfriskBerortOpgavePeriodeStateCO::CopyState(bool Save)
{
    inherited::CopyState(Save);
    if (Save) {
        auto value = std::make_shared<opgoerelse::TOpfriskBerortOpgavePeriodeState>();
        MembersToValue(*value);
        SetState(value);
        return;
    }
    const auto value = StateAs<opgoerelse::TOpfriskBerortOpgavePeriodeState>();
    if (!value)
        return;
    SetObjectID(value->id());
    if (value->id().isEmpty())
        return;
    // The id property before the dates: a load a bad date stops has taken the id already.
    FId = value->id();
    MembersFromValue(*value);
    if (Reloading() && IsRegistered())
        Notify(nullptr, KOVNotice::Changed, nullptr);
}
