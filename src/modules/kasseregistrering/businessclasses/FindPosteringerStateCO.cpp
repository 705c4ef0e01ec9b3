#include "modules/kasseregistrering/businessclasses/FindPosteringerStateCO.h"

#include <QScopeGuard>

#include "controls/Q27KontoNr.h"
#include "interfaces/kasseregistrering/dk_kov_q27_kasseregistrering_i.h"
#include "kovtools/KOVClassBuilder.h"
#include "kovtools/KOVDate.h"

using TSelf = TFindPosteringerStateCO;

KOV_BEGIN_CLASS(TFindPosteringerStateCO, TQ27CorbaObject)
    .Property("anfordringFraDato", &TSelf::anfordringFraDato, &TSelf::SetanfordringFraDato)
    .Property("anfordringTilDato", &TSelf::anfordringTilDato, &TSelf::SetanfordringTilDato)
    .Property("kontoInterval", &TSelf::kontoInterval, &TSelf::SetkontoInterval)
    .Property("kontoIntervalFraGrundkonto", &TSelf::kontoIntervalFraGrundkonto, &TSelf::SetkontoIntervalFraGrundkonto)
    .Property("kontoIntervalFraSpecifikation", &TSelf::kontoIntervalFraSpecifikation,
        &TSelf::SetkontoIntervalFraSpecifikation)
    .Property("kontoIntervalTilGrundkonto", &TSelf::kontoIntervalTilGrundkonto, &TSelf::SetkontoIntervalTilGrundkonto)
    .Property("kontoIntervalTilSpecifikation", &TSelf::kontoIntervalTilSpecifikation,
        &TSelf::SetkontoIntervalTilSpecifikation)
    .Property("grundKontoIntervalFra1Grundkonto", &TSelf::grundKontoIntervalFra1Grundkonto,
        &TSelf::SetgrundKontoIntervalFra1Grundkonto)
    .Property("grundKontoIntervalTil1Grundkonto", &TSelf::grundKontoIntervalTil1Grundkonto,
        &TSelf::SetgrundKontoIntervalTil1Grundkonto)
    .Property("grundKontoIntervalFra2Grundkonto", &TSelf::grundKontoIntervalFra2Grundkonto,
        &TSelf::SetgrundKontoIntervalFra2Grundkonto)
    .Property("grundKontoIntervalTil2Grundkonto", &TSelf::grundKontoIntervalTil2Grundkonto,
        &TSelf::SetgrundKontoIntervalTil2Grundkonto)
    .Property("grundKontoIntervalSpecifikation", &TSelf::grundKontoIntervalSpecifikation,
        &TSelf::SetgrundKontoIntervalSpecifikation)
    .Property("kontonrExclGrundkonto", &TSelf::kontonrExclGrundkonto, &TSelf::SetkontonrExclGrundkonto)
    .Property("kontonrExclSpecifikation", &TSelf::kontonrExclSpecifikation, &TSelf::SetkontonrExclSpecifikation)
    .Property("bilagPostering", &TSelf::bilagPostering, &TSelf::SetbilagPostering)
    .Property("postType", &TSelf::postType, &TSelf::SetpostType)
    .Property("idFelt1", &TSelf::idFelt1, &TSelf::SetidFelt1)
    .Property("idFelt2", &TSelf::idFelt2, &TSelf::SetidFelt2)
    .Property("kvantum2Postering", &TSelf::kvantum2Postering, &TSelf::Setkvantum2Postering)
    .Property("kodeProduktionsgrenFra", &TSelf::kodeProduktionsgrenFra, &TSelf::SetkodeProduktionsgrenFra)
    .Property("kodeProduktionsgrenTil", &TSelf::kodeProduktionsgrenTil, &TSelf::SetkodeProduktionsgrenTil)
    .Property("kodeMoms", &TSelf::kodeMoms, &TSelf::SetkodeMoms)
    .Property("kodeSted", &TSelf::kodeSted, &TSelf::SetkodeSted)
    .Property("belobFra", &TSelf::belobFra, &TSelf::SetbelobFra)
    .Property("belobTil", &TSelf::belobTil, &TSelf::SetbelobTil)
    .Property("belobSortering", &TSelf::belobSortering, &TSelf::SetbelobSortering)
    .Property("tekstPostering", &TSelf::tekstPostering, &TSelf::SettekstPostering)
    .Property("udenBilagLink", &TSelf::udenBilagLink, &TSelf::SetudenBilagLink)
    .Property("udenBetalingsartORI", &TSelf::udenBetalingsartORI, &TSelf::SetudenBetalingsartORI)
    .Property("udenOprindelseL", &TSelf::udenOprindelseL, &TSelf::SetudenOprindelseL)
    .Property("kodeVirkprivat", &TSelf::kodeVirkprivat, &TSelf::SetkodeVirkprivat)
    .Property("posteringsundertype", &TSelf::posteringsundertype, &TSelf::Setposteringsundertype)
    .Property("kodePerson", &TSelf::kodePerson, &TSelf::SetkodePerson)
    .Property("kodeGodkend", &TSelf::kodeGodkend, &TSelf::SetkodeGodkend)
    .Property("kodeAflusning", &TSelf::kodeAflusning, &TSelf::SetkodeAflusning)
    .Property("indberetterKode", &TSelf::indberetterKode, &TSelf::SetindberetterKode)
    .Property("iniLigMed", &TSelf::iniLigMed, &TSelf::SetiniLigMed)
    .Property("iniForskelligFra", &TSelf::iniForskelligFra, &TSelf::SetiniForskelligFra)
    .Property("ajourfoertOperator", &TSelf::ajourfoertOperator, &TSelf::SetajourfoertOperator)
    .Property("ajourfoertDato", &TSelf::ajourfoertDato, &TSelf::SetajourfoertDato)
    .Property("kontoIntervalFraKontonr", &TSelf::kontoIntervalFraKontonr, &TSelf::SetkontoIntervalFraKontonr)
    .Property("kontoIntervalTilKontonr", &TSelf::kontoIntervalTilKontonr, &TSelf::SetkontoIntervalTilKontonr)
    .Property("kontonrExcl", &TSelf::kontonrExcl, &TSelf::SetkontonrExcl);
KOV_END_CLASS

TFindPosteringerStateCO::TFindPosteringerStateCO()
    : FAnfordringFraDato(std::make_unique<TKOVDate>(this, QStringLiteral("anfordringFraDato")))
    , FAnfordringTilDato(std::make_unique<TKOVDate>(this, QStringLiteral("anfordringTilDato")))
    , FAjourfoertDato(std::make_unique<TKOVDate>(this, QStringLiteral("ajourfoertDato")))
    , FKontoIntervalFraKontonr(std::make_unique<TQ27KontoNr>(this, QStringLiteral("kontoIntervalFraKontonr")))
    , FKontoIntervalTilKontonr(std::make_unique<TQ27KontoNr>(this, QStringLiteral("kontoIntervalTilKontonr")))
    , FKontonrExcl(std::make_unique<TQ27KontoNr>(this, QStringLiteral("kontonrExcl")))
{ }

TFindPosteringerStateCO::~TFindPosteringerStateCO() = default;

TKOVDate *TFindPosteringerStateCO::anfordringFraDato() const
{
    return Loaded(QStringLiteral("anfordringFraDato"), FAnfordringFraDato).get();
}

void TFindPosteringerStateCO::SetanfordringFraDato(TKOVDate *Value)
{
    FAnfordringFraDato->Assign(Value);
}

TKOVDate *TFindPosteringerStateCO::anfordringTilDato() const
{
    return Loaded(QStringLiteral("anfordringTilDato"), FAnfordringTilDato).get();
}

void TFindPosteringerStateCO::SetanfordringTilDato(TKOVDate *Value)
{
    FAnfordringTilDato->Assign(Value);
}

TKOVDate *TFindPosteringerStateCO::ajourfoertDato() const
{
    return Loaded(QStringLiteral("ajourfoertDato"), FAjourfoertDato).get();
}

void TFindPosteringerStateCO::SetajourfoertDato(TKOVDate *Value)
{
    FAjourfoertDato->Assign(Value);
}

TQ27KontoNr *TFindPosteringerStateCO::kontoIntervalFraKontonr() const
{
    return Loaded(QStringLiteral("kontoIntervalFraKontonr"), FKontoIntervalFraKontonr).get();
}

void TFindPosteringerStateCO::SetkontoIntervalFraKontonr(TQ27KontoNr *Value)
{
    FKontoIntervalFraKontonr->Assign(Value);
}

TQ27KontoNr *TFindPosteringerStateCO::kontoIntervalTilKontonr() const
{
    return Loaded(QStringLiteral("kontoIntervalTilKontonr"), FKontoIntervalTilKontonr).get();
}

void TFindPosteringerStateCO::SetkontoIntervalTilKontonr(TQ27KontoNr *Value)
{
    FKontoIntervalTilKontonr->Assign(Value);
}

TQ27KontoNr *TFindPosteringerStateCO::kontonrExcl() const
{
    return Loaded(QStringLiteral("kontonrExcl"), FKontonrExcl).get();
}

void TFindPosteringerStateCO::SetkontonrExcl(TQ27KontoNr *Value)
{
    FKontonrExcl->Assign(Value);
}

void TFindPosteringerStateCO::Assign(TObject *Source)
{
    auto *source = dynamic_cast<TSelf *>(Source);
    if (!source || source == this)
        return;
    inherited::Assign(Source);
    SetanfordringFraDato(source->anfordringFraDato());
    SetanfordringTilDato(source->anfordringTilDato());
    SetkontoInterval(source->kontoInterval());
    SetkontoIntervalFraGrundkonto(source->kontoIntervalFraGrundkonto());
    SetkontoIntervalFraSpecifikation(source->kontoIntervalFraSpecifikation());
    SetkontoIntervalTilGrundkonto(source->kontoIntervalTilGrundkonto());
    SetkontoIntervalTilSpecifikation(source->kontoIntervalTilSpecifikation());
    SetgrundKontoIntervalFra1Grundkonto(source->grundKontoIntervalFra1Grundkonto());
    SetgrundKontoIntervalTil1Grundkonto(source->grundKontoIntervalTil1Grundkonto());
    SetgrundKontoIntervalFra2Grundkonto(source->grundKontoIntervalFra2Grundkonto());
    SetgrundKontoIntervalTil2Grundkonto(source->grundKontoIntervalTil2Grundkonto());
    SetgrundKontoIntervalSpecifikation(source->grundKontoIntervalSpecifikation());
    SetkontonrExclGrundkonto(source->kontonrExclGrundkonto());
    SetkontonrExclSpecifikation(source->kontonrExclSpecifikation());
    SetbilagPostering(source->bilagPostering());
    SetpostType(source->postType());
    SetidFelt1(source->idFelt1());
    SetidFelt2(source->idFelt2());
    Setkvantum2Postering(source->kvantum2Postering());
    SetkodeProduktionsgrenFra(source->kodeProduktionsgrenFra());
    SetkodeProduktionsgrenTil(source->kodeProduktionsgrenTil());
    SetkodeMoms(source->kodeMoms());
    SetkodeSted(source->kodeSted());
    SetbelobFra(source->belobFra());
    SetbelobTil(source->belobTil());
    SetbelobSortering(source->belobSortering());
    SettekstPostering(source->tekstPostering());
    SetudenBilagLink(source->udenBilagLink());
    SetudenBetalingsartORI(source->udenBetalingsartORI());
    SetudenOprindelseL(source->udenOprindelseL());
    SetkodeVirkprivat(source->kodeVirkprivat());
    Setposteringsundertype(source->posteringsundertype());
    SetkodePerson(source->kodePerson());
    SetkodeGodkend(source->kodeGodkend());
    SetkodeAflusning(source->kodeAflusning());
    SetindberetterKode(source->indberetterKode());
    SetiniLigMed(source->iniLigMed());
    SetiniForskelligFra(source->iniForskelligFra());
    SetajourfoertOperator(source->ajourfoertOperator());
    SetajourfoertDato(source->ajourfoertDato());
}

void TFindPosteringerStateCO::CopyState(bool Save)
{
    inherited::CopyState(Save);
    if (Save) {
        SplitKonto(*FKontoIntervalFraKontonr, FKontoIntervalFraGrundkonto, FKontoIntervalFraSpecifikation);
        SplitKonto(*FKontoIntervalTilKontonr, FKontoIntervalTilGrundkonto, FKontoIntervalTilSpecifikation);
        SplitKonto(*FKontonrExcl, FKontonrExclGrundkonto, FKontonrExclSpecifikation);
        auto value = std::make_shared<kasseregistrering::TFindPosteringerState>();
        value->setId(ObjectID());
        value->setAnfordringFraDato(FAnfordringFraDato->AsInteger());
        value->setAnfordringTilDato(FAnfordringTilDato->AsInteger());
        value->setKontoInterval(FKontoInterval);
        value->setKontoIntervalFraGrundkonto(FKontoIntervalFraGrundkonto);
        value->setKontoIntervalFraSpecifikation(FKontoIntervalFraSpecifikation);
        value->setKontoIntervalTilGrundkonto(FKontoIntervalTilGrundkonto);
        value->setKontoIntervalTilSpecifikation(FKontoIntervalTilSpecifikation);
        value->setGrundKontoIntervalFra1Grundkonto(FGrundKontoIntervalFra1Grundkonto);
        value->setGrundKontoIntervalTil1Grundkonto(FGrundKontoIntervalTil1Grundkonto);
        value->setGrundKontoIntervalFra2Grundkonto(FGrundKontoIntervalFra2Grundkonto);
        value->setGrundKontoIntervalTil2Grundkonto(FGrundKontoIntervalTil2Grundkonto);
        value->setGrundKontoIntervalSpecifikation(FGrundKontoIntervalSpecifikation);
        value->setKontonrExclGrundkonto(FKontonrExclGrundkonto);
        value->setKontonrExclSpecifikation(FKontonrExclSpecifikation);
        value->setBilagPostering(FBilagPostering);
        value->setPostType(FPostType);
        value->setIdFelt1(FIdFelt1);
        value->setIdFelt2(FIdFelt2);
        value->setKvantum2Postering(FKvantum2Postering);
        value->setKodeProduktionsgrenFra(FKodeProduktionsgrenFra);
        value->setKodeProduktionsgrenTil(FKodeProduktionsgrenTil);
        value->setKodeMoms(FKodeMoms);
        value->setKodeSted(FKodeSted);
        value->setBelobFra(FBelobFra);
        value->setBelobTil(FBelobTil);
        value->setBelobSortering(FBelobSortering);
        value->setTekstPostering(FTekstPostering);
        value->setUdenBilagLink(FUdenBilagLink);
        value->setUdenBetalingsartORI(FUdenBetalingsartORI);
        value->setUdenOprindelseL(FUdenOprindelseL);
        value->setKodeVirkprivat(FKodeVirkprivat);
        value->setPosteringsundertype(FPosteringsundertype);
        value->setKodePerson(FKodePerson);
        value->setKodeGodkend(FKodeGodkend);
        value->setKodeAflusning(FKodeAflusning);
        value->setIndberetterKode(FIndberetterKode);
        value->setIniLigMed(FIniLigMed);
        value->setIniForskelligFra(FIniForskelligFra);
        value->setAjourfoertOperator(FAjourfoertOperator);
        value->setAjourfoertDato(FAjourfoertDato->AsInteger());
        SetState(value);
        return;
    }
    const auto value = StateAs<kasseregistrering::TFindPosteringerState>();
    if (!value)
        return;
    SetObjectID(value->id());
    if (value->id().isEmpty())
        return;
    // The typed values first: a value they refuse stops the load before anything changed. They are
    // written like the fields, without an edit-log entry or a notice of their own.
    {
        const bool tracking = Tracking();
        SetTracking(false);
        auto restore = qScopeGuard([this, tracking] { SetTracking(tracking); });
        FAnfordringFraDato->SetAsInteger(value->anfordringFraDato());
        FAnfordringTilDato->SetAsInteger(value->anfordringTilDato());
        FAjourfoertDato->SetAsInteger(value->ajourfoertDato());
        FKontoIntervalFraKontonr->SetAsInteger(
            value->kontoIntervalFraGrundkonto() * 100 + value->kontoIntervalFraSpecifikation());
        FKontoIntervalTilKontonr->SetAsInteger(
            value->kontoIntervalTilGrundkonto() * 100 + value->kontoIntervalTilSpecifikation());
        FKontonrExcl->SetAsInteger(value->kontonrExclGrundkonto() * 100 + value->kontonrExclSpecifikation());
    }
    FKontoInterval = value->kontoInterval();
    FKontoIntervalFraGrundkonto = value->kontoIntervalFraGrundkonto();
    FKontoIntervalFraSpecifikation = value->kontoIntervalFraSpecifikation();
    FKontoIntervalTilGrundkonto = value->kontoIntervalTilGrundkonto();
    FKontoIntervalTilSpecifikation = value->kontoIntervalTilSpecifikation();
    FGrundKontoIntervalFra1Grundkonto = value->grundKontoIntervalFra1Grundkonto();
    FGrundKontoIntervalTil1Grundkonto = value->grundKontoIntervalTil1Grundkonto();
    FGrundKontoIntervalFra2Grundkonto = value->grundKontoIntervalFra2Grundkonto();
    FGrundKontoIntervalTil2Grundkonto = value->grundKontoIntervalTil2Grundkonto();
    FGrundKontoIntervalSpecifikation = value->grundKontoIntervalSpecifikation();
    FKontonrExclGrundkonto = value->kontonrExclGrundkonto();
    FKontonrExclSpecifikation = value->kontonrExclSpecifikation();
    FBilagPostering = value->bilagPostering();
    FPostType = value->postType();
    FIdFelt1 = value->idFelt1();
    FIdFelt2 = value->idFelt2();
    FKvantum2Postering = value->kvantum2Postering();
    FKodeProduktionsgrenFra = value->kodeProduktionsgrenFra();
    FKodeProduktionsgrenTil = value->kodeProduktionsgrenTil();
    FKodeMoms = value->kodeMoms();
    FKodeSted = value->kodeSted();
    FBelobFra = value->belobFra();
    FBelobTil = value->belobTil();
    FBelobSortering = value->belobSortering();
    FTekstPostering = value->tekstPostering();
    FUdenBilagLink = value->udenBilagLink();
    FUdenBetalingsartORI = value->udenBetalingsartORI();
    FUdenOprindelseL = value->udenOprindelseL();
    FKodeVirkprivat = value->kodeVirkprivat();
    FPosteringsundertype = value->posteringsundertype();
    FKodePerson = value->kodePerson();
    FKodeGodkend = value->kodeGodkend();
    FKodeAflusning = value->kodeAflusning();
    FIndberetterKode = value->indberetterKode();
    FIniLigMed = value->iniLigMed();
    FIniForskelligFra = value->iniForskelligFra();
    FAjourfoertOperator = value->ajourfoertOperator();
    if (Reloading() && IsRegistered())
        Notify(nullptr, KOVNotice::Changed, nullptr);
}

std::shared_ptr<kasseregistrering::TFindPosteringerState> TFindPosteringerStateCO::GetState()
{
    RunCopyState(true);
    auto value = StateAs<kasseregistrering::TFindPosteringerState>();
    SetState(nullptr);
    return value;
}

void TFindPosteringerStateCO::SplitKonto(const TQ27KontoNr &Konto, int &Grundkonto, int &Specifikation)
{
    const int konto = Konto.AsInteger();
    const bool tom = Konto.IsEmpty();
    Grundkonto = tom ? TQ27KontoNr::NullValue : konto / 100;
    Specifikation = tom ? TQ27KontoNr::NullValue : konto % 100;
}
