#include "modules/hovedmodul/businessclasses/ClientLoggingStateCO.h"

#include "interfaces/hovedmodul/dk_kov_q27_hovedmodul_i.h"

TClientLoggingStateCO::TClientLoggingStateCO() = default;

TClientLoggingStateCO::~TClientLoggingStateCO() = default;

void TClientLoggingStateCO::Assign(TObject *Source)
{
    auto *source = dynamic_cast<TClientLoggingStateCO *>(Source);
    if (!source)
        return;
    inherited::Assign(Source);
    AssignMembers(*source);
    Settatmsec(source->tatmsec());
    Setmemsize(source->memsize());
    Setpagingsize(source->pagingsize());
}

void TClientLoggingStateCO::CopyState(bool Save)
{
    inherited::CopyState(Save);
    if (Save) {
        auto value = std::make_shared<hovedmodul::TClientLoggingState>();
        MembersToValue(*value);
        value->setTatmsec(qint64(FTatmsec));
        value->setMemsize(qint64(FMemsize));
        value->setPagingsize(qint64(FPagingsize));
        SetState(value);
        return;
    }
    const auto value = StateAs<hovedmodul::TClientLoggingState>();
    if (!value)
        return;
    SetObjectID(value->id());
    if (value->id().isEmpty())
        return;
    MembersFromValue(*value);
    FTatmsec = int(quint32(value->tatmsec()));
    FMemsize = int(quint32(value->memsize()));
    FPagingsize = int(quint32(value->pagingsize()));
    if (Reloading() && IsRegistered())
        Notify(nullptr, KOVNotice::Changed, nullptr);
}
