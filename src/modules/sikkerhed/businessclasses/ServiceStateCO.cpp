#include "modules/sikkerhed/businessclasses/ServiceStateCO.h"

#include "interfaces/sikkerhed/dk_kov_q27_sikkerhed_i.h"
#include "kovtools/KOVClassBuilder.h"

KOV_BEGIN_CLASS(TServiceStateCO, TQ27CorbaObject)
    .Property("serviceKOV", &TServiceStateCO::serviceKOV, &TServiceStateCO::SetserviceKOV)
    .Property("serviceZJ", &TServiceStateCO::serviceZJ, &TServiceStateCO::SetserviceZJ);
KOV_END_CLASS

TServiceStateCO::TServiceStateCO() = default;

TServiceStateCO::~TServiceStateCO() = default;

bool TServiceStateCO::serviceKOV() const
{
    return Loaded(QStringLiteral("serviceKOV"), FServiceKOV);
}

void TServiceStateCO::SetserviceKOV(bool Value)
{
    SetField(QStringLiteral("serviceKOV"), FServiceKOV, Value);
}

bool TServiceStateCO::serviceZJ() const
{
    return Loaded(QStringLiteral("serviceZJ"), FServiceZJ);
}

void TServiceStateCO::SetserviceZJ(bool Value)
{
    SetField(QStringLiteral("serviceZJ"), FServiceZJ, Value);
}

void TServiceStateCO::Assign(TObject *Source)
{
    auto *source = dynamic_cast<TServiceStateCO *>(Source);
    if (!source)
        return;
    inherited::Assign(Source);
    SetserviceKOV(source->serviceKOV());
    SetserviceZJ(source->serviceZJ());
}

void TServiceStateCO::CopyState(bool Save)
{
    inherited::CopyState(Save);
    if (Save) {
        auto value = std::make_shared<sikkerhed::TServiceState>();
        value->setId(ObjectID());
        value->setServiceKOV(FServiceKOV);
        value->setServiceZJ(FServiceZJ);
        SetState(value);
        return;
    }
    const auto value = StateAs<sikkerhed::TServiceState>();
    if (!value)
        return;
    SetObjectID(value->id());
    if (value->id().isEmpty())
        return;
    FServiceKOV = value->serviceKOV();
    FServiceZJ = value->serviceZJ();
    if (Reloading() && IsRegistered())
        Notify(nullptr, KOVNotice::Changed, nullptr);
}
