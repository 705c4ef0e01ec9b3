/*
 * Joins the two stored parts of a line's name account into one account number for editing and
 * splits it again before sending. AfterLoad and BeforeSend are each other's inverse and must use
 * the same factor of 100.
 */
#include "modules/budget/businessclasses/BudgetDefLinieStateCO.h"

#include "controls/Q27KontoNr.h"
#include "kovtools/KOVList.h"
#include "modules/budget/businessclasses/BudgetKonti.h"
#include "modules/main/ClientMemberCopy.h"

TBudgetDefLinieStateCO::TBudgetDefLinieStateCO()
    : FNavneKontoNr(std::make_unique<TQ27KontoNr>(this, QStringLiteral("navneKontoNr")))
{ }

TBudgetDefLinieStateCO::~TBudgetDefLinieStateCO()
{
    ReleaseAssociations();
}

void TBudgetDefLinieStateCO::CreateNew()
{
    inherited::CreateNew();
    LoadBudgetKonto(this, *FNavneKontoNr, TQ27KontoNr::NullValue);
}

void TBudgetDefLinieStateCO::Assign(TObject *Source)
{
    auto *source = ClientMemberCopy::Assign(*this, Source, &TBudgetDefLinieStateCO::AssignMembers);
    if (!source)
        return;
    // The account number is an object of its own beside the copied members, so it is assigned
    // separately.
    FNavneKontoNr->Assign(source->navneKontoNr());
}

void TBudgetDefLinieStateCO::SetnavneKontoNr(TQ27KontoNr *Value)
{
    FNavneKontoNr->Assign(Value);
}

TKOVObjectList *TBudgetDefLinieStateCO::budgetDefLinieIntervaller() const
{
    // The relation is fetched through a non-const method, hence the cast in this const getter.
    return const_cast<TBudgetDefLinieStateCO *>(this)->GetManyRelation(QStringLiteral("budgetDefLinieIntervaller"));
}

void TBudgetDefLinieStateCO::BeforeSend()
{
    const int konto = FNavneKontoNr->AsInteger();
    // The last two digits are the specification: 123456 is sent as 1234 and 56. The null value is
    // tested first, as dividing it would send two meaningless parts.
    FNavneKontoGrund = konto == TQ27KontoNr::NullValue ? 0 : konto / 100;
    FNavneKontoSpec = konto == TQ27KontoNr::NullValue ? 0 : konto % 100;
}

void TBudgetDefLinieStateCO::AfterLoad()
{
    // Puts the parts together again, 1234 and 56 giving 123456.
    LoadBudgetKonto(this, *FNavneKontoNr,
        FNavneKontoGrund <= 0 ? TQ27KontoNr::NullValue : FNavneKontoGrund * 100 + FNavneKontoSpec);
}
