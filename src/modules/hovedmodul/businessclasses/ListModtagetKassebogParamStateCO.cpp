#include "modules/hovedmodul/businessclasses/ListModtagetKassebogParamStateCO.h"

#include "interfaces/hovedmodul/dk_kov_q27_hovedmodul_i.h"
#include "kovtools/KOVClassBuilder.h"

using TParam = TListModtagetKassebogParamStateCO;

KOV_BEGIN_CLASS(TListModtagetKassebogParamStateCO, TQ27CorbaObject)
    .Property("kredsNummer", &TParam::kredsNummer, &TParam::SetkredsNummer)
    .Property("aar", &TParam::aar, &TParam::Setaar)
    .Property("holdNrFra", &TParam::holdNrFra, &TParam::SetholdNrFra)
    .Property("holdNrTil", &TParam::holdNrTil, &TParam::SetholdNrTil)
    .Property("modtagetType", &TParam::modtagetType, &TParam::SetmodtagetType);
KOV_END_CLASS

TListModtagetKassebogParamStateCO::TListModtagetKassebogParamStateCO() = default;

TListModtagetKassebogParamStateCO::~TListModtagetKassebogParamStateCO() = default;

int TListModtagetKassebogParamStateCO::kredsNummer() const
{
    return Loaded(QStringLiteral("kredsNummer"), FKredsNummer);
}

void TListModtagetKassebogParamStateCO::SetkredsNummer(int Value)
{
    SetField(QStringLiteral("kredsNummer"), FKredsNummer, Value);
}

int TListModtagetKassebogParamStateCO::aar() const
{
    return Loaded(QStringLiteral("aar"), FAar);
}

void TListModtagetKassebogParamStateCO::Setaar(int Value)
{
    SetField(QStringLiteral("aar"), FAar, Value);
}

QString TListModtagetKassebogParamStateCO::holdNrFra() const
{
    return Loaded(QStringLiteral("holdNrFra"), FHoldNrFra);
}

void TListModtagetKassebogParamStateCO::SetholdNrFra(const QString &Value)
{
    SetField(QStringLiteral("holdNrFra"), FHoldNrFra, Value);
}

QString TListModtagetKassebogParamStateCO::holdNrTil() const
{
    return Loaded(QStringLiteral("holdNrTil"), FHoldNrTil);
}

void TListModtagetKassebogParamStateCO::SetholdNrTil(const QString &Value)
{
    SetField(QStringLiteral("holdNrTil"), FHoldNrTil, Value);
}

int TListModtagetKassebogParamStateCO::modtagetType() const
{
    return Loaded(QStringLiteral("modtagetType"), FModtagetType);
}

void TListModtagetKassebogParamStateCO::SetmodtagetType(int Value)
{
    SetField(QStringLiteral("modtagetType"), FModtagetType, Value);
}

void TListModtagetKassebogParamStateCO::Assign(TObject *Source)
{
    auto *source = dynamic_cast<TParam *>(Source);
    if (!source)
        return;
    inherited::Assign(Source);
    SetkredsNummer(source->kredsNummer());
    Setaar(source->aar());
    SetholdNrFra(source->holdNrFra());
    SetholdNrTil(source->holdNrTil());
    SetmodtagetType(source->modtagetType());
}

void TListModtagetKassebogParamStateCO::CopyState(bool Save)
{
    inherited::CopyState(Save);
    if (Save) {
        auto value = std::make_shared<hovedmodul::TListModtagetKassebogParamState>();
        value->setId(ObjectID());
        value->setKredsNummer(FKredsNummer);
        value->setAar(FAar);
        value->setHoldNrFra(FHoldNrFra);
        value->setHoldNrTil(FHoldNrTil);
        value->setModtagetType(FModtagetType);
        SetState(value);
        return;
    }
    const auto value = StateAs<hovedmodul::TListModtagetKassebogParamState>();
    if (!value)
        return;
    SetObjectID(value->id());
    if (value->id().isEmpty())
        return;
    FKredsNummer = value->kredsNummer();
    FAar = value->aar();
    FHoldNrFra = value->holdNrFra();
    FHoldNrTil = value->holdNrTil();
    FModtagetType = value->modtagetType();
    if (Reloading() && IsRegistered())
        Notify(nullptr, KOVNotice::Changed, nullptr);
}

std::shared_ptr<hovedmodul::TListModtagetKassebogParamState> TListModtagetKassebogParamStateCO::GetState()
{
    RunCopyState(true);
    auto value = StateAs<hovedmodul::TListModtagetKassebogParamState>();
    SetState(nullptr);
    return value;
}
