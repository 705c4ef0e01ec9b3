#include "modules/kontoplan/businessclasses/SupplerendeTeksterStateCO.h"

#include "interfaces/kontoplan/dk_kov_q27_kontoplan_i.h"
#include "kovtools/KOVClassBuilder.h"

KOV_BEGIN_CLASS(TSupplerendeTeksterStateCO, TQ27CorbaObject)
    .Property("linier", &TSupplerendeTeksterStateCO::LinierAsVariant, &TSupplerendeTeksterStateCO::SetLinierAsVariant);
KOV_END_CLASS

TSupplerendeTeksterStateCO::TSupplerendeTeksterStateCO() = default;

TSupplerendeTeksterStateCO::~TSupplerendeTeksterStateCO() = default;

void TSupplerendeTeksterStateCO::Assign(TObject *Source)
{
    if (dynamic_cast<TSupplerendeTeksterStateCO *>(Source))
        inherited::Assign(Source);
}

void TSupplerendeTeksterStateCO::CopyState(bool Save)
{
    inherited::CopyState(Save);
    if (Save) {
        auto value = std::make_shared<kontoplan::TSupplerendeTeksterState>();
        value->setId(ObjectID());
        value->setLinier(FLinier);
        SetState(value);
        return;
    }
    const auto value = StateAs<kontoplan::TSupplerendeTeksterState>();
    if (!value)
        return;
    SetObjectID(value->id());
    if (value->id().isEmpty())
        return;
    FLinier = value->linier();
    if (Reloading() && IsRegistered())
        Notify(nullptr, KOVNotice::Changed, nullptr);
}

std::shared_ptr<kontoplan::TSupplerendeTeksterState> TSupplerendeTeksterStateCO::GetState()
{
    RunCopyState(true);
    auto value = StateAs<kontoplan::TSupplerendeTeksterState>();
    SetState(nullptr);
    return value;
}
