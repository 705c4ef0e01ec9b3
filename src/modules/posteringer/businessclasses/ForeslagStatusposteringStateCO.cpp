#include "modules/posteringer/businessclasses/ForeslagStatusposteringStateCO.h"

#include "interfaces/posteringer/dk_kov_q27_posteringer_i.h"
#include "kovtools/KOVClassBuilder.h"

using TForslag = TForeslagStatusposteringStateCO;

KOV_BEGIN_CLASS(TForeslagStatusposteringStateCO, TQ27CorbaObject)
    .Property("id", &TForslag::id, &TForslag::Setid)
    .Property("systemNummer", &TForslag::systemNummer, &TForslag::SetsystemNummer)
    .Property("regnskabsType", &TForslag::regnskabsType, &TForslag::SetregnskabsType)
    .Property("kontoGrund", &TForslag::kontoGrund, &TForslag::SetkontoGrund)
    .Property("kontoSpec", &TForslag::kontoSpec, &TForslag::SetkontoSpec)
    .Property("kodeSted", &TForslag::kodeSted, &TForslag::SetkodeSted)
    .Property("kodeProduktionsgren", &TForslag::kodeProduktionsgren, &TForslag::SetkodeProduktionsgren)
    .Property("kodeVirkprivat", &TForslag::kodeVirkprivat, &TForslag::SetkodeVirkprivat)
    .Property("kodePerson", &TForslag::kodePerson, &TForslag::SetkodePerson)
    .Property("kvantum1", &TForslag::kvantum1, &TForslag::Setkvantum1)
    .Property("kvantum2", &TForslag::kvantum2, &TForslag::Setkvantum2)
    .Property("belob", &TForslag::belob, &TForslag::Setbelob);
KOV_END_CLASS

TForeslagStatusposteringStateCO::TForeslagStatusposteringStateCO() = default;

TForeslagStatusposteringStateCO::~TForeslagStatusposteringStateCO() = default;

void TForeslagStatusposteringStateCO::Assign(TObject *Source)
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
    Setkvantum1(source->kvantum1());
    Setkvantum2(source->kvantum2());
    Setbelob(source->belob());
}

void TForeslagStatusposteringStateCO::CopyState(bool Save)
{
    inherited::CopyState(Save);
    if (Save) {
        auto value = std::make_shared<posteringer::TForeslagStatusposteringState>();
        value->setId(FId);
        value->setSystemNummer(FSystemNummer);
        value->setRegnskabsType(FRegnskabsType);
        value->setKontoGrund(FKontoGrund);
        value->setKontoSpec(FKontoSpec);
        value->setKodeSted(FKodeSted);
        value->setKodeProduktionsgren(FKodeProduktionsgren);
        value->setKodeVirkprivat(FKodeVirkprivat);
        value->setKodePerson(FKodePerson);
        value->setKvantum1(FKvantum1);
        value->setKvantum2(FKvantum2);
        value->setBelob(FBelob);
        SetState(value);
        return;
    }
    const auto value = StateAs<posteringer::TForeslagStatusposteringState>();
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
    FKvantum1 = value->kvantum1();
    FKvantum2 = value->kvantum2();
    FBelob = value->belob();
    if (Reloading() && IsRegistered())
        Notify(nullptr, KOVNotice::Changed, nullptr);
}

std::shared_ptr<posteringer::TForeslagStatusposteringState> TForeslagStatusposteringStateCO::GetState()
{
    RunCopyState(true);
    auto value = StateAs<posteringer::TForeslagStatusposteringState>();
    SetState(nullptr);
    return value;
}
