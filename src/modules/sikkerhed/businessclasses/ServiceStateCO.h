#pragma once

// The service permissions of a district, as the security facade reads them. Never sent back.

#include <QString>

#include "modules/main/Q27CorbaObject.h"

class TServiceStateCO : public TQ27CorbaObject
{
    KOV_CLASS(TServiceStateCO, TQ27CorbaObject)

public:
    static inline const QString ServerName = QStringLiteral("dk.kov.q27.sikkerhed.server.ServiceState");

    TServiceStateCO();

    bool serviceKOV() const;
    void SetserviceKOV(bool Value);
    bool serviceZJ() const;
    void SetserviceZJ(bool Value);

    // From another service permission only; any other source is ignored.
    void Assign(TObject *Source) override;
    // Values travel as they are.
    void CopyState(bool Save) override;

protected:
    ~TServiceStateCO() override;

private:
    bool FServiceKOV = false;
    bool FServiceZJ = false;
};
