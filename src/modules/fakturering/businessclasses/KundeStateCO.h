#pragma once

// One invoicing customer of a property. The numbers the customer dialog shows empty when the server
// has 0 (customer number, account parts, CVR, CHR and EAN numbers, the active delivery address and the
// discount) are the null values here; a save sends them as 0 and leaves 0 in the customer. The account
// is one account number, kontonummer, from which the two parts are sent; momsBeregning is the negation
// of momsFravalg.

#include <memory>

#include "interfaces/fakturering/co/KundeStateCO.h"
#include "modules/main/Q27CorbaObject.h"

class TQ27KontoNr;

class TKundeStateCO : public TQ27CorbaObject
{
    KOV_CLASS(TKundeStateCO, TQ27CorbaObject)
    Q27_CLIENT_MEMBERS(TKundeStateCO)

public:
    // Delivery address 1 is active.
    TKundeStateCO();

    TQ27KontoNr *kontonummer() const;
    // Copies the number (unchecked) and sets kontoGrund and kontoSpec from it through their setters.
    void Setkontonummer(TQ27KontoNr *Value);
    bool momsBeregning() const { return !momsFravalg(); }
    void SetmomsBeregning(bool Value) { SetmomsFravalg(!Value); }

protected:
    ~TKundeStateCO() override;

private:
    int KontoGrundSendt(int) const;
    int KontoSpecSendt(int) const;

    std::unique_ptr<TQ27KontoNr> FKontonummer;
};
