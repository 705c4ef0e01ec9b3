#pragma once

// One calculation received from a specialist module: harvest year, production branch, volume and period, and
// its lines, held as the values received (kalkuleLinier) and as TSOAKalkuleLinieStateCO objects in
// kalkuleLinierList, which the calculation owns.

#include <memory>

#include "interfaces/budget/co/SOAKalkuleStateCO.h"
#include "modules/main/Q27CorbaObject.h"

class TKOVObjectList;

class TSOAKalkuleStateCO : public TQ27CorbaObject
{
    KOV_CLASS(TSOAKalkuleStateCO, TQ27CorbaObject)
    Q27_CLIENT_MEMBERS(TSOAKalkuleStateCO)

public:
    TSOAKalkuleStateCO();

    // The lines as objects, one reference each held by the list.
    TKOVObjectList *kalkuleLinierList() const { return FKalkuleLinierList.get(); }

    // From another object of this class only: every property, then its list's objects, shared.
    void Assign(TObject *Source) override;
    // To a value: the id and every member, the lines as the values received. From a value: nothing but the
    // id when the id is empty; otherwise every member, then the lines as objects.
    void CopyState(bool Save) override;

protected:
    ~TSOAKalkuleStateCO() override;

private:
    std::unique_ptr<TKOVObjectList> FKalkuleLinierList;
};
