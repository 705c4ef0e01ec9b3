#include "modules/opsaetning/businessclasses/FeltOverspringStateCO.h"

#include "interfaces/opsaetning/dk_kov_q27_opsaetning_i.h"
#include "kovtools/KOVClassBuilder.h"

using TOverspring = TFeltOverspringStateCO;

KOV_BEGIN_CLASS(TFeltOverspringStateCO, TQ27CorbaObject)
    .Property("feltNavn", &TOverspring::feltNavn, &TOverspring::SetfeltNavn)
    .Property("feltNavnVis", &TOverspring::feltNavnVis, &TOverspring::SetfeltNavnVis)
    .Property("feltNummer", &TOverspring::feltNummer, &TOverspring::SetfeltNummer)
    .Property("maerker", &TOverspring::maerker, &TOverspring::Setmaerker)
    .Property("vaerdier", &TOverspring::vaerdier, &TOverspring::Setvaerdier);
KOV_END_CLASS

TFeltOverspringStateCO::TFeltOverspringStateCO() = default;

TFeltOverspringStateCO::~TFeltOverspringStateCO() = default;

void TFeltOverspringStateCO::SetVaerdi(int Index, QChar Value)
{
    if (Index < 0 || Index >= FVaerdier.size())
        return;
    QString vaerdier = FVaerdier;
    vaerdier[Index] = Value;
    Setvaerdier(vaerdier);
}

void TFeltOverspringStateCO::SetMaerke(int Index, QChar Value)
{
    if (Index < 0 || Index >= FMaerker.size())
        return;
    QString maerker = FMaerker;
    maerker[Index] = Value;
    Setmaerker(maerker);
}

void TFeltOverspringStateCO::Assign(TObject *Source)
{
    auto *source = dynamic_cast<TOverspring *>(Source);
    if (!source)
        return;
    inherited::Assign(Source);
    SetfeltNavn(source->feltNavn());
    SetfeltNavnVis(source->feltNavnVis());
    SetfeltNummer(source->feltNummer());
    Setmaerker(source->maerker());
    Setvaerdier(source->vaerdier());
}

void TFeltOverspringStateCO::CopyState(bool Save)
{
    inherited::CopyState(Save);
    if (Save) {
        auto value = std::make_shared<opsaetning::TFeltOverspringState>();
        value->setId(ObjectID());
        value->setFeltNavn(FFeltNavn);
        value->setFeltNavnVis(FFeltNavnVis);
        value->setFeltNummer(FFeltNummer);
        value->setMaerker(FMaerker);
        value->setVaerdier(FVaerdier);
        SetState(value);
        return;
    }
    const auto value = StateAs<opsaetning::TFeltOverspringState>();
    if (!value)
        return;
    SetObjectID(value->id());
    if (value->id().isEmpty())
        return;
    FFeltNavn = value->feltNavn();
    FFeltNavnVis = value->feltNavnVis();
    FFeltNummer = value->feltNummer();
    FMaerker = value->maerker();
    FVaerdier = value->vaerdier();
    if (Reloading() && IsRegistered())
        Notify(nullptr, KOVNotice::Changed, nullptr);
}

std::shared_ptr<opsaetning::TFeltOverspringState> TFeltOverspringStateCO::GetState()
{
    RunCopyState(true);
    auto value = StateAs<opsaetning::TFeltOverspringState>();
    SetState(nullptr);
    return value;
}
