#pragma once

// A goods text of a company whose lines the transfer drops.

#include "interfaces/dataoverforsel/co/VaretekstDropStateCO.h"
#include "modules/main/Q27CorbaObject.h"

class TVaretekstDropStateCO : public TQ27CorbaObject
{
    KOV_CLASS(TVaretekstDropStateCO, TQ27CorbaObject)
    Q27_CLIENT_MEMBERS(TVaretekstDropStateCO)

public:
    TVaretekstDropStateCO();

    // The purchase/sale code as its ordinal; written, 0 is purchase, 1 sale, any other number neither.
    int KoebsalgKodeNr() const;
    void SetKoebsalgKodeNr(int Value);

protected:
    ~TVaretekstDropStateCO() override;
};
