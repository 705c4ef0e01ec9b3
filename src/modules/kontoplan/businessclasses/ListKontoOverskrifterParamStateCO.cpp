#include "modules/kontoplan/businessclasses/ListKontoOverskrifterParamStateCO.h"

#include "interfaces/kontoplan/dk_kov_q27_kontoplan_i.h"
#include "kovtools/KOVClassBuilder.h"

using TParam = TListKontoOverskrifterParamStateCO;

KOV_BEGIN_CLASS(TListKontoOverskrifterParamStateCO, TQ27CorbaObject)
    .Property("kontoplanNummer", &TParam::kontoplanNummer, &TParam::SetkontoplanNummer)
    .Property("kredsNummer", &TParam::kredsNummer, &TParam::SetkredsNummer)
    .Property("systemNummer", &TParam::systemNummer, &TParam::SetsystemNummer);
KOV_END_CLASS

TListKontoOverskrifterParamStateCO::TListKontoOverskrifterParamStateCO() = default;

TListKontoOverskrifterParamStateCO::~TListKontoOverskrifterParamStateCO() = default;

void TListKontoOverskrifterParamStateCO::Assign(TObject *Source)
{
    auto *source = dynamic_cast<TParam *>(Source);
    if (!source)
        return;
    inherited::Assign(Source);
    SetkontoplanNummer(source->kontoplanNummer());
    SetkredsNummer(source->kredsNummer());
    SetsystemNummer(source->systemNummer());
}

void TListKontoOverskrifterParamStateCO::CopyState(bool Save)
{
    inherited::CopyState(Save);
    if (Save) {
        auto value = std::make_shared<kontoplan::TListKontoOverskrifterParamState>();
        value->setId(ObjectID());
        value->setKontoplanNummer(FKontoplanNummer);
        value->setSystemNummer(FSystemNummer);
        value->setKredsNummer(FKredsNummer);
        SetState(value);
        return;
    }
    const auto value = StateAs<kontoplan::TListKontoOverskrifterParamState>();
    if (!value)
        return;
    SetObjectID(value->id());
    if (value->id().isEmpty())
        return;
    FKontoplanNummer = value->kontoplanNummer();
    FSystemNummer = value->systemNummer();
    FKredsNummer = value->kredsNummer();
    if (Reloading() && IsRegistered())
        Notify(nullptr, KOVNotice::Changed, nullptr);
}

std::shared_ptr<kontoplan::TListKontoOverskrifterParamState> TListKontoOverskrifterParamStateCO::GetState()
{
    RunCopyState(true);
    auto value = StateAs<kontoplan::TListKontoOverskrifterParamState>();
    SetState(nullptr);
    return value;
}
