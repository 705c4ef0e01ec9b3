#pragma once

// One production branch that a standard property uses.

#include <QString>

#include "modules/main/Q27CorbaObject.h"

class TDriftsgrenAnvendtPgrenStateCO : public TQ27CorbaObject
{
    KOV_CLASS(TDriftsgrenAnvendtPgrenStateCO, TQ27CorbaObject)

public:
    static inline const QString ServerName = QStringLiteral("dk.kov.q27.hovedmodul.server.DriftsgrenAnvendtPgrenState");

    TDriftsgrenAnvendtPgrenStateCO();

    int pgren() const { return FPgren; }
    void Setpgren(int Value) { SetField(QStringLiteral("pgren"), FPgren, Value); }

    void Assign(TObject *Source) override;
    void CopyState(bool Save) override;

protected:
    ~TDriftsgrenAnvendtPgrenStateCO() override;

private:
    int FPgren = 0;
};
