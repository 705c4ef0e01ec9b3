#include "modules/opgoerelse/businessclasses/OpgoerelsesopgaveStateCO.h"

#include <QScopeGuard>

#include "interfaces/opgoerelse/dk_kov_q27_opgoerelse_i.h"
#include "kovtools/KOVClassBuilder.h"
#include "kovtools/KOVDate.h"

using TOpgoerelsesopgave = TOpgoerelsesopgaveStateCO;

KOV_BEGIN_CLASS(TOpgoerelsesopgaveStateCO, TQ27CorbaObject)
    .Property("almindelig", &TOpgoerelsesopgave::almindelig, &TOpgoerelsesopgave::Setalmindelig)
    .Property("analyser", &TOpgoerelsesopgave::analyser, &TOpgoerelsesopgave::Setanalyser)
    .Property("beskatningsform", &TOpgoerelsesopgave::beskatningsform, &TOpgoerelsesopgave::Setbeskatningsform)
    .Property("datoFra", &TOpgoerelsesopgave::datoFra, &TOpgoerelsesopgave::SetdatoFra)
    .Property("datoTil", &TOpgoerelsesopgave::datoTil, &TOpgoerelsesopgave::SetdatoTil)
    .Property("erIS", &TOpgoerelsesopgave::erIS, &TOpgoerelsesopgave::SeterIS)
    .Property("foeiStatistik", &TOpgoerelsesopgave::foeiStatistik, &TOpgoerelsesopgave::SetfoeiStatistik)
    .Property("iBrug", &TOpgoerelsesopgave::iBrug, &TOpgoerelsesopgave::SetiBrug)
    .Property("isDeltager", &TOpgoerelsesopgave::isDeltager, &TOpgoerelsesopgave::SetisDeltager)
    .Property("kodeLandmand", &TOpgoerelsesopgave::kodeLandmand, &TOpgoerelsesopgave::SetkodeLandmand)
    .Property("kontrolTs", &TOpgoerelsesopgave::kontrolTs, &TOpgoerelsesopgave::SetkontrolTs)
    .Property("omfang", &TOpgoerelsesopgave::omfang, &TOpgoerelsesopgave::Setomfang)
    .Property("opgoerelsesomraade", &TOpgoerelsesopgave::opgoerelsesomraade, &TOpgoerelsesopgave::Setopgoerelsesomraade)
    .Property("overfoertTilFoei", &TOpgoerelsesopgave::overfoertTilFoei, &TOpgoerelsesopgave::SetoverfoertTilFoei)
    .Property("overfoertTilZjAlm", &TOpgoerelsesopgave::overfoertTilZjAlm, &TOpgoerelsesopgave::SetoverfoertTilZjAlm)
    .Property("overfoertTilZjProd", &TOpgoerelsesopgave::overfoertTilZjProd, &TOpgoerelsesopgave::SetoverfoertTilZjProd)
    .Property("overfoertTilTs", &TOpgoerelsesopgave::overfoertTilTs, &TOpgoerelsesopgave::SetoverfoertTilTs)
    .Property("prodOmfang", &TOpgoerelsesopgave::prodOmfang, &TOpgoerelsesopgave::SetprodOmfang)
    .Property("produktionsgren", &TOpgoerelsesopgave::produktionsgren, &TOpgoerelsesopgave::Setproduktionsgren)
    .Property("sammenligningstal", &TOpgoerelsesopgave::sammenligningstal, &TOpgoerelsesopgave::Setsammenligningstal)
    .Property("selskab", &TOpgoerelsesopgave::selskab, &TOpgoerelsesopgave::Setselskab)
    .Property("statistik", &TOpgoerelsesopgave::statistik, &TOpgoerelsesopgave::Setstatistik)
    .Property("sted", &TOpgoerelsesopgave::sted, &TOpgoerelsesopgave::Setsted)
    .Property("tilstandFaerdiggoerelse", &TOpgoerelsesopgave::tilstandFaerdiggoerelse,
        &TOpgoerelsesopgave::SettilstandFaerdiggoerelse)
    .Property("tilstandOpgoerelse", &TOpgoerelsesopgave::tilstandOpgoerelse, &TOpgoerelsesopgave::SettilstandOpgoerelse)
    .Property("udskriftNr1", &TOpgoerelsesopgave::udskriftNr1, &TOpgoerelsesopgave::SetudskriftNr1)
    .Property("udskriftNr2", &TOpgoerelsesopgave::udskriftNr2, &TOpgoerelsesopgave::SetudskriftNr2)
    .Property("virksomhedsType", &TOpgoerelsesopgave::virksomhedsType, &TOpgoerelsesopgave::SetvirksomhedsType)
    .Property("laasOpMarkering", &TOpgoerelsesopgave::laasOpMarkering, &TOpgoerelsesopgave::SetlaasOpMarkering);
KOV_END_CLASS

TOpgoerelsesopgaveStateCO::TOpgoerelsesopgaveStateCO()
    : FDatoFra(std::make_unique<TKOVDate>(this, QStringLiteral("datoFra")))
    , FDatoTil(std::make_unique<TKOVDate>(this, QStringLiteral("datoTil")))
{ }

TOpgoerelsesopgaveStateCO::~TOpgoerelsesopgaveStateCO() = default;

TKOVDate *TOpgoerelsesopgaveStateCO::datoFra() const
{
    return Loaded(QStringLiteral("datoFra"), FDatoFra).get();
}

void TOpgoerelsesopgaveStateCO::SetdatoFra(TKOVDate *Value)
{
    FDatoFra->Assign(Value);
}

TKOVDate *TOpgoerelsesopgaveStateCO::datoTil() const
{
    return Loaded(QStringLiteral("datoTil"), FDatoTil).get();
}

void TOpgoerelsesopgaveStateCO::SetdatoTil(TKOVDate *Value)
{
    FDatoTil->Assign(Value);
}

void TOpgoerelsesopgaveStateCO::Assign(TObject *Source)
{
    auto *source = dynamic_cast<TOpgoerelsesopgave *>(Source);
    if (!source)
        return;
    inherited::Assign(Source);
    Setalmindelig(source->almindelig());
    Setanalyser(source->analyser());
    Setbeskatningsform(source->beskatningsform());
    SetdatoFra(source->datoFra());
    SetdatoTil(source->datoTil());
    SeterIS(source->erIS());
    SetfoeiStatistik(source->foeiStatistik());
    SetiBrug(source->iBrug());
    SetisDeltager(source->isDeltager());
    SetkodeLandmand(source->kodeLandmand());
    SetkontrolTs(source->kontrolTs());
    Setomfang(source->omfang());
    Setopgoerelsesomraade(source->opgoerelsesomraade());
    SetoverfoertTilFoei(source->overfoertTilFoei());
    SetoverfoertTilZjAlm(source->overfoertTilZjAlm());
    SetoverfoertTilZjProd(source->overfoertTilZjProd());
    SetoverfoertTilTs(source->overfoertTilTs());
    SetprodOmfang(source->prodOmfang());
    Setproduktionsgren(source->produktionsgren());
    Setsammenligningstal(source->sammenligningstal());
    Setselskab(source->selskab());
    Setstatistik(source->statistik());
    Setsted(source->sted());
    SettilstandFaerdiggoerelse(source->tilstandFaerdiggoerelse());
    SettilstandOpgoerelse(source->tilstandOpgoerelse());
    SetudskriftNr1(source->udskriftNr1());
    SetudskriftNr2(source->udskriftNr2());
    SetvirksomhedsType(source->virksomhedsType());
    SetlaasOpMarkering(source->laasOpMarkering());
}

void TOpgoerelsesopgaveStateCO::CopyState(bool Save)
{
    inherited::CopyState(Save);
    if (Save) {
        auto value = std::make_shared<opgoerelse::TOpgoerelsesopgaveState>();
        value->setId(ObjectID());
        value->setIBrug(FIBrug);
        value->setDatoFra(FDatoFra->AsInteger());
        value->setDatoTil(FDatoTil->AsInteger());
        value->setOpgoerelsesomraade(FOpgoerelsesomraade);
        value->setOverfoertTilTs(FOverfoertTilTs);
        value->setOverfoertTilZjAlm(FOverfoertTilZjAlm);
        value->setOverfoertTilZjProd(FOverfoertTilZjProd);
        value->setOverfoertTilFoei(FOverfoertTilFoei);
        value->setTilstandOpgoerelse(FTilstandOpgoerelse);
        value->setTilstandFaerdiggoerelse(FTilstandFaerdiggoerelse);
        value->setUdskriftNr1(FUdskriftNr1);
        value->setUdskriftNr2(FUdskriftNr2);
        value->setSted(FSted);
        value->setProduktionsgren(FProduktionsgren);
        value->setOmfang(FOmfang);
        value->setVirksomhedsType(FVirksomhedsType);
        value->setBeskatningsform(FBeskatningsform);
        value->setErIs(FErIS);
        value->setIsDeltager(FIsDeltager);
        value->setStatistik(FStatistik);
        value->setFoeiStatistik(FFoeiStatistik);
        value->setProdOmfang(FProdOmfang);
        value->setSammenligningstal(FSammenligningstal);
        value->setAnalyser(FAnalyser);
        value->setKontrolTs(FKontrolTs);
        value->setKodeLandmand(FKodeLandmand);
        value->setSelskab(FSelskab);
        value->setAlmindelig(FAlmindelig);
        value->setLaasOpMarkering(FLaasOpMarkering);
        SetState(value);
        return;
    }
    const auto value = StateAs<opgoerelse::TOpgoerelsesopgaveState>();
    if (!value)
        return;
    SetObjectID(value->id());
    if (value->id().isEmpty())
        return;
    {
        // The dates are loaded, not edited: their changes stay out of the edit log.
        const bool tracking = Tracking();
        SetTracking(false);
        auto restore = qScopeGuard([this, tracking] { SetTracking(tracking); });
        FDatoFra->SetAsInteger(value->datoFra());
        FDatoTil->SetAsInteger(value->datoTil());
    }
    FIBrug = value->iBrug();
    FOpgoerelsesomraade = value->opgoerelsesomraade();
    FOverfoertTilTs = value->overfoertTilTs();
    FOverfoertTilZjAlm = value->overfoertTilZjAlm();
    FOverfoertTilZjProd = value->overfoertTilZjProd();
    FOverfoertTilFoei = value->overfoertTilFoei();
    FTilstandOpgoerelse = value->tilstandOpgoerelse();
    FTilstandFaerdiggoerelse = value->tilstandFaerdiggoerelse();
    FUdskriftNr1 = value->udskriftNr1();
    FUdskriftNr2 = value->udskriftNr2();
    FSted = value->sted();
    FProduktionsgren = value->produktionsgren();
    FOmfang = value->omfang();
    FVirksomhedsType = value->virksomhedsType();
    FBeskatningsform = value->beskatningsform();
    FErIS = value->erIs();
    FIsDeltager = value->isDeltager();
    FStatistik = value->statistik();
    FFoeiStatistik = value->foeiStatistik();
    FProdOmfang = value->prodOmfang();
    FSammenligningstal = value->sammenligningstal();
    FAnalyser = value->analyser();
    FKontrolTs = value->kontrolTs();
    FKodeLandmand = value->kodeLandmand();
    FSelskab = value->selskab();
    FAlmindelig = value->almindelig();
    FLaasOpMarkering = value->laasOpMarkering();
    if (Reloading() && IsRegistered())
        Notify(nullptr, KOVNotice::Changed, nullptr);
}

std::shared_ptr<opgoerelse::TOpgoerelsesopgaveState> TOpgoerelsesopgaveStateCO::GetState()
{
    RunCopyState(true);
    auto value = StateAs<opgoerelse::TOpgoerelsesopgaveState>();
    SetState(nullptr);
    return value;
}
