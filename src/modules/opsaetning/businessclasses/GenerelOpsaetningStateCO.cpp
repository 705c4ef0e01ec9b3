#include "modules/opsaetning/businessclasses/GenerelOpsaetningStateCO.h"

#include "interfaces/opsaetning/dk_kov_q27_opsaetning_i.h"
#include "kovtools/KOVClassBuilder.h"

using TOpsaetning = TGenerelOpsaetningStateCO;

KOV_BEGIN_CLASS(TGenerelOpsaetningStateCO, TQ27CorbaObject)
    .Property("kolonneSekvensKreds", &TOpsaetning::kolonneSekvensKreds, &TOpsaetning::SetkolonneSekvensKreds)
    .Property("kolonneSekvensEjendom", &TOpsaetning::kolonneSekvensEjendom, &TOpsaetning::SetkolonneSekvensEjendom)
    .Property(
        "visPosteringsTekstKreds", &TOpsaetning::visPosteringsTekstKreds, &TOpsaetning::SetvisPosteringsTekstKreds)
    .Property("visPosteringsTekstEjendom", &TOpsaetning::visPosteringsTekstEjendom,
        &TOpsaetning::SetvisPosteringsTekstEjendom)
    .Property("visKontoplanKreds", &TOpsaetning::visKontoplanKreds, &TOpsaetning::SetvisKontoplanKreds)
    .Property("visKontoplanEjendom", &TOpsaetning::visKontoplanEjendom, &TOpsaetning::SetvisKontoplanEjendom)
    .Property(
        "visProduktionsgrenKreds", &TOpsaetning::visProduktionsgrenKreds, &TOpsaetning::SetvisProduktionsgrenKreds)
    .Property("visProduktionsgrenEjendom", &TOpsaetning::visProduktionsgrenEjendom,
        &TOpsaetning::SetvisProduktionsgrenEjendom)
    .Property("visKolonneRaekkeFoelgeKreds", &TOpsaetning::visKolonneRaekkeFoelgeKreds,
        &TOpsaetning::SetvisKolonneRaekkeFoelgeKreds)
    .Property("visKolonneRaekkeFoelgeEjendom", &TOpsaetning::visKolonneRaekkeFoelgeEjendom,
        &TOpsaetning::SetvisKolonneRaekkeFoelgeEjendom)
    .Property("visKolonnerKreds", &TOpsaetning::visKolonnerKreds, &TOpsaetning::SetvisKolonnerKreds)
    .Property("visKolonnerEjendom", &TOpsaetning::visKolonnerEjendom, &TOpsaetning::SetvisKolonnerEjendom)
    .Property("momsanvendelseKreds", &TOpsaetning::momsanvendelseKreds, &TOpsaetning::SetmomsanvendelseKreds);
KOV_END_CLASS

TGenerelOpsaetningStateCO::TGenerelOpsaetningStateCO() = default;

TGenerelOpsaetningStateCO::~TGenerelOpsaetningStateCO() = default;

void TGenerelOpsaetningStateCO::Assign(TObject *Source)
{
    auto *source = dynamic_cast<TOpsaetning *>(Source);
    if (!source)
        return;
    inherited::Assign(Source);
    SetkolonneSekvensKreds(source->kolonneSekvensKreds());
    SetkolonneSekvensEjendom(source->kolonneSekvensEjendom());
    SetvisPosteringsTekstKreds(source->visPosteringsTekstKreds());
    SetvisPosteringsTekstEjendom(source->visPosteringsTekstEjendom());
    SetvisKontoplanKreds(source->visKontoplanKreds());
    SetvisKontoplanEjendom(source->visKontoplanEjendom());
    SetvisProduktionsgrenKreds(source->visProduktionsgrenKreds());
    SetvisProduktionsgrenEjendom(source->visProduktionsgrenEjendom());
    SetvisKolonneRaekkeFoelgeKreds(source->visKolonneRaekkeFoelgeKreds());
    SetvisKolonneRaekkeFoelgeEjendom(source->visKolonneRaekkeFoelgeEjendom());
    SetvisKolonnerKreds(source->visKolonnerKreds());
    SetvisKolonnerEjendom(source->visKolonnerEjendom());
    SetmomsanvendelseKreds(source->momsanvendelseKreds());
}

void TGenerelOpsaetningStateCO::CopyState(bool Save)
{
    inherited::CopyState(Save);
    if (Save) {
        auto value = std::make_shared<opsaetning::TGenerelOpsaetningState>();
        value->setId(ObjectID());
        value->setKolonneSekvensEjendom(FKolonneSekvensEjendom);
        value->setKolonneSekvensKreds(FKolonneSekvensKreds);
        value->setVisPosteringsTekstEjendom(FVisPosteringsTekstEjendom);
        value->setVisPosteringsTekstKreds(FVisPosteringsTekstKreds);
        value->setVisKontoplanEjendom(FVisKontoplanEjendom);
        value->setVisKontoplanKreds(FVisKontoplanKreds);
        value->setMomsAnvendelseKreds(FMomsanvendelseKreds);
        value->setVisKolonneRaekkeFoelgeKreds(FVisKolonneRaekkeFoelgeKreds);
        value->setVisKolonnerKreds(FVisKolonnerKreds);
        value->setVisKolonneRaekkeFoelgeEjendom(FVisKolonneRaekkeFoelgeEjendom);
        value->setVisKolonnerEjendom(FVisKolonnerEjendom);
        value->setVisProduktionsgrenEjendom(FVisProduktionsgrenEjendom);
        value->setVisProduktionsgrenKreds(FVisProduktionsgrenKreds);
        SetState(value);
        return;
    }
    const auto value = StateAs<opsaetning::TGenerelOpsaetningState>();
    if (!value)
        return;
    SetObjectID(value->id());
    if (value->id().isEmpty())
        return;
    FKolonneSekvensEjendom = value->kolonneSekvensEjendom();
    FKolonneSekvensKreds = value->kolonneSekvensKreds();
    FVisPosteringsTekstEjendom = value->visPosteringsTekstEjendom();
    FVisPosteringsTekstKreds = value->visPosteringsTekstKreds();
    FVisKontoplanEjendom = value->visKontoplanEjendom();
    FVisKontoplanKreds = value->visKontoplanKreds();
    FMomsanvendelseKreds = value->momsAnvendelseKreds();
    FVisKolonneRaekkeFoelgeKreds = value->visKolonneRaekkeFoelgeKreds();
    FVisKolonnerKreds = value->visKolonnerKreds();
    FVisKolonneRaekkeFoelgeEjendom = value->visKolonneRaekkeFoelgeEjendom();
    FVisKolonnerEjendom = value->visKolonnerEjendom();
    FVisProduktionsgrenEjendom = value->visProduktionsgrenEjendom();
    FVisProduktionsgrenKreds = value->visProduktionsgrenKreds();
    if (Reloading() && IsRegistered())
        Notify(nullptr, KOVNotice::Changed, nullptr);
}

std::shared_ptr<opsaetning::TGenerelOpsaetningState> TGenerelOpsaetningStateCO::GetState()
{
    RunCopyState(true);
    auto value = StateAs<opsaetning::TGenerelOpsaetningState>();
    SetState(nullptr);
    return value;
}
