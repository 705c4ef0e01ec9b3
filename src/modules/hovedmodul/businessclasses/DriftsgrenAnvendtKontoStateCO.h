#pragma once

// One account that a standard property uses.

#include <QString>

#include "modules/main/Q27CorbaObject.h"

class TDriftsgrenAnvendtKontoStateCO : public TQ27CorbaObject
{
    KOV_CLASS(TDriftsgrenAnvendtKontoStateCO, TQ27CorbaObject)

public:
    static inline const QString ServerName = QStringLiteral("dk.kov.q27.hovedmodul.server.DriftsgrenAnvendtKontoState");

    TDriftsgrenAnvendtKontoStateCO();

    // The basic account number (4 digits) and its sub-account (2 digits).
    int kontogrund() const { return FKontogrund; }
    void Setkontogrund(int Value) { SetField(QStringLiteral("kontogrund"), FKontogrund, Value); }
    int kontospec() const { return FKontospec; }
    void Setkontospec(int Value) { SetField(QStringLiteral("kontospec"), FKontospec, Value); }

    void Assign(TObject *Source) override;
    void CopyState(bool Save) override;

protected:
    ~TDriftsgrenAnvendtKontoStateCO() override;

private:
    int FKontogrund = 0;
    int FKontospec = 0;
};
