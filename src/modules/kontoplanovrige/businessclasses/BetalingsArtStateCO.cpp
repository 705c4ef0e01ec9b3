#include "modules/kontoplanovrige/businessclasses/BetalingsArtStateCO.h"

#include "controls/Q27KontoNr.h"
#include "interfaces/kontoplanovrige/dk_kov_q27_kontoplanovrige_i.h"
#include "modules/main/ClientMemberCopy.h"

TBetalingsArtStateCO::TBetalingsArtStateCO()
    : FKontonummer(std::make_unique<TQ27KontoNr>(this, QStringLiteral("kontonummer")))
{ }

TBetalingsArtStateCO::~TBetalingsArtStateCO() = default;

TQ27KontoNr *TBetalingsArtStateCO::kontonummer() const
{
    return Loaded(QStringLiteral("kontonummer"), FKontonummer).get();
}

void TBetalingsArtStateCO::Setkontonummer(TQ27KontoNr *Value)
{
    FKontonummer->Assign(Value);
}

void TBetalingsArtStateCO::CopyState(bool Save)
{
    inherited::CopyState(Save);
    if (Save) {
        const bool tomKonto = FKontonummer->IsEmpty();
        FGrundKontoNummer = tomKonto ? TQ27KontoNr::NullValue : FKontonummer->GetGrundkonto();
        FSpecKontoNummer = tomKonto ? TQ27KontoNr::NullValue : FKontonummer->GetSpecifikation();
        auto value = std::make_shared<kontoplanovrige::TBetalingsArtState>();
        MembersToValue(*value);
        SetState(value);
        return;
    }
    ClientMemberCopy::LoadState(
        *this, &TBetalingsArtStateCO::MembersFromValue,
        [&](const kontoplanovrige::TBetalingsArtState &Value) {
            // The account number first: a value it refuses stops the load before anything changed. It is
            // written like the fields, without an edit-log entry or a notice of its own. A payment type sent
            // back without an account (-1 and -1) has no account number, not the number -101.
            const auto untracked = ClientMemberCopy::UntrackedLoad(*this);
            const int grund = Value.grundKontoNummer();
            const int underkonto = Value.specKontoNummer();
            FKontonummer->SetAsInteger(grund < 0 || underkonto < 0 ? TQ27KontoNr::NullValue : grund * 100 + underkonto);
        },
        [](const kontoplanovrige::TBetalingsArtState &) {});
}
