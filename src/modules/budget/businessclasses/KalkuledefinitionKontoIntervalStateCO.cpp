/*
 * Converts the two ends of an account interval between account numbers and pairs of basic account
 * and sub-account. AfterLoad joins each pair into one number for its account object, and
 * BeforeSend splits the objects into the pairs again. Between the two, an edit lives in the
 * account objects alone.
 */
#include "modules/budget/businessclasses/KalkuledefinitionKontoIntervalStateCO.h"

#include "controls/Q27KontoNr.h"
#include "modules/budget/businessclasses/BudgetKonti.h"

namespace {

// The pair an empty account is sent as (-1, -1) reads as the empty account, not as -101.
int KontoIntervalKonto(int Grund, int Under)
{
    // Both parts must be empty for the empty account. A basic account of 0 with sub-account 7
    // stays an account, 0 * 100 + 7 = 7, and 1234 with 5 gives 123405.
    return Grund == TQ27KontoNr::NullValue && Under == TQ27KontoNr::NullValue ? TQ27KontoNr::NullValue
                                                                              : Grund * 100 + Under;
}

} // namespace

TKalkuledefinitionKontoIntervalStateCO::TKalkuledefinitionKontoIntervalStateCO()
    : FKontoNummerFra(std::make_unique<TQ27KontoNr>(this, QStringLiteral("kontoNummerFra")))
    , FKontoNummerTil(std::make_unique<TQ27KontoNr>(this, QStringLiteral("kontoNummerTil")))
{ }

TKalkuledefinitionKontoIntervalStateCO::~TKalkuledefinitionKontoIntervalStateCO() = default;

void TKalkuledefinitionKontoIntervalStateCO::SetkontoNummerFra(TQ27KontoNr *Value)
{
    FKontoNummerFra->Assign(Value);
}

void TKalkuledefinitionKontoIntervalStateCO::SetkontoNummerTil(TQ27KontoNr *Value)
{
    FKontoNummerTil->Assign(Value);
}

void TKalkuledefinitionKontoIntervalStateCO::BeforeSend()
{
    // Overwrites the four integers, so a value written to them since the load is not what is sent.
    FKontoGrundFra = FKontoNummerFra->GetGrundkonto();
    FKontoSpecFra = FKontoNummerFra->GetSpecifikation();
    FKontoGrundTil = FKontoNummerTil->GetGrundkonto();
    FKontoSpecTil = FKontoNummerTil->GetSpecifikation();
}

void TKalkuledefinitionKontoIntervalStateCO::AfterLoad()
{
    LoadBudgetKonto(this, *FKontoNummerFra, KontoIntervalKonto(FKontoGrundFra, FKontoSpecFra));
    LoadBudgetKonto(this, *FKontoNummerTil, KontoIntervalKonto(FKontoGrundTil, FKontoSpecTil));
}
