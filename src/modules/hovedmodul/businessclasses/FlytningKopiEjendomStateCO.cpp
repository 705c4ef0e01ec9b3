#include "modules/hovedmodul/businessclasses/FlytningKopiEjendomStateCO.h"

#include "interfaces/hovedmodul/dk_kov_q27_hovedmodul_i.h"
#include "kovtools/KOVClassBuilder.h"

KOV_BEGIN_CLASS(TFlytningKopiEjendomStateCO, TQ27CorbaObject)
    .Property("kredsFra", &TFlytningKopiEjendomStateCO::kredsFra, &TFlytningKopiEjendomStateCO::SetkredsFra)
    .Property("kredsFraNavn", &TFlytningKopiEjendomStateCO::kredsFraNavn, &TFlytningKopiEjendomStateCO::SetkredsFraNavn)
    .Property("ejendomFra", &TFlytningKopiEjendomStateCO::ejendomFra, &TFlytningKopiEjendomStateCO::SetejendomFra)
    .Property(
        "ejendomFraNavn", &TFlytningKopiEjendomStateCO::ejendomFraNavn, &TFlytningKopiEjendomStateCO::SetejendomFraNavn)
    .Property("flytningKopi", &TFlytningKopiEjendomStateCO::flytningKopi, &TFlytningKopiEjendomStateCO::SetflytningKopi)
    .Property("kredsTil", &TFlytningKopiEjendomStateCO::kredsTil, &TFlytningKopiEjendomStateCO::SetkredsTil)
    .Property("kredsTilNavn", &TFlytningKopiEjendomStateCO::kredsTilNavn, &TFlytningKopiEjendomStateCO::SetkredsTilNavn)
    .Property("ejendomTil", &TFlytningKopiEjendomStateCO::ejendomTil, &TFlytningKopiEjendomStateCO::SetejendomTil)
    .Property(
        "ejendomTilNavn", &TFlytningKopiEjendomStateCO::ejendomTilNavn, &TFlytningKopiEjendomStateCO::SetejendomTilNavn)
    .Property("kopiTilMedio", &TFlytningKopiEjendomStateCO::kopiTilMedio, &TFlytningKopiEjendomStateCO::SetkopiTilMedio)
    .Property(
        "kredsTilMedio", &TFlytningKopiEjendomStateCO::kredsTilMedio, &TFlytningKopiEjendomStateCO::SetkredsTilMedio)
    .Property("ejendomTilMedio", &TFlytningKopiEjendomStateCO::ejendomTilMedio,
        &TFlytningKopiEjendomStateCO::SetejendomTilMedio);
KOV_END_CLASS

TFlytningKopiEjendomStateCO::TFlytningKopiEjendomStateCO() = default;

TFlytningKopiEjendomStateCO::~TFlytningKopiEjendomStateCO() = default;

void TFlytningKopiEjendomStateCO::Assign(TObject *Source)
{
    auto *source = dynamic_cast<TFlytningKopiEjendomStateCO *>(Source);
    if (!source || source == this)
        return;
    inherited::Assign(Source);
    SetkredsFra(source->kredsFra());
    SetkredsFraNavn(source->kredsFraNavn());
    SetejendomFra(source->ejendomFra());
    SetejendomFraNavn(source->ejendomFraNavn());
    SetflytningKopi(source->flytningKopi());
    SetkredsTil(source->kredsTil());
    SetkredsTilNavn(source->kredsTilNavn());
    SetejendomTil(source->ejendomTil());
    SetejendomTilNavn(source->ejendomTilNavn());
    SetkopiTilMedio(source->kopiTilMedio());
    SetkredsTilMedio(source->kredsTilMedio());
    SetejendomTilMedio(source->ejendomTilMedio());
}

void TFlytningKopiEjendomStateCO::CopyState(bool Save)
{
    inherited::CopyState(Save);
    if (Save) {
        auto value = std::make_shared<hovedmodul::TFlytningKopiEjendomState>();
        value->setId(ObjectID());
        value->setKredsFra(FKredsFra);
        value->setKredsFraNavn(FKredsFraNavn);
        value->setEjendomFra(FEjendomFra);
        value->setEjendomFraNavn(FEjendomFraNavn);
        value->setFlytningKopi(FFlytningKopi);
        value->setKredsTil(FKredsTil);
        value->setKredsTilNavn(FKredsTilNavn);
        value->setEjendomTil(FEjendomTil);
        value->setEjendomTilNavn(FEjendomTilNavn);
        value->setKopiTilMedio(FKopiTilMedio);
        value->setKredsTilMedio(FKredsTilMedio);
        value->setEjendomTilMedio(FEjendomTilMedio);
        SetState(value);
        return;
    }
    const auto value = StateAs<hovedmodul::TFlytningKopiEjendomState>();
    if (!value)
        return;
    SetObjectID(value->id());
    if (value->id().isEmpty())
        return;
    FKredsFra = value->kredsFra();
    FKredsFraNavn = value->kredsFraNavn();
    FEjendomFra = value->ejendomFra();
    FEjendomFraNavn = value->ejendomFraNavn();
    FFlytningKopi = value->flytningKopi();
    FKredsTil = value->kredsTil();
    FKredsTilNavn = value->kredsTilNavn();
    FEjendomTil = value->ejendomTil();
    FEjendomTilNavn = value->ejendomTilNavn();
    FKopiTilMedio = value->kopiTilMedio();
    FKredsTilMedio = value->kredsTilMedio();
    FEjendomTilMedio = value->ejendomTilMedio();
    if (Reloading() && IsRegistered())
        Notify(nullptr, KOVNotice::Changed, nullptr);
}

std::shared_ptr<hovedmodul::TFlytningKopiEjendomState> TFlytningKopiEjendomStateCO::GetState()
{
    RunCopyState(true);
    auto value = StateAs<hovedmodul::TFlytningKopiEjendomState>();
    SetState(nullptr);
    return value;
}
