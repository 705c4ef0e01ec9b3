#include "modules/hovedmodul/businessclasses/DriftsgrenAnvendtPgrenStateCO.h"

#include "interfaces/hovedmodul/dk_kov_q27_hovedmodul_i.h"
#include "kovtools/KOVClassBuilder.h"

KOV_BEGIN_CLASS(TDriftsgrenAnvendtPgrenStateCO, TQ27CorbaObject)
    .Property("pgren", &TDriftsgrenAnvendtPgrenStateCO::pgren, &TDriftsgrenAnvendtPgrenStateCO::Setpgren);
KOV_END_CLASS

TDriftsgrenAnvendtPgrenStateCO::TDriftsgrenAnvendtPgrenStateCO() = default;

TDriftsgrenAnvendtPgrenStateCO::~TDriftsgrenAnvendtPgrenStateCO() = default;

void TDriftsgrenAnvendtPgrenStateCO::Assign(TObject *Source)
{
    auto *source = dynamic_cast<TDriftsgrenAnvendtPgrenStateCO *>(Source);
    if (!source || source == this)
        return;
    inherited::Assign(Source);
    Setpgren(source->pgren());
}

void TDriftsgrenAnvendtPgrenStateCO::CopyState(bool Save)
{
    inherited::CopyState(Save);
    if (Save) {
        auto value = std::make_shared<hovedmodul::TDriftsgrenAnvendtPgrenState>();
        value->setId(ObjectID());
        value->setPgren(FPgren);
        SetState(value);
        return;
    }
    const auto value = StateAs<hovedmodul::TDriftsgrenAnvendtPgrenState>();
    if (!value)
        return;
    SetObjectID(value->id());
    if (value->id().isEmpty())
        return;
    FPgren = value->pgren();
    if (Reloading() && IsRegistered())
        Notify(nullptr, KOVNotice::Changed, nullptr);
}
