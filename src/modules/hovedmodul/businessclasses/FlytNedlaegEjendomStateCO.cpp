#include "modules/hovedmodul/businessclasses/FlytNedlaegEjendomStateCO.h"

#include "interfaces/hovedmodul/dk_kov_q27_hovedmodul_i.h"
#include "kovtools/KOVClassBuilder.h"

KOV_BEGIN_CLASS(TFlytNedlaegEjendomStateCO, TQ27CorbaObject)
    .Property("systemNummer", &TFlytNedlaegEjendomStateCO::systemNummer, &TFlytNedlaegEjendomStateCO::SetsystemNummer)
    .Property("kredsNummer", &TFlytNedlaegEjendomStateCO::kredsNummer, &TFlytNedlaegEjendomStateCO::SetkredsNummer)
    .Property("ejendomFraNummer", &TFlytNedlaegEjendomStateCO::ejendomFraNummer,
        &TFlytNedlaegEjendomStateCO::SetejendomFraNummer)
    .Property(
        "ejendomFraNavn", &TFlytNedlaegEjendomStateCO::ejendomFraNavn, &TFlytNedlaegEjendomStateCO::SetejendomFraNavn)
    .Property("ejendomTilNummer", &TFlytNedlaegEjendomStateCO::ejendomTilNummer,
        &TFlytNedlaegEjendomStateCO::SetejendomTilNummer)
    .Property("kodeFlytSlet", &TFlytNedlaegEjendomStateCO::kodeFlytSlet, &TFlytNedlaegEjendomStateCO::SetkodeFlytSlet);
KOV_END_CLASS

TFlytNedlaegEjendomStateCO::TFlytNedlaegEjendomStateCO() = default;

TFlytNedlaegEjendomStateCO::~TFlytNedlaegEjendomStateCO() = default;

void TFlytNedlaegEjendomStateCO::CreateNew()
{
    inherited::CreateNew();
    SetkodeFlytSlet(QStringLiteral("S"));
}

void TFlytNedlaegEjendomStateCO::Assign(TObject *Source)
{
    auto *source = dynamic_cast<TFlytNedlaegEjendomStateCO *>(Source);
    if (!source || source == this)
        return;
    inherited::Assign(Source);
    SetsystemNummer(source->systemNummer());
    SetkredsNummer(source->kredsNummer());
    SetejendomFraNummer(source->ejendomFraNummer());
    SetejendomFraNavn(source->ejendomFraNavn());
    SetejendomTilNummer(source->ejendomTilNummer());
    SetkodeFlytSlet(source->kodeFlytSlet());
}

void TFlytNedlaegEjendomStateCO::CopyState(bool Save)
{
    inherited::CopyState(Save);
    if (Save) {
        auto value = std::make_shared<hovedmodul::TFlytNedlaegEjendomState>();
        value->setId(ObjectID());
        value->setSystemNummer(FSystemNummer);
        value->setKredsNummer(FKredsNummer);
        value->setEjendomFraNummer(FEjendomFraNummer);
        value->setEjendomFraNavn(FEjendomFraNavn);
        value->setEjendomTilNummer(FEjendomTilNummer);
        value->setKodeFlytSlet(FKodeFlytSlet);
        SetState(value);
        return;
    }
    const auto value = StateAs<hovedmodul::TFlytNedlaegEjendomState>();
    if (!value)
        return;
    SetObjectID(value->id());
    if (value->id().isEmpty())
        return;
    FSystemNummer = value->systemNummer();
    FKredsNummer = value->kredsNummer();
    FEjendomFraNummer = value->ejendomFraNummer();
    FEjendomFraNavn = value->ejendomFraNavn();
    FEjendomTilNummer = value->ejendomTilNummer();
    FKodeFlytSlet = value->kodeFlytSlet();
    if (Reloading() && IsRegistered())
        Notify(nullptr, KOVNotice::Changed, nullptr);
}

std::shared_ptr<hovedmodul::TFlytNedlaegEjendomState> TFlytNedlaegEjendomStateCO::GetState()
{
    RunCopyState(true);
    auto value = StateAs<hovedmodul::TFlytNedlaegEjendomState>();
    SetState(nullptr);
    return value;
}
