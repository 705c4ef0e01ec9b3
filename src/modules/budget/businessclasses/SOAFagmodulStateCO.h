#pragma once

// One delivery from one specialist module for a property: who sent it, for which site and alternative, when it
// was received and transferred, what the server allows, and its calculations, held as the values received
// (kalkuler) and as TSOAKalkuleStateCO objects in kalkulerList, which the delivery owns. valg and slet are
// the user's marks for transfer and deletion; every read from the server clears them.

#include <memory>

#include "interfaces/budget/co/SOAFagmodulStateCO.h"
#include "modules/main/Q27CorbaObject.h"

class TKOVObjectList;

class TSOAFagmodulStateCO : public TQ27CorbaObject
{
    KOV_CLASS(TSOAFagmodulStateCO, TQ27CorbaObject)
    Q27_CLIENT_MEMBERS(TSOAFagmodulStateCO)

public:
    TSOAFagmodulStateCO();

    // A new delivery is marked neither for transfer nor for deletion.
    void CreateNew() override;
    bool valg() const { return FValg; }
    void Setvalg(bool Value);
    bool slet() const { return FSlet; }
    void Setslet(bool Value);

    // The calculations as objects, one reference each held by the list.
    TKOVObjectList *kalkulerList() const { return FKalkulerList.get(); }

    // From another object of this class only: every property, then its list's objects, shared.
    void Assign(TObject *Source) override;
    // To a value: the id and every member, the calculations as the values received. From a value: nothing but the
    // id when the id is empty; otherwise every member, then the calculations as objects, and the marks cleared.
    void CopyState(bool Save) override;

protected:
    ~TSOAFagmodulStateCO() override;

private:
    std::unique_ptr<TKOVObjectList> FKalkulerList;
    bool FValg = false;
    bool FSlet = false;
};
