#include "modules/lagereksport/businessclasses/InventoryStateCO.h"

#include <QScopeGuard>

#include "controls/Q27KontoNr.h"
#include "interfaces/lagereksport/dk_kov_q27_lagereksport_i.h"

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
    FKontonummer->Assign(Value);
}

void TInventoryStateCO::CopyState(bool Save)
{
    inherited::CopyState(Save);
    if (Save) {
        FAccountNumber = FKontonummer->AsInteger();
        auto value = std::make_shared<lagereksport::TInventoryState>();
        MembersToValue(*value);
        SetState(value);
        return;
    }
    const auto value = StateAs<lagereksport::TInventoryState>();
    if (!value)
        return;
    SetObjectID(value->id());
    if (value->id().isEmpty())
        return;
    // The account first: a number it refuses stops the load before anything changed.
    {
        const bool tracking = Tracking();
        SetTracking(false);
        auto restore = qScopeGuard([this, tracking] { SetTracking(tracking); });
        FKontonummer->SetAsInteger(value->accountNumber());
    }
    MembersFromValue(*value);
    if (Reloading() && IsRegistered())
        Notify(nullptr, KOVNotice::Changed, nullptr);
}
