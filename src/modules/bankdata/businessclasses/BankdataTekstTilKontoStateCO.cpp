/*
 * Ties the rule's account object to the two integers of the wire format. A received value sets the
 * object through OwnTypedFromValue; on the way out the two TilServer methods read the numbers from
 * the object.
 */
#include "modules/bankdata/businessclasses/BankdataTekstTilKontoStateCO.h"

#include "controls/Q27KontoNr.h"
#include "interfaces/bankdata/dk_kov_q27_bankdata_i.h"
#include "modules/main/ClientMemberCopy.h"

TBankdataTekstTilKontoStateCO::TBankdataTekstTilKontoStateCO()
    : FKontonummer(std::make_unique<TQ27KontoNr>(this, QStringLiteral("kontonummer")))
{ }

TBankdataTekstTilKontoStateCO::~TBankdataTekstTilKontoStateCO() = default;

void TBankdataTekstTilKontoStateCO::Assign(TObject *Source)
{
    // A null result means there is no source to copy the account from, so the copy ends before it
    // is read.
    auto *source = ClientMemberCopy::Assign(*this, Source, &TBankdataTekstTilKontoStateCO::AssignMembers);
    if (!source)
        return;
    Setkontonummer(source->kontonummer());
}

TQ27KontoNr *TBankdataTekstTilKontoStateCO::kontonummer() const
{
    return Loaded(QStringLiteral("kontonummer"), FKontonummer).get();
}

void TBankdataTekstTilKontoStateCO::Setkontonummer(TQ27KontoNr *Value)
{
    FKontonummer->Assign(Value);
}

// The stored member passed in is ignored: the account object decides what is sent, so a change
// made through kontonummer needs no copying back into kontoGrund.
int TBankdataTekstTilKontoStateCO::GrundkontoTilServer([[maybe_unused]] int KontoGrund) const
{
    return FKontonummer->GetGrundkonto();
}

int TBankdataTekstTilKontoStateCO::SpecifikationTilServer([[maybe_unused]] int KontoSpec) const
{
    return FKontonummer->GetSpecifikation();
}

void TBankdataTekstTilKontoStateCO::OwnTypedFromValue(const bankdata::TBankdataTekstTilKontoState &Value)
{
    FKontonummer->SetKonto(Value.kontoGrund(), Value.kontoSpec());
}
