#include "modules/opsaetning/businessclasses/ForvalgStateCO.h"

#include "interfaces/opsaetning/dk_kov_q27_opsaetning_i.h"
#include "kovtools/KOVClassBuilder.h"

using TForvalg = TForvalgStateCO;

KOV_BEGIN_CLASS(TForvalgStateCO, TQ27CorbaObject)
    .Property("bilagsNummer", &TForvalg::bilagsNummer, &TForvalg::SetbilagsNummer)
    .Property("dag", &TForvalg::dag, &TForvalg::Setdag)
    .Property("maaned", &TForvalg::maaned, &TForvalg::Setmaaned)
    .Property("aar", &TForvalg::aar, &TForvalg::Setaar)
    .Property("idfelt1", &TForvalg::idfelt1, &TForvalg::Setidfelt1)
    .Property("idfelt2", &TForvalg::idfelt2, &TForvalg::Setidfelt2)
    .Property("postType", &TForvalg::postType, &TForvalg::SetpostType)
    .Property("link", &TForvalg::link, &TForvalg::Setlink);
KOV_END_CLASS

TForvalgStateCO::TForvalgStateCO() = default;

TForvalgStateCO::~TForvalgStateCO() = default;

void TForvalgStateCO::Assign(TObject *Source)
{
    auto *source = dynamic_cast<TForvalg *>(Source);
    if (!source)
        return;
    inherited::Assign(Source);
    SetbilagsNummer(source->bilagsNummer());
    Setdag(source->dag());
    Setmaaned(source->maaned());
    Setaar(source->aar());
    Setidfelt1(source->idfelt1());
    Setidfelt2(source->idfelt2());
    SetpostType(source->postType());
    Setlink(source->link());
}

void TForvalgStateCO::CopyState(bool Save)
{
    inherited::CopyState(Save);
    if (Save) {
        auto value = std::make_shared<opsaetning::TForvalgState>();
        value->setId(ObjectID());
        value->setDag(FDag);
        value->setMaaned(FMaaned);
        value->setAar(FAar);
        value->setPostType(FPostType);
        value->setIdfelt1(FIdfelt1);
        value->setIdfelt2(FIdfelt2);
        value->setBilagsNummer(FBilagsNummer);
        value->setLink(FLink);
        SetState(value);
        return;
    }
    const auto value = StateAs<opsaetning::TForvalgState>();
    if (!value)
        return;
    SetObjectID(value->id());
    if (value->id().isEmpty())
        return;
    FDag = value->dag();
    FMaaned = value->maaned();
    FAar = value->aar();
    FPostType = value->postType();
    FIdfelt1 = value->idfelt1();
    FIdfelt2 = value->idfelt2();
    FBilagsNummer = value->bilagsNummer();
    FLink = value->link();
    if (Reloading() && IsRegistered())
        Notify(nullptr, KOVNotice::Changed, nullptr);
}

std::shared_ptr<opsaetning::TForvalgState> TForvalgStateCO::GetState()
{
    RunCopyState(true);
    auto value = StateAs<opsaetning::TForvalgState>();
    SetState(nullptr);
    return value;
}
