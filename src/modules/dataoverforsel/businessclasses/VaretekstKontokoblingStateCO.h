#pragma once

// How a goods text of a company takes part in linking to accounts: as a whole goods text ("V"), as part of
// one ("D") or not at all ("N"). A new rule is of a whole goods text.

#include "interfaces/dataoverforsel/co/VaretekstKontokoblingStateCO.h"
#include "modules/main/Q27CorbaObject.h"

class TVaretekstKontokoblingStateCO : public TQ27CorbaObject
{
    KOV_CLASS(TVaretekstKontokoblingStateCO, TQ27CorbaObject)
    Q27_CLIENT_MEMBERS(TVaretekstKontokoblingStateCO)

public:
    static constexpr int ErrSkalUdfyldes = 1001004;

    TVaretekstKontokoblingStateCO();

    void CreateNew() override;

    // The purchase/sale code as its ordinal; written, 0 is purchase, 1 sale, any other number neither.
    int KoebsalgKodeNr() const;
    void SetKoebsalgKodeNr(int Value);

    // A type, then a text, the first missing one refused.
    bool Validate() override;

protected:
    ~TVaretekstKontokoblingStateCO() override;
};
