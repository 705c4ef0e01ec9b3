#include "modules/hovedmodul/businessclasses/StamdataEjendomsoplysningerStateCO.h"

#include "interfaces/hovedmodul/dk_kov_q27_hovedmodul_i.h"
#include "kovtools/KOVClassBuilder.h"
#include "kovtools/KOVSENumber.h"

KOV_BEGIN_CLASS(TStamdataEjendomsoplysningerStateCO, TQ27CorbaObject)
    .Property("seNr", &TStamdataEjendomsoplysningerStateCO::seNr, &TStamdataEjendomsoplysningerStateCO::SetseNr)
    .Property("seNrSted0", &TStamdataEjendomsoplysningerStateCO::seNrSted0,
        &TStamdataEjendomsoplysningerStateCO::SetseNrSted0)
    .Property("prodNr", &TStamdataEjendomsoplysningerStateCO::prodNr, &TStamdataEjendomsoplysningerStateCO::SetprodNr)
    .Property("dagPrimoDrift", &TStamdataEjendomsoplysningerStateCO::dagPrimoDrift,
        &TStamdataEjendomsoplysningerStateCO::SetdagPrimoDrift)
    .Property("maanedPrimoDrift", &TStamdataEjendomsoplysningerStateCO::maanedPrimoDrift,
        &TStamdataEjendomsoplysningerStateCO::SetmaanedPrimoDrift)
    .Property("dagUltimoDrift", &TStamdataEjendomsoplysningerStateCO::dagUltimoDrift,
        &TStamdataEjendomsoplysningerStateCO::SetdagUltimoDrift)
    .Property("maanedUltimoDrift", &TStamdataEjendomsoplysningerStateCO::maanedUltimoDrift,
        &TStamdataEjendomsoplysningerStateCO::SetmaanedUltimoDrift)
    .Property("dagPrimoSkat", &TStamdataEjendomsoplysningerStateCO::dagPrimoSkat,
        &TStamdataEjendomsoplysningerStateCO::SetdagPrimoSkat)
    .Property("maanedPrimoSkat", &TStamdataEjendomsoplysningerStateCO::maanedPrimoSkat,
        &TStamdataEjendomsoplysningerStateCO::SetmaanedPrimoSkat)
    .Property("dagUltimoSkat", &TStamdataEjendomsoplysningerStateCO::dagUltimoSkat,
        &TStamdataEjendomsoplysningerStateCO::SetdagUltimoSkat)
    .Property("maanedUltimoSkat", &TStamdataEjendomsoplysningerStateCO::maanedUltimoSkat,
        &TStamdataEjendomsoplysningerStateCO::SetmaanedUltimoSkat)
    .Property("telefonNr1", &TStamdataEjendomsoplysningerStateCO::telefonNr1,
        &TStamdataEjendomsoplysningerStateCO::SettelefonNr1)
    .Property("telefonNr2", &TStamdataEjendomsoplysningerStateCO::telefonNr2,
        &TStamdataEjendomsoplysningerStateCO::SettelefonNr2)
    .Property("telefonNr3", &TStamdataEjendomsoplysningerStateCO::telefonNr3,
        &TStamdataEjendomsoplysningerStateCO::SettelefonNr3)
    .Property("traeffesBedst1", &TStamdataEjendomsoplysningerStateCO::traeffesBedst1,
        &TStamdataEjendomsoplysningerStateCO::SettraeffesBedst1)
    .Property("traeffesBedst2", &TStamdataEjendomsoplysningerStateCO::traeffesBedst2,
        &TStamdataEjendomsoplysningerStateCO::SettraeffesBedst2)
    .Property("traeffesBedst3", &TStamdataEjendomsoplysningerStateCO::traeffesBedst3,
        &TStamdataEjendomsoplysningerStateCO::SettraeffesBedst3)
    .Property("emailAdresse1", &TStamdataEjendomsoplysningerStateCO::emailAdresse1,
        &TStamdataEjendomsoplysningerStateCO::SetemailAdresse1)
    .Property("emailAdresse2", &TStamdataEjendomsoplysningerStateCO::emailAdresse2,
        &TStamdataEjendomsoplysningerStateCO::SetemailAdresse2)
    .Property("antalOprettedeStedkoder", &TStamdataEjendomsoplysningerStateCO::antalOprettedeStedkoder,
        &TStamdataEjendomsoplysningerStateCO::SetantalOprettedeStedkoder)
    .Property("deltagerIIS", &TStamdataEjendomsoplysningerStateCO::deltagerIIS,
        &TStamdataEjendomsoplysningerStateCO::SetdeltagerIIS)
    .Property("erIS", &TStamdataEjendomsoplysningerStateCO::erIS, &TStamdataEjendomsoplysningerStateCO::SeterIS)
    .ReadOnly("erISAsJaNej", &TStamdataEjendomsoplysningerStateCO::erISAsJaNej)
    .Property("kontoplanNummer", &TStamdataEjendomsoplysningerStateCO::kontoplanNummer,
        &TStamdataEjendomsoplysningerStateCO::SetkontoplanNummer)
    .Property("overfoerselsPlanNr", &TStamdataEjendomsoplysningerStateCO::overfoerselsPlanNr,
        &TStamdataEjendomsoplysningerStateCO::SetoverfoerselsPlanNr)
    .Property("sysNr", &TStamdataEjendomsoplysningerStateCO::sysNr, &TStamdataEjendomsoplysningerStateCO::SetsysNr)
    .Property("arkivMail", &TStamdataEjendomsoplysningerStateCO::arkivMail,
        &TStamdataEjendomsoplysningerStateCO::SetarkivMail)
    .Property("legaliseringMail", &TStamdataEjendomsoplysningerStateCO::legaliseringMail,
        &TStamdataEjendomsoplysningerStateCO::SetlegaliseringMail)
    .Property("eanNr", &TStamdataEjendomsoplysningerStateCO::eanNr, &TStamdataEjendomsoplysningerStateCO::SeteanNr);
KOV_END_CLASS

TStamdataEjendomsoplysningerStateCO::TStamdataEjendomsoplysningerStateCO()
    : FSeNr(std::make_unique<TKOVSENumber>(this, QStringLiteral("seNr")))
    , FSeNrSted0(std::make_unique<TKOVSENumber>(this, QStringLiteral("seNrSted0")))
{
    // Any all-digit number up to the field's width is accepted: CVR and SE numbers of other lengths
    // and without a valid check digit occur in the data.
    for (TKOVSENumber *nummer : {FSeNr.get(), FSeNrSted0.get()}) {
        nummer->Validation()->CheckLength = false;
        nummer->Validation()->CheckModulus = false;
    }
}

TStamdataEjendomsoplysningerStateCO::~TStamdataEjendomsoplysningerStateCO() = default;

void TStamdataEjendomsoplysningerStateCO::SetseNr(TKOVSENumber *Value)
{
    FSeNr->Assign(Value);
}

void TStamdataEjendomsoplysningerStateCO::SetseNrSted0(TKOVSENumber *Value)
{
    FSeNrSted0->Assign(Value);
}

void TStamdataEjendomsoplysningerStateCO::Assign(TObject *Source)
{
    auto *source = dynamic_cast<TStamdataEjendomsoplysningerStateCO *>(Source);
    if (!source)
        return;
    inherited::Assign(Source);
    SetprodNr(source->prodNr());
    SetdagPrimoDrift(source->dagPrimoDrift());
    SetmaanedPrimoDrift(source->maanedPrimoDrift());
    SetdagUltimoDrift(source->dagUltimoDrift());
    SetmaanedUltimoDrift(source->maanedUltimoDrift());
    SetdagPrimoSkat(source->dagPrimoSkat());
    SetmaanedPrimoSkat(source->maanedPrimoSkat());
    SetdagUltimoSkat(source->dagUltimoSkat());
    SetmaanedUltimoSkat(source->maanedUltimoSkat());
    SettelefonNr1(source->telefonNr1());
    SettelefonNr2(source->telefonNr2());
    SettelefonNr3(source->telefonNr3());
    SettraeffesBedst1(source->traeffesBedst1());
    SettraeffesBedst2(source->traeffesBedst2());
    SettraeffesBedst3(source->traeffesBedst3());
    SetemailAdresse1(source->emailAdresse1());
    SetemailAdresse2(source->emailAdresse2());
    SetantalOprettedeStedkoder(source->antalOprettedeStedkoder());
    SetdeltagerIIS(source->deltagerIIS());
    SeterIS(source->erIS());
    SetkontoplanNummer(source->kontoplanNummer());
    SetoverfoerselsPlanNr(source->overfoerselsPlanNr());
    SetsysNr(source->sysNr());
    SetarkivMail(source->arkivMail());
    SetlegaliseringMail(source->legaliseringMail());
    SeteanNr(source->eanNr());
}

void TStamdataEjendomsoplysningerStateCO::CopyState(bool Save)
{
    inherited::CopyState(Save);
    if (Save) {
        auto value = std::make_shared<hovedmodul::TStamdataEjendomsoplysningerState>();
        value->setId(ObjectID());
        value->setSeNr(FSeNr->AsInteger());
        value->setSeNrSted0(FSeNrSted0->AsInteger());
        value->setProdNr(FProdNr);
        value->setDagPrimoDrift(FDagPrimoDrift);
        value->setMaanedPrimoDrift(FMaanedPrimoDrift);
        value->setDagUltimoDrift(FDagUltimoDrift);
        value->setMaanedUltimoDrift(FMaanedUltimoDrift);
        value->setDagPrimoSkat(FDagPrimoSkat);
        value->setMaanedPrimoSkat(FMaanedPrimoSkat);
        value->setDagUltimoSkat(FDagUltimoSkat);
        value->setMaanedUltimoSkat(FMaanedUltimoSkat);
        value->setTelefonNr1(FTelefonNr1);
        value->setTelefonNr2(FTelefonNr2);
        value->setTelefonNr3(FTelefonNr3);
        value->setTraeffesBedst1(FTraeffesBedst1);
        value->setTraeffesBedst2(FTraeffesBedst2);
        value->setTraeffesBedst3(FTraeffesBedst3);
        value->setEmailAdresse1(FEmailAdresse1);
        value->setEmailAdresse2(FEmailAdresse2);
        value->setAntalOprettedeStedkoder(FAntalOprettedeStedkoder);
        value->setDeltagerIIS(FDeltagerIIS);
        value->setErIS(FErIS);
        value->setKontoplanNummer(FKontoplanNummer);
        value->setOverfoerselsPlanNr(FOverfoerselsPlanNr);
        value->setSysNr(FSysNr);
        value->setArkivMail(FArkivMail);
        value->setLegaliseringMail(FLegaliseringMail);
        value->setEannr(FEanNr);
        SetState(value);
        return;
    }
    const auto value = StateAs<hovedmodul::TStamdataEjendomsoplysningerState>();
    if (!value)
        return;
    SetObjectID(value->id());
    if (value->id().isEmpty())
        return;
    FSeNr->SetAsInteger(value->seNr());
    FSeNrSted0->SetAsInteger(value->seNrSted0());
    FProdNr = value->prodNr();
    FDagPrimoDrift = value->dagPrimoDrift();
    FMaanedPrimoDrift = value->maanedPrimoDrift();
    FDagUltimoDrift = value->dagUltimoDrift();
    FMaanedUltimoDrift = value->maanedUltimoDrift();
    FDagPrimoSkat = value->dagPrimoSkat();
    FMaanedPrimoSkat = value->maanedPrimoSkat();
    FDagUltimoSkat = value->dagUltimoSkat();
    FMaanedUltimoSkat = value->maanedUltimoSkat();
    FTelefonNr1 = value->telefonNr1();
    FTelefonNr2 = value->telefonNr2();
    FTelefonNr3 = value->telefonNr3();
    FTraeffesBedst1 = value->traeffesBedst1();
    FTraeffesBedst2 = value->traeffesBedst2();
    FTraeffesBedst3 = value->traeffesBedst3();
    FEmailAdresse1 = value->emailAdresse1();
    FEmailAdresse2 = value->emailAdresse2();
    FAntalOprettedeStedkoder = value->antalOprettedeStedkoder();
    FDeltagerIIS = value->deltagerIIS();
    FErIS = value->erIS();
    FKontoplanNummer = value->kontoplanNummer();
    FOverfoerselsPlanNr = value->overfoerselsPlanNr();
    FSysNr = value->sysNr();
    FArkivMail = value->arkivMail();
    FLegaliseringMail = value->legaliseringMail();
    FEanNr = value->eannr();
    if (Reloading() && IsRegistered())
        Notify(nullptr, KOVNotice::Changed, nullptr);
}

std::shared_ptr<hovedmodul::TStamdataEjendomsoplysningerState> TStamdataEjendomsoplysningerStateCO::GetState()
{
    RunCopyState(true);
    auto value = StateAs<hovedmodul::TStamdataEjendomsoplysningerState>();
    SetState(nullptr);
    return value;
}
