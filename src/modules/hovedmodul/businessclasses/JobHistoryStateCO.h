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
    QChar status() const { return Loaded(QStringLiteral("status"), FStatus); }
    void Setstatus(QChar Value) { SetField(QStringLiteral("status"), FStatus, Value); }
    QString dependensesStatus() const { return Loaded(QStringLiteral("dependensesStatus"), FDependensesStatus); }
    void SetdependensesStatus(const QString &Value)
    {
        SetField(QStringLiteral("dependensesStatus"), FDependensesStatus, Value);
    }
    QString errorDescription() const { return Loaded(QStringLiteral("errorDescription"), FErrorDescription); }
    void SeterrorDescription(const QString &Value)
    {
        SetField(QStringLiteral("errorDescription"), FErrorDescription, Value);
    }
    QString serverName() const { return Loaded(QStringLiteral("serverName"), FServerName); }
    void SetserverName(const QString &Value) { SetField(QStringLiteral("serverName"), FServerName, Value); }
    QString ajourInit() const { return Loaded(QStringLiteral("ajourInit"), FAjourInit); }
    void SetajourInit(const QString &Value) { SetField(QStringLiteral("ajourInit"), FAjourInit, Value); }
    TKOVDate *ajourDate() const { return Loaded(QStringLiteral("ajourDate"), FAjourDate).get(); }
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
