#pragma once

// The bank data of one property under a district's bank agreement: its bank account and mandate period,
// and the bookkeeping account (basic number and sub-account) that the bank statement goes to, chosen
// among the property's accounts. Those accounts travel as kontoArray, sent back as they came; kontoListe
// holds them as objects once the facade has built it.

#include "interfaces/efaktura/co/KredsBankOplStateCO.h"
#include "modules/main/Q27CorbaObject.h"

class TKOVObjectList;

class TKredsBankOplStateCO : public TQ27CorbaObject
{
    KOV_CLASS(TKredsBankOplStateCO, TQ27CorbaObject)
    Q27_CLIENT_MEMBERS(TKredsBankOplStateCO)

public:
    TKredsBankOplStateCO();

    // The TEjendomsKontoStateCO of kontoArray, null until the facade builds the list. The record owns it;
    // Assign and CopyState leave it alone. Replace it through SetKontoListe.
    TKOVObjectList *kontoListe = nullptr;
    // Releases the list held, with its accounts, and holds List instead.
    void SetKontoListe(TKOVObjectList *List);

protected:
    ~TKredsBankOplStateCO() override;
};
