#pragma once

// One run of a server batch job: start, end, status ("C", "E", "I", "S" or "W") and error text.

#include <memory>

#include <QChar>
#include <QString>

#include "modules/main/Q27CorbaObject.h"

class TKOVDate;
class TKOVTime;
namespace hovedmodul {
class TJobHistoryState;
}

class TJobHistoryStateCO : public TQ27CorbaObject
{
    KOV_CLASS(TJobHistoryStateCO, TQ27CorbaObject)

public:
    static inline const QString ServerName = QStringLiteral("dk.kov.q27.hovedmodul.server.JobHistoryState");

    TJobHistoryStateCO();

    QString idx() const
    {
        CheckLoaded(QStringLiteral("idx"));
        return FIdx;
    }
    void Setidx(const QString &Value) { SetField(QStringLiteral("idx"), FIdx, Value); }
    QString jobName() const
    {
        CheckLoaded(QStringLiteral("jobName"));
        return FJobName;
    }
    void SetjobName(const QString &Value) { SetField(QStringLiteral("jobName"), FJobName, Value); }
    QString shortDescription() const
    {
        CheckLoaded(QStringLiteral("shortDescription"));
        return FShortDescription;
    }
    void SetshortDescription(const QString &Value)
    {
        SetField(QStringLiteral("shortDescription"), FShortDescription, Value);
    }
    TKOVDate *startDate() const
    {
        CheckLoaded(QStringLiteral("startDate"));
        return FStartDate.get();
    }
    void SetstartDate(TKOVDate *Value);
    TKOVTime *startTime() const
    {
        CheckLoaded(QStringLiteral("startTime"));
        return FStartTime.get();
    }
    void SetstartTime(TKOVTime *Value);
    TKOVDate *endDate() const
    {
        CheckLoaded(QStringLiteral("endDate"));
        return FEndDate.get();
    }
    void SetendDate(TKOVDate *Value);
    TKOVTime *endTime() const
    {
        CheckLoaded(QStringLiteral("endTime"));
        return FEndTime.get();
    }
    void SetendTime(TKOVTime *Value);
    QChar status() const
    {
        CheckLoaded(QStringLiteral("status"));
        return FStatus;
    }
    void Setstatus(QChar Value) { SetField(QStringLiteral("status"), FStatus, Value); }
    QString dependensesStatus() const
    {
        CheckLoaded(QStringLiteral("dependensesStatus"));
        return FDependensesStatus;
    }
    void SetdependensesStatus(const QString &Value)
    {
        SetField(QStringLiteral("dependensesStatus"), FDependensesStatus, Value);
    }
    QString errorDescription() const
    {
        CheckLoaded(QStringLiteral("errorDescription"));
        return FErrorDescription;
    }
    void SeterrorDescription(const QString &Value)
    {
        SetField(QStringLiteral("errorDescription"), FErrorDescription, Value);
    }
    QString serverName() const
    {
        CheckLoaded(QStringLiteral("serverName"));
        return FServerName;
    }
    void SetserverName(const QString &Value) { SetField(QStringLiteral("serverName"), FServerName, Value); }
    QString ajourInit() const
    {
        CheckLoaded(QStringLiteral("ajourInit"));
        return FAjourInit;
    }
    void SetajourInit(const QString &Value) { SetField(QStringLiteral("ajourInit"), FAjourInit, Value); }
    TKOVDate *ajourDate() const
    {
        CheckLoaded(QStringLiteral("ajourDate"));
        return FAjourDate.get();
    }
    void SetajourDate(TKOVDate *Value);

    void Assign(TObject *Source) override;
    void CopyState(bool Save) override;
    // A new value for a server call; the object keeps no copy.
    std::shared_ptr<hovedmodul::TJobHistoryState> GetState();

protected:
    ~TJobHistoryStateCO() override;

private:
    QString FIdx;
    QString FJobName;
    QString FShortDescription;
    std::unique_ptr<TKOVDate> FStartDate;
    std::unique_ptr<TKOVTime> FStartTime;
    std::unique_ptr<TKOVDate> FEndDate;
    std::unique_ptr<TKOVTime> FEndTime;
    QChar FStatus;
    QString FDependensesStatus;
    QString FErrorDescription;
    QString FServerName;
    QString FAjourInit;
    std::unique_ptr<TKOVDate> FAjourDate;
};
