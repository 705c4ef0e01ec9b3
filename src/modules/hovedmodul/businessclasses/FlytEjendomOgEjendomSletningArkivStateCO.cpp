#include "modules/hovedmodul/businessclasses/FlytEjendomOgEjendomSletningArkivStateCO.h"

#include "interfaces/hovedmodul/dk_kov_q27_hovedmodul_i.h"
#include "kovtools/KOVClassBuilder.h"
#include "kovtools/KOVDate.h"

KOV_BEGIN_CLASS(TFlytEjendomOgEjendomSletningArkivStateCO, TQ27CorbaObject)
    .Property("kredsFra", &TFlytEjendomOgEjendomSletningArkivStateCO::kredsFra,
        &TFlytEjendomOgEjendomSletningArkivStateCO::SetkredsFra)
    .Property("ejendomFra", &TFlytEjendomOgEjendomSletningArkivStateCO::ejendomFra,
        &TFlytEjendomOgEjendomSletningArkivStateCO::SetejendomFra)
    .Property("kredsTil", &TFlytEjendomOgEjendomSletningArkivStateCO::kredsTil,
        &TFlytEjendomOgEjendomSletningArkivStateCO::SetkredsTil)
    .Property("ejendomTil", &TFlytEjendomOgEjendomSletningArkivStateCO::ejendomTil,
        &TFlytEjendomOgEjendomSletningArkivStateCO::SetejendomTil)
    .Property("flytningKopi", &TFlytEjendomOgEjendomSletningArkivStateCO::flytningKopi,
        &TFlytEjendomOgEjendomSletningArkivStateCO::SetflytningKopi)
    .Property("datoKoersel", &TFlytEjendomOgEjendomSletningArkivStateCO::datoKoersel,
        &TFlytEjendomOgEjendomSletningArkivStateCO::SetdatoKoersel)
    .Property(
        "fejl", &TFlytEjendomOgEjendomSletningArkivStateCO::fejl, &TFlytEjendomOgEjendomSletningArkivStateCO::Setfejl)
    .Property("overfort", &TFlytEjendomOgEjendomSletningArkivStateCO::overfort,
        &TFlytEjendomOgEjendomSletningArkivStateCO::Setoverfort);
KOV_END_CLASS

TFlytEjendomOgEjendomSletningArkivStateCO::TFlytEjendomOgEjendomSletningArkivStateCO()
    : FDatoKoersel(std::make_unique<TKOVDate>(this, QStringLiteral("datoKoersel")))
{ }

TFlytEjendomOgEjendomSletningArkivStateCO::~TFlytEjendomOgEjendomSletningArkivStateCO() = default;

void TFlytEjendomOgEjendomSletningArkivStateCO::SetdatoKoersel(TKOVDate *Value)
{
    FDatoKoersel->Assign(Value);
}

void TFlytEjendomOgEjendomSletningArkivStateCO::Assign(TObject *Source)
{
    auto *source = dynamic_cast<TFlytEjendomOgEjendomSletningArkivStateCO *>(Source);
    if (!source || source == this)
        return;
    inherited::Assign(Source);
    SetkredsFra(source->kredsFra());
    SetejendomFra(source->ejendomFra());
    SetkredsTil(source->kredsTil());
    SetejendomTil(source->ejendomTil());
    SetflytningKopi(source->flytningKopi());
    SetdatoKoersel(source->datoKoersel());
    Setfejl(source->fejl());
    Setoverfort(source->overfort());
}

void TFlytEjendomOgEjendomSletningArkivStateCO::CopyState(bool Save)
{
    inherited::CopyState(Save);
    if (Save) {
        auto value = std::make_shared<hovedmodul::TFlytEjendomOgEjendomSletningArkivState>();
        value->setId(ObjectID());
        value->setKredsFra(FKredsFra);
        value->setEjendomFra(FEjendomFra);
        value->setKredsTil(FKredsTil);
        value->setEjendomTil(FEjendomTil);
        value->setFlytningKopi(FFlytningKopi);
        value->setDatoKoersel(FDatoKoersel->AsInteger());
        value->setFejl(FFejl);
        value->setOverfort(FOverfort);
        SetState(value);
        return;
    }
    const auto value = StateAs<hovedmodul::TFlytEjendomOgEjendomSletningArkivState>();
    if (!value)
        return;
    SetObjectID(value->id());
    if (value->id().isEmpty())
        return;
    // The date first, so that one the calendar does not know fails before the plain fields change.
    FDatoKoersel->SetAsInteger(value->datoKoersel());
    FKredsFra = value->kredsFra();
    FEjendomFra = value->ejendomFra();
    FKredsTil = value->kredsTil();
    FEjendomTil = value->ejendomTil();
    FFlytningKopi = value->flytningKopi();
    FFejl = value->fejl();
    FOverfort = value->overfort();
    if (Reloading() && IsRegistered())
        Notify(nullptr, KOVNotice::Changed, nullptr);
}

std::shared_ptr<hovedmodul::TFlytEjendomOgEjendomSletningArkivState>
TFlytEjendomOgEjendomSletningArkivStateCO::GetState()
{
    RunCopyState(true);
    auto value = StateAs<hovedmodul::TFlytEjendomOgEjendomSletningArkivState>();
    SetState(nullptr);
    return value;
}
