#include "modules/opgoerelsebilleder/businessclasses/BundledCallsOutStateCO.h"

#include "interfaces/opgoerelsebilleder/dk_kov_q27_opgoerelsebilleder_i.h"
#include "kovtools/KOVClassBuilder.h"

using TOutState = TBundledCallsOutStateCO;

KOV_BEGIN_CLASS(TBundledCallsOutStateCO, TQ27CorbaObject)
    .Property("bundledCallStat", &TOutState::bundledCallStat, &TOutState::SetbundledCallStat)
    .Property("erBilledeBeroertTidlBeregnet", &TOutState::erBilledeBeroertTidlBeregnet,
        &TOutState::SeterBilledeBeroertTidlBeregnet);
KOV_END_CLASS

TBundledCallsOutStateCO::TBundledCallsOutStateCO() = default;

TBundledCallsOutStateCO::~TBundledCallsOutStateCO() = default;

opgoerelsebilleder::BundledCallStatus TBundledCallsOutStateCO::bundledCallStat() const
{
    return opgoerelsebilleder::BundledCallStatus(Loaded(QStringLiteral("bundledCallStat"), FBundledCallStat));
}

void TBundledCallsOutStateCO::SetbundledCallStat(opgoerelsebilleder::BundledCallStatus Value)
{
    SetField(QStringLiteral("bundledCallStat"), FBundledCallStat, int(Value));
}

void TBundledCallsOutStateCO::Assign(TObject *Source)
{
    auto *source = dynamic_cast<TOutState *>(Source);
    if (!source)
        return;
    inherited::Assign(Source);
    SetbundledCallStat(source->bundledCallStat());
    SeterBilledeBeroertTidlBeregnet(source->erBilledeBeroertTidlBeregnet());
    Setfejl(source->fejl());
    SetfejlModpost(source->fejlModpost());
    SetfoersteFejlidentState(source->foersteFejlidentState());
    SetkontrolUdfaldStateArray(source->kontrolUdfaldStateArray());
    Setmeddelelser(source->meddelelser());
    SetmeddelelserModpost(source->meddelelserModpost());
    Setnotater(source->notater());
    SetprimaerKonti(source->primaerKonti());
    SetprimaerSupplerendeOplysninger(source->primaerSupplerendeOplysninger());
    SetsekundaerKonti(source->sekundaerKonti());
    SetsekundaerSupplerendeOplysninger(source->sekundaerSupplerendeOplysninger());
    Setspoergsmaal(source->spoergsmaal());
    SetstatusOplysninger(source->statusOplysninger());
}

void TBundledCallsOutStateCO::CopyState(bool Save)
{
    inherited::CopyState(Save);
    if (Save) {
        auto value = std::make_shared<opgoerelsebilleder::TBundledCallsOutState>();
        value->setId(ObjectID());
        value->setErBilledeBeroertTidlBeregnet(FErBilledeBeroertTidlBeregnet);
        value->setKontrolUdfaldStateArray(FKontrolUdfaldStateArray);
        value->setFoersteFejlidentState(FFoersteFejlidentState);
        value->setPrimaerKonti(FPrimaerKonti);
        value->setSekundaerKonti(FSekundaerKonti);
        value->setNotater(FNotater);
        value->setPrimaerSupplerendeOplysninger(FPrimaerSupplerendeOplysninger);
        value->setSekundaerSupplerendeOplysninger(FSekundaerSupplerendeOplysninger);
        value->setStatusOplysninger(FStatusOplysninger);
        value->setFejl(FFejl);
        value->setMeddelelser(FMeddelelser);
        value->setSpoergsmaal(FSpoergsmaal);
        value->setFejlModpost(FFejlModpost);
        value->setMeddelelserModpost(FMeddelelserModpost);
        value->setBundledCallStat(opgoerelsebilleder::BundledCallStatus(FBundledCallStat));
        SetState(value);
        return;
    }
    const auto value = StateAs<opgoerelsebilleder::TBundledCallsOutState>();
    if (!value)
        return;
    SetObjectID(value->id());
    if (value->id().isEmpty())
        return;
    FErBilledeBeroertTidlBeregnet = value->erBilledeBeroertTidlBeregnet();
    FKontrolUdfaldStateArray = value->kontrolUdfaldStateArray();
    FFoersteFejlidentState = value->foersteFejlidentState();
    FPrimaerKonti = value->primaerKonti();
    FSekundaerKonti = value->sekundaerKonti();
    FNotater = value->notater();
    FPrimaerSupplerendeOplysninger = value->primaerSupplerendeOplysninger();
    FSekundaerSupplerendeOplysninger = value->sekundaerSupplerendeOplysninger();
    FStatusOplysninger = value->statusOplysninger();
    FFejl = value->fejl();
    FMeddelelser = value->meddelelser();
    FSpoergsmaal = value->spoergsmaal();
    FFejlModpost = value->fejlModpost();
    FMeddelelserModpost = value->meddelelserModpost();
    FBundledCallStat = int(value->bundledCallStat());
    if (Reloading() && IsRegistered())
        Notify(nullptr, KOVNotice::Changed, nullptr);
}

std::shared_ptr<opgoerelsebilleder::TBundledCallsOutState> TBundledCallsOutStateCO::GetState()
{
    RunCopyState(true);
    auto value = StateAs<opgoerelsebilleder::TBundledCallsOutState>();
    SetState(nullptr);
    return value;
}
