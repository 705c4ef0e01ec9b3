#include "modules/opgoerelsebilleder/businessclasses/BundledCallsInStateCO.h"

#include "interfaces/opgoerelsebilleder/dk_kov_q27_opgoerelsebilleder_i.h"
#include "kovtools/KOVClassBuilder.h"

using TInState = TBundledCallsInStateCO;

KOV_BEGIN_CLASS(TBundledCallsInStateCO, TQ27CorbaObject)
    .Property("aktuelKontoplan", &TInState::aktuelKontoplan, &TInState::SetaktuelKontoplan)
    .Property("aktuelKredsnr", &TInState::aktuelKredsnr, &TInState::SetaktuelKredsnr)
    .Property("billedUndertype", &TInState::billedUndertype, &TInState::SetbilledUndertype)
    .Property("funkBeregnBillede", &TInState::funkBeregnBillede, &TInState::SetfunkBeregnBillede)
    .Property("funkBeregnOpgoerelse", &TInState::funkBeregnOpgoerelse, &TInState::SetfunkBeregnOpgoerelse)
    .Property("funkSavePostering", &TInState::funkSavePostering, &TInState::SetfunkSavePostering)
    .Property("primaerSupplerendeStedOgPgrenKunNul", &TInState::primaerSupplerendeStedOgPgrenKunNul,
        &TInState::SetprimaerSupplerendeStedOgPgrenKunNul)
    .Property("sekundaerSupplerendeStedOgPgrenKunNul", &TInState::sekundaerSupplerendeStedOgPgrenKunNul,
        &TInState::SetsekundaerSupplerendeStedOgPgrenKunNul)
    .Property("sysNummer", &TInState::sysNummer, &TInState::SetsysNummer)
    .Property("udfoerBeregnBillede", &TInState::udfoerBeregnBillede, &TInState::SetudfoerBeregnBillede)
    .Property("udfoerBeregnOpgoerelse", &TInState::udfoerBeregnOpgoerelse, &TInState::SetudfoerBeregnOpgoerelse)
    .Property("udfoerErBilledeBerort", &TInState::udfoerErBilledeBerort, &TInState::SetudfoerErBilledeBerort)
    .Property("udfoerHentKontrolUdfald", &TInState::udfoerHentKontrolUdfald, &TInState::SetudfoerHentKontrolUdfald)
    .Property("udfoerHentStatusOplysninger", &TInState::udfoerHentStatusOplysninger,
        &TInState::SetudfoerHentStatusOplysninger)
    .Property("udfoerSavePostering", &TInState::udfoerSavePostering, &TInState::SetudfoerSavePostering)
    .Property("udfoerUdforKontroller", &TInState::udfoerUdforKontroller, &TInState::SetudfoerUdforKontroller)
    .Property("visAlle", &TInState::visAlle, &TInState::SetvisAlle);
KOV_END_CLASS

TBundledCallsInStateCO::TBundledCallsInStateCO() = default;

TBundledCallsInStateCO::~TBundledCallsInStateCO() = default;

void TBundledCallsInStateCO::Assign(TObject *Source)
{
    auto *source = dynamic_cast<TInState *>(Source);
    if (!source)
        return;
    inherited::Assign(Source);
    SetaktuelKontoplan(source->aktuelKontoplan());
    SetaktuelKredsnr(source->aktuelKredsnr());
    SetbilledUndertype(source->billedUndertype());
    SetfunkBeregnBillede(source->funkBeregnBillede());
    SetfunkBeregnOpgoerelse(source->funkBeregnOpgoerelse());
    SetfunkSavePostering(source->funkSavePostering());
    SetprimaerSupplerendeStedOgPgrenKunNul(source->primaerSupplerendeStedOgPgrenKunNul());
    SetsekundaerSupplerendeStedOgPgrenKunNul(source->sekundaerSupplerendeStedOgPgrenKunNul());
    SetsysNummer(source->sysNummer());
    SetudfoerBeregnBillede(source->udfoerBeregnBillede());
    SetudfoerBeregnOpgoerelse(source->udfoerBeregnOpgoerelse());
    SetudfoerErBilledeBerort(source->udfoerErBilledeBerort());
    SetudfoerHentKontrolUdfald(source->udfoerHentKontrolUdfald());
    SetudfoerHentStatusOplysninger(source->udfoerHentStatusOplysninger());
    SetudfoerSavePostering(source->udfoerSavePostering());
    SetudfoerUdforKontroller(source->udfoerUdforKontroller());
    SetvisAlle(source->visAlle());
}

void TBundledCallsInStateCO::CopyState(bool Save)
{
    inherited::CopyState(Save);
    if (Save) {
        auto value = std::make_shared<opgoerelsebilleder::TBundledCallsInState>();
        value->setId(ObjectID());
        value->setSysNummer(FSysNummer);
        value->setAktuelKredsnr(FAktuelKredsnr);
        value->setAktuelKontoplan(FAktuelKontoplan);
        value->setBilledUndertype(FBilledUndertype);
        value->setFunkSavePostering(FFunkSavePostering);
        value->setFunkBeregnBillede(FFunkBeregnBillede);
        value->setFunkBeregnOpgoerelse(FFunkBeregnOpgoerelse);
        value->setVisAlle(FVisAlle);
        value->setPrimaerSupplerendeStedOgPgrenKunNul(FPrimaerSupplerendeStedOgPgrenKunNul);
        value->setSekundaerSupplerendeStedOgPgrenKunNul(FSekundaerSupplerendeStedOgPgrenKunNul);
        value->setUdfoerSavePostering(FUdfoerSavePostering);
        value->setUdfoerErBilledeBerort(FUdfoerErBilledeBerort);
        value->setUdfoerBeregnBillede(FUdfoerBeregnBillede);
        value->setUdfoerUdforKontroller(FUdfoerUdforKontroller);
        value->setUdfoerBeregnOpgoerelse(FUdfoerBeregnOpgoerelse);
        value->setUdfoerHentKontrolUdfald(FUdfoerHentKontrolUdfald);
        value->setUdfoerHentStatusOplysninger(FUdfoerHentStatusOplysninger);
        SetState(value);
        return;
    }
    const auto value = StateAs<opgoerelsebilleder::TBundledCallsInState>();
    if (!value)
        return;
    SetObjectID(value->id());
    if (value->id().isEmpty())
        return;
    FSysNummer = value->sysNummer();
    FAktuelKredsnr = value->aktuelKredsnr();
    FAktuelKontoplan = value->aktuelKontoplan();
    FBilledUndertype = value->billedUndertype();
    FFunkSavePostering = value->funkSavePostering();
    FFunkBeregnBillede = value->funkBeregnBillede();
    FFunkBeregnOpgoerelse = value->funkBeregnOpgoerelse();
    FVisAlle = value->visAlle();
    FPrimaerSupplerendeStedOgPgrenKunNul = value->primaerSupplerendeStedOgPgrenKunNul();
    FSekundaerSupplerendeStedOgPgrenKunNul = value->sekundaerSupplerendeStedOgPgrenKunNul();
    FUdfoerSavePostering = value->udfoerSavePostering();
    FUdfoerErBilledeBerort = value->udfoerErBilledeBerort();
    FUdfoerBeregnBillede = value->udfoerBeregnBillede();
    FUdfoerUdforKontroller = value->udfoerUdforKontroller();
    FUdfoerBeregnOpgoerelse = value->udfoerBeregnOpgoerelse();
    FUdfoerHentKontrolUdfald = value->udfoerHentKontrolUdfald();
    FUdfoerHentStatusOplysninger = value->udfoerHentStatusOplysninger();
    if (Reloading() && IsRegistered())
        Notify(nullptr, KOVNotice::Changed, nullptr);
}

std::shared_ptr<opgoerelsebilleder::TBundledCallsInState> TBundledCallsInStateCO::GetState()
{
    RunCopyState(true);
    auto value = StateAs<opgoerelsebilleder::TBundledCallsInState>();
    SetState(nullptr);
    return value;
}
