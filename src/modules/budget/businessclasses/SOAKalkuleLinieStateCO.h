#pragma once

// One line of a calculation received from a specialist module: its product, whether it is internal turnover,
// and its prices, held as the values received (kalkulePriser) and as TSOAKalkulePrisStateCO objects in
// kalkulePriserListe, which the line owns.

#include <memory>

#include "interfaces/budget/co/SOAKalkuleLinieStateCO.h"
#include "modules/main/Q27CorbaObject.h"

class TKOVObjectList;

class TSOAKalkuleLinieStateCO : public TQ27CorbaObject
{
    KOV_CLASS(TSOAKalkuleLinieStateCO, TQ27CorbaObject)
    Q27_CLIENT_MEMBERS(TSOAKalkuleLinieStateCO)

public:
    TSOAKalkuleLinieStateCO();

    // The prices as objects, one reference each held by the list.
    TKOVObjectList *kalkulePriserListe() const { return FKalkulePriserListe.get(); }

    // From another object of this class only: every property, then its list's objects, shared.
    void Assign(TObject *Source) override;
    // To a value: the id and every member, the prices as the values received. From a value: nothing but the
    // id when the id is empty; otherwise every member, then the prices as objects.
    void CopyState(bool Save) override;

protected:
    ~TSOAKalkuleLinieStateCO() override;

private:
    std::unique_ptr<TKOVObjectList> FKalkulePriserListe;
};
