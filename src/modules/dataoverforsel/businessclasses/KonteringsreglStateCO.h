#pragma once

// A posting rule: an item group's in a transfer plan at one level, or a property's own for a company's
// goods text. The account is held whole (kontonummer, -1 empty) beside its pair: a send makes the pair
// from it, a load makes it from the pair, -1 and -1 giving the empty account. A new rule holds the null
// integer in its plan, account, codes, property and district, which the rule screens test for.

#include <memory>

#include "interfaces/dataoverforsel/co/KonteringsreglStateCO.h"
#include "modules/main/Q27CorbaObject.h"

class TQ27KontoNr;

class TKonteringsreglStateCO : public TQ27CorbaObject
{
    KOV_CLASS(TKonteringsreglStateCO, TQ27CorbaObject)
    Q27_CLIENT_MEMBERS(TKonteringsreglStateCO)

public:
    TKonteringsreglStateCO();

    void CreateNew() override;

    // Read without completing a partial load; the setter copies the number into the rule's own.
    TQ27KontoNr *kontonummer() const;
    void Setkontonummer(TQ27KontoNr *Value);
    QString koebSalgTekst() const;
    int koebSalgSortering() const;

    // From another rule: every stored property, then the account number.
    void Assign(TObject *Source) override;

protected:
    ~TKonteringsreglStateCO() override;

private:
    std::unique_ptr<TQ27KontoNr> FKontonummer;
};
