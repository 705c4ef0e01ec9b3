#include "modules/kontoplanovrige/businessclasses/ProduktionsgrenStateCO.h"

#include <QScopeGuard>

#include "interfaces/kontoplanovrige/dk_kov_q27_kontoplanovrige_i.h"
#include "kovtools/KOVClassBuilder.h"
#include "kovtools/KOVDate.h"

using TGren = TProduktionsgrenStateCO;

KOV_BEGIN_CLASS(TProduktionsgrenStateCO, TQ27CorbaObject)
    .Property("produktionsGrensNummer", &TGren::produktionsGrensNummer, &TGren::SetproduktionsGrensNummer)
    .Property("produktionsGrensTekst", &TGren::produktionsGrensTekst, &TGren::SetproduktionsGrensTekst)
    .Property("produktionsGrensTekstNiv", &TGren::produktionsGrensTekstNiv, &TGren::SetproduktionsGrensTekstNiv)
    .Property("ejerNiveau", &TGren::ejerNiveau, &TGren::SetejerNiveau)
    .Property("kredsNummer", &TGren::kredsNummer, &TGren::SetkredsNummer)
    .Property("systemNummer", &TGren::systemNummer, &TGren::SetsystemNummer)
    .Property("erSamleProduktionsGren", &TGren::erSamleProduktionsGren, &TGren::SeterSamleProduktionsGren)
    .Property(
        "samleProduktionsGrensNummer", &TGren::samleProduktionsGrensNummer, &TGren::SetsamleProduktionsGrensNummer)
    .Property("samleProduktionsGrensTekst", &TGren::samleProduktionsGrensTekst, &TGren::SetsamleProduktionsGrensTekst)
    .Property("displaySamleProduktionsgrensNummer", &TGren::displaySamleProduktionsgrensNummer,
        &TGren::SetdisplaySamleProduktionsgrensNummer)
    .Property("kodeAktivPassiv", &TGren::kodeAktivPassiv, &TGren::SetkodeAktivPassiv)
    .Property("anvendtKode", &TGren::anvendtKode, &TGren::SetanvendtKode)
    .Property("sletMarkeret", &TGren::sletMarkeret, &TGren::SetsletMarkeret)
    .Property("ajourfoertDato", &TGren::ajourfoertDato, &TGren::SetajourfoertDato)
    .Property("ajourfoertInitialer", &TGren::ajourfoertInitialer, &TGren::SetajourfoertInitialer);
KOV_END_CLASS

TProduktionsgrenStateCO::TProduktionsgrenStateCO()
    : FAjourfoertDato(std::make_unique<TKOVDate>(this, QStringLiteral("ajourfoertDato")))
{ }

TProduktionsgrenStateCO::~TProduktionsgrenStateCO() = default;

void TProduktionsgrenStateCO::CreateNew()
{
    inherited::CreateNew();
    FSamleProduktionsGrensNummer = -1;
}

TKOVDate *TProduktionsgrenStateCO::ajourfoertDato() const
{
    return Loaded(QStringLiteral("ajourfoertDato"), FAjourfoertDato).get();
}

void TProduktionsgrenStateCO::SetajourfoertDato(TKOVDate *Value)
{
    FAjourfoertDato->Assign(Value);
}

void TProduktionsgrenStateCO::Assign(TObject *Source)
{
    auto *source = dynamic_cast<TGren *>(Source);
    if (!source || source == this)
        return;
    inherited::Assign(Source);
    SetproduktionsGrensNummer(source->produktionsGrensNummer());
    SetproduktionsGrensTekst(source->produktionsGrensTekst());
    SetproduktionsGrensTekstNiv(source->produktionsGrensTekstNiv());
    SetejerNiveau(source->ejerNiveau());
    SetkredsNummer(source->kredsNummer());
    SetsystemNummer(source->systemNummer());
    SeterSamleProduktionsGren(source->erSamleProduktionsGren());
    SetsamleProduktionsGrensNummer(source->samleProduktionsGrensNummer());
    SetsamleProduktionsGrensTekst(source->samleProduktionsGrensTekst());
    SetkodeAktivPassiv(source->kodeAktivPassiv());
    SetanvendtKode(source->anvendtKode());
    SetsletMarkeret(source->sletMarkeret());
    SetajourfoertDato(source->ajourfoertDato());
    SetajourfoertInitialer(source->ajourfoertInitialer());
}

void TProduktionsgrenStateCO::CopyState(bool Save)
{
    inherited::CopyState(Save);
    if (Save) {
        auto value = std::make_shared<kontoplanovrige::TProduktionsgrenState>();
        value->setId(ObjectID());
        value->setEjerNiveau(FEjerNiveau);
        value->setKredsNummer(FKredsNummer);
        value->setSystemNummer(FSystemNummer);
        value->setProduktionsGrensNummer(FProduktionsGrensNummer);
        value->setProduktionsGrensTekst(FProduktionsGrensTekst);
        value->setProduktionsGrensTekstNiv(FProduktionsGrensTekstNiv);
        value->setErSamleProduktionsGren(FErSamleProduktionsGren);
        value->setSamleProduktionsGrensNummer(FSamleProduktionsGrensNummer);
        value->setSamleProduktionsGrensTekst(FSamleProduktionsGrensTekst);
        value->setKodeAktivPassiv(FKodeAktivPassiv);
        value->setAnvendtKode(FAnvendtKode);
        value->setSletMarkeret(FSletMarkeret);
        value->setAjourfoertDato(FAjourfoertDato->AsInteger());
        value->setAjourfoertInitialer(FAjourfoertInitialer);
        SetState(value);
        return;
    }
    const auto value = StateAs<kontoplanovrige::TProduktionsgrenState>();
    if (!value)
        return;
    SetObjectID(value->id());
    if (value->id().isEmpty())
        return;
    // The date first: a date the calendar does not know stops the load before anything changed.
    {
        const bool tracking = Tracking();
        SetTracking(false);
        auto restore = qScopeGuard([this, tracking] { SetTracking(tracking); });
        FAjourfoertDato->SetAsInteger(value->ajourfoertDato());
    }
    FEjerNiveau = value->ejerNiveau();
    FKredsNummer = value->kredsNummer();
    FSystemNummer = value->systemNummer();
    FProduktionsGrensNummer = value->produktionsGrensNummer();
    FProduktionsGrensTekst = value->produktionsGrensTekst();
    FProduktionsGrensTekstNiv = value->produktionsGrensTekstNiv();
    FErSamleProduktionsGren = value->erSamleProduktionsGren();
    FSamleProduktionsGrensNummer = value->samleProduktionsGrensNummer();
    FSamleProduktionsGrensTekst = value->samleProduktionsGrensTekst();
    FKodeAktivPassiv = value->kodeAktivPassiv();
    FAnvendtKode = value->anvendtKode();
    FSletMarkeret = value->sletMarkeret();
    FAjourfoertInitialer = value->ajourfoertInitialer();
    FDisplaySamleProduktionsgrensNummer
        = FSamleProduktionsGrensNummer < 0 ? QString() : QString::number(FSamleProduktionsGrensNummer);
    if (Reloading() && IsRegistered())
        Notify(nullptr, KOVNotice::Changed, nullptr);
}

std::shared_ptr<kontoplanovrige::TProduktionsgrenState> TProduktionsgrenStateCO::GetState()
{
    RunCopyState(true);
    auto value = StateAs<kontoplanovrige::TProduktionsgrenState>();
    SetState(nullptr);
    return value;
}
