#include "modules/budget/businessclasses/KalkuledefinitionStateCO.h"

#include "interfaces/budget/i/KalkuledefinitionState.h"
#include "kovtools/KOVDate.h"

namespace {

using TKalkuledefinitionValue = budget::TKalkuledefinitionState;

} // namespace

TKalkuledefinitionStateCO::TKalkuledefinitionStateCO() = default;

TKalkuledefinitionStateCO::~TKalkuledefinitionStateCO() = default;

void TKalkuledefinitionStateCO::CreateNew()
{
    inherited::CreateNew();
    FPeriodeTil->SetAsInteger(0);
}

void TKalkuledefinitionStateCO::CopyState(bool Save)
{
    inherited::CopyState(Save);
    if (Save) {
        auto value = std::make_shared<TKalkuledefinitionValue>();
        MembersToValue(*value);
        value->setKommentar(FKommentar);
        SetState(value);
        return;
    }
    const auto value = StateAs<TKalkuledefinitionValue>();
    if (!value)
        return;
    SetObjectID(value->id());
    if (value->id().isEmpty())
        return;
    MembersFromValue(*value);
    FKommentar = value->kommentar();
    if (Reloading() && IsRegistered())
        Notify(nullptr, KOVNotice::Changed, nullptr);
}
