/*
 * Holds the account in two forms, the parts FKontoGrund and FKontoSpec and the single number
 * FKonto, and converts between them. Load and copy build the number from the parts through
 * KontoFraDele, and BeforeSend splits it again. Setkonto changes only the number, so the parts lag
 * behind until the send.
 */
#include "modules/budget/businessclasses/BudgetMaanedsfordelingModKontoStateCO.h"

#include "controls/Q27KontoNr.h"
#include "modules/main/ClientMemberCopy.h"

TBudgetMaanedsfordelingModKontoStateCO::TBudgetMaanedsfordelingModKontoStateCO()
    : FKonto(std::make_unique<TQ27KontoNr>(this, QStringLiteral("konto")))
{ }

TBudgetMaanedsfordelingModKontoStateCO::~TBudgetMaanedsfordelingModKontoStateCO() = default;

void TBudgetMaanedsfordelingModKontoStateCO::Setkonto(TQ27KontoNr *Value)
{
    const QString name = QStringLiteral("konto");
    OnPreSetProperty(name);
    FKonto->Assign(Value);
    OnPostSetProperty(name);
}

void TBudgetMaanedsfordelingModKontoStateCO::Assign(TObject *Source)
{
    auto *source = ClientMemberCopy::Assign(*this, Source, &TBudgetMaanedsfordelingModKontoStateCO::AssignMembers);
    if (!source)
        return;
    KontoFraDele();
}

void TBudgetMaanedsfordelingModKontoStateCO::KontoFraDele()
{
    // Basic account 1234 with sub-account 5 gives 123405. The empty account needs its own branch:
    // -1 and -1 would otherwise add up to -101.
    FKonto->SetAsInteger(
        FKontoGrund == TQ27KontoNr::NullValue ? TQ27KontoNr::NullValue : FKontoGrund * 100 + FKontoSpec);
}

// The parts follow konto before the value is built, so a counter account just picked is the one sent.
void TBudgetMaanedsfordelingModKontoStateCO::BeforeSend()
{
    FKontoGrund = FKonto->GetGrundkonto();
    FKontoSpec = FKonto->GetSpecifikation();
}

void TBudgetMaanedsfordelingModKontoStateCO::AfterLoad()
{
    KontoFraDele();
}
