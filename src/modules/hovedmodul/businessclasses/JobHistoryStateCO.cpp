#include "modules/hovedmodul/businessclasses/JobHistoryStateCO.h"

#include "interfaces/hovedmodul/dk_kov_q27_hovedmodul_i.h"
#include "kovtools/KOVClassBuilder.h"
#include "kovtools/KOVDate.h"
#include "kovtools/KOVTime.h"

KOV_BEGIN_CLASS(TJobHistoryStateCO, TQ27CorbaObject)
    .Property("idx", &TJobHistoryStateCO::idx, &TJobHistoryStateCO::Setidx)
    .Property("jobName", &TJobHistoryStateCO::jobName, &TJobHistoryStateCO::SetjobName)
    .Property("shortDescription", &TJobHistoryStateCO::shortDescription, &TJobHistoryStateCO::SetshortDescription)
    .Property("startDate", &TJobHistoryStateCO::startDate, &TJobHistoryStateCO::SetstartDate)
    .Property("startTime", &TJobHistoryStateCO::startTime, &TJobHistoryStateCO::SetstartTime)
    .Property("endDate", &TJobHistoryStateCO::endDate, &TJobHistoryStateCO::SetendDate)
    .Property("endTime", &TJobHistoryStateCO::endTime, &TJobHistoryStateCO::SetendTime)
    .Property("status", &TJobHistoryStateCO::status, &TJobHistoryStateCO::Setstatus)
    .Property("dependensesStatus", &TJobHistoryStateCO::dependensesStatus, &TJobHistoryStateCO::SetdependensesStatus)
    .Property("errorDescription", &TJobHistoryStateCO::errorDescription, &TJobHistoryStateCO::SeterrorDescription)
    .Property("serverName", &TJobHistoryStateCO::serverName, &TJobHistoryStateCO::SetserverName)
    .Property("ajourInit", &TJobHistoryStateCO::ajourInit, &TJobHistoryStateCO::SetajourInit)
    .Property("ajourDate", &TJobHistoryStateCO::ajourDate, &TJobHistoryStateCO::SetajourDate);
KOV_END_CLASS

TJobHistoryStateCO::TJobHistoryStateCO()
    : FStartDate(std::make_unique<TKOVDate>(this, QStringLiteral("startDate")))
    , FStartTime(std::make_unique<TKOVTime>(this, QStringLiteral("startTime")))
    , FEndDate(std::make_unique<TKOVDate>(this, QStringLiteral("endDate")))
    , FEndTime(std::make_unique<TKOVTime>(this, QStringLiteral("endTime")))
    , FAjourDate(std::make_unique<TKOVDate>(this, QStringLiteral("ajourDate")))
{ }

TJobHistoryStateCO::~TJobHistoryStateCO() = default;

void TJobHistoryStateCO::SetstartDate(TKOVDate *Value)
{
    FStartDate->Assign(Value);
}

void TJobHistoryStateCO::SetstartTime(TKOVTime *Value)
{
    FStartTime->Assign(Value);
}

void TJobHistoryStateCO::SetendDate(TKOVDate *Value)
{
    FEndDate->Assign(Value);
}

void TJobHistoryStateCO::SetendTime(TKOVTime *Value)
{
    FEndTime->Assign(Value);
}

void TJobHistoryStateCO::SetajourDate(TKOVDate *Value)
{
    FAjourDate->Assign(Value);
}

void TJobHistoryStateCO::Assign(TObject *Source)
{
    auto *source = dynamic_cast<TJobHistoryStateCO *>(Source);
    if (!source || source == this)
        return;
    inherited::Assign(Source);
    Setidx(source->idx());
    SetjobName(source->jobName());
    SetshortDescription(source->shortDescription());
    SetstartDate(source->startDate());
    SetstartTime(source->startTime());
    SetendDate(source->endDate());
    SetendTime(source->endTime());
    Setstatus(source->status());
    SetdependensesStatus(source->dependensesStatus());
    SeterrorDescription(source->errorDescription());
    SetserverName(source->serverName());
    SetajourInit(source->ajourInit());
    SetajourDate(source->ajourDate());
}

void TJobHistoryStateCO::CopyState(bool Save)
{
    inherited::CopyState(Save);
    if (Save) {
        auto value = std::make_shared<hovedmodul::TJobHistoryState>();
        value->setId(ObjectID());
        value->setIdx(FIdx);
        value->setJobName(FJobName);
        value->setShortDescription(FShortDescription);
        value->setStartDate(FStartDate->AsInteger());
        value->setStartTime(TimeToServer(FStartTime.get()));
        value->setEndDate(FEndDate->AsInteger());
        value->setEndTime(TimeToServer(FEndTime.get()));
        value->setStatus(FStatus);
        value->setDependensesStatus(FDependensesStatus);
        value->setErrorDescription(FErrorDescription);
        value->setServerName(FServerName);
        value->setAjourInit(FAjourInit);
        value->setAjourDate(FAjourDate->AsInteger());
        SetState(value);
        return;
    }
    const auto value = StateAs<hovedmodul::TJobHistoryState>();
    if (!value)
        return;
    SetObjectID(value->id());
    if (value->id().isEmpty())
        return;
    // Dates and times first, so that one the calendar or clock does not know fails before the plain
    // fields change.
    FStartDate->SetAsInteger(value->startDate());
    FStartTime->SetAsInteger(value->startTime());
    FEndDate->SetAsInteger(value->endDate());
    FEndTime->SetAsInteger(value->endTime());
    FAjourDate->SetAsInteger(value->ajourDate());
    FIdx = value->idx();
    FJobName = value->jobName();
    FShortDescription = value->shortDescription();
    FStatus = value->status();
    FDependensesStatus = value->dependensesStatus();
    FErrorDescription = value->errorDescription();
    FServerName = value->serverName();
    FAjourInit = value->ajourInit();
    if (Reloading() && IsRegistered())
        Notify(nullptr, KOVNotice::Changed, nullptr);
}

std::shared_ptr<hovedmodul::TJobHistoryState> TJobHistoryStateCO::GetState()
{
    RunCopyState(true);
    auto value = StateAs<hovedmodul::TJobHistoryState>();
    SetState(nullptr);
    return value;
}
