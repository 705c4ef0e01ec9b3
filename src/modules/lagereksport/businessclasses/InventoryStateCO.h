#pragma once

// One stock line of the stock export: a stock item on an account with its quantity, unit, unit price and
// amount at a date. The client only shows it and sends it back unchanged for the budget follow-up.

#include <memory>

#include "interfaces/lagereksport/co/InventoryStateCO.h"
#include "modules/main/Q27CorbaObject.h"

class TQ27KontoNr;

class TInventoryStateCO : public TQ27CorbaObject
{
    KOV_CLASS(TInventoryStateCO, TQ27CorbaObject)
    Q27_CLIENT_MEMBERS(TInventoryStateCO)

public:
    TInventoryStateCO();

    // The account as an account-number object, kept equal to accountNumber.
    TQ27KontoNr *kontonummer() const;
    void Setkontonummer(TQ27KontoNr *Value);

    // Towards the server accountNumber is first taken from kontonummer; from it kontonummer is set from
    // accountNumber.
    void CopyState(bool Save) override;

protected:
    ~TInventoryStateCO() override;

private:
    std::unique_ptr<TQ27KontoNr> FKontonummer;
};
