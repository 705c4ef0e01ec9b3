#include "modules/hovedmodul/businessclasses/StamdataKontorAftalerStateCO.h"

#include "interfaces/hovedmodul/dk_kov_q27_hovedmodul_i.h"

TStamdataKontorAftalerStateCO::TStamdataKontorAftalerStateCO() = default;

TStamdataKontorAftalerStateCO::~TStamdataKontorAftalerStateCO() = default;

void TStamdataKontorAftalerStateCO::Assign(TObject *Source)
{
    auto *source = dynamic_cast<TStamdataKontorAftalerStateCO *>(Source);
    if (!source)
        return;
    inherited::Assign(Source);
    AssignMembers(*source);
}

void TStamdataKontorAftalerStateCO::CopyState(bool Save)
{
    inherited::CopyState(Save);
    if (Save) {
        auto value = std::make_shared<hovedmodul::TStamdataKontorAftalerState>();
        MembersToValue(*value);
        value->setKodeForsendelsesAdresse(IntFromNull(FKodeForsendelsesAdresse));
        SetState(value);
        return;
    }
    const auto value = StateAs<hovedmodul::TStamdataKontorAftalerState>();
    if (!value)
        return;
    SetObjectID(value->id());
    if (value->id().isEmpty())
        return;
    MembersFromValue(*value);
    FKodeForsendelsesAdresse = IntToNull(FKodeForsendelsesAdresse);
    if (Reloading() && IsRegistered())
        Notify(nullptr, KOVNotice::Changed, nullptr);
}
