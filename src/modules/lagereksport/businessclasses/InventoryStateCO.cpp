/*
 * Keeps the account object and the plain account number of a stock line in step whenever the line
 * is copied to or from its server value.
 */
#include "modules/lagereksport/businessclasses/InventoryStateCO.h"

#include "controls/Q27KontoNr.h"
#include "interfaces/lagereksport/dk_kov_q27_lagereksport_i.h"
#include "modules/main/ClientMemberCopy.h"

TInventoryStateCO::TInventoryStateCO()
    : FKontonummer(std::make_unique<TQ27KontoNr>(this, QStringLiteral("kontonummer")))
{ }

TInventoryStateCO::~TInventoryStateCO() = default;

TQ27KontoNr *TInventoryStateCO::kontonummer() const
{
    return Loaded(QStringLiteral("kontonummer"), FKontonummer).get();
}

void TInventoryStateCO::Setkontonummer(TQ27KontoNr *Value)
{
    // Takes over the content only; the object stays the same, so a pointer got from kontonummer()
    // remains valid.
    FKontonummer->Assign(Value);
}

void TInventoryStateCO::CopyState(bool Save)
{
    inherited::CopyState(Save);
    // Has to come before the copy below, which carries the members into the server value.
    if (Save)
        FAccountNumber = FKontonummer->AsInteger();
    ClientMemberCopy::CopyState(
        *this, Save, &TInventoryStateCO::MembersToValue, &TInventoryStateCO::MembersFromValue,
        // The account first: a number it refuses stops the load before anything changed.
        [this](const lagereksport::TInventoryState &Value) {
            const auto untracked = ClientMemberCopy::UntrackedLoad(*this);
            FKontonummer->SetAsInteger(Value.accountNumber());
        },
        [](const lagereksport::TInventoryState &) {});
}
