#pragma once

// An area of the server's error texts: the thousands of an error code above 1,000,000.

#include <memory>

#include <QString>

#include "modules/main/Q27CorbaObject.h"

namespace hovedmodul {
class TFejltekstDelopgaveState;
}

class TFejltekstDelopgaveStateCO : public TQ27CorbaObject
{
    KOV_CLASS(TFejltekstDelopgaveStateCO, TQ27CorbaObject)

public:
    static inline const QString ServerName = QStringLiteral("dk.kov.q27.hovedmodul.server.FejltekstDelopgaveState");

    TFejltekstDelopgaveStateCO();

    int delopgaveNummer() const;
    void SetdelopgaveNummer(int Value);
    QString navn() const;
    void Setnavn(const QString &Value);

    // From another area only; any other source is ignored.
    void Assign(TObject *Source) override;
    // Values travel as they are: no empty-value conversion.
    void CopyState(bool Save) override;
    // A new value of the object for the server; the caller holds the only reference.
    std::shared_ptr<hovedmodul::TFejltekstDelopgaveState> GetState();

protected:
    ~TFejltekstDelopgaveStateCO() override;

private:
    int FDelopgaveNummer = 0;
    QString FNavn;
};
