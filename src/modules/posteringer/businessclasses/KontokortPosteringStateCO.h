#pragma once

// One line of the account card: a posting seen from the card's account, with its counter-account. The
// card only reads it, and a line is never sent; the values stay as the server sends them (0 for no
// voucher, reference or quantity, -1 for no VAT code, place or production branch). Assign is the
// parent's: the members are read-only.

#include "interfaces/posteringer/dk_kov_q27_posteringer_co.h"
#include "modules/main/Q27CorbaObject.h"

class TKontokortPosteringStateCO : public TQ27CorbaObject
{
    KOV_CLASS(TKontokortPosteringStateCO, TQ27CorbaObject)
    Q27_CLIENT_MEMBERS(TKontokortPosteringStateCO)

public:
    TKontokortPosteringStateCO();

    // The counter-account as one number, basic account * 100 + sub-account; -1 for none.
    int modKontonummer() const;

protected:
    ~TKontokortPosteringStateCO() override;
};
