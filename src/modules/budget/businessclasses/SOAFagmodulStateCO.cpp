/*
 * Keeps a delivery's calculation objects and the user's two marks beside the members that travel.
 * A load rebuilds the objects from FKalkuler and clears the marks, while a copy from another
 * delivery takes over both its objects and its marks.
 */
#include "modules/budget/businessclasses/SOAFagmodulStateCO.h"

#include "interfaces/budget/dk_kov_q27_budget_co.h"
#include "interfaces/budget/dk_kov_q27_budget_i.h"
#include "kovtools/KOVList.h"
#include "modules/budget/businessclasses/BudgetUnderListe.h"
#include "modules/budget/businessclasses/SOAKalkuleStateCO.h"
#include "modules/main/ClientMemberCopy.h"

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
    const auto *source = ClientMemberCopy::Assign(*this, Source, &TSOAFagmodulStateCO::AssignMembers);
    if (!source)
        return;
    // The marks are copied one by one through their setters, because they are client fields
    // outside the received value.
    Setvalg(source->valg());
    Setslet(source->slet());
    // Takes the source's objects and does not rebuild them from the values, so both deliveries
    // show the same calculations.
    FKalkulerList->Assign(source->FKalkulerList.get());
}

void TSOAFagmodulStateCO::CopyState(bool Save)
{
    inherited::CopyState(Save);
    ClientMemberCopy::CopyState(*this, Save, &TSOAFagmodulStateCO::MembersToValue,
        &TSOAFagmodulStateCO::MembersFromValue, [this](const budget::TSOAFagmodulState &) {
            // Runs after the members are filled, since it reads FKalkuler.
            budgetunderliste::Genopbyg(*FKalkulerList, TSOAKalkuleStateCO::StaticClass(), FKalkuler);
            FValg = false;
            FSlet = false;
        });
}
