#pragma once

// One line of a unit calculation at any level: its text, account, quantities, prices and amount, each cell
// with its layout, colour and typed flag. Beside its account the line sends the account it had when it was
// last loaded (kontoGrundOld, kontoSpecOld), so that the server can move a corrected figure.

#include <memory>

#include "interfaces/budget/co/EnhedsKalkuleLinieStateCO.h"
#include "modules/main/Q27CorbaObject.h"

class TQ27KontoNr;

class TEnhedsKalkuleLinieStateCO : public TQ27CorbaObject
{
    KOV_CLASS(TEnhedsKalkuleLinieStateCO, TQ27CorbaObject)
    Q27_CLIENT_MEMBERS(TEnhedsKalkuleLinieStateCO)

public:
    TEnhedsKalkuleLinieStateCO();

    // Every member through its setter, the old account included; the account rebuilt from the copy.
    void Assign(TObject *Source) override;

    // The line's account: sent split as it stands (no account as -1 and -1); a basic account of -1 loads
    // as no account, a basic account of 0 with a sub-account as that sub-account.
    TQ27KontoNr *konto() const { return FKonto.get(); }
    void Setkonto(TQ27KontoNr *Value);

protected:
    ~TEnhedsKalkuleLinieStateCO() override;

private:
    void LoadKonto();

    std::unique_ptr<TQ27KontoNr> FKonto;
};
