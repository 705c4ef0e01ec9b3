#include "modules/kasseregistrering/businessclasses/PrimoSaldoStateCO.h"

#include "controls/Q27KontoNr.h"
#include "interfaces/kasseregistrering/dk_kov_q27_kasseregistrering_i.h"
#include "modules/main/ClientMemberCopy.h"

TPrimoSaldoStateCO::TPrimoSaldoStateCO()
    : FKontonummer(std::make_unique<TQ27KontoNr>(this, QStringLiteral("kontonummer")))
{ }

TPrimoSaldoStateCO::~TPrimoSaldoStateCO() = default;

TQ27KontoNr *TPrimoSaldoStateCO::kontonummer() const
{
    return Loaded(QStringLiteral("kontonummer"), FKontonummer).get();
}

void TPrimoSaldoStateCO::Setkontonummer(TQ27KontoNr *Value)
{
    FKontonummer->Assign(Value);
}

void TPrimoSaldoStateCO::CopyState(bool Save)
{
    inherited::CopyState(Save);
    if (Save) {
        // The grid edits the account as one number; the server keeps its two parts.
        const int konto = FKontonummer->AsInteger();
        FGrundKontoNummer = konto / 100;
        FSpecKontoNummer = konto % 100;
        auto value = std::make_shared<kasseregistrering::TPrimoSaldoState>();
        MembersToValue(*value);
        SetState(value);
        return;
    }
    ClientMemberCopy::LoadState(
        *this, &TPrimoSaldoStateCO::MembersFromValue,
        [&](const kasseregistrering::TPrimoSaldoState &Value) {
            // The account number first: one it refuses stops the load before anything changed. It is written
            // like the fields, without an edit-log entry or a notice of its own.
            const auto untracked = ClientMemberCopy::UntrackedLoad(*this);
            FKontonummer->SetAsInteger(Value.grundKontoNummer() * 100 + Value.specKontoNummer());
        },
        [](const kasseregistrering::TPrimoSaldoState &) {});
}
