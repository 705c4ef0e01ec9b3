/*
 * Keeps the price objects of a calculation line beside the price values it received. A load
 * rebuilds the objects from FKalkulePriser once the members are filled; a copy from another line
 * takes over that line's objects instead.
 */
#include "modules/budget/businessclasses/SOAKalkuleLinieStateCO.h"

#include "interfaces/budget/dk_kov_q27_budget_co.h"
#include "interfaces/budget/dk_kov_q27_budget_i.h"
#include "kovtools/KOVList.h"
#include "modules/budget/businessclasses/BudgetUnderListe.h"
#include "modules/main/ClientMemberCopy.h"

TSOAKalkuleLinieStateCO::TSOAKalkuleLinieStateCO()
    : FKalkulePriserListe(budgetunderliste::NyListe(TSOAKalkulePrisStateCO::StaticClass()))
{ }

TSOAKalkuleLinieStateCO::~TSOAKalkuleLinieStateCO()
{
    FKalkulePriserListe->ClearItems();
}

void TSOAKalkuleLinieStateCO::Assign(TObject *Source)
{
    // The list is touched only when the source was accepted; otherwise this line keeps its own
    // prices.
    if (const auto *source = ClientMemberCopy::Assign(*this, Source, &TSOAKalkuleLinieStateCO::AssignMembers))
        FKalkulePriserListe->Assign(source->FKalkulePriserListe.get());
}

void TSOAKalkuleLinieStateCO::CopyState(bool Save)
{
    inherited::CopyState(Save);
    ClientMemberCopy::CopyState(*this, Save, &TSOAKalkuleLinieStateCO::MembersToValue,
        &TSOAKalkuleLinieStateCO::MembersFromValue, [this](const budget::TSOAKalkuleLinieState &) {
            // Not run on a save: the values go back as held, whatever the list contains.
            budgetunderliste::Genopbyg(*FKalkulePriserListe, TSOAKalkulePrisStateCO::StaticClass(), FKalkulePriser);
        });
}
