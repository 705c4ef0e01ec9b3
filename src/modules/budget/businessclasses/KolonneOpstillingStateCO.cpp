/*
 * Derives the start of a column's follow-up period from its budget period when it is read, instead
 * of storing what the server sent. The date is emptied on each load and send and filled again by
 * the getter.
 */
#include "modules/budget/businessclasses/KolonneOpstillingStateCO.h"

#include "modules/main/ClientMemberCopy.h"

TKolonneOpstillingStateCO::TKolonneOpstillingStateCO() = default;

TKolonneOpstillingStateCO::~TKolonneOpstillingStateCO() = default;

void TKolonneOpstillingStateCO::Assign(TObject *Source)
{
    auto *source = ClientMemberCopy::Assign(*this, Source, &TKolonneOpstillingStateCO::AssignMembers);
    if (!source)
        return;
    FBudgetOpfolgPeriodeFra->Assign(source->budgetOpfolgPeriodeFra());
}

TKOVDate *TKolonneOpstillingStateCO::budgetOpfolgPeriodeFra() const
{
    // Repeated on each read, so a later change of the budget start shows; without a follow-up date
    // the stored value is returned unchanged.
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
