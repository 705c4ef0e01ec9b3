#include "modules/opgoerelse/businessclasses/StatusoplysningerStateCO.h"

#include "interfaces/opgoerelse/dk_kov_q27_opgoerelse_i.h"
#include "kovtools/KOVClassBuilder.h"

using TStatusoplysninger = TStatusoplysningerStateCO;

KOV_BEGIN_CLASS(TStatusoplysningerStateCO, TQ27CorbaObject)
    .Property("accepteredeKontroller", &TStatusoplysninger::accepteredeKontroller,
        &TStatusoplysninger::SetaccepteredeKontroller)
    .Property("accepteredeNotater", &TStatusoplysninger::accepteredeNotater, &TStatusoplysninger::SetaccepteredeNotater)
    .Property("fejlKontroller", &TStatusoplysninger::fejlKontroller, &TStatusoplysninger::SetfejlKontroller)
    .Property("opgoerelsetilstandDrift", &TStatusoplysninger::opgoerelsetilstandDrift,
        &TStatusoplysninger::SetopgoerelsetilstandDrift)
    .Property("opgoerelsetilstandLikv", &TStatusoplysninger::opgoerelsetilstandLikv,
        &TStatusoplysninger::SetopgoerelsetilstandLikv)
    .Property("opgoerelsetilstandMoms", &TStatusoplysninger::opgoerelsetilstandMoms,
        &TStatusoplysninger::SetopgoerelsetilstandMoms)
    .Property("opgoerelsetilstandSkat", &TStatusoplysninger::opgoerelsetilstandSkat,
        &TStatusoplysninger::SetopgoerelsetilstandSkat)
    .Property("tilstandDrift", &TStatusoplysninger::tilstandDrift, &TStatusoplysninger::SettilstandDrift)
    .Property("tilstandLikv", &TStatusoplysninger::tilstandLikv, &TStatusoplysninger::SettilstandLikv)
    .Property("tilstandMoms", &TStatusoplysninger::tilstandMoms, &TStatusoplysninger::SettilstandMoms)
    .Property("tilstandSkat", &TStatusoplysninger::tilstandSkat, &TStatusoplysninger::SettilstandSkat)
    .Property("aabneKontroller", &TStatusoplysninger::aabneKontroller, &TStatusoplysninger::SetaabneKontroller)
    .Property("aabneNotater", &TStatusoplysninger::aabneNotater, &TStatusoplysninger::SetaabneNotater);
KOV_END_CLASS

TStatusoplysningerStateCO::TStatusoplysningerStateCO() = default;

TStatusoplysningerStateCO::~TStatusoplysningerStateCO() = default;

void TStatusoplysningerStateCO::Assign(TObject *Source)
{
    auto *source = dynamic_cast<TStatusoplysninger *>(Source);
    if (!source)
        return;
    inherited::Assign(Source);
    SetaccepteredeKontroller(source->accepteredeKontroller());
    SetaccepteredeNotater(source->accepteredeNotater());
    SetfejlKontroller(source->fejlKontroller());
    SetopgoerelsetilstandDrift(source->opgoerelsetilstandDrift());
    SetopgoerelsetilstandLikv(source->opgoerelsetilstandLikv());
    SetopgoerelsetilstandMoms(source->opgoerelsetilstandMoms());
    SetopgoerelsetilstandSkat(source->opgoerelsetilstandSkat());
    SettilstandDrift(source->tilstandDrift());
    SettilstandLikv(source->tilstandLikv());
    SettilstandMoms(source->tilstandMoms());
    SettilstandSkat(source->tilstandSkat());
    SetaabneKontroller(source->aabneKontroller());
    SetaabneNotater(source->aabneNotater());
}

void TStatusoplysningerStateCO::CopyState(bool Save)
{
    inherited::CopyState(Save);
    if (Save) {
        auto value = std::make_shared<opgoerelse::TStatusoplysningerState>();
        value->setId(ObjectID());
        value->setFejlKontroller(FFejlKontroller);
        value->setAabneKontroller(FAabneKontroller);
        value->setAccepteredeKontroller(FAccepteredeKontroller);
        value->setAabneNotater(FAabneNotater);
        value->setAccepteredeNotater(FAccepteredeNotater);
        value->setTilstandMoms(FTilstandMoms);
        value->setTilstandSkat(FTilstandSkat);
        value->setTilstandDrift(FTilstandDrift);
        value->setTilstandLikv(FTilstandLikv);
        value->setOpgoerelsetilstandMoms(FOpgoerelsetilstandMoms);
        value->setOpgoerelsetilstandSkat(FOpgoerelsetilstandSkat);
        value->setOpgoerelsetilstandDrift(FOpgoerelsetilstandDrift);
        value->setOpgoerelsetilstandLikv(FOpgoerelsetilstandLikv);
        SetState(value);
        return;
    }
    const auto value = StateAs<opgoerelse::TStatusoplysningerState>();
    if (!value)
        return;
    SetObjectID(value->id());
    if (value->id().isEmpty())
        return;
    FFejlKontroller = value->fejlKontroller();
    FAabneKontroller = value->aabneKontroller();
    FAccepteredeKontroller = value->accepteredeKontroller();
    FAabneNotater = value->aabneNotater();
    FAccepteredeNotater = value->accepteredeNotater();
    FTilstandMoms = value->tilstandMoms();
    FTilstandSkat = value->tilstandSkat();
    FTilstandDrift = value->tilstandDrift();
    FTilstandLikv = value->tilstandLikv();
    FOpgoerelsetilstandMoms = value->opgoerelsetilstandMoms();
    FOpgoerelsetilstandSkat = value->opgoerelsetilstandSkat();
    FOpgoerelsetilstandDrift = value->opgoerelsetilstandDrift();
    FOpgoerelsetilstandLikv = value->opgoerelsetilstandLikv();
    if (Reloading() && IsRegistered())
        Notify(nullptr, KOVNotice::Changed, nullptr);
}

std::shared_ptr<opgoerelse::TStatusoplysningerState> TStatusoplysningerStateCO::GetState()
{
    RunCopyState(true);
    auto value = StateAs<opgoerelse::TStatusoplysningerState>();
    SetState(nullptr);
    return value;
}
