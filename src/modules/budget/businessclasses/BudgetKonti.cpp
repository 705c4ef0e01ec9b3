/*
 * Writes loaded account numbers into a TQ27KontoNr: LoadKontoOplysning filters on kind and range,
 * then leaves the write to LoadBudgetKonto.
 */
#include "modules/budget/businessclasses/BudgetKonti.h"

#include "controls/Q27KontoNr.h"
#include "interfaces/supplerendeoplysninger/dk_kov_q27_supplerendeoplysninger_decl.h"
#include "modules/main/ClientMemberCopy.h"
#include "modules/main/Q27CorbaObject.h"

void LoadBudgetKonto(TQ27CorbaObject *Obj, TQ27KontoNr &Konto, int Value)
{
    // Must stay a named local: it has to live until SetAsInteger is done, and is released even if
    // that raises.
    const auto untracked = ClientMemberCopy::UntrackedLoad(*Obj);
    Konto.SetAsInteger(Value);
}

bool IsKontoOplysning(int OplysningType)
{
    const auto type = static_cast<supplerendeoplysninger::SupplOplType>(OplysningType);
    return type == supplerendeoplysninger::SupplOplType::SO_TYPE_KONTONR
        || type == supplerendeoplysninger::SupplOplType::SO_TYPE_BETALINGSART;
}

void LoadKontoOplysning(TQ27CorbaObject *Obj, TQ27KontoNr &Konto, int OplysningType, double Numerisk)
{
    // 4711.9 gives 4711. The range test comes before the cast, which is undefined for a double
    // that does not fit an int.
    if (IsKontoOplysning(OplysningType) && Numerisk > 0 && Numerisk < 999999)
        LoadBudgetKonto(Obj, Konto, static_cast<int>(Numerisk));
}
