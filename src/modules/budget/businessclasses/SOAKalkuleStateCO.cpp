#include "modules/budget/businessclasses/SOAKalkuleStateCO.h"

#include "interfaces/budget/dk_kov_q27_budget_co.h"
#include "interfaces/budget/dk_kov_q27_budget_i.h"
#include "kovtools/KOVList.h"
#include "modules/budget/businessclasses/BudgetUnderListe.h"
#include "modules/budget/businessclasses/SOAKalkuleLinieStateCO.h"

TSOAKalkuleStateCO::TSOAKalkuleStateCO()
    : FKalkuleLinierList(budgetunderliste::NyListe(TSOAKalkuleLinieStateCO::StaticClass()))
{ }

TSOAKalkuleStateCO::~TSOAKalkuleStateCO()
{
    FKalkuleLinierList->ClearItems();
}

void TSOAKalkuleStateCO::Assign(TObject *Source)
{
    auto *source = dynamic_cast<TSOAKalkuleStateCO *>(Source);
    if (!source || source == this)
        return;
    inherited::Assign(Source);
    AssignMembers(*source);
    FKalkuleLinierList->Assign(source->FKalkuleLinierList.get());
}

void TSOAKalkuleStateCO::CopyState(bool Save)
{
    inherited::CopyState(Save);
    if (Save) {
        auto value = std::make_shared<budget::TSOAKalkuleState>();
        MembersToValue(*value);
        SetState(value);
        return;
    }
    const auto value = StateAs<budget::TSOAKalkuleState>();
    if (!value)
        return;
    SetObjectID(value->id());
    if (value->id().isEmpty())
        return;
    MembersFromValue(*value);
    budgetunderliste::Genopbyg(*FKalkuleLinierList, TSOAKalkuleLinieStateCO::StaticClass(), FKalkuleLinier);
    if (Reloading() && IsRegistered())
        Notify(nullptr, KOVNotice::Changed, nullptr);
}
