#pragma once

// The search of the customer follow-up and of the account statements: a period, an account range, a
// customer number, a name, a balance range and the page wanted. It only travels towards the server. The
// account range goes out from the two account numbers, whatever the four parts hold; changes made on the
// account numbers themselves tell nobody.

#include <memory>

#include "interfaces/fakturering/co/KundeOpfoelgningSoegeParamStateCO.h"
#include "modules/main/Q27CorbaObject.h"

class TQ27KontoNr;

class TKundeOpfoelgningSoegeParamStateCO : public TQ27CorbaObject
{
    KOV_CLASS(TKundeOpfoelgningSoegeParamStateCO, TQ27CorbaObject)
    Q27_CLIENT_MEMBERS(TKundeOpfoelgningSoegeParamStateCO)

public:
    TKundeOpfoelgningSoegeParamStateCO();

    // The current property, no customer, period or name, the customer number and both balances null, no
    // account range (parts and numbers -1), from the start forwards, no count; the refresh left as it is.
    void CreateNew() override;

    TQ27KontoNr *kontonummerFra() const { return FKontonummerFra.get(); }
    TQ27KontoNr *kontonummerTil() const { return FKontonummerTil.get(); }
    // Copy the number and set the basic account and sub-account of that end through their setters.
    void SetkontonummerFra(TQ27KontoNr *Value);
    void SetkontonummerTil(TQ27KontoNr *Value);

protected:
    ~TKundeOpfoelgningSoegeParamStateCO() override;

private:
    int KontoGrundFraSendt(int) const;
    int KontoSpecFraSendt(int) const;
    int KontoGrundTilSendt(int) const;
    int KontoSpecTilSendt(int) const;

    std::unique_ptr<TQ27KontoNr> FKontonummerFra;
    std::unique_ptr<TQ27KontoNr> FKontonummerTil;
};
