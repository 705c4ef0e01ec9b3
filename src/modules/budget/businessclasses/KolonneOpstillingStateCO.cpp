#include "modules/budget/businessclasses/KolonneOpstillingStateCO.h"

TKolonneOpstillingStateCO::TKolonneOpstillingStateCO() = default;

TKolonneOpstillingStateCO::~TKolonneOpstillingStateCO() = default;

void TKolonneOpstillingStateCO::Assign(TObject *Source)
{
    auto *source = dynamic_cast<TKolonneOpstillingStateCO *>(Source);
    if (!source || source == this)
        return;
    inherited::Assign(Source);
    AssignMembers(*source);
    FBudgetOpfolgPeriodeFra->Assign(source->budgetOpfolgPeriodeFra());
}

TKOVDate *TKolonneOpstillingStateCO::budgetOpfolgPeriodeFra() const
{
    if (FBudgetOpfolgPeriodeTil->AsInteger() > 0)
        FBudgetOpfolgPeriodeFra->Assign(FBudgetPeriodeFra.get());
    return FBudgetOpfolgPeriodeFra.get();
}

// Every copy, either way, empties the start of the follow-up period until it is read again.
void TKolonneOpstillingStateCO::BeforeSend()
{
    FBudgetOpfolgPeriodeFra->SetAsInteger(0);
}

void TKolonneOpstillingStateCO::AfterLoad()
{
    FBudgetOpfolgPeriodeFra->SetAsInteger(0);
}
