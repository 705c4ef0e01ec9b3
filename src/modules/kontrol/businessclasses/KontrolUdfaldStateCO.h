#pragma once

// One outcome of a control on an account of the current property, as the outcome lists show it and the
// user remarks and marks it. Every value passes between the server and the object unchanged.

#include "interfaces/kontrol/co/KontrolUdfaldStateCO.h"
#include "modules/main/Q27CorbaObject.h"

class TKontrolUdfaldStateCO : public TQ27CorbaObject
{
    KOV_CLASS(TKontrolUdfaldStateCO, TQ27CorbaObject)
    Q27_CLIENT_MEMBERS(TKontrolUdfaldStateCO)

public:
    // The limit value 999 in all three places marks a standard control.
    static constexpr double StandardGraense = 999.0;

    TKontrolUdfaldStateCO();

    // True when all three limits are exactly 999.
    bool standardKontrol() const;

protected:
    ~TKontrolUdfaldStateCO() override;
};
