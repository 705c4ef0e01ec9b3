#include "modules/opgoerelse/businessclasses/DatoOgInitialStateCO.h"

#include "interfaces/opgoerelse/dk_kov_q27_opgoerelse_i.h"
#include "kovtools/KOVClassBuilder.h"

KOV_BEGIN_CLASS(TDatoOgInitialStateCO, TQ27CorbaObject)
    .Property("dato", &TDatoOgInitialStateCO::dato, &TDatoOgInitialStateCO::Setdato)
    .Property("initial", &TDatoOgInitialStateCO::initial, &TDatoOgInitialStateCO::Setinitial);
KOV_END_CLASS

TDatoOgInitialStateCO::TDatoOgInitialStateCO() = default;

TDatoOgInitialStateCO::~TDatoOgInitialStateCO() = default;

void TDatoOgInitialStateCO::Assign(TObject *Source)
{
    auto *source = dynamic_cast<TDatoOgInitialStateCO *>(Source);
    if (!source)
        return;
    inherited::Assign(Source);
    Setdato(source->dato());
    Setinitial(source->initial());
}

void TDatoOgInitialStateCO::CopyState(bool Save)
{
    inherited::CopyState(Save);
    if (Save)
        return;
    const auto value = StateAs<opgoerelse::TDatoOgInitialState>();
    if (!value)
        return;
    SetObjectID(value->id());
    if (value->id().isEmpty())
        return;
    FDato = value->dato();
    FInitial = value->initial();
    if (Reloading() && IsRegistered())
        Notify(nullptr, KOVNotice::Changed, nullptr);
}
