#pragma once

// The search of the invoicing customers: one customer by id or number, an account range, search texts
// and the page wanted. It only travels towards the server. The account range goes out from the two
// account numbers, whatever the four parts hold; changes made on the account numbers themselves tell
// nobody.

#include <memory>

#include "interfaces/fakturering/co/KundeSoegeParamStateCO.h"
#include "modules/main/Q27CorbaObject.h"

class TQ27KontoNr;

class TKundeSoegeParamStateCO : public TQ27CorbaObject
{
    KOV_CLASS(TKundeSoegeParamStateCO, TQ27CorbaObject)
    Q27_CLIENT_MEMBERS(TKundeSoegeParamStateCO)

public:
    TKundeSoegeParamStateCO();

    // No property, customer or texts, the customer number null, no account range (parts and numbers
    // -1), from the first customer forwards, no count; written without notices.
    void SetDefaults();

    TQ27KontoNr *kontonummerFra() const { return FKontonummerFra.get(); }
    TQ27KontoNr *kontonummerTil() const { return FKontonummerTil.get(); }
    // Copy the number and set the basic account and sub-account of that end through their setters.
    void SetkontonummerFra(TQ27KontoNr *Value);
    void SetkontonummerTil(TQ27KontoNr *Value);

protected:
    ~TKundeSoegeParamStateCO() override;

private:
    int KontoGrundFraSendt(int) const;
    int KontoSpecFraSendt(int) const;
    int KontoGrundTilSendt(int) const;
    int KontoSpecTilSendt(int) const;

    std::unique_ptr<TQ27KontoNr> FKontonummerFra;
    std::unique_ptr<TQ27KontoNr> FKontonummerTil;
};
