#include "modules/hovedmodul/businessclasses/ISOplStateCO.h"

#include "interfaces/hovedmodul/dk_kov_q27_hovedmodul_i.h"
#include "kovtools/KOVClassBuilder.h"
#include "kovtools/KOVDate.h"
#include "kovtools/KOVTime.h"

KOV_BEGIN_CLASS(TISOplStateCO, TQ27CorbaObject)
    .Property("kreds", &TISOplStateCO::kreds, &TISOplStateCO::Setkreds)
    .Property("kredsISEjendom", &TISOplStateCO::kredsISEjendom, &TISOplStateCO::SetkredsISEjendom)
    .Property("ejendom", &TISOplStateCO::ejendom, &TISOplStateCO::Setejendom)
    .Property("kontoplannr", &TISOplStateCO::kontoplannr, &TISOplStateCO::Setkontoplannr)
    .Property("ejendomNavn", &TISOplStateCO::ejendomNavn, &TISOplStateCO::SetejendomNavn)
    .Property("kontospec", &TISOplStateCO::kontospec, &TISOplStateCO::Setkontospec)
    .Property("pctAndel", &TISOplStateCO::pctAndel, &TISOplStateCO::SetpctAndel)
    .Property("antalDele", &TISOplStateCO::antalDele, &TISOplStateCO::SetantalDele)
    .Property("andel", &TISOplStateCO::andel, &TISOplStateCO::Setandel)
    .Property("datoFra", &TISOplStateCO::datoFra, &TISOplStateCO::SetdatoFra)
    .Property("datoTil", &TISOplStateCO::datoTil, &TISOplStateCO::SetdatoTil)
    .Property("ajourDato", &TISOplStateCO::ajourDato, &TISOplStateCO::SetajourDato)
    .Property("ajourKlok", &TISOplStateCO::ajourKlok, &TISOplStateCO::SetajourKlok)
    .Property("ajourIni", &TISOplStateCO::ajourIni, &TISOplStateCO::SetajourIni);
KOV_END_CLASS

TISOplStateCO::TISOplStateCO()
    : FDatoFra(std::make_unique<TKOVDate>(this, QStringLiteral("datoFra")))
    , FDatoTil(std::make_unique<TKOVDate>(this, QStringLiteral("datoTil")))
    , FAjourDato(std::make_unique<TKOVDate>(this, QStringLiteral("ajourDato")))
    , FAjourKlok(std::make_unique<TKOVTime>(this, QStringLiteral("ajourKlok")))
{ }

TISOplStateCO::~TISOplStateCO() = default;

void TISOplStateCO::SetdatoFra(TKOVDate *Value)
{
    FDatoFra->Assign(Value);
}

void TISOplStateCO::SetdatoTil(TKOVDate *Value)
{
    FDatoTil->Assign(Value);
}

void TISOplStateCO::SetajourDato(TKOVDate *Value)
{
    FAjourDato->Assign(Value);
}

void TISOplStateCO::SetajourKlok(TKOVTime *Value)
{
    FAjourKlok->Assign(Value);
}

void TISOplStateCO::Assign(TObject *Source)
{
    auto *source = dynamic_cast<TISOplStateCO *>(Source);
    if (!source || source == this)
        return;
    inherited::Assign(Source);
    Setkreds(source->kreds());
    SetkredsISEjendom(source->kredsISEjendom());
    Setejendom(source->ejendom());
    Setkontoplannr(source->kontoplannr());
    SetejendomNavn(source->ejendomNavn());
    Setkontospec(source->kontospec());
    SetpctAndel(source->pctAndel());
    SetantalDele(source->antalDele());
    Setandel(source->andel());
    SetdatoFra(source->datoFra());
    SetdatoTil(source->datoTil());
    SetajourDato(source->ajourDato());
    SetajourKlok(source->ajourKlok());
    SetajourIni(source->ajourIni());
}

void TISOplStateCO::CopyState(bool Save)
{
    inherited::CopyState(Save);
    if (Save) {
        auto value = std::make_shared<hovedmodul::TISOplState>();
        value->setId(ObjectID());
        value->setKreds(FKreds);
        value->setKredsISEjendom(FKredsISEjendom);
        value->setEjendom(FEjendom);
        value->setKontoplannr(FKontoplannr);
        value->setEjendomNavn(FEjendomNavn);
        value->setKontospec(FKontospec);
        value->setPctAndel(FPctAndel);
        value->setAntalDele(FAntalDele);
        value->setAndel(FAndel);
        value->setDatoFra(FDatoFra->AsInteger());
        // The server knows an open-ended period by its end date 99991231, the client by an empty date.
        value->setDatoTil(FDatoTil->AsInteger() == 0 ? OpenEndDate : FDatoTil->AsInteger());
        value->setAjourDato(FAjourDato->AsInteger());
        value->setAjourKlok(TimeToServer(FAjourKlok.get()));
        value->setAjourIni(FAjourIni);
        SetState(value);
        return;
    }
    const auto value = StateAs<hovedmodul::TISOplState>();
    if (!value)
        return;
    SetObjectID(value->id());
    if (value->id().isEmpty())
        return;
    // Dates and times first, so that one the calendar or clock does not know fails before the plain
    // fields change.
    FDatoFra->SetAsInteger(value->datoFra());
    FDatoTil->SetAsInteger(value->datoTil() == OpenEndDate ? 0 : value->datoTil());
    FAjourDato->SetAsInteger(value->ajourDato());
    FAjourKlok->SetAsInteger(value->ajourKlok());
    FKreds = value->kreds();
    FKredsISEjendom = value->kredsISEjendom();
    FEjendom = value->ejendom();
    FKontoplannr = value->kontoplannr();
    FEjendomNavn = value->ejendomNavn();
    FKontospec = value->kontospec();
    FPctAndel = value->pctAndel();
    FAntalDele = value->antalDele();
    FAndel = value->andel();
    FAjourIni = value->ajourIni();
    if (Reloading() && IsRegistered())
        Notify(nullptr, KOVNotice::Changed, nullptr);
}

std::shared_ptr<hovedmodul::TISOplState> TISOplStateCO::GetState()
{
    RunCopyState(true);
    auto value = StateAs<hovedmodul::TISOplState>();
    SetState(nullptr);
    return value;
}
