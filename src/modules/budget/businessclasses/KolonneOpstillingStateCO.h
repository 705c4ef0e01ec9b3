#pragma once

// One column of a budget screen: the kind of figures it shows, for which period, alternative and site, and
// the budget task it is bound to (budgetOpgaveID). The budget period splits into a follow-up period (from
// budgetPeriodeFra to budgetOpfolgPeriodeTil) and a forecast period.

#include "interfaces/budget/co/KolonneOpstillingStateCO.h"
#include "kovtools/KOVDate.h"
#include "modules/main/Q27CorbaObject.h"

class TKolonneOpstillingStateCO : public TQ27CorbaObject
{
    KOV_CLASS(TKolonneOpstillingStateCO, TQ27CorbaObject)
    Q27_CLIENT_MEMBERS(TKolonneOpstillingStateCO)

public:
    TKolonneOpstillingStateCO();

    // Every member, then the source's start of the follow-up period.
    void Assign(TObject *Source) override;

    // The start of the follow-up period: the budget period's start once a follow-up date is known; empty
    // after a load until then. Never sent.
    TKOVDate *budgetOpfolgPeriodeFra() const;

protected:
    ~TKolonneOpstillingStateCO() override;

private:
    // Held without an owner: it is derived, so filling it announces nothing.
    std::unique_ptr<TKOVDate> FBudgetOpfolgPeriodeFra = std::make_unique<TKOVDate>();
};
