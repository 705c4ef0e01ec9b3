#pragma once

// A property's rule for a goods text of a company: the account its lines are posted to, with the posting
// options and the machine-learning proposal for the text. The account is held whole beside its pair (0 and
// 0 for none on the wire); the rule notes whether its account was changed, which decides how it is saved.
// A new rule is of a whole goods text and belongs to the chosen property (0 when none is chosen).

#include <memory>

#include "interfaces/dataoverforsel/co/VaretekstIndividuelStateCO.h"
#include "modules/main/Q27CorbaObject.h"

class TQ27KontoNr;

class TVaretekstIndividuelStateCO : public TQ27CorbaObject
{
    KOV_CLASS(TVaretekstIndividuelStateCO, TQ27CorbaObject)
    Q27_CLIENT_MEMBERS(TVaretekstIndividuelStateCO)

public:
    static constexpr int ErrSkalUdfyldes = 1001004;

    TVaretekstIndividuelStateCO();

    void CreateNew() override;

    TQ27KontoNr *bKontonummer() const;
    // Notes whether the account differs from the one the server holds (none for a new rule), which decides
    // how the rule is saved; null changes nothing.
    void SetbKontonummer(TQ27KontoNr *Value);
    bool KontonummerAendret() const { return FKontonummerAendret; }

    // The purchase/sale code as its ordinal; written, 0 is purchase, 1 sale, any other number neither.
    int KoebsalgKodeNr() const;
    void SetKoebsalgKodeNr(int Value);

    // A type, then a text, then an account, the first missing one refused.
    bool Validate() override;

protected:
    ~TVaretekstIndividuelStateCO() override;

private:
    std::unique_ptr<TQ27KontoNr> FBKontonummer;
    int FServerensKonto = -1;
    bool FKontonummerAendret = false;
};
