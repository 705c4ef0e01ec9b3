#include "modules/hovedmodul/businessclasses/StamdataCprNumreStateCO.h"

#include "interfaces/hovedmodul/dk_kov_q27_hovedmodul_i.h"
#include "kovtools/KOVClassBuilder.h"

KOV_BEGIN_CLASS(TStamdataCprNumreStateCO, TQ27CorbaObject)
    .Property(
        "personnummerEjer", &TStamdataCprNumreStateCO::personnummerEjer, &TStamdataCprNumreStateCO::SetpersonnummerEjer)
    .Property("personnummerAagtefaalle", &TStamdataCprNumreStateCO::personnummerAagtefaalle,
        &TStamdataCprNumreStateCO::SetpersonnummerAagtefaalle);
KOV_END_CLASS

TStamdataCprNumreStateCO::TStamdataCprNumreStateCO() = default;

TStamdataCprNumreStateCO::~TStamdataCprNumreStateCO() = default;

void TStamdataCprNumreStateCO::Assign(TObject *Source)
{
    auto *source = dynamic_cast<TStamdataCprNumreStateCO *>(Source);
    if (!source)
        return;
    inherited::Assign(Source);
    SetpersonnummerEjer(source->personnummerEjer());
    SetpersonnummerAagtefaalle(source->personnummerAagtefaalle());
}

void TStamdataCprNumreStateCO::CopyState(bool Save)
{
    inherited::CopyState(Save);
    if (Save) {
        auto value = std::make_shared<hovedmodul::TStamdataCprNumreState>();
        value->setId(ObjectID());
        value->setPersonnummerEjer(FPersonnummerEjer);
        value->setPersonnummerAagtefaalle(FPersonnummerAagtefaalle);
        SetState(value);
        return;
    }
    const auto value = StateAs<hovedmodul::TStamdataCprNumreState>();
    if (!value)
        return;
    SetObjectID(value->id());
    if (value->id().isEmpty())
        return;
    FPersonnummerEjer = value->personnummerEjer();
    FPersonnummerAagtefaalle = value->personnummerAagtefaalle();
    if (Reloading() && IsRegistered())
        Notify(nullptr, KOVNotice::Changed, nullptr);
}

std::shared_ptr<hovedmodul::TStamdataCprNumreState> TStamdataCprNumreStateCO::GetState()
{
    RunCopyState(true);
    auto value = StateAs<hovedmodul::TStamdataCprNumreState>();
    SetState(nullptr);
    return value;
}
