#pragma once

// An account member of a budget value beside the account-number companion the screens edit: the server's
// 0 (no account) is the companion's empty account (-1), and back.

#include "controls/Q27KontoNr.h"

inline int BudgetKontoNrFraServer(int Konto)
{
    return Konto == 0 ? TQ27KontoNr::NullValue : Konto;
}

inline int BudgetKontoNrTilServer(int KontoNr)
{
    return KontoNr == TQ27KontoNr::NullValue ? 0 : KontoNr;
}
