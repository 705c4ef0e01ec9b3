#pragma once

// The sums of an account card on the tax and on the operating basis, with the account's text: the one
// the account-card extract returns, and the one the account card adds the marked postings up in. The
// nulls pass unchanged.

#include "interfaces/posteringer/dk_kov_q27_posteringer_co.h"
#include "modules/main/Q27CorbaObject.h"

class TKontokortSummerStateCO : public TQ27CorbaObject
{
    KOV_CLASS(TKontokortSummerStateCO, TQ27CorbaObject)
    Q27_CLIENT_MEMBERS(TKontokortSummerStateCO)

public:
    TKontokortSummerStateCO();

protected:
    ~TKontokortSummerStateCO() override;
};
