#pragma once

// The check the account intervals and reference-number ranges share: the last end may not lie below the
// first, an empty end counting as -1.

#include <QString>

#include "controls/Q27KontoNr.h"
#include "modules/main/Q27CorbaObject.h"

namespace opgoerelseadmingraenser {

// The text of 1200032 is the server's.
inline constexpr int ErrTilFoerFra = 1200032;

// The number of an end as the server takes it: -1 for no account.
inline int Graense(const TQ27KontoNr &Konto)
{
    return Konto.IsEmpty() ? -1 : Konto.AsInteger();
}

inline bool ValidateGraenser(TQ27CorbaObject *Obj, const TQ27KontoNr &Fra, const TQ27KontoNr &Til)
{
    if (Graense(Til) < Graense(Fra))
        return Obj->SetErrorText(QStringLiteral("kontonummerFra"), ErrTilFoerFra, QString());
    return true;
}

} // namespace opgoerelseadmingraenser
