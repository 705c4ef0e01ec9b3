#include "modules/budget/businessclasses/DriftskreditStateCO.h"

#include "interfaces/budget/dk_kov_q27_budget_co.h"
#include "interfaces/budget/dk_kov_q27_budget_i.h"
#include "kovtools/KOVList.h"
#include "modules/budget/businessclasses/BudgetUnderListe.h"

TDriftskreditStateCO::TDriftskreditStateCO()
    : FMaanedstalList(budgetunderliste::NyListe(TDriftskreditMaanedStateCO::StaticClass()))
{ }

TDriftskreditStateCO::~TDriftskreditStateCO()
{
    FMaanedstalList->ClearItems();
}

void TDriftskreditStateCO::Assign(TObject *Source)
{
    auto *source = dynamic_cast<TDriftskreditStateCO *>(Source);
    if (!source || source == this)
        return;
    inherited::Assign(Source);
    AssignMembers(*source);
    budgetunderliste::Genopbyg(*FMaanedstalList, TDriftskreditMaanedStateCO::StaticClass(), FMaanedstal);
}

void TDriftskreditStateCO::CopyState(bool Save)
{
    inherited::CopyState(Save);
    if (Save) {
        auto value = std::make_shared<budget::TDriftskreditState>();
        MembersToValue(*value);
        SetState(value);
        return;
    }
    const auto value = StateAs<budget::TDriftskreditState>();
    if (!value)
        return;
    SetObjectID(value->id());
    if (value->id().isEmpty())
        return;
    MembersFromValue(*value);
    budgetunderliste::Genopbyg(*FMaanedstalList, TDriftskreditMaanedStateCO::StaticClass(), FMaanedstal);
    if (Reloading() && IsRegistered())
        Notify(nullptr, KOVNotice::Changed, nullptr);
}
