/*
 * Keeps five account numbers beside the five numeric columns and chooses between them by
 * FOplysningType. AfterLoad hands each column's loaded number to LoadKontoOplysning with the
 * account of the same column. NumeriskTilServer goes the other way, giving the account's integer
 * when IsKontoOplysning accepts the type and the unchanged numeric value otherwise.
 */
#include "modules/budget/businessclasses/Budget5SupLinierStateCO.h"

#include "controls/Q27KontoNr.h"
#include "modules/budget/businessclasses/BudgetKonti.h"

TBudget5SupLinierStateCO::TBudget5SupLinierStateCO()
{
    for (int k = 0; k < 5; ++k)
        FKontonr[k] = std::make_unique<TQ27KontoNr>(this, QStringLiteral("kontonr%1").arg(k + 1));
}

TBudget5SupLinierStateCO::~TBudget5SupLinierStateCO() = default;

void TBudget5SupLinierStateCO::Setkontonr1(TQ27KontoNr *Value)
{
    FKontonr[0]->Assign(Value);
}

void TBudget5SupLinierStateCO::Setkontonr2(TQ27KontoNr *Value)
{
    FKontonr[1]->Assign(Value);
}

void TBudget5SupLinierStateCO::Setkontonr3(TQ27KontoNr *Value)
{
    FKontonr[2]->Assign(Value);
}

void TBudget5SupLinierStateCO::Setkontonr4(TQ27KontoNr *Value)
{
    FKontonr[3]->Assign(Value);
}

void TBudget5SupLinierStateCO::Setkontonr5(TQ27KontoNr *Value)
{
    FKontonr[4]->Assign(Value);
}

double TBudget5SupLinierStateCO::NumeriskTilServer(int Kolonne, double Value) const
{
    // Kolonne counts from 0 and must stay within 0 to 4: 2 reads kontonr3.
    return IsKontoOplysning(FOplysningType) ? FKontonr[Kolonne]->AsInteger() : Value;
}

void TBudget5SupLinierStateCO::AfterLoad()
{
    const double numerisk[] = {FNumeriskOplysningKol1, FNumeriskOplysningKol2, FNumeriskOplysningKol3,
        FNumeriskOplysningKol4, FNumeriskOplysningKol5};
    for (int k = 0; k < 5; ++k)
        LoadKontoOplysning(this, *FKontonr[k], FOplysningType, numerisk[k]);
}
