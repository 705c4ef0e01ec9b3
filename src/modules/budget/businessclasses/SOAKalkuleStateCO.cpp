/*
 * Keeps the line objects of a calculation beside the line values it received, as the level between
 * a delivery and the prices of each line. A load rebuilds the objects from FKalkuleLinier, and a
 * copy shares those of the source.
 */
#include "modules/budget/businessclasses/SOAKalkuleStateCO.h"

#include "interfaces/budget/dk_kov_q27_budget_co.h"
#include "interfaces/budget/dk_kov_q27_budget_i.h"
#include "kovtools/KOVList.h"
#include "modules/budget/businessclasses/BudgetUnderListe.h"
#include "modules/budget/businessclasses/SOAKalkuleLinieStateCO.h"
#include "modules/main/ClientMemberCopy.h"

TSOAKalkuleStateCO::TSOAKalkuleStateCO()
    : FKalkuleLinierList(budgetunderliste::NyListe(TSOAKalkuleLinieStateCO::StaticClass()))
{ }

TSOAKalkuleStateCO::~TSOAKalkuleStateCO()
{
    // Releases the list's references to the lines before the list itself goes.
    FKalkuleLinierList->ClearItems();
}

void TSOAKalkuleStateCO::Assign(TObject *Source)
{
    if (const auto *source = ClientMemberCopy::Assign(*this, Source, &TSOAKalkuleStateCO::AssignMembers))
        FKalkuleLinierList->Assign(source->FKalkuleLinierList.get());
}

void TSOAKalkuleStateCO::CopyState(bool Save)
{
    inherited::CopyState(Save);
    ClientMemberCopy::CopyState(*this, Save, &TSOAKalkuleStateCO::MembersToValue, &TSOAKalkuleStateCO::MembersFromValue,
        [this](const budget::TSOAKalkuleState &) {
            // Must follow the members, because it reads the FKalkuleLinier they have just filled.
            budgetunderliste::Genopbyg(*FKalkuleLinierList, TSOAKalkuleLinieStateCO::StaticClass(), FKalkuleLinier);
        });
}
