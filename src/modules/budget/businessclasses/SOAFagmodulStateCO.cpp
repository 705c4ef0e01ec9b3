#include "modules/budget/businessclasses/SOAFagmodulStateCO.h"

#include "interfaces/budget/dk_kov_q27_budget_co.h"
#include "interfaces/budget/dk_kov_q27_budget_i.h"
#include "kovtools/KOVList.h"
#include "modules/budget/businessclasses/BudgetUnderListe.h"
#include "modules/budget/businessclasses/SOAKalkuleStateCO.h"

TSOAFagmodulStateCO::TSOAFagmodulStateCO()
    : FKalkulerList(budgetunderliste::NyListe(TSOAKalkuleStateCO::StaticClass()))
{ }

TSOAFagmodulStateCO::~TSOAFagmodulStateCO()
{
    FKalkulerList->ClearItems();
}

void TSOAFagmodulStateCO::CreateNew()
{
    inherited::CreateNew();
    FValg = false;
    FSlet = false;
}

void TSOAFagmodulStateCO::Setvalg(bool Value)
{
    SetField(QStringLiteral("valg"), FValg, Value);
}

void TSOAFagmodulStateCO::Setslet(bool Value)
{
    SetField(QStringLiteral("slet"), FSlet, Value);
}

void TSOAFagmodulStateCO::Assign(TObject *Source)
{
    auto *source = dynamic_cast<TSOAFagmodulStateCO *>(Source);
    if (!source || source == this)
        return;
    inherited::Assign(Source);
    AssignMembers(*source);
    Setvalg(source->valg());
    Setslet(source->slet());
    FKalkulerList->Assign(source->FKalkulerList.get());
}

void TSOAFagmodulStateCO::CopyState(bool Save)
{
    inherited::CopyState(Save);
    if (Save) {
        auto value = std::make_shared<budget::TSOAFagmodulState>();
        MembersToValue(*value);
        SetState(value);
        return;
    }
    const auto value = StateAs<budget::TSOAFagmodulState>();
    if (!value)
        return;
    SetObjectID(value->id());
    if (value->id().isEmpty())
        return;
    MembersFromValue(*value);
    budgetunderliste::Genopbyg(*FKalkulerList, TSOAKalkuleStateCO::StaticClass(), FKalkuler);
    FValg = false;
    FSlet = false;
    if (Reloading() && IsRegistered())
        Notify(nullptr, KOVNotice::Changed, nullptr);
}
