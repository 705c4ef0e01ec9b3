#include "modules/opgoerelse/businessclasses/MomsEnergiBeregnStateCO.h"

#include "interfaces/opgoerelse/dk_kov_q27_opgoerelse_i.h"
#include "kovtools/KOVClassBuilder.h"

using TMomsEnergiBeregn = TMomsEnergiBeregnStateCO;

KOV_BEGIN_CLASS(TMomsEnergiBeregnStateCO, TQ27CorbaObject)
    .Property("seNr", &TMomsEnergiBeregn::seNr, &TMomsEnergiBeregn::SetseNr)
    .Property("efterAngiv", &TMomsEnergiBeregn::efterAngiv, &TMomsEnergiBeregn::SetefterAngiv)
    .Property("naestePeriode", &TMomsEnergiBeregn::naestePeriode, &TMomsEnergiBeregn::SetnaestePeriode)
    .Property("id", &TMomsEnergiBeregn::id, &TMomsEnergiBeregn::Setid);
KOV_END_CLASS

TMomsEnergiBeregnStateCO::TMomsEnergiBeregnStateCO() = default;

TMomsEnergiBeregnStateCO::~TMomsEnergiBeregnStateCO() = default;

void TMomsEnergiBeregnStateCO::Assign(TObject *Source)
{
    auto *source = dynamic_cast<TMomsEnergiBeregn *>(Source);
    if (!source)
        return;
    inherited::Assign(Source);
    SetseNr(source->seNr());
    SetefterAngiv(source->efterAngiv());
    SetnaestePeriode(source->naestePeriode());
    Setid(source->id());
}

void TMomsEnergiBeregnStateCO::CopyState(bool Save)
{
    inherited::CopyState(Save);
    if (Save) {
        auto value = std::make_shared<opgoerelse::TMomsEnergiBeregnState>();
        value->setSeNr(FSeNr);
        value->setEfterAngiv(FEfterAngiv);
        value->setNaestePeriode(FNaestePeriode);
        value->setId(FId);
        SetState(value);
        return;
    }
    const auto value = StateAs<opgoerelse::TMomsEnergiBeregnState>();
    if (!value)
        return;
    SetObjectID(value->id());
    if (value->id().isEmpty())
        return;
    FSeNr = value->seNr();
    FEfterAngiv = value->efterAngiv();
    FNaestePeriode = value->naestePeriode();
    FId = value->id();
    if (Reloading() && IsRegistered())
        Notify(nullptr, KOVNotice::Changed, nullptr);
}

std::shared_ptr<opgoerelse::TMomsEnergiBeregnState> TMomsEnergiBeregnStateCO::GetState()
{
    RunCopyState(true);
    auto value = StateAs<opgoerelse::TMomsEnergiBeregnState>();
    SetState(nullptr);
    return value;
}
