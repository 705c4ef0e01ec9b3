#include "modules/kasseregistrering/businessclasses/FindSumStateCO.h"

#include "interfaces/kasseregistrering/dk_kov_q27_kasseregistrering_i.h"
#include "kovtools/KOVClassBuilder.h"

using TSelf = TFindSumStateCO;

KOV_BEGIN_CLASS(TFindSumStateCO, TQ27CorbaObject)
    .Property("kvantum1", &TSelf::kvantum1, &TSelf::Setkvantum1)
    .Property("kvantum2", &TSelf::kvantum2, &TSelf::Setkvantum2)
    .Property("bruttoBeloeb", &TSelf::bruttoBeloeb, &TSelf::SetbruttoBeloeb)
    .Property("nettoBeloeb", &TSelf::nettoBeloeb, &TSelf::SetnettoBeloeb)
    .Property("momsBeloeb", &TSelf::momsBeloeb, &TSelf::SetmomsBeloeb);
KOV_END_CLASS

TFindSumStateCO::TFindSumStateCO() { }

TFindSumStateCO::~TFindSumStateCO() = default;

void TFindSumStateCO::Assign(TObject *Source)
{
    auto *source = dynamic_cast<TSelf *>(Source);
    if (!source || source == this)
        return;
    inherited::Assign(Source);
    Setkvantum1(source->kvantum1());
    Setkvantum2(source->kvantum2());
    SetbruttoBeloeb(source->bruttoBeloeb());
    SetnettoBeloeb(source->nettoBeloeb());
    SetmomsBeloeb(source->momsBeloeb());
}

void TFindSumStateCO::CopyState(bool Save)
{
    inherited::CopyState(Save);
    if (Save) {
        auto value = std::make_shared<kasseregistrering::TFindSumState>();
        value->setId(ObjectID());
        value->setKvantum1(FKvantum1);
        value->setKvantum2(FKvantum2);
        value->setBruttoBeloeb(FBruttoBeloeb);
        value->setNettoBeloeb(FNettoBeloeb);
        value->setMomsBeloeb(FMomsBeloeb);
        SetState(value);
        return;
    }
    const auto value = StateAs<kasseregistrering::TFindSumState>();
    if (!value)
        return;
    SetObjectID(value->id());
    if (value->id().isEmpty())
        return;
    FKvantum1 = value->kvantum1();
    FKvantum2 = value->kvantum2();
    FBruttoBeloeb = value->bruttoBeloeb();
    FNettoBeloeb = value->nettoBeloeb();
    FMomsBeloeb = value->momsBeloeb();
    if (Reloading() && IsRegistered())
        Notify(nullptr, KOVNotice::Changed, nullptr);
}
