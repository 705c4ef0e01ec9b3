#include "modules/kasseregistrering/businessclasses/AfstemningsLinieStateCO.h"

#include "controls/Q27KontoNr.h"
#include "interfaces/kasseregistrering/dk_kov_q27_kasseregistrering_i.h"
#include "modules/main/ClientMemberCopy.h"

TAfstemningsLinieStateCO::TAfstemningsLinieStateCO()
    : FKontoNr(std::make_unique<TQ27KontoNr>(this, QStringLiteral("kontoNr")))
{ }

TAfstemningsLinieStateCO::~TAfstemningsLinieStateCO() = default;

TQ27KontoNr *TAfstemningsLinieStateCO::kontoNr() const
{
    return Loaded(QStringLiteral("kontoNr"), FKontoNr).get();
}

void TAfstemningsLinieStateCO::SetkontoNr(TQ27KontoNr *Value)
{
    FKontoNr->Assign(Value);
}

void TAfstemningsLinieStateCO::CopyState(bool Save)
{
    inherited::CopyState(Save);
    if (Save) {
        FKontoNummer = FKontoNr->AsInteger();
        auto value = std::make_shared<kasseregistrering::TAfstemningsLinieState>();
        MembersToValue(*value);
        SetState(value);
        return;
    }
    ClientMemberCopy::LoadState(
        *this, &TAfstemningsLinieStateCO::MembersFromValue,
        [&](const kasseregistrering::TAfstemningsLinieState &Value) {
            // The typed values first: a value they refuse stops the load before anything changed. They are
            // written like the fields, without an edit-log entry or a notice of their own.
            const auto untracked = ClientMemberCopy::UntrackedLoad(*this);
            FKontoNr->SetAsInteger(Value.kontoNummer());
        },
        [&](const kasseregistrering::TAfstemningsLinieState &) { FForventetSaldo = NullFloat; });
}

void TAfstemningsLinieStateCO::SetforventetSaldo(double Value)
{
    // Views of the difference redraw with the expected balance.
    OnPreSetProperty(QStringLiteral("forventetSaldo"));
    OnPreSetProperty(QStringLiteral("difference"));
    FForventetSaldo = Value;
    OnPostSetProperty(QStringLiteral("forventetSaldo"));
    OnPostSetProperty(QStringLiteral("difference"));
}

double TAfstemningsLinieStateCO::difference() const
{
    if (FForventetSaldo == NullFloat)
        return NullFloat;
    return ultimoSaldo() - FForventetSaldo;
}
