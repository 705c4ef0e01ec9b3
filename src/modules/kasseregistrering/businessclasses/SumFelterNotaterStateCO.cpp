#include "modules/kasseregistrering/businessclasses/SumFelterNotaterStateCO.h"

#include "interfaces/kasseregistrering/dk_kov_q27_kasseregistrering_i.h"
#include "kovtools/KOVClassBuilder.h"

using TSelf = TSumFelterNotaterStateCO;

KOV_BEGIN_CLASS(TSumFelterNotaterStateCO, TQ27CorbaObject)
    .Property("systemNummer", &TSelf::systemNummer, &TSelf::SetsystemNummer)
    .Property("visDatoNotaterKasseregistrering", &TSelf::visDatoNotaterKasseregistrering,
        &TSelf::SetvisDatoNotaterKasseregistrering)
    .Property("antalNotaterKasseregistrering", &TSelf::antalNotaterKasseregistrering,
        &TSelf::SetantalNotaterKasseregistrering);
KOV_END_CLASS

TSumFelterNotaterStateCO::TSumFelterNotaterStateCO() { }

TSumFelterNotaterStateCO::~TSumFelterNotaterStateCO() = default;

void TSumFelterNotaterStateCO::Assign(TObject *Source)
{
    auto *source = dynamic_cast<TSelf *>(Source);
    if (!source || source == this)
        return;
    inherited::Assign(Source);
    SetsystemNummer(source->systemNummer());
    SetvisDatoNotaterKasseregistrering(source->visDatoNotaterKasseregistrering());
    SetantalNotaterKasseregistrering(source->antalNotaterKasseregistrering());
}

void TSumFelterNotaterStateCO::CopyState(bool Save)
{
    inherited::CopyState(Save);
    if (Save) {
        auto value = std::make_shared<kasseregistrering::TSumFelterNotaterState>();
        value->setId(ObjectID());
        value->setSystemNummer(FSystemNummer);
        value->setVisDatoNotaterKasseregistrering(FVisDatoNotaterKasseregistrering);
        value->setAntalNotaterKasseregistrering(FAntalNotaterKasseregistrering);
        SetState(value);
        return;
    }
    const auto value = StateAs<kasseregistrering::TSumFelterNotaterState>();
    if (!value)
        return;
    SetObjectID(value->id());
    if (value->id().isEmpty())
        return;
    FSystemNummer = value->systemNummer();
    FVisDatoNotaterKasseregistrering = value->visDatoNotaterKasseregistrering();
    FAntalNotaterKasseregistrering = value->antalNotaterKasseregistrering();
    if (Reloading() && IsRegistered())
        Notify(nullptr, KOVNotice::Changed, nullptr);
}

std::shared_ptr<kasseregistrering::TSumFelterNotaterState> TSumFelterNotaterStateCO::GetState()
{
    RunCopyState(true);
    auto value = StateAs<kasseregistrering::TSumFelterNotaterState>();
    SetState(nullptr);
    return value;
}
