#include "modules/hovedmodul/businessclasses/HjaelpesammenhaengStateCO.h"

#include "interfaces/hovedmodul/dk_kov_q27_hovedmodul_i.h"

THjaelpesammenhaengStateCO::THjaelpesammenhaengStateCO() = default;

THjaelpesammenhaengStateCO::~THjaelpesammenhaengStateCO() = default;

void THjaelpesammenhaengStateCO::Assign(TObject *Source)
{
    auto *source = dynamic_cast<THjaelpesammenhaengStateCO *>(Source);
    if (!source)
        return;
    inherited::Assign(Source);
    AssignMembers(*source);
}

void THjaelpesammenhaengStateCO::CopyState(bool Save)
{
    inherited::CopyState(Save);
    if (Save) {
        auto value = std::make_shared<hovedmodul::THjaelpesammenhaengState>();
        MembersToValue(*value);
        value->setIdent(IntFromNull(FIdent));
        SetState(value);
        return;
    }
    const auto value = StateAs<hovedmodul::THjaelpesammenhaengState>();
    if (!value)
        return;
    SetObjectID(value->id());
    if (value->id().isEmpty())
        return;
    MembersFromValue(*value);
    if (Reloading() && IsRegistered())
        Notify(nullptr, KOVNotice::Changed, nullptr);
}
