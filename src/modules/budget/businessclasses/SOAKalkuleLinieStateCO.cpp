#include "modules/budget/businessclasses/SOAKalkuleLinieStateCO.h"

#include "interfaces/budget/dk_kov_q27_budget_co.h"
#include "interfaces/budget/dk_kov_q27_budget_i.h"
#include "kovtools/KOVList.h"
#include "modules/budget/businessclasses/BudgetUnderListe.h"

TSOAKalkuleLinieStateCO::TSOAKalkuleLinieStateCO()
    : FKalkulePriserListe(budgetunderliste::NyListe(TSOAKalkulePrisStateCO::StaticClass()))
{ }

TSOAKalkuleLinieStateCO::~TSOAKalkuleLinieStateCO()
{
    FKalkulePriserListe->ClearItems();
}

void TSOAKalkuleLinieStateCO::Assign(TObject *Source)
{
    auto *source = dynamic_cast<TSOAKalkuleLinieStateCO *>(Source);
    if (!source || source == this)
        return;
    inherited::Assign(Source);
    AssignMembers(*source);
    FKalkulePriserListe->Assign(source->FKalkulePriserListe.get());
}

void TSOAKalkuleLinieStateCO::CopyState(bool Save)
{
    inherited::CopyState(Save);
    if (Save) {
        auto value = std::make_shared<budget::TSOAKalkuleLinieState>();
        MembersToValue(*value);
        SetState(value);
        return;
    }
    const auto value = StateAs<budget::TSOAKalkuleLinieState>();
    if (!value)
        return;
    SetObjectID(value->id());
    if (value->id().isEmpty())
        return;
    MembersFromValue(*value);
    budgetunderliste::Genopbyg(*FKalkulePriserListe, TSOAKalkulePrisStateCO::StaticClass(), FKalkulePriser);
    if (Reloading() && IsRegistered())
        Notify(nullptr, KOVNotice::Changed, nullptr);
}
