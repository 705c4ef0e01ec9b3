#pragma once

// A loan of a property with its classification (interest type, currency, repayment principle, business
// or private, owner), linked to a rule group while laanRegelId is set. The private share holds the
// server's null (-1e125) after a load of a loan without one and goes as 0.

#include "interfaces/dataoverforsel/co/LaanRegelStateCO.h"
#include "modules/main/Q27CorbaObject.h"

class TLaanRegelStateCO : public TQ27CorbaObject
{
    KOV_CLASS(TLaanRegelStateCO, TQ27CorbaObject)
    Q27_CLIENT_MEMBERS(TLaanRegelStateCO)

public:
    TLaanRegelStateCO();

    void CreateNew() override;

    // Whether the loan was linked to a rule group when it was last loaded or sent; true until then.
    bool erKoblet() const { return FErKoblet; }
    // The null -1e125 is stored as 0.
    void SetprivPct(double Value);

protected:
    ~TLaanRegelStateCO() override;

private:
    bool FErKoblet = true;
};
