#pragma once

// A goods text met in delivered invoices that no goods group holds yet, with the delivery it came in.

#include "interfaces/dataoverforsel/co/MangledeVaretekstStateCO.h"
#include "modules/main/Q27CorbaObject.h"

class TMangledeVaretekstStateCO : public TQ27CorbaObject
{
    KOV_CLASS(TMangledeVaretekstStateCO, TQ27CorbaObject)
    Q27_CLIENT_MEMBERS(TMangledeVaretekstStateCO)

public:
    TMangledeVaretekstStateCO();

    // "1" purchase, "2" sale, " " neither.
    QString koebSalgTekst() const;

protected:
    ~TMangledeVaretekstStateCO() override;
};
