#include "modules/kontokoblinger/businessclasses/KoblingRegistreringStateCO.h"

#include <QScopeGuard>

#include "interfaces/kontokoblinger/dk_kov_q27_kontokoblinger_i.h"
#include "kovtools/KOVClassBuilder.h"
#include "kovtools/KOVDate.h"

using TRegistrering = TKoblingRegistreringStateCO;

KOV_BEGIN_CLASS(TKoblingRegistreringStateCO, TQ27CorbaObject)
    .Property("ajourfoertDato", &TRegistrering::ajourfoertDato, &TRegistrering::SetajourfoertDato)
    .Property("ajourfoertInitialer", &TRegistrering::ajourfoertInitialer, &TRegistrering::SetajourfoertInitialer)
    .Property("belob", &TRegistrering::belob, &TRegistrering::Setbelob)
    .Property("bilagPostering", &TRegistrering::bilagPostering, &TRegistrering::SetbilagPostering)
    .Property("idfelt1", &TRegistrering::idfelt1, &TRegistrering::Setidfelt1)
    .Property("idFelt2", &TRegistrering::idFelt2, &TRegistrering::SetidFelt2)
    .Property("indberetterKode", &TRegistrering::indberetterKode, &TRegistrering::SetindberetterKode)
    .Property("kodeAflusning", &TRegistrering::kodeAflusning, &TRegistrering::SetkodeAflusning)
    .Property("kodeAjour", &TRegistrering::kodeAjour, &TRegistrering::SetkodeAjour)
    .Property("kodeBetalingsart", &TRegistrering::kodeBetalingsart, &TRegistrering::SetkodeBetalingsart)
    .Property("kodeGodkend", &TRegistrering::kodeGodkend, &TRegistrering::SetkodeGodkend)
    .Property("kodeMoms", &TRegistrering::kodeMoms, &TRegistrering::SetkodeMoms)
    .Property("kodePerson", &TRegistrering::kodePerson, &TRegistrering::SetkodePerson)
    .Property("kodeProduktionsGren", &TRegistrering::kodeProduktionsGren, &TRegistrering::SetkodeProduktionsGren)
    .Property("kodeSted", &TRegistrering::kodeSted, &TRegistrering::SetkodeSted)
    .Property("kodeVirkPrivat", &TRegistrering::kodeVirkPrivat, &TRegistrering::SetkodeVirkPrivat)
    .Property("kontoGrundKonto", &TRegistrering::kontoGrundKonto, &TRegistrering::SetkontoGrundKonto)
    .Property("kontoSpecifikation", &TRegistrering::kontoSpecifikation, &TRegistrering::SetkontoSpecifikation)
    .Property("kvantum1Postering", &TRegistrering::kvantum1Postering, &TRegistrering::Setkvantum1Postering)
    .Property("kvantum2Postering", &TRegistrering::kvantum2Postering, &TRegistrering::Setkvantum2Postering)
    .Property("moms", &TRegistrering::moms, &TRegistrering::Setmoms)
    .Property("posteringsDato", &TRegistrering::posteringsDato, &TRegistrering::SetposteringsDato)
    .Property("posteringsUndertype", &TRegistrering::posteringsUndertype, &TRegistrering::SetposteringsUndertype)
    .Property("tekstPostering", &TRegistrering::tekstPostering, &TRegistrering::SettekstPostering)
    .Property("eFakturaNote", &TRegistrering::eFakturaNote, &TRegistrering::SeteFakturaNote)
    .Property("predictionId", &TRegistrering::predictionId, &TRegistrering::SetpredictionId);
KOV_END_CLASS

TKoblingRegistreringStateCO::TKoblingRegistreringStateCO()
    : FAjourfoertDato(std::make_unique<TKOVDate>(this, QStringLiteral("ajourfoertDato")))
    , FPosteringsDato(std::make_unique<TKOVDate>(this, QStringLiteral("posteringsDato")))
{ }

TKoblingRegistreringStateCO::~TKoblingRegistreringStateCO() = default;

TKOVDate *TKoblingRegistreringStateCO::ajourfoertDato() const
{
    return Loaded(QStringLiteral("ajourfoertDato"), FAjourfoertDato).get();
}

void TKoblingRegistreringStateCO::SetajourfoertDato(TKOVDate *Value)
{
    FAjourfoertDato->Assign(Value);
}

TKOVDate *TKoblingRegistreringStateCO::posteringsDato() const
{
    return Loaded(QStringLiteral("posteringsDato"), FPosteringsDato).get();
}

void TKoblingRegistreringStateCO::SetposteringsDato(TKOVDate *Value)
{
    FPosteringsDato->Assign(Value);
}

void TKoblingRegistreringStateCO::Assign(TObject *Source)
{
    auto *source = dynamic_cast<TRegistrering *>(Source);
    if (!source || source == this)
        return;
    inherited::Assign(Source);
    SetajourfoertDato(source->ajourfoertDato());
    SetajourfoertInitialer(source->ajourfoertInitialer());
    Setbelob(source->belob());
    SetbilagPostering(source->bilagPostering());
    Setidfelt1(source->idfelt1());
    SetidFelt2(source->idFelt2());
    SetindberetterKode(source->indberetterKode());
    SetkodeAflusning(source->kodeAflusning());
    SetkodeAjour(source->kodeAjour());
    SetkodeBetalingsart(source->kodeBetalingsart());
    SetkodeGodkend(source->kodeGodkend());
    SetkodeMoms(source->kodeMoms());
    SetkodePerson(source->kodePerson());
    SetkodeProduktionsGren(source->kodeProduktionsGren());
    SetkodeSted(source->kodeSted());
    SetkodeVirkPrivat(source->kodeVirkPrivat());
    SetkontoGrundKonto(source->kontoGrundKonto());
    SetkontoSpecifikation(source->kontoSpecifikation());
    Setkvantum1Postering(source->kvantum1Postering());
    Setkvantum2Postering(source->kvantum2Postering());
    Setmoms(source->moms());
    SetposteringsDato(source->posteringsDato());
    SetposteringsUndertype(source->posteringsUndertype());
    SettekstPostering(source->tekstPostering());
    SeteFakturaNote(source->eFakturaNote());
    SetpredictionId(source->predictionId());
}

void TKoblingRegistreringStateCO::CopyState(bool Save)
{
    inherited::CopyState(Save);
    if (Save) {
        auto value = std::make_shared<kontokoblinger::TKoblingRegistreringState>();
        value->setId(ObjectID());
        value->setPosteringsDato(FPosteringsDato->AsInteger());
        value->setKontoGrundkonto(FKontoGrundKonto);
        value->setKontoSpecifikation(FKontoSpecifikation);
        value->setTekstPostering(FTekstPostering);
        value->setEFakturaNote(FEFakturaNote);
        value->setKodeAjour(FKodeAjour);
        value->setKodeBetalingsart(FKodeBetalingsart);
        value->setIdfelt1(FIdfelt1);
        value->setIdfelt2(FIdFelt2);
        value->setBilagPostering(FBilagPostering);
        value->setKvantum1Postering(FKvantum1Postering);
        value->setKvantum2Postering(FKvantum2Postering);
        value->setMoms(FMoms);
        value->setBelob(FBelob);
        value->setKodeMoms(FKodeMoms);
        value->setKodeVirkPrivat(FKodeVirkPrivat);
        value->setKodePerson(FKodePerson);
        value->setKodeSted(FKodeSted);
        value->setKodeProduktionsgren(FKodeProduktionsGren);
        value->setKodeAflusning(FKodeAflusning);
        value->setPosteringsundertype(FPosteringsUndertype);
        value->setIndberetterKode(FIndberetterKode);
        value->setKodeGodkend(FKodeGodkend);
        value->setPredictionId(FPredictionId);
        value->setAjourfoertInitialer(FAjourfoertInitialer);
        value->setAjourfoertDato(FAjourfoertDato->AsInteger());
        SetState(value);
        return;
    }
    const auto value = StateAs<kontokoblinger::TKoblingRegistreringState>();
    if (!value)
        return;
    SetObjectID(value->id());
    if (value->id().isEmpty())
        return;
    FKontoGrundKonto = value->kontoGrundkonto();
    FKontoSpecifikation = value->kontoSpecifikation();
    FTekstPostering = value->tekstPostering();
    FEFakturaNote = value->eFakturaNote();
    FKodeAjour = value->kodeAjour();
    FKodeBetalingsart = value->kodeBetalingsart();
    FIdfelt1 = value->idfelt1();
    FIdFelt2 = value->idfelt2();
    FBilagPostering = value->bilagPostering();
    FKvantum1Postering = value->kvantum1Postering();
    FKvantum2Postering = value->kvantum2Postering();
    FMoms = value->moms();
    FBelob = value->belob();
    FKodeMoms = value->kodeMoms();
    FKodeVirkPrivat = value->kodeVirkPrivat();
    FKodePerson = value->kodePerson();
    FKodeSted = value->kodeSted();
    FKodeProduktionsGren = value->kodeProduktionsgren();
    FKodeAflusning = value->kodeAflusning();
    FPosteringsUndertype = value->posteringsundertype();
    FIndberetterKode = value->indberetterKode();
    FKodeGodkend = value->kodeGodkend();
    FPredictionId = value->predictionId();
    FAjourfoertInitialer = value->ajourfoertInitialer();
    {
        const bool tracking = Tracking();
        SetTracking(false);
        auto restore = qScopeGuard([this, tracking] { SetTracking(tracking); });
        FPosteringsDato->SetAsInteger(value->posteringsDato());
        FAjourfoertDato->SetAsInteger(value->ajourfoertDato());
    }
    if (Reloading() && IsRegistered())
        Notify(nullptr, KOVNotice::Changed, nullptr);
}

std::shared_ptr<kontokoblinger::TKoblingRegistreringState> TKoblingRegistreringStateCO::GetState()
{
    RunCopyState(true);
    auto value = StateAs<kontokoblinger::TKoblingRegistreringState>();
    SetState(nullptr);
    return value;
}
