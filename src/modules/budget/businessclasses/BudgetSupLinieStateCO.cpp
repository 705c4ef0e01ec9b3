/*
 * Treats an item's numeric value as an account when IsKontoOplysning accepts its type: AfterLoad
 * fills FKontonr from it, and the send conversion reads it back.
 */
#include "modules/budget/businessclasses/BudgetSupLinieStateCO.h"

#include "controls/Q27KontoNr.h"
#include "modules/budget/businessclasses/BudgetKonti.h"

TBudgetSupLinieStateCO::TBudgetSupLinieStateCO()
    : FKontonr(std::make_unique<TQ27KontoNr>(this, QStringLiteral("kontonr")))
{ }

TBudgetSupLinieStateCO::~TBudgetSupLinieStateCO() = default;

void TBudgetSupLinieStateCO::Setkontonr(TQ27KontoNr *Value)
{
    FKontonr->Assign(Value);
}

double TBudgetSupLinieStateCO::NumeriskOplysningTilServer(double Value) const
{
    // Other types send Value unchanged. An empty account goes out as -1, since nothing here turns
    // it into 0.
    return IsKontoOplysning(FOplysningType) ? FKontonr->AsInteger() : Value;
}

void TBudgetSupLinieStateCO::AfterLoad()
{
    LoadKontoOplysning(this, *FKontonr, FOplysningType, FNumeriskOplysning);
}
