#include "modules/kontoplanovrige/businessclasses/SamleProduktionsgrenStateCO.h"

#include "interfaces/kontoplanovrige/dk_kov_q27_kontoplanovrige_i.h"
#include "kovtools/KOVClassBuilder.h"

using TSamleGren = TSamleProduktionsgrenStateCO;

KOV_BEGIN_CLASS(TSamleProduktionsgrenStateCO, TQ27CorbaObject)
    .Property("samleProduktionsGrensNummer", &TSamleGren::samleProduktionsGrensNummer,
        &TSamleGren::SetsamleProduktionsGrensNummer)
    .Property("samleProduktionsGrensTekst", &TSamleGren::samleProduktionsGrensTekst,
        &TSamleGren::SetsamleProduktionsGrensTekst)
    .Property("systemNummer", &TSamleGren::systemNummer, &TSamleGren::SetsystemNummer);
KOV_END_CLASS

TSamleProduktionsgrenStateCO::TSamleProduktionsgrenStateCO() = default;

TSamleProduktionsgrenStateCO::~TSamleProduktionsgrenStateCO() = default;

void TSamleProduktionsgrenStateCO::Assign(TObject *Source)
{
    auto *source = dynamic_cast<TSamleGren *>(Source);
    if (!source || source == this)
        return;
    inherited::Assign(Source);
    SetsamleProduktionsGrensNummer(source->samleProduktionsGrensNummer());
    SetsamleProduktionsGrensTekst(source->samleProduktionsGrensTekst());
    SetsystemNummer(source->systemNummer());
}

void TSamleProduktionsgrenStateCO::CopyState(bool Save)
{
    inherited::CopyState(Save);
    if (Save)
        return;
    const auto value = StateAs<kontoplanovrige::TSamleProduktionsgrenState>();
    if (!value)
        return;
    SetObjectID(value->id());
    if (value->id().isEmpty())
        return;
    FSystemNummer = value->systemNummer();
    FSamleProduktionsGrensNummer = value->samleProduktionsGrensNummer();
    FSamleProduktionsGrensTekst = value->samleProduktionsGrensTekst();
    if (Reloading() && IsRegistered())
        Notify(nullptr, KOVNotice::Changed, nullptr);
}
