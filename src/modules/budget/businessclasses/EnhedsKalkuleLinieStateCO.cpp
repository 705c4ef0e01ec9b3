/*
 * Ties the account a user edits to the two integers that travel for it. A load or a copy builds
 * FKonto from the integers, and BeforeSend splits FKonto back into them, so an edit reaches the
 * integers only at that point.
 */
#include "modules/budget/businessclasses/EnhedsKalkuleLinieStateCO.h"

#include "controls/Q27KontoNr.h"
#include "modules/budget/businessclasses/BudgetKonti.h"
#include "modules/main/ClientMemberCopy.h"

TEnhedsKalkuleLinieStateCO::TEnhedsKalkuleLinieStateCO()
    : FKonto(std::make_unique<TQ27KontoNr>(this, QStringLiteral("konto")))
{ }

TEnhedsKalkuleLinieStateCO::~TEnhedsKalkuleLinieStateCO() = default;

void TEnhedsKalkuleLinieStateCO::Assign(TObject *Source)
{
    auto *source = ClientMemberCopy::Assign(*this, Source, &TEnhedsKalkuleLinieStateCO::AssignMembers);
    if (!source)
        return;
    LoadKonto();
}

void TEnhedsKalkuleLinieStateCO::Setkonto(TQ27KontoNr *Value)
{
    FKonto->Assign(Value);
}

void TEnhedsKalkuleLinieStateCO::LoadKonto()
{
    // Basic account 1234 with sub-account 5 gives 123405. The empty account is tested first, since
    // -1 and -1 would otherwise give -101.
    LoadBudgetKonto(
        this, *FKonto, FKontoGrund == TQ27KontoNr::NullValue ? TQ27KontoNr::NullValue : FKontoGrund * 100 + FKontoSpec);
}

void TEnhedsKalkuleLinieStateCO::BeforeSend()
{
    FKontoGrund = FKonto->GetGrundkonto();
    FKontoSpec = FKonto->GetSpecifikation();
}

void TEnhedsKalkuleLinieStateCO::AfterLoad()
{
    LoadKonto();
    // Taken on load and not in BeforeSend, so the old pair outlives edits.
    FKontoGrundOld = FKontoGrund;
    FKontoSpecOld = FKontoSpec;
}
