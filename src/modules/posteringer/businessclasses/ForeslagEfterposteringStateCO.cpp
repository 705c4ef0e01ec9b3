#include "modules/posteringer/businessclasses/ForeslagEfterposteringStateCO.h"

#include "interfaces/posteringer/dk_kov_q27_posteringer_i.h"
#include "kovtools/KOVClassBuilder.h"

using TForslag = TForeslagEfterposteringStateCO;

KOV_BEGIN_CLASS(TForeslagEfterposteringStateCO, TQ27CorbaObject)
    .Property("id", &TForslag::id, &TForslag::Setid)
    .Property("systemNummer", &TForslag::systemNummer, &TForslag::SetsystemNummer)
    .Property("regnskabsType", &TForslag::regnskabsType, &TForslag::SetregnskabsType)
    .Property("kontoGrund", &TForslag::kontoGrund, &TForslag::SetkontoGrund)
    .Property("kontoSpec", &TForslag::kontoSpec, &TForslag::SetkontoSpec)
    .Property("kodeSted", &TForslag::kodeSted, &TForslag::SetkodeSted)
    .Property("kodeProduktionsgren", &TForslag::kodeProduktionsgren, &TForslag::SetkodeProduktionsgren)
    .Property("kodeVirkprivat", &TForslag::kodeVirkprivat, &TForslag::SetkodeVirkprivat)
    .Property("kodePerson", &TForslag::kodePerson, &TForslag::SetkodePerson)
    .Property("antal", &TForslag::antal, &TForslag::Setantal)
    .Property("belob", &TForslag::belob, &TForslag::Setbelob);
KOV_END_CLASS

TForeslagEfterposteringStateCO::TForeslagEfterposteringStateCO() = default;

TForeslagEfterposteringStateCO::~TForeslagEfterposteringStateCO() = default;

void TForeslagEfterposteringStateCO::Assign(TObject *Source)
{
    auto *source = dynamic_cast<TForslag *>(Source);
    if (!source || source == this)
        return;
    inherited::Assign(Source);
    Setid(source->id());
    SetsystemNummer(source->systemNummer());
    SetregnskabsType(source->regnskabsType());
    SetkontoGrund(source->kontoGrund());
    SetkontoSpec(source->kontoSpec());
    SetkodeSted(source->kodeSted());
    SetkodeProduktionsgren(source->kodeProduktionsgren());
    SetkodeVirkprivat(source->kodeVirkprivat());
    SetkodePerson(source->kodePerson());
    Setantal(source->antal());
    Setbelob(source->belob());
}

void TForeslagEfterposteringStateCO::CopyState(bool Save)
{
    inherited::CopyState(Save);
    if (Save) {
        auto value = std::make_shared<posteringer::TForeslagEfterposteringState>();
        value->setId(FId);
        value->setSystemNummer(FSystemNummer);
        value->setRegnskabsType(FRegnskabsType);
        value->setKontoGrund(FKontoGrund);
        value->setKontoSpec(FKontoSpec);
        value->setKodeSted(FKodeSted);
        value->setKodeProduktionsgren(FKodeProduktionsgren);
        value->setKodeVirkprivat(FKodeVirkprivat);
        value->setKodePerson(FKodePerson);
        value->setAntal(FAntal);
        value->setBelob(FBelob);
        SetState(value);
        return;
    }
    const auto value = StateAs<posteringer::TForeslagEfterposteringState>();
    if (!value)
        return;
    SetObjectID(value->id());
    if (value->id().isEmpty())
        return;
    FId = value->id();
    FSystemNummer = value->systemNummer();
    FRegnskabsType = value->regnskabsType();
    FKontoGrund = value->kontoGrund();
    FKontoSpec = value->kontoSpec();
    FKodeSted = value->kodeSted();
    FKodeProduktionsgren = value->kodeProduktionsgren();
    FKodeVirkprivat = value->kodeVirkprivat();
    FKodePerson = value->kodePerson();
    FAntal = value->antal();
    FBelob = value->belob();
    if (Reloading() && IsRegistered())
        Notify(nullptr, KOVNotice::Changed, nullptr);
}

std::shared_ptr<posteringer::TForeslagEfterposteringState> TForeslagEfterposteringStateCO::GetState()
{
    RunCopyState(true);
    auto value = StateAs<posteringer::TForeslagEfterposteringState>();
    SetState(nullptr);
    return value;
}
