#pragma once

// The filter with which the job-history screen asks for runs; the server applies it, the client sends it
// as it is. The value's errorCode and errorText are not the filter's and travel empty.

#include <memory>

#include <QString>

#include "modules/main/Q27CorbaObject.h"

class TKOVDate;
class TKOVTime;
namespace hovedmodul {
class TJobsHistoryFilterParamState;
}

class TJobsHistoryFilterParamStateCO : public TQ27CorbaObject
{
    KOV_CLASS(TJobsHistoryFilterParamStateCO, TQ27CorbaObject)

public:
    static inline const QString ServerName = QStringLiteral("dk.kov.q27.hovedmodul.server.JobsHistoryFilterParamState");

    TJobsHistoryFilterParamStateCO();

    QString idx() const { return Loaded(QStringLiteral("idx"), FIdx); }
    void Setidx(const QString &Value) { SetField(QStringLiteral("idx"), FIdx, Value); }
    QString jobName() const { return Loaded(QStringLiteral("jobName"), FJobName); }
    void SetjobName(const QString &Value) { SetField(QStringLiteral("jobName"), FJobName, Value); }
    QString shortDescription() const { return Loaded(QStringLiteral("shortDescription"), FShortDescription); }
    void SetshortDescription(const QString &Value)
    {
        SetField(QStringLiteral("shortDescription"), FShortDescription, Value);
    }
    TKOVDate *startDate() const { return Loaded(QStringLiteral("startDate"), FStartDate).get(); }
    void SetstartDate(TKOVDate *Value);
    TKOVTime *startTime() const { return Loaded(QStringLiteral("startTime"), FStartTime).get(); }
    void SetstartTime(TKOVTime *Value);
    TKOVDate *endDate() const { return Loaded(QStringLiteral("endDate"), FEndDate).get(); }
    void SetendDate(TKOVDate *Value);
    TKOVTime *endTime() const { return Loaded(QStringLiteral("endTime"), FEndTime).get(); }
    void SetendTime(TKOVTime *Value);
    QString dependensesStatus() const { return Loaded(QStringLiteral("dependensesStatus"), FDependensesStatus); }
    void SetdependensesStatus(const QString &Value)
    {
        SetField(QStringLiteral("dependensesStatus"), FDependensesStatus, Value);
    }
    QString ajourInit() const { return Loaded(QStringLiteral("ajourInit"), FAjourInit); }
    void SetajourInit(const QString &Value) { SetField(QStringLiteral("ajourInit"), FAjourInit, Value); }
    TKOVDate *ajourDate() const { return Loaded(QStringLiteral("ajourDate"), FAjourDate).get(); }
    void SetajourDate(TKOVDate *Value);
    bool checkForErrorStatus() const { return Loaded(QStringLiteral("checkForErrorStatus"), FCheckForErrorStatus); }
    void SetcheckForErrorStatus(bool Value)
    {
        SetField(QStringLiteral("checkForErrorStatus"), FCheckForErrorStatus, Value);
    }
    bool checkForCompleteStatus() const
    {
        return Loaded(QStringLiteral("checkForCompleteStatus"), FCheckForCompleteStatus);
    }
    void SetcheckForCompleteStatus(bool Value)
    {
        SetField(QStringLiteral("checkForCompleteStatus"), FCheckForCompleteStatus, Value);
    }
    bool checkForInfomationStatus() const
    {
        return Loaded(QStringLiteral("checkForInfomationStatus"), FCheckForInfomationStatus);
    }
    void SetcheckForInfomationStatus(bool Value)
    {
        SetField(QStringLiteral("checkForInfomationStatus"), FCheckForInfomationStatus, Value);
    }
    bool checkForRunningStatus() const
    {
        return Loaded(QStringLiteral("checkForRunningStatus"), FCheckForRunningStatus);
    }
    void SetcheckForRunningStatus(bool Value)
    {
        SetField(QStringLiteral("checkForRunningStatus"), FCheckForRunningStatus, Value);
    }
    bool checkForWaitingStatus() const
    {
        return Loaded(QStringLiteral("checkForWaitingStatus"), FCheckForWaitingStatus);
    }
    void SetcheckForWaitingStatus(bool Value)
    {
        SetField(QStringLiteral("checkForWaitingStatus"), FCheckForWaitingStatus, Value);
    }

    void Assign(TObject *Source) override;
    void CopyState(bool Save) override;
    // A new value for a server call; the object keeps no copy.
    std::shared_ptr<hovedmodul::TJobsHistoryFilterParamState> GetState();

protected:
    ~TJobsHistoryFilterParamStateCO() override;

private:
    QString FIdx;
    QString FJobName;
    QString FShortDescription;
    std::unique_ptr<TKOVDate> FStartDate;
    std::unique_ptr<TKOVTime> FStartTime;
    std::unique_ptr<TKOVDate> FEndDate;
    std::unique_ptr<TKOVTime> FEndTime;
    QString FDependensesStatus;
    QString FAjourInit;
    std::unique_ptr<TKOVDate> FAjourDate;
    bool FCheckForErrorStatus = false;
    bool FCheckForCompleteStatus = false;
    bool FCheckForInfomationStatus = false;
    bool FCheckForRunningStatus = false;
    bool FCheckForWaitingStatus = false;
};
