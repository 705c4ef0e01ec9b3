#pragma once

// One entry of the server's environment: a key, its value and the text that shows it.

#include <memory>

#include <QString>

#include "modules/main/Q27CorbaObject.h"

namespace hovedmodul {
class TEnvironmentInfoState;
}

class TEnvironmentInfoStateCO : public TQ27CorbaObject
{
    KOV_CLASS(TEnvironmentInfoStateCO, TQ27CorbaObject)

public:
    static inline const QString ServerName = QStringLiteral("dk.kov.q27.hovedmodul.server.EnvironmentInfoState");

    TEnvironmentInfoStateCO();

    QString key() const;
    void Setkey(const QString &Value);
    QString value() const;
    void Setvalue(const QString &Value);
    QString displayText() const;
    void SetdisplayText(const QString &Value);

    // From another entry only; any other source is ignored.
    void Assign(TObject *Source) override;
    // Values travel as they are; an empty id reads nothing but itself.
    void CopyState(bool Save) override;
    // A new value of the object for the server; the caller holds the only reference.
    std::shared_ptr<hovedmodul::TEnvironmentInfoState> GetState();

protected:
    ~TEnvironmentInfoStateCO() override;

private:
    QString FKey;
    QString FValue;
    QString FDisplayText;
};
