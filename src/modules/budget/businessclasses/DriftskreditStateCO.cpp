/*
 * Keeps the month objects of an operating credit in step with its month values. A copy from
 * another credit and a load from a value both fill the members first and rebuild the list last,
 * because the rebuild reads FMaanedstal.
 */
#include "modules/budget/businessclasses/DriftskreditStateCO.h"

#include "interfaces/budget/dk_kov_q27_budget_co.h"
#include "interfaces/budget/dk_kov_q27_budget_i.h"
#include "kovtools/KOVList.h"
#include "modules/budget/businessclasses/BudgetUnderListe.h"
#include "modules/main/ClientMemberCopy.h"

TDriftskreditStateCO::TDriftskreditStateCO()
    : FMaanedstalList(budgetunderliste::NyListe(TDriftskreditMaanedStateCO::StaticClass()))
{ }

TDriftskreditStateCO::~TDriftskreditStateCO()
{
    // The list gives up its references here, while it still exists; the member itself is destroyed
    // after this body.
    FMaanedstalList->ClearItems();
}

void TDriftskreditStateCO::Assign(TObject *Source)
{
    if (ClientMemberCopy::Assign(*this, Source, &TDriftskreditStateCO::AssignMembers))
        budgetunderliste::Genopbyg(*FMaanedstalList, TDriftskreditMaanedStateCO::StaticClass(), FMaanedstal);
}

void TDriftskreditStateCO::CopyState(bool Save)
{
    inherited::CopyState(Save);
    ClientMemberCopy::CopyState(*this, Save, &TDriftskreditStateCO::MembersToValue,
        &TDriftskreditStateCO::MembersFromValue, [this](const budget::TDriftskreditState &) {
            budgetunderliste::Genopbyg(*FMaanedstalList, TDriftskreditMaanedStateCO::StaticClass(), FMaanedstal);
        });
}
