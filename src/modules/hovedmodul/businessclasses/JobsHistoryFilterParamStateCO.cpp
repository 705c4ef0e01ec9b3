#include "modules/hovedmodul/businessclasses/JobsHistoryFilterParamStateCO.h"

#include "interfaces/hovedmodul/dk_kov_q27_hovedmodul_i.h"
#include "kovtools/KOVClassBuilder.h"
#include "kovtools/KOVDate.h"
#include "kovtools/KOVTime.h"

KOV_BEGIN_CLASS(TJobsHistoryFilterParamStateCO, TQ27CorbaObject)
    .Property("idx", &TJobsHistoryFilterParamStateCO::idx, &TJobsHistoryFilterParamStateCO::Setidx)
    .Property("jobName", &TJobsHistoryFilterParamStateCO::jobName, &TJobsHistoryFilterParamStateCO::SetjobName)
    .Property("shortDescription", &TJobsHistoryFilterParamStateCO::shortDescription,
        &TJobsHistoryFilterParamStateCO::SetshortDescription)
    .Property("startDate", &TJobsHistoryFilterParamStateCO::startDate, &TJobsHistoryFilterParamStateCO::SetstartDate)
    .Property("startTime", &TJobsHistoryFilterParamStateCO::startTime, &TJobsHistoryFilterParamStateCO::SetstartTime)
    .Property("endDate", &TJobsHistoryFilterParamStateCO::endDate, &TJobsHistoryFilterParamStateCO::SetendDate)
    .Property("endTime", &TJobsHistoryFilterParamStateCO::endTime, &TJobsHistoryFilterParamStateCO::SetendTime)
    .Property("dependensesStatus", &TJobsHistoryFilterParamStateCO::dependensesStatus,
        &TJobsHistoryFilterParamStateCO::SetdependensesStatus)
    .Property("ajourInit", &TJobsHistoryFilterParamStateCO::ajourInit, &TJobsHistoryFilterParamStateCO::SetajourInit)
    .Property("ajourDate", &TJobsHistoryFilterParamStateCO::ajourDate, &TJobsHistoryFilterParamStateCO::SetajourDate)
    .Property("checkForErrorStatus", &TJobsHistoryFilterParamStateCO::checkForErrorStatus,
        &TJobsHistoryFilterParamStateCO::SetcheckForErrorStatus)
    .Property("checkForCompleteStatus", &TJobsHistoryFilterParamStateCO::checkForCompleteStatus,
        &TJobsHistoryFilterParamStateCO::SetcheckForCompleteStatus)
    .Property("checkForInfomationStatus", &TJobsHistoryFilterParamStateCO::checkForInfomationStatus,
        &TJobsHistoryFilterParamStateCO::SetcheckForInfomationStatus)
    .Property("checkForRunningStatus", &TJobsHistoryFilterParamStateCO::checkForRunningStatus,
        &TJobsHistoryFilterParamStateCO::SetcheckForRunningStatus)
    .Property("checkForWaitingStatus", &TJobsHistoryFilterParamStateCO::checkForWaitingStatus,
        &TJobsHistoryFilterParamStateCO::SetcheckForWaitingStatus);
KOV_END_CLASS

TJobsHistoryFilterParamStateCO::TJobsHistoryFilterParamStateCO()
    : FStartDate(std::make_unique<TKOVDate>(this, QStringLiteral("startDate")))
    , FStartTime(std::make_unique<TKOVTime>(this, QStringLiteral("startTime")))
    , FEndDate(std::make_unique<TKOVDate>(this, QStringLiteral("endDate")))
    , FEndTime(std::make_unique<TKOVTime>(this, QStringLiteral("endTime")))
    , FAjourDate(std::make_unique<TKOVDate>(this, QStringLiteral("ajourDate")))
{ }

TJobsHistoryFilterParamStateCO::~TJobsHistoryFilterParamStateCO() = default;

void TJobsHistoryFilterParamStateCO::SetstartDate(TKOVDate *Value)
{
    FStartDate->Assign(Value);
}

void TJobsHistoryFilterParamStateCO::SetstartTime(TKOVTime *Value)
{
    FStartTime->Assign(Value);
}

void TJobsHistoryFilterParamStateCO::SetendDate(TKOVDate *Value)
{
    FEndDate->Assign(Value);
}

void TJobsHistoryFilterParamStateCO::SetendTime(TKOVTime *Value)
{
    FEndTime->Assign(Value);
}

void TJobsHistoryFilterParamStateCO::SetajourDate(TKOVDate *Value)
{
    FAjourDate->Assign(Value);
}

void TJobsHistoryFilterParamStateCO::Assign(TObject *Source)
{
    auto *source = dynamic_cast<TJobsHistoryFilterParamStateCO *>(Source);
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
    SetdependensesStatus(source->dependensesStatus());
    SetajourInit(source->ajourInit());
    SetajourDate(source->ajourDate());
    SetcheckForErrorStatus(source->checkForErrorStatus());
    SetcheckForCompleteStatus(source->checkForCompleteStatus());
    SetcheckForInfomationStatus(source->checkForInfomationStatus());
    SetcheckForRunningStatus(source->checkForRunningStatus());
    SetcheckForWaitingStatus(source->checkForWaitingStatus());
}

void TJobsHistoryFilterParamStateCO::CopyState(bool Save)
{
    inherited::CopyState(Save);
    if (Save) {
        auto value = std::make_shared<hovedmodul::TJobsHistoryFilterParamState>();
        value->setId(ObjectID());
        value->setIdx(FIdx);
        value->setJobName(FJobName);
        value->setShortDescription(FShortDescription);
        value->setStartDate(FStartDate->AsInteger());
        value->setStartTime(TimeToServer(FStartTime.get()));
        value->setEndDate(FEndDate->AsInteger());
        value->setEndTime(TimeToServer(FEndTime.get()));
        value->setDependensesStatus(FDependensesStatus);
        value->setAjourInit(FAjourInit);
        value->setAjourDate(FAjourDate->AsInteger());
        value->setCheckForErrorStatus(FCheckForErrorStatus);
        value->setCheckForCompleteStatus(FCheckForCompleteStatus);
        value->setCheckForInfomationStatus(FCheckForInfomationStatus);
        value->setCheckForRunningStatus(FCheckForRunningStatus);
        value->setCheckForWaitingStatus(FCheckForWaitingStatus);
        SetState(value);
        return;
    }
    const auto value = StateAs<hovedmodul::TJobsHistoryFilterParamState>();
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
    FDependensesStatus = value->dependensesStatus();
    FAjourInit = value->ajourInit();
    FCheckForErrorStatus = value->checkForErrorStatus();
    FCheckForCompleteStatus = value->checkForCompleteStatus();
    FCheckForInfomationStatus = value->checkForInfomationStatus();
    FCheckForRunningStatus = value->checkForRunningStatus();
    FCheckForWaitingStatus = value->checkForWaitingStatus();
    if (Reloading() && IsRegistered())
        Notify(nullptr, KOVNotice::Changed, nullptr);
}

std::shared_ptr<hovedmodul::TJobsHistoryFilterParamState> TJobsHistoryFilterParamStateCO::GetState()
{
    RunCopyState(true);
    auto value = StateAs<hovedmodul::TJobsHistoryFilterParamState>();
    SetState(nullptr);
    return value;
}
