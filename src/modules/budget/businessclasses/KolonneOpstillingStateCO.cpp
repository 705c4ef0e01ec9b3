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

void TKolonneOpstillingStateCO::AfterLoad()
{
    FBudgetOpfolgPeriodeFra->SetAsInteger(0);
}
