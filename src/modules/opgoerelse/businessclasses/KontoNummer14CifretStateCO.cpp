#include "modules/opgoerelse/businessclasses/KontoNummer14CifretStateCO.h"

#include "interfaces/posteringer/dk_kov_q27_posteringer_i.h"
#include "kovtools/KOVClassBuilder.h"

using TKontoNummer14 = TKontoNummer14CifretStateCO;

KOV_BEGIN_CLASS(TKontoNummer14CifretStateCO, TQ27CorbaObject)
    .Property("kodePerson", &TKontoNummer14::kodePerson, &TKontoNummer14::SetkodePerson)
    .Property("kodeProduktionsGren", &TKontoNummer14::kodeProduktionsGren, &TKontoNummer14::SetkodeProduktionsGren)
    .Property("kodeSted", &TKontoNummer14::kodeSted, &TKontoNummer14::SetkodeSted)
    .Property("kodeVirkPrivat", &TKontoNummer14::kodeVirkPrivat, &TKontoNummer14::SetkodeVirkPrivat)
    .Property("kontoGrundKonto", &TKontoNummer14::kontoGrundKonto, &TKontoNummer14::SetkontoGrundKonto)
    .Property("kontoSpecifikation", &TKontoNummer14::kontoSpecifikation, &TKontoNummer14::SetkontoSpecifikation);
KOV_END_CLASS

TKontoNummer14CifretStateCO::TKontoNummer14CifretStateCO() = default;

TKontoNummer14CifretStateCO::~TKontoNummer14CifretStateCO() = default;

void TKontoNummer14CifretStateCO::Assign(TObject *Source)
{
    auto *source = dynamic_cast<TKontoNummer14 *>(Source);
    if (!source)
        return;
    inherited::Assign(Source);
    SetkodePerson(source->kodePerson());
    SetkodeProduktionsGren(source->kodeProduktionsGren());
    SetkodeSted(source->kodeSted());
    SetkodeVirkPrivat(source->kodeVirkPrivat());
    SetkontoGrundKonto(source->kontoGrundKonto());
    SetkontoSpecifikation(source->kontoSpecifikation());
}

void TKontoNummer14CifretStateCO::CopyState(bool Save)
{
    inherited::CopyState(Save);
    if (Save) {
        auto value = std::make_shared<posteringer::TKontoNummer14CifretState>();
        value->setId(ObjectID());
        value->setKontoGrundkonto(FKontoGrundKonto);
        value->setKontoSpecifikation(FKontoSpecifikation);
        value->setKodeSted(FKodeSted);
        value->setKodePerson(FKodePerson);
        value->setKodeVirkprivat(FKodeVirkPrivat);
        value->setKodeProduktionsgren(FKodeProduktionsGren);
        SetState(value);
        return;
    }
    const auto value = StateAs<posteringer::TKontoNummer14CifretState>();
    if (!value)
        return;
    SetObjectID(value->id());
    if (value->id().isEmpty())
        return;
    FKontoGrundKonto = value->kontoGrundkonto();
    FKontoSpecifikation = value->kontoSpecifikation();
    FKodeSted = value->kodeSted();
    FKodePerson = value->kodePerson();
    FKodeVirkPrivat = value->kodeVirkprivat();
    FKodeProduktionsGren = value->kodeProduktionsgren();
    if (Reloading() && IsRegistered())
        Notify(nullptr, KOVNotice::Changed, nullptr);
}

std::shared_ptr<posteringer::TKontoNummer14CifretState> TKontoNummer14CifretStateCO::GetState()
{
    RunCopyState(true);
    auto value = StateAs<posteringer::TKontoNummer14CifretState>();
    SetState(nullptr);
    return value;
}
