#include "modules/kontoplanovrige/businessclasses/MomsSatsStateCO.h"

#include <QScopeGuard>

#include "interfaces/kontoplanovrige/dk_kov_q27_kontoplanovrige_i.h"
#include "kovtools/KOVClassBuilder.h"
#include "kovtools/KOVDate.h"

using TMomsSats = TMomsSatsStateCO;

KOV_BEGIN_CLASS(TMomsSatsStateCO, TQ27CorbaObject)
    .Property("momsKode", &TMomsSats::momsKode, &TMomsSats::SetmomsKode)
    .Property("momsSats", &TMomsSats::momsSats, &TMomsSats::SetmomsSats)
    .Property("forvalg", &TMomsSats::forvalg, &TMomsSats::Setforvalg)
    .Property("datoFra", &TMomsSats::datoFra, &TMomsSats::SetdatoFra)
    .Property("datoTil", &TMomsSats::datoTil, &TMomsSats::SetdatoTil)
    .Property("ajourfoertDato", &TMomsSats::ajourfoertDato, &TMomsSats::SetajourfoertDato)
    .Property("ajourfoertInitialer", &TMomsSats::ajourfoertInitialer, &TMomsSats::SetajourfoertInitialer);
KOV_END_CLASS

TMomsSatsStateCO::TMomsSatsStateCO()
    : FDatoFra(std::make_unique<TKOVDate>(this, QStringLiteral("datoFra")))
    , FDatoTil(std::make_unique<TKOVDate>(this, QStringLiteral("datoTil")))
    , FAjourfoertDato(std::make_unique<TKOVDate>(this, QStringLiteral("ajourfoertDato")))
{ }

TMomsSatsStateCO::~TMomsSatsStateCO() = default;

TKOVDate *TMomsSatsStateCO::datoFra() const
{
    return Loaded(QStringLiteral("datoFra"), FDatoFra).get();
}

void TMomsSatsStateCO::SetdatoFra(TKOVDate *Value)
{
    FDatoFra->Assign(Value);
}

TKOVDate *TMomsSatsStateCO::datoTil() const
{
    return Loaded(QStringLiteral("datoTil"), FDatoTil).get();
}

void TMomsSatsStateCO::SetdatoTil(TKOVDate *Value)
{
    FDatoTil->Assign(Value);
}

TKOVDate *TMomsSatsStateCO::ajourfoertDato() const
{
    return Loaded(QStringLiteral("ajourfoertDato"), FAjourfoertDato).get();
}

void TMomsSatsStateCO::SetajourfoertDato(TKOVDate *Value)
{
    FAjourfoertDato->Assign(Value);
}

void TMomsSatsStateCO::Assign(TObject *Source)
{
    auto *source = dynamic_cast<TMomsSats *>(Source);
    if (!source || source == this)
        return;
    inherited::Assign(Source);
    SetmomsKode(source->momsKode());
    SetmomsSats(source->momsSats());
    Setforvalg(source->forvalg());
    SetdatoFra(source->datoFra());
    SetdatoTil(source->datoTil());
    SetajourfoertDato(source->ajourfoertDato());
    SetajourfoertInitialer(source->ajourfoertInitialer());
}

void TMomsSatsStateCO::CopyState(bool Save)
{
    inherited::CopyState(Save);
    if (Save) {
        auto value = std::make_shared<kontoplanovrige::TMomsSatsState>();
        value->setId(ObjectID());
        value->setForvalg(FForvalg);
        value->setMomsKode(FMomsKode);
        value->setMomsSats(FMomsSats);
        value->setDatoFra(FDatoFra->AsInteger());
        value->setDatoTil(FDatoTil->AsInteger());
        value->setAjourfoertDato(FAjourfoertDato->AsInteger());
        value->setAjourfoertInitialer(FAjourfoertInitialer);
        SetState(value);
        return;
    }
    const auto value = StateAs<kontoplanovrige::TMomsSatsState>();
    if (!value)
        return;
    SetObjectID(value->id());
    if (value->id().isEmpty())
        return;
    // The dates first: a date the calendar does not know stops the load before anything changed.
    {
        const bool tracking = Tracking();
        SetTracking(false);
        auto restore = qScopeGuard([this, tracking] { SetTracking(tracking); });
        FDatoFra->SetAsInteger(value->datoFra());
        FDatoTil->SetAsInteger(value->datoTil());
        FAjourfoertDato->SetAsInteger(value->ajourfoertDato());
    }
    FForvalg = value->forvalg();
    FMomsKode = value->momsKode();
    FMomsSats = value->momsSats();
    FAjourfoertInitialer = value->ajourfoertInitialer();
    if (Reloading() && IsRegistered())
        Notify(nullptr, KOVNotice::Changed, nullptr);
}

std::shared_ptr<kontoplanovrige::TMomsSatsState> TMomsSatsStateCO::GetState()
{
    RunCopyState(true);
    auto value = StateAs<kontoplanovrige::TMomsSatsState>();
    SetState(nullptr);
    return value;
}
