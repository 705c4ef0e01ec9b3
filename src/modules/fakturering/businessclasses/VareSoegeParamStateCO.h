#pragma once

// The search of the item list: an item number, one exact item number, a description, a price, an account
// range and a page from the item number offset. The range is sent from the two account numbers: the
// lower bound whole, of the upper one its basic account (its sub-account goes as the object holds it).

#include <memory>

#include "interfaces/fakturering/co/VareSoegeParamStateCO.h"
#include "modules/main/Q27CorbaObject.h"

class TQ27KontoNr;

class TVareSoegeParamStateCO : public TQ27CorbaObject
{
    KOV_CLASS(TVareSoegeParamStateCO, TQ27CorbaObject)
    Q27_CLIENT_MEMBERS(TVareSoegeParamStateCO)

public:
    TVareSoegeParamStateCO();

    // The two account numbers belong to no object: changing them in place tells the search nothing.
    TQ27KontoNr *kontonummerFra() const { return FKontonummerFra.get(); }
    void SetkontonummerFra(TQ27KontoNr *Value);
    TQ27KontoNr *kontonummerTil() const { return FKontonummerTil.get(); }
    void SetkontonummerTil(TQ27KontoNr *Value);

    // Every criterion and the paging back to none, without notices; the exact item number stays.
    void SaetStandard();

protected:
    ~TVareSoegeParamStateCO() override;

private:
    int KontoGrundFraSendt(int) const;
    int KontoSpecFraSendt(int) const;
    int KontoGrundTilSendt(int) const;

    std::unique_ptr<TQ27KontoNr> FKontonummerFra;
    std::unique_ptr<TQ27KontoNr> FKontonummerTil;
};
