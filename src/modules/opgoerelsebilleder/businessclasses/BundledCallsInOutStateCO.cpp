#include "modules/opgoerelsebilleder/businessclasses/BundledCallsInOutStateCO.h"

#include "interfaces/opgoerelsebilleder/dk_kov_q27_opgoerelsebilleder_i.h"
#include "kovtools/KOVClassBuilder.h"

KOV_BEGIN_CLASS(TBundledCallsInOutStateCO, TQ27CorbaObject);
KOV_END_CLASS

TBundledCallsInOutStateCO::TBundledCallsInOutStateCO() = default;

TBundledCallsInOutStateCO::~TBundledCallsInOutStateCO() = default;

void TBundledCallsInOutStateCO::Assign(TObject *Source)
{
    auto *source = dynamic_cast<TBundledCallsInOutStateCO *>(Source);
    if (!source)
        return;
    inherited::Assign(Source);
    SetmodPostering(source->modPostering());
    Setpostering(source->postering());
}

void TBundledCallsInOutStateCO::CopyState(bool Save)
{
    inherited::CopyState(Save);
    if (Save) {
        auto value = std::make_shared<opgoerelsebilleder::TBundledCallsInOutState>();
        value->setId(ObjectID());
        value->setPostering(FPostering);
        value->setModPostering(FModPostering);
        SetState(value);
        return;
    }
    const auto value = StateAs<opgoerelsebilleder::TBundledCallsInOutState>();
    if (!value)
        return;
    SetObjectID(value->id());
    if (value->id().isEmpty())
        return;
    FPostering = value->postering();
    FModPostering = value->modPostering();
    if (Reloading() && IsRegistered())
        Notify(nullptr, KOVNotice::Changed, nullptr);
}

std::shared_ptr<opgoerelsebilleder::TBundledCallsInOutState> TBundledCallsInOutStateCO::GetState()
{
    RunCopyState(true);
    auto value = StateAs<opgoerelsebilleder::TBundledCallsInOutState>();
    SetState(nullptr);
    return value;
}
