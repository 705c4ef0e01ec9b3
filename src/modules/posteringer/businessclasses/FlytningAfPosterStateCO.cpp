#include "modules/posteringer/businessclasses/FlytningAfPosterStateCO.h"

#include "controls/Q27KontoNr.h"
#include "interfaces/posteringer/dk_kov_q27_posteringer_i.h"
#include "kovtools/KOVClassBuilder.h"
#include "kovtools/KOVDate.h"
#include "kovtools/KOVForretningsKlasseError.h"
#include "kovtools/KOVTime.h"

using TFlytning = TFlytningAfPosterStateCO;

KOV_BEGIN_CLASS(TFlytningAfPosterStateCO, TQ27CorbaObject)
    .Property("KontonummerFra", &TFlytning::KontonummerFra, &TFlytning::SetKontonummerFra)
    .Property("KontonummerTil", &TFlytning::KontonummerTil, &TFlytning::SetKontonummerTil)
    .ReadOnly("ErFlyttet", &TFlytning::ErFlyttet)
    .Property("AjourDato", &TFlytning::AjourDato, &TFlytning::SetAjourDato)
    .Property("AjourIni", &TFlytning::AjourIni, &TFlytning::SetAjourIni)
    .Property("AjourKlok", &TFlytning::AjourKlok, &TFlytning::SetAjourKlok)
    .Property("FlyttetAfIni", &TFlytning::FlyttetAfIni, &TFlytning::SetFlyttetAfIni)
    .Property("FlyttetDato", &TFlytning::FlyttetDato, &TFlytning::SetFlyttetDato)
    .Property("FlyttetKlokken", &TFlytning::FlyttetKlokken, &TFlytning::SetFlyttetKlokken)
    .Property("flyttetOk", &TFlytning::flyttetOk, &TFlytning::SetflyttetOk)
    .Property("Indtastningsnr", &TFlytning::Indtastningsnr, &TFlytning::SetIndtastningsnr)
    .Property("KontoFraTekst", &TFlytning::KontoFraTekst, &TFlytning::SetKontoFraTekst)
    .Property("KontoGrundFra", &TFlytning::KontoGrundFra, &TFlytning::SetKontoGrundFra)
    .Property("KontoGrundTil", &TFlytning::KontoGrundTil, &TFlytning::SetKontoGrundTil)
    .Property("KontoSpecFra", &TFlytning::KontoSpecFra, &TFlytning::SetKontoSpecFra)
    .Property("KontoSpecTil", &TFlytning::KontoSpecTil, &TFlytning::SetKontoSpecTil)
    .Property("KontoTilTekst", &TFlytning::KontoTilTekst, &TFlytning::SetKontoTilTekst)
    .Property("Systemnr", &TFlytning::Systemnr, &TFlytning::SetSystemnr)
    .Property("Kredsnr", &TFlytning::Kredsnr, &TFlytning::SetKredsnr)
    .Property("niveau", &TFlytning::niveau, &TFlytning::Setniveau)
    .Property("startDato", &TFlytning::startDato, &TFlytning::SetstartDato)
    .Property("regnskab", &TFlytning::regnskab, &TFlytning::Setregnskab)
    .Property("okonomiStyring", &TFlytning::okonomiStyring, &TFlytning::SetokonomiStyring)
    .Property("kontoplan1", &TFlytning::kontoplan1, &TFlytning::Setkontoplan1)
    .Property("kontoplan5", &TFlytning::kontoplan5, &TFlytning::Setkontoplan5)
    .Property("bestilFlyt", &TFlytning::bestilFlyt, &TFlytning::SetbestilFlyt)
    .Property("bestilUdskrift", &TFlytning::bestilUdskrift, &TFlytning::SetbestilUdskrift)
    .Property("alleSpec", &TFlytning::alleSpec, &TFlytning::SetalleSpec);
KOV_END_CLASS

TFlytningAfPosterStateCO::TFlytningAfPosterStateCO()
    : FKontonummerFra(std::make_unique<TQ27KontoNr>(this, QStringLiteral("KontonummerFra")))
    , FKontonummerTil(std::make_unique<TQ27KontoNr>(this, QStringLiteral("KontonummerTil")))
    , FAjourDato(std::make_unique<TKOVDate>(this, QStringLiteral("AjourDato")))
    , FAjourKlok(std::make_unique<TKOVTime>(this, QStringLiteral("AjourKlok")))
    , FFlyttetDato(std::make_unique<TKOVDate>(this, QStringLiteral("FlyttetDato")))
    , FFlyttetKlokken(std::make_unique<TKOVTime>(this, QStringLiteral("FlyttetKlokken")))
    , FStartDato(std::make_unique<TKOVDate>(this, QStringLiteral("startDato")))
{ }

TFlytningAfPosterStateCO::~TFlytningAfPosterStateCO() = default;

void TFlytningAfPosterStateCO::CreateNew()
{
    inherited::CreateNew();
    FIndtastningsnr = NullInt;
    SetflyttetOk(QString());
}

namespace {

// The held value of Held takes Value's, announced as a change of property Name of Owner.
template<class THeld>
void SetHeld(TKOVForretningsKlasse *Owner, const QString &Name, THeld &Held, const THeld *Value)
{
    Owner->OnPreSetProperty(Name);
    Held.Assign(Value);
    Owner->OnPostSetProperty(Name);
}

} // namespace

TQ27KontoNr *TFlytningAfPosterStateCO::KontonummerFra() const
{
    return Loaded(QStringLiteral("KontonummerFra"), FKontonummerFra).get();
}

void TFlytningAfPosterStateCO::SetKontonummerFra(TQ27KontoNr *Value)
{
    const QString name = QStringLiteral("KontonummerFra");
    OnPreSetProperty(name);
    FKontonummerFra->Assign(Value);
    // An empty account (-1) gives the pair 0 and -1.
    const int konto = FKontonummerFra->AsInteger();
    SetKontoGrundFra(konto / 100);
    SetKontoSpecFra(konto % 100);
    OnPostSetProperty(name);
}

TQ27KontoNr *TFlytningAfPosterStateCO::KontonummerTil() const
{
    return Loaded(QStringLiteral("KontonummerTil"), FKontonummerTil).get();
}

void TFlytningAfPosterStateCO::SetKontonummerTil(TQ27KontoNr *Value)
{
    const QString name = QStringLiteral("KontonummerTil");
    OnPreSetProperty(name);
    FKontonummerTil->Assign(Value);
    const int konto = FKontonummerTil->AsInteger();
    SetKontoGrundTil(konto / 100);
    SetKontoSpecTil(konto % 100);
    OnPostSetProperty(name);
}

bool TFlytningAfPosterStateCO::ErFlyttet() const
{
    return !FFlyttetDato->AsString().isEmpty();
}

TKOVDate *TFlytningAfPosterStateCO::AjourDato() const
{
    return Loaded(QStringLiteral("AjourDato"), FAjourDato).get();
}

void TFlytningAfPosterStateCO::SetAjourDato(TKOVDate *Value)
{
    SetHeld<TKOVDate>(this, QStringLiteral("AjourDato"), *FAjourDato, Value);
}

TKOVTime *TFlytningAfPosterStateCO::AjourKlok() const
{
    return Loaded(QStringLiteral("AjourKlok"), FAjourKlok).get();
}

void TFlytningAfPosterStateCO::SetAjourKlok(TKOVTime *Value)
{
    SetHeld<TKOVTime>(this, QStringLiteral("AjourKlok"), *FAjourKlok, Value);
}

TKOVDate *TFlytningAfPosterStateCO::FlyttetDato() const
{
    return Loaded(QStringLiteral("FlyttetDato"), FFlyttetDato).get();
}

void TFlytningAfPosterStateCO::SetFlyttetDato(TKOVDate *Value)
{
    SetHeld<TKOVDate>(this, QStringLiteral("FlyttetDato"), *FFlyttetDato, Value);
}

TKOVTime *TFlytningAfPosterStateCO::FlyttetKlokken() const
{
    return Loaded(QStringLiteral("FlyttetKlokken"), FFlyttetKlokken).get();
}

void TFlytningAfPosterStateCO::SetFlyttetKlokken(TKOVTime *Value)
{
    SetHeld<TKOVTime>(this, QStringLiteral("FlyttetKlokken"), *FFlyttetKlokken, Value);
}

TKOVDate *TFlytningAfPosterStateCO::startDato() const
{
    return Loaded(QStringLiteral("startDato"), FStartDato).get();
}

void TFlytningAfPosterStateCO::SetstartDato(TKOVDate *Value)
{
    SetHeld<TKOVDate>(this, QStringLiteral("startDato"), *FStartDato, Value);
}

void TFlytningAfPosterStateCO::Assign(TObject *Source)
{
    auto *source = dynamic_cast<TFlytning *>(Source);
    if (!source || source == this)
        return;
    inherited::Assign(Source);
    FAjourDato->Assign(source->AjourDato());
    SetAjourIni(source->AjourIni());
    FAjourKlok->Assign(source->AjourKlok());
    SetFlyttetAfIni(source->FlyttetAfIni());
    FFlyttetDato->Assign(source->FlyttetDato());
    FFlyttetKlokken->Assign(source->FlyttetKlokken());
    SetflyttetOk(source->flyttetOk());
    SetIndtastningsnr(source->Indtastningsnr());
    SetKontoFraTekst(source->KontoFraTekst());
    SetKontoGrundFra(source->KontoGrundFra());
    SetKontoGrundTil(source->KontoGrundTil());
    SetKontoSpecFra(source->KontoSpecFra());
    SetKontoSpecTil(source->KontoSpecTil());
    SetKontoTilTekst(source->KontoTilTekst());
    SetSystemnr(source->Systemnr());
    SetKredsnr(source->Kredsnr());
    Setniveau(source->niveau());
    FStartDato->Assign(source->startDato());
    Setregnskab(source->regnskab());
    SetokonomiStyring(source->okonomiStyring());
    Setkontoplan1(source->kontoplan1());
    Setkontoplan5(source->kontoplan5());
    SetbestilFlyt(source->bestilFlyt());
    SetbestilUdskrift(source->bestilUdskrift());
    SetalleSpec(source->alleSpec());
    FKontonummerFra->Assign(source->KontonummerFra());
    FKontonummerTil->Assign(source->KontonummerTil());
}

bool TFlytningAfPosterStateCO::Validate()
{
    if (!inherited::Validate())
        return false;
    if (FKontonummerFra->AsInteger() != FKontonummerTil->AsInteger())
        return true;
    SetError(TKOVError::CreateFmt(
        QStringLiteral("KontonummerFra"), ErrSammeKonto, QString(), {FKontonummerFra->AsString()}));
    return false;
}

void TFlytningAfPosterStateCO::CopyState(bool Save)
{
    inherited::CopyState(Save);
    if (Save) {
        // The accounts decide, whatever was written into the pairs.
        const int fra = FKontonummerFra->AsInteger();
        const int til = FKontonummerTil->AsInteger();
        FKontoGrundFra = fra / 100;
        FKontoSpecFra = fra % 100;
        FKontoGrundTil = til / 100;
        FKontoSpecTil = til % 100;
        auto value = std::make_shared<posteringer::TFlytningAfPosterState>();
        value->setId(ObjectID());
        value->setNiveau(FNiveau);
        value->setSystemnr(FSystemnr);
        value->setKredsnr(FKredsnr);
        value->setIndtastningsnr(FIndtastningsnr);
        value->setKontoGrundFra(FKontoGrundFra);
        value->setKontoSpecFra(FKontoSpecFra);
        value->setKontoFraTekst(FKontoFraTekst);
        value->setKontoGrundTil(FKontoGrundTil);
        value->setKontoSpecTil(FKontoSpecTil);
        value->setKontoTilTekst(FKontoTilTekst);
        value->setStartDato(FStartDato->AsInteger());
        value->setRegnskab(FRegnskab);
        value->setOkonomiStyring(FOkonomiStyring);
        value->setKontoplan1(FKontoplan1);
        value->setKontoplan5(FKontoplan5);
        value->setBestilFlyt(FBestilFlyt);
        value->setBestilUdskrift(FBestilUdskrift);
        value->setAlleSpec(FAlleSpec);
        value->setFlyttetDato(FFlyttetDato->AsInteger());
        value->setFlyttetKlokken(TimeToServer(FFlyttetKlokken.get()));
        value->setFlyttetOk(FFlyttetOk);
        value->setFlyttetAfIni(FFlyttetAfIni);
        value->setAjourDato(FAjourDato->AsInteger());
        value->setAjourKlok(TimeToServer(FAjourKlok.get()));
        value->setAjourIni(FAjourIni);
        SetState(value);
        return;
    }
    const auto value = StateAs<posteringer::TFlytningAfPosterState>();
    if (!value)
        return;
    SetObjectID(value->id());
    if (value->id().isEmpty())
        return;
    FAjourDato->SetAsInteger(value->ajourDato());
    FAjourIni = value->ajourIni();
    FAjourKlok->SetAsInteger(value->ajourKlok());
    FFlyttetAfIni = value->flyttetAfIni();
    FFlyttetDato->SetAsInteger(value->flyttetDato());
    FFlyttetKlokken->SetAsInteger(value->flyttetKlokken());
    FFlyttetOk = value->flyttetOk();
    FIndtastningsnr = value->indtastningsnr();
    FKontoFraTekst = value->kontoFraTekst();
    FKontoGrundFra = value->kontoGrundFra();
    FKontoGrundTil = value->kontoGrundTil();
    FKontoSpecFra = value->kontoSpecFra();
    FKontoSpecTil = value->kontoSpecTil();
    FKontoTilTekst = value->kontoTilTekst();
    FSystemnr = value->systemnr();
    FKredsnr = value->kredsnr();
    FNiveau = value->niveau();
    FStartDato->SetAsInteger(value->startDato());
    FRegnskab = value->regnskab();
    FOkonomiStyring = value->okonomiStyring();
    FKontoplan1 = value->kontoplan1();
    FKontoplan5 = value->kontoplan5();
    FBestilFlyt = value->bestilFlyt();
    FBestilUdskrift = value->bestilUdskrift();
    FAlleSpec = value->alleSpec();
    FKontonummerFra->SetAsInteger(FKontoGrundFra * 100 + FKontoSpecFra);
    FKontonummerTil->SetAsInteger(FKontoGrundTil * 100 + FKontoSpecTil);
    // A waiting order has no time of its move, whatever the server holds.
    if (!ErFlyttet())
        FFlyttetKlokken->SetAsInteger(TKOVTime::InitialValue());
    if (Reloading() && IsRegistered())
        Notify(nullptr, KOVNotice::Changed, nullptr);
}

std::shared_ptr<posteringer::TFlytningAfPosterState> TFlytningAfPosterStateCO::GetState()
{
    RunCopyState(true);
    auto value = StateAs<posteringer::TFlytningAfPosterState>();
    SetState(nullptr);
    return value;
}
