#pragma once

// The two heading lines of the account and basis columns of the posting-rule screen (account 1 and 2, basis
// from and to of ranges 1 and 2) for one account and formula. A read-only answer of the server.

#include "interfaces/prisgruppe/dk_kov_q27_prisgruppe_co.h"
#include "modules/main/Q27CorbaObject.h"

class TKonteringOverskriftStateCO : public TQ27CorbaObject
{
    KOV_CLASS(TKonteringOverskriftStateCO, TQ27CorbaObject)
    Q27_CLIENT_MEMBERS(TKonteringOverskriftStateCO)

public:
    TKonteringOverskriftStateCO();

protected:
    ~TKonteringOverskriftStateCO() override;
};
