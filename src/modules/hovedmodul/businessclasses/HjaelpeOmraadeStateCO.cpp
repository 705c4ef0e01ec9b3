#include "modules/hovedmodul/businessclasses/HjaelpeOmraadeStateCO.h"

#include "interfaces/hovedmodul/dk_kov_q27_hovedmodul_i.h"

THjaelpeOmraadeStateCO::THjaelpeOmraadeStateCO() = default;

THjaelpeOmraadeStateCO::~THjaelpeOmraadeStateCO() = default;

void THjaelpeOmraadeStateCO::Assign(TObject *Source)
{
    auto *source = dynamic_cast<THjaelpeOmraadeStateCO *>(Source);
    if (!source)
        return;
    inherited::Assign(Source);
    AssignMembers(*source);
}

void THjaelpeOmraadeStateCO::CopyState(bool Save)
{
    inherited::CopyState(Save);
    if (Save) {
        auto value = std::make_shared<hovedmodul::THjaelpeOmraadeState>();
        MembersToValue(*value);
        value->setOmraadeNr(IntFromNull(FOmraadeNr));
        SetState(value);
        return;
    }
    const auto value = StateAs<hovedmodul::THjaelpeOmraadeState>();
    if (!value)
        return;
    SetObjectID(value->id());
    if (value->id().isEmpty())
        return;
    MembersFromValue(*value);
    if (Reloading() && IsRegistered())
        Notify(nullptr, KOVNotice::Changed, nullptr);
}
