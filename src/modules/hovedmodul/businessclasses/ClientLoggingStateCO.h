#pragma once

// One client-logging record of the master-data server. No client code fills one; the class is known by
// its server class name.

#include <memory>

#include <QString>

#include "modules/main/Q27CorbaObject.h"

namespace hovedmodul {
class TClientLoggingState;
}

class TClientLoggingStateCO : public TQ27CorbaObject
{
    KOV_CLASS(TClientLoggingStateCO, TQ27CorbaObject)

public:
    static inline const QString ServerName = QStringLiteral("dk.kov.q27.hovedmodul.server.ClientLoggingState");

    TClientLoggingStateCO();
    QString id() const;
    void Setid(const QString &Value);
    int sysnr() const;
    void Setsysnr(int Value);
    int ejdNr() const;
    void SetejdNr(int Value);
    int krsNr() const;
    void SetkrsNr(int Value);
    QString client() const;
    void Setclient(const QString &Value);
    QString q27user() const;
    void Setq27user(const QString &Value);
    QString q27method() const;
    void Setq27method(const QString &Value);
    QString serveralias() const;
    void Setserveralias(const QString &Value);
    QString winVersion() const;
    void SetwinVersion(const QString &Value);
    qint64 clientBefore() const;
    void SetclientBefore(qint64 Value);
    qint64 serverBefore() const;
    void SetserverBefore(qint64 Value);
    qint64 clientAfter() const;
    void SetclientAfter(qint64 Value);
    qint64 serverAfter() const;
    void SetserverAfter(qint64 Value);
    int tatmsec() const;
    void Settatmsec(int Value);
    int memsize() const;
    void Setmemsize(int Value);
    int pagingsize() const;
    void Setpagingsize(int Value);

    // From another record only, through the getters and setters; any other source is ignored.
    void Assign(TObject *Source) override;
    // No empty-value conversion; the three 64-bit counters of the wire keep their low 32 bits here.
    void CopyState(bool Save) override;
    // A new value of the record for the server; its "id" is the id property, not the object's id.
    std::shared_ptr<hovedmodul::TClientLoggingState> GetState();

protected:
    ~TClientLoggingStateCO() override;

private:
    QString FId;
    int FSysnr = 0;
    int FEjdNr = 0;
    int FKrsNr = 0;
    QString FClient;
    QString FQ27user;
    QString FQ27method;
    QString FServeralias;
    QString FWinVersion;
    qint64 FClientBefore = 0;
    qint64 FServerBefore = 0;
    qint64 FClientAfter = 0;
    qint64 FServerAfter = 0;
    int FTatmsec = 0;
    int FMemsize = 0;
    int FPagingsize = 0;
};
