#include "modules/kontoplanovrige/businessclasses/StederStateCO.h"

#include <QScopeGuard>

#include "interfaces/kontoplanovrige/dk_kov_q27_kontoplanovrige_i.h"
#include "kovtools/KOVClassBuilder.h"
#include "kovtools/KOVDate.h"
#include "kovtools/KOVEditSession.h"
#include "kovtools/KOVSENumber.h"

using TSted = TStederStateCO;
using kontoplanovrige::KontoNiveauer;

KOV_BEGIN_CLASS(TStederStateCO, TQ27CorbaObject)
    .Property("kodeSted", &TSted::kodeSted, &TSted::SetkodeSted)
    .Property("tekstSted", &TSted::tekstSted, &TSted::SettekstSted)
    .Property("tekstStedNiv", &TSted::tekstStedNiv, &TSted::SettekstStedNiv)
    .Property("datoFra", &TSted::datoFra, &TSted::SetdatoFra)
    .Property("datoTil", &TSted::datoTil, &TSted::SetdatoTil)
    .Property("seNummer", &TSted::seNummer, &TSted::SetseNummer)
    .Property("sENr", &TSted::sENr, &TSted::SetsENr)
    .Property("momsPrincip", &TSted::momsPrincip, &TSted::SetmomsPrincip)
    .Property("momsPrincipNiv", &TSted::momsPrincipNiv, &TSted::SetmomsPrincipNiv)
    .Property("kontoNiveau", &TSted::kontoNiveau, &TSted::SetkontoNiveau)
    .Type("KontoNiveauer")
    .Property("sletMarkeret", &TSted::sletMarkeret, &TSted::SetsletMarkeret)
    .Property("ajourfoertDato", &TSted::ajourfoertDato, &TSted::SetajourfoertDato)
    .Property("ajourfoertInitialer", &TSted::ajourfoertInitialer, &TSted::SetajourfoertInitialer);
KOV_END_CLASS

TStederStateCO::TStederStateCO()
    : FDatoFra(std::make_unique<TKOVDate>(this, QStringLiteral("datoFra")))
    , FDatoTil(std::make_unique<TKOVDate>(this, QStringLiteral("datoTil")))
    , FSENr(std::make_unique<TKOVSENumber>(this, QStringLiteral("sENr")))
    , FAjourfoertDato(std::make_unique<TKOVDate>(this, QStringLiteral("ajourfoertDato")))
{
    FSENr->Validation()->CheckLength = false;
    FSENr->Validation()->CheckModulus = false;
}

TStederStateCO::~TStederStateCO() = default;

TKOVDate *TStederStateCO::datoFra() const
{
    return Loaded(QStringLiteral("datoFra"), FDatoFra).get();
}

void TStederStateCO::SetdatoFra(TKOVDate *Value)
{
    FDatoFra->Assign(Value);
}

TKOVDate *TStederStateCO::datoTil() const
{
    return Loaded(QStringLiteral("datoTil"), FDatoTil).get();
}

void TStederStateCO::SetdatoTil(TKOVDate *Value)
{
    FDatoTil->Assign(Value);
}

TKOVSENumber *TStederStateCO::sENr() const
{
    return Loaded(QStringLiteral("sENr"), FSENr).get();
}

void TStederStateCO::SetsENr(TKOVSENumber *Value)
{
    FSENr->Assign(Value);
}

KontoNiveauer TStederStateCO::kontoNiveau() const
{
    return static_cast<KontoNiveauer>(Loaded(QStringLiteral("kontoNiveau"), FKontoNiveau));
}

void TStederStateCO::SetkontoNiveau(KontoNiveauer Value)
{
    SetField(QStringLiteral("kontoNiveau"), FKontoNiveau, static_cast<int>(Value));
}

TKOVDate *TStederStateCO::ajourfoertDato() const
{
    return Loaded(QStringLiteral("ajourfoertDato"), FAjourfoertDato).get();
}

void TStederStateCO::SetajourfoertDato(TKOVDate *Value)
{
    FAjourfoertDato->Assign(Value);
}

void TStederStateCO::Assign(TObject *Source)
{
    auto *source = dynamic_cast<TSted *>(Source);
    if (!source || source == this)
        return;
    inherited::Assign(Source);
    SetkodeSted(source->kodeSted());
    SettekstSted(source->tekstSted());
    SettekstStedNiv(source->tekstStedNiv());
    SetdatoFra(source->datoFra());
    SetdatoTil(source->datoTil());
    SetseNummer(source->seNummer());
    SetmomsPrincip(source->momsPrincip());
    SetmomsPrincipNiv(source->momsPrincipNiv());
    SetkontoNiveau(source->kontoNiveau());
    SetsletMarkeret(source->sletMarkeret());
    SetajourfoertDato(source->ajourfoertDato());
    SetajourfoertInitialer(source->ajourfoertInitialer());
}

void TStederStateCO::SaveObject()
{
    if (TKOVEditSession *session = SaveSession()) {
        for (const QString &name : ClassType()->GetPropertyNames()) {
            if (!name.endsWith(QLatin1String("Niv"), Qt::CaseInsensitive))
                continue;
            if (session->IsPropertyChanged(this, name.chopped(3)))
                SetPropertyByName(name, QStringLiteral("*"));
        }
    }
    inherited::SaveObject();
}

void TStederStateCO::CopyState(bool Save)
{
    inherited::CopyState(Save);
    if (Save) {
        FSeNummer = FSENr->AsInteger();
        auto value = std::make_shared<kontoplanovrige::TStederState>();
        value->setId(ObjectID());
        value->setKodeSted(FKodeSted);
        value->setDatoFra(FDatoFra->AsInteger());
        value->setDatoTil(FDatoTil->AsInteger());
        value->setMomsPrincip(FMomsPrincip);
        value->setMomsPrincipNiv(FMomsPrincipNiv);
        value->setTekstSted(FTekstSted);
        value->setTekstStedNiv(FTekstStedNiv);
        value->setSeNummer(FSeNummer);
        value->setAjourfoertDato(FAjourfoertDato->AsInteger());
        value->setAjourfoertInitialer(FAjourfoertInitialer);
        value->setKontoNiveau(static_cast<KontoNiveauer>(FKontoNiveau));
        value->setSletMarkeret(FSletMarkeret);
        SetState(value);
        return;
    }
    const auto value = StateAs<kontoplanovrige::TStederState>();
    if (!value)
        return;
    SetObjectID(value->id());
    if (value->id().isEmpty())
        return;
    // The typed values first: a value they refuse stops the load before anything changed. They are
    // written like the fields, without an edit-log entry or a notice of their own. A negative SE number
    // (the server's empty integer) is no SE number rather than a place that cannot be read.
    {
        const bool tracking = Tracking();
        SetTracking(false);
        auto restore = qScopeGuard([this, tracking] { SetTracking(tracking); });
        FDatoFra->SetAsInteger(value->datoFra());
        FDatoTil->SetAsInteger(value->datoTil());
        FAjourfoertDato->SetAsInteger(value->ajourfoertDato());
        FSENr->SetAsInteger(qMax(value->seNummer(), 0));
    }
    FKodeSted = value->kodeSted();
    FMomsPrincip = value->momsPrincip();
    FMomsPrincipNiv = value->momsPrincipNiv();
    FTekstSted = value->tekstSted();
    FTekstStedNiv = value->tekstStedNiv();
    FSeNummer = value->seNummer();
    FKontoNiveau = static_cast<int>(value->kontoNiveau());
    FSletMarkeret = value->sletMarkeret();
    FAjourfoertInitialer = value->ajourfoertInitialer();
    if (Reloading() && IsRegistered())
        Notify(nullptr, KOVNotice::Changed, nullptr);
}

std::shared_ptr<kontoplanovrige::TStederState> TStederStateCO::GetState()
{
    RunCopyState(true);
    auto value = StateAs<kontoplanovrige::TStederState>();
    SetState(nullptr);
    return value;
}
