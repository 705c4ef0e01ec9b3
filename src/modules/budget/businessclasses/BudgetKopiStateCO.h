#pragma once

// A copy of a budget task into another period, alternative or site. The site travels as -1 for none and is
// empty on the client; the last year sent is the one shown (visTilaar), or the year after the first one
// while none is shown.

#include "interfaces/budget/co/BudgetKopiStateCO.h"
#include "modules/main/Q27CorbaObject.h"

class TBudgetKopiStateCO : public TQ27CorbaObject
{
    KOV_CLASS(TBudgetKopiStateCO, TQ27CorbaObject)
    Q27_CLIENT_MEMBERS(TBudgetKopiStateCO)

public:
    TBudgetKopiStateCO();

protected:
    ~TBudgetKopiStateCO() override;

private:
    static int StedNrFraServer(int Value) { return Value == -1 ? NullInt : Value; }
    static int StedNrTilServer(int Value) { return Value == NullInt ? -1 : Value; }
    int TilaarTilServer(int Tilaar) const;
};
