/*
 * Keeps a link's clearing account in two shapes: the account object that callers use and the pair
 * of integers that is sent. BeforeSend fills the pair from the object, and OwnTypedFromValue sets
 * the object from a received value. The import filter is held by reference count and is released
 * through Setfilter, also from the destructor.
 */
#include "modules/bankdata/businessclasses/BankdataSammenhaengStateCO.h"

#include "controls/Q27KontoNr.h"
#include "interfaces/bankdata/dk_kov_q27_bankdata_i.h"
#include "modules/bankdata/businessclasses/ImportFilterStateCO.h"
#include "modules/main/ClientMemberCopy.h"

TBankdataSammenhaengStateCO::TBankdataSammenhaengStateCO()
    : FKontonummer(std::make_unique<TQ27KontoNr>(this, QStringLiteral("kontonummer")))
{ }

TBankdataSammenhaengStateCO::~TBankdataSammenhaengStateCO()
{
    Setfilter(nullptr);
}

void TBankdataSammenhaengStateCO::CreateNew()
{
    inherited::CreateNew();
    SetejerNiveau(QChar(u' '));
}

void TBankdataSammenhaengStateCO::Assign(TObject *Source)
{
    auto *source = ClientMemberCopy::Assign(*this, Source, &TBankdataSammenhaengStateCO::AssignMembers);
    if (!source)
        return;
    Setkontonummer(source->kontonummer());
}

void TBankdataSammenhaengStateCO::Setfilter(TImportFilterStateCO *Value)
{
    if (Value == FFilter)
        return;
    TImportFilterStateCO *held = FFilter;
    // The new filter is stored and counted before the old one is released, so FFilter never points
    // at a filter that Free may already have destroyed.
    FFilter = Value;
    if (FFilter)
        FFilter->IncRefCount();
    TKOVForretningsKlasse::Free(held);
}

TQ27KontoNr *TBankdataSammenhaengStateCO::kontonummer() const
{
    return Loaded(QStringLiteral("kontonummer"), FKontonummer).get();
}

void TBankdataSammenhaengStateCO::Setkontonummer(TQ27KontoNr *Value)
{
    FKontonummer->Assign(Value);
}

void TBankdataSammenhaengStateCO::BeforeSend()
{
    FKontoGrund = FKontonummer->GetGrundkonto();
    FKontoSpec = FKontonummer->GetSpecifikation();
}

void TBankdataSammenhaengStateCO::OwnTypedFromValue(const bankdata::TBankdataSammenhaengState &Value)
{
    FKontonummer->SetKonto(Value.kontoGrund(), Value.kontoSpec());
}
