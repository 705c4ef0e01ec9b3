#pragma once

// A national rule for a goods text of a company, valid for every property: the account its lines are
// posted to, held whole beside its pair (0 and 0 for none on the wire). A new rule is of a whole goods text.

#include <memory>

#include "interfaces/dataoverforsel/co/LandsVaretekstIndividuelStateCO.h"
#include "modules/main/Q27CorbaObject.h"

class TQ27KontoNr;

class TLandsVaretekstIndividuelStateCO : public TQ27CorbaObject
{
    KOV_CLASS(TLandsVaretekstIndividuelStateCO, TQ27CorbaObject)
    Q27_CLIENT_MEMBERS(TLandsVaretekstIndividuelStateCO)

public:
    static constexpr int ErrSkalUdfyldes = 1001004;

    TLandsVaretekstIndividuelStateCO();

    void CreateNew() override;

    TQ27KontoNr *bKontonummer() const;
    void SetbKontonummer(TQ27KontoNr *Value);

    // The purchase/sale code as its ordinal; written, 0 is purchase, 1 sale, any other number neither.
    int KoebsalgKodeNr() const;
    void SetKoebsalgKodeNr(int Value);

    // A type, then a text, then an account, the first missing one refused.
    bool Validate() override;

protected:
    ~TLandsVaretekstIndividuelStateCO() override;

private:
    std::unique_ptr<TQ27KontoNr> FBKontonummer;
};
