#pragma once

// One free-text line of a property's master data.

#include <memory>

#include <QString>

#include "modules/main/Q27CorbaObject.h"

namespace hovedmodul {
class TStamdataTekstState;
}

class TStamdataTekstStateCO : public TQ27CorbaObject
{
    KOV_CLASS(TStamdataTekstStateCO, TQ27CorbaObject)

public:
    static inline const QString ServerName = QStringLiteral("dk.kov.q27.hovedmodul.server.StamdataTekstState");

    TStamdataTekstStateCO();

    QString tekst() const;
    void Settekst(const QString &Value);

    // From another text line only; any other source is ignored.
    void Assign(TObject *Source) override;
    void CopyState(bool Save) override;
    // A new value of the object for the server; the caller holds the only reference.
    std::shared_ptr<hovedmodul::TStamdataTekstState> GetState();

protected:
    ~TStamdataTekstStateCO() override;

private:
    QString FTekst;
};
