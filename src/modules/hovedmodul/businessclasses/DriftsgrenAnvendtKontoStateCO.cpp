#include "modules/hovedmodul/businessclasses/DriftsgrenAnvendtKontoStateCO.h"

#include "interfaces/hovedmodul/dk_kov_q27_hovedmodul_i.h"
#include "kovtools/KOVClassBuilder.h"

KOV_BEGIN_CLASS(TDriftsgrenAnvendtKontoStateCO, TQ27CorbaObject)
    .Property("kontogrund", &TDriftsgrenAnvendtKontoStateCO::kontogrund, &TDriftsgrenAnvendtKontoStateCO::Setkontogrund)
    .Property("kontospec", &TDriftsgrenAnvendtKontoStateCO::kontospec, &TDriftsgrenAnvendtKontoStateCO::Setkontospec);
KOV_END_CLASS

TDriftsgrenAnvendtKontoStateCO::TDriftsgrenAnvendtKontoStateCO() = default;

TDriftsgrenAnvendtKontoStateCO::~TDriftsgrenAnvendtKontoStateCO() = default;

void TDriftsgrenAnvendtKontoStateCO::Assign(TObject *Source)
{
    auto *source = dynamic_cast<TDriftsgrenAnvendtKontoStateCO *>(Source);
    if (!source || source == this)
        return;
    inherited::Assign(Source);
    Setkontogrund(source->kontogrund());
    Setkontospec(source->kontospec());
}

void TDriftsgrenAnvendtKontoStateCO::CopyState(bool Save)
{
    inherited::CopyState(Save);
    if (Save) {
        auto value = std::make_shared<hovedmodul::TDriftsgrenAnvendtKontoState>();
        value->setId(ObjectID());
        value->setKontogrund(FKontogrund);
        value->setKontospec(FKontospec);
        SetState(value);
        return;
    }
    const auto value = StateAs<hovedmodul::TDriftsgrenAnvendtKontoState>();
    if (!value)
        return;
    SetObjectID(value->id());
    if (value->id().isEmpty())
        return;
    FKontogrund = value->kontogrund();
    FKontospec = value->kontospec();
    if (Reloading() && IsRegistered())
        Notify(nullptr, KOVNotice::Changed, nullptr);
}
