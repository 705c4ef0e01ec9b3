#include "modules/posteringer/businessclasses/StatusposteringSkatOgDriftStateCO.h"

#include "interfaces/posteringer/dk_kov_q27_posteringer_i.h"
#include "kovtools/KOVClassBuilder.h"

using TSkatOgDrift = TStatusposteringSkatOgDriftStateCO;

KOV_BEGIN_CLASS(TStatusposteringSkatOgDriftStateCO, TQ27CorbaObject)
    .Property("id", &TSkatOgDrift::id, &TSkatOgDrift::Setid)
    .Property("systemNummer", &TSkatOgDrift::systemNummer, &TSkatOgDrift::SetsystemNummer)
    .Property("undertype", &TSkatOgDrift::undertype, &TSkatOgDrift::Setundertype)
    .Property("kontoGrund", &TSkatOgDrift::kontoGrund, &TSkatOgDrift::SetkontoGrund)
    .Property("kontoSpec", &TSkatOgDrift::kontoSpec, &TSkatOgDrift::SetkontoSpec)
    .Property("kodeSted", &TSkatOgDrift::kodeSted, &TSkatOgDrift::SetkodeSted)
    .Property("kodeProduktionsgren", &TSkatOgDrift::kodeProduktionsgren, &TSkatOgDrift::SetkodeProduktionsgren)
    .Property("kodeVirkprivat", &TSkatOgDrift::kodeVirkprivat, &TSkatOgDrift::SetkodeVirkprivat)
    .Property("kodePerson", &TSkatOgDrift::kodePerson, &TSkatOgDrift::SetkodePerson)
    .Property("kvantum1", &TSkatOgDrift::kvantum1, &TSkatOgDrift::Setkvantum1)
    .Property("kvantum1Indtastet", &TSkatOgDrift::kvantum1Indtastet, &TSkatOgDrift::Setkvantum1Indtastet)
    .Property("kvantum2", &TSkatOgDrift::kvantum2, &TSkatOgDrift::Setkvantum2)
    .Property("kvantum2Indtastet", &TSkatOgDrift::kvantum2Indtastet, &TSkatOgDrift::Setkvantum2Indtastet);
KOV_END_CLASS

TStatusposteringSkatOgDriftStateCO::TStatusposteringSkatOgDriftStateCO() = default;

TStatusposteringSkatOgDriftStateCO::~TStatusposteringSkatOgDriftStateCO() = default;

void TStatusposteringSkatOgDriftStateCO::Assign(TObject *Source)
{
    auto *source = dynamic_cast<TSkatOgDrift *>(Source);
    if (!source || source == this)
        return;
    inherited::Assign(Source);
    Setid(source->id());
    SetsystemNummer(source->systemNummer());
    Setundertype(source->undertype());
    SetkontoGrund(source->kontoGrund());
    SetkontoSpec(source->kontoSpec());
    SetkodeSted(source->kodeSted());
    SetkodeProduktionsgren(source->kodeProduktionsgren());
    SetkodeVirkprivat(source->kodeVirkprivat());
    SetkodePerson(source->kodePerson());
    Setkvantum1(source->kvantum1());
    Setkvantum1Indtastet(source->kvantum1Indtastet());
    Setkvantum2(source->kvantum2());
    Setkvantum2Indtastet(source->kvantum2Indtastet());
}

void TStatusposteringSkatOgDriftStateCO::CopyState(bool Save)
{
    inherited::CopyState(Save);
    if (Save) {
        auto value = std::make_shared<posteringer::TStatusposteringSkatOgDriftState>();
        value->setId(FId);
        value->setSystemNummer(FSystemNummer);
        value->setUndertype(FUndertype);
        value->setKontoGrund(FKontoGrund);
        value->setKontoSpec(FKontoSpec);
        value->setKodeSted(FKodeSted);
        value->setKodeProduktionsgren(FKodeProduktionsgren);
        value->setKodeVirkprivat(FKodeVirkprivat);
        value->setKodePerson(FKodePerson);
        value->setKvantum1(FKvantum1);
        value->setKvantum1Indtastet(FKvantum1Indtastet);
        value->setKvantum2(FKvantum2);
        value->setKvantum2Indtastet(FKvantum2Indtastet);
        SetState(value);
        return;
    }
    const auto value = StateAs<posteringer::TStatusposteringSkatOgDriftState>();
    if (!value)
        return;
    SetObjectID(value->id());
    if (value->id().isEmpty())
        return;
    FId = value->id();
    FSystemNummer = value->systemNummer();
    FUndertype = value->undertype();
    FKontoGrund = value->kontoGrund();
    FKontoSpec = value->kontoSpec();
    FKodeSted = value->kodeSted();
    FKodeProduktionsgren = value->kodeProduktionsgren();
    FKodeVirkprivat = value->kodeVirkprivat();
    FKodePerson = value->kodePerson();
    FKvantum1 = value->kvantum1();
    FKvantum1Indtastet = value->kvantum1Indtastet();
    FKvantum2 = value->kvantum2();
    FKvantum2Indtastet = value->kvantum2Indtastet();
    if (Reloading() && IsRegistered())
        Notify(nullptr, KOVNotice::Changed, nullptr);
}

std::shared_ptr<posteringer::TStatusposteringSkatOgDriftState> TStatusposteringSkatOgDriftStateCO::GetState()
{
    RunCopyState(true);
    auto value = StateAs<posteringer::TStatusposteringSkatOgDriftState>();
    SetState(nullptr);
    return value;
}
