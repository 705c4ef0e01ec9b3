#pragma once

// One interval of name accounts that a budget account relation allows, kontoFra to kontoTil, each beside
// its companion account number (kontoNummerFra, kontoNummerTil) that the grid edits. What is sent takes
// the accounts from the companions as they stand, -1 for an empty one; a load gives a 0 as 0.

#include <memory>

#include "interfaces/budget/co/KonteringKontoIntervalStateCO.h"
#include "modules/main/Q27CorbaObject.h"

class TQ27KontoNr;

class TKonteringKontoIntervalStateCO : public TQ27CorbaObject
{
    KOV_CLASS(TKonteringKontoIntervalStateCO, TQ27CorbaObject)
    Q27_CLIENT_MEMBERS(TKonteringKontoIntervalStateCO)

public:
    TKonteringKontoIntervalStateCO();

    // The companions; a setter takes the value of the number given.
    TQ27KontoNr *kontoNummerFra() const { return FKontoNummerFra.get(); }
    void SetkontoNummerFra(TQ27KontoNr *Value);
    TQ27KontoNr *kontoNummerTil() const { return FKontoNummerTil.get(); }
    void SetkontoNummerTil(TQ27KontoNr *Value);

    // An account written here sets its companion too, so that it is the one sent. One the companion
    // refuses raises and changes neither.
    void SetkontoFra(int Value);
    void SetkontoTil(int Value);

protected:
    ~TKonteringKontoIntervalStateCO() override;

private:
    std::unique_ptr<TQ27KontoNr> FKontoNummerFra;
    std::unique_ptr<TQ27KontoNr> FKontoNummerTil;
};
