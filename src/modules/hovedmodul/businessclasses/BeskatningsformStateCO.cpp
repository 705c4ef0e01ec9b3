#include "modules/hovedmodul/businessclasses/BeskatningsformStateCO.h"

#include "interfaces/hovedmodul/dk_kov_q27_hovedmodul_i.h"
#include "kovtools/KOVClassBuilder.h"

KOV_BEGIN_CLASS(TBeskatningsformStateCO, TQ27CorbaObject)
    .Property(
        "virksomhedsType", &TBeskatningsformStateCO::virksomhedsType, &TBeskatningsformStateCO::SetvirksomhedsType)
    .Property("aegteFaelleStatus", &TBeskatningsformStateCO::aegteFaelleStatus,
        &TBeskatningsformStateCO::SetaegteFaelleStatus)
    .Property("erVirOrdning", &TBeskatningsformStateCO::erVirOrdning, &TBeskatningsformStateCO::SeterVirOrdning)
    .Property(
        "erKapitalOrdning", &TBeskatningsformStateCO::erKapitalOrdning, &TBeskatningsformStateCO::SeterKapitalOrdning);
KOV_END_CLASS

TBeskatningsformStateCO::TBeskatningsformStateCO() = default;

TBeskatningsformStateCO::~TBeskatningsformStateCO() = default;

void TBeskatningsformStateCO::Assign(TObject *Source)
{
    auto *source = dynamic_cast<TBeskatningsformStateCO *>(Source);
    if (!source)
        return;
    inherited::Assign(Source);
    SetvirksomhedsType(source->virksomhedsType());
    SetaegteFaelleStatus(source->aegteFaelleStatus());
    SeterVirOrdning(source->erVirOrdning());
    SeterKapitalOrdning(source->erKapitalOrdning());
}

void TBeskatningsformStateCO::CopyState(bool Save)
{
    inherited::CopyState(Save);
    if (Save) {
        auto value = std::make_shared<hovedmodul::TBeskatningsformState>();
        value->setId(ObjectID());
        value->setVirksomhedsType(FVirksomhedsType);
        value->setAegteFaelleStatus(FAegteFaelleStatus);
        value->setErVirOrdning(FErVirOrdning);
        value->setErKapitalOrdning(FErKapitalOrdning);
        SetState(value);
        return;
    }
    const auto value = StateAs<hovedmodul::TBeskatningsformState>();
    if (!value)
        return;
    SetObjectID(value->id());
    if (value->id().isEmpty())
        return;
    FVirksomhedsType = value->virksomhedsType();
    FAegteFaelleStatus = value->aegteFaelleStatus();
    FErVirOrdning = value->erVirOrdning();
    FErKapitalOrdning = value->erKapitalOrdning();
    if (Reloading() && IsRegistered())
        Notify(nullptr, KOVNotice::Changed, nullptr);
}
