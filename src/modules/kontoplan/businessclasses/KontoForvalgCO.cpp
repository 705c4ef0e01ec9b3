#include "modules/kontoplan/businessclasses/KontoForvalgCO.h"

#include "interfaces/kontoplan/dk_kov_q27_kontoplan_i.h"
#include "kovtools/KOVClassBuilder.h"

using TForvalg = TKontoForvalgCO;

KOV_BEGIN_CLASS(TKontoForvalgCO, TQ27CorbaObject)
    .Property("tekstPostering", &TForvalg::tekstPostering, &TForvalg::SettekstPostering)
    .Property("kodeMomsiu", &TForvalg::kodeMomsiu, &TForvalg::SetkodeMomsiu)
    .Property("kodeSted", &TForvalg::kodeSted, &TForvalg::SetkodeSted)
    .Property("kodeVirkprivat", &TForvalg::kodeVirkprivat, &TForvalg::SetkodeVirkprivat)
    .Property("kodePerson", &TForvalg::kodePerson, &TForvalg::SetkodePerson)
    .Property("kodeProduktionsgren", &TForvalg::kodeProduktionsgren, &TForvalg::SetkodeProduktionsgren);
KOV_END_CLASS

TKontoForvalgCO::TKontoForvalgCO() = default;

TKontoForvalgCO::~TKontoForvalgCO() = default;

void TKontoForvalgCO::Assign(TObject *Source)
{
    auto *source = dynamic_cast<TForvalg *>(Source);
    if (!source)
        return;
    inherited::Assign(Source);
    SettekstPostering(source->tekstPostering());
    SetkodeMomsiu(source->kodeMomsiu());
    SetkodeSted(source->kodeSted());
    SetkodeVirkprivat(source->kodeVirkprivat());
    SetkodePerson(source->kodePerson());
    SetkodeProduktionsgren(source->kodeProduktionsgren());
}

void TKontoForvalgCO::CopyState(bool Save)
{
    inherited::CopyState(Save);
    if (Save) {
        auto value = std::make_shared<kontoplan::TKontoForvalg>();
        value->setId(ObjectID());
        value->setTekstPostering(FTekstPostering);
        value->setKodeMomsiu(FKodeMomsiu);
        value->setKodeSted(FKodeSted);
        value->setKodeVirkprivat(FKodeVirkprivat);
        value->setKodePerson(FKodePerson);
        value->setKodeProduktionsgren(FKodeProduktionsgren);
        SetState(value);
        return;
    }
    const auto value = StateAs<kontoplan::TKontoForvalg>();
    if (!value)
        return;
    SetObjectID(value->id());
    if (value->id().isEmpty())
        return;
    FTekstPostering = value->tekstPostering();
    FKodeMomsiu = value->kodeMomsiu();
    FKodeSted = value->kodeSted();
    FKodeVirkprivat = value->kodeVirkprivat();
    FKodePerson = value->kodePerson();
    FKodeProduktionsgren = value->kodeProduktionsgren();
    if (Reloading() && IsRegistered())
        Notify(nullptr, KOVNotice::Changed, nullptr);
}

std::shared_ptr<kontoplan::TKontoForvalg> TKontoForvalgCO::GetState()
{
    RunCopyState(true);
    auto value = StateAs<kontoplan::TKontoForvalg>();
    SetState(nullptr);
    return value;
}
