#include "modules/kontoplanovrige/businessclasses/SamleProduktionsgrensIntervalStateCO.h"

#include <QScopeGuard>

#include "interfaces/kontoplanovrige/dk_kov_q27_kontoplanovrige_i.h"
#include "kovtools/KOVClassBuilder.h"
#include "kovtools/KOVDate.h"

using TInterval = TSamleProduktionsgrensIntervalStateCO;

KOV_BEGIN_CLASS(TSamleProduktionsgrensIntervalStateCO, TQ27CorbaObject)
    .Property(
        "fraProduktionsGrensNummer", &TInterval::fraProduktionsGrensNummer, &TInterval::SetfraProduktionsGrensNummer)
    .Property("fraProduktionsGrensTekst", &TInterval::fraProduktionsGrensTekst, &TInterval::SetfraProduktionsGrensTekst)
    .Property(
        "tilProduktionsGrensNummer", &TInterval::tilProduktionsGrensNummer, &TInterval::SettilProduktionsGrensNummer)
    .Property("tilProduktionsGrensTekst", &TInterval::tilProduktionsGrensTekst, &TInterval::SettilProduktionsGrensTekst)
    .Property("kodeAktivPassiv", &TInterval::kodeAktivPassiv, &TInterval::SetkodeAktivPassiv)
    .Property("ajourfoertDato", &TInterval::ajourfoertDato, &TInterval::SetajourfoertDato)
    .Property("ajourfoertInitialer", &TInterval::ajourfoertInitialer, &TInterval::SetajourfoertInitialer);
KOV_END_CLASS

TSamleProduktionsgrensIntervalStateCO::TSamleProduktionsgrensIntervalStateCO()
    : FAjourfoertDato(std::make_unique<TKOVDate>(this, QStringLiteral("ajourfoertDato")))
{ }

TSamleProduktionsgrensIntervalStateCO::~TSamleProduktionsgrensIntervalStateCO() = default;

TKOVDate *TSamleProduktionsgrensIntervalStateCO::ajourfoertDato() const
{
    return Loaded(QStringLiteral("ajourfoertDato"), FAjourfoertDato).get();
}

void TSamleProduktionsgrensIntervalStateCO::SetajourfoertDato(TKOVDate *Value)
{
    FAjourfoertDato->Assign(Value);
}

void TSamleProduktionsgrensIntervalStateCO::Assign(TObject *Source)
{
    auto *source = dynamic_cast<TInterval *>(Source);
    if (!source || source == this)
        return;
    inherited::Assign(Source);
    SetfraProduktionsGrensNummer(source->fraProduktionsGrensNummer());
    SetfraProduktionsGrensTekst(source->fraProduktionsGrensTekst());
    SettilProduktionsGrensNummer(source->tilProduktionsGrensNummer());
    SettilProduktionsGrensTekst(source->tilProduktionsGrensTekst());
    SetkodeAktivPassiv(source->kodeAktivPassiv());
    SetajourfoertDato(source->ajourfoertDato());
    SetajourfoertInitialer(source->ajourfoertInitialer());
}

void TSamleProduktionsgrensIntervalStateCO::CopyState(bool Save)
{
    inherited::CopyState(Save);
    if (Save) {
        // A bound never entered is the empty integer; the server wants 0 for it.
        FFraProduktionsGrensNummer = IntFromNull(FFraProduktionsGrensNummer);
        FTilProduktionsGrensNummer = IntFromNull(FTilProduktionsGrensNummer);
        auto value = std::make_shared<kontoplanovrige::TSamleProduktionsgrensIntervalState>();
        value->setId(ObjectID());
        value->setFraProduktionsGrensNummer(FFraProduktionsGrensNummer);
        value->setFraProduktionsGrensTekst(FFraProduktionsGrensTekst);
        value->setTilProduktionsGrensNummer(FTilProduktionsGrensNummer);
        value->setTilProduktionsGrensTekst(FTilProduktionsGrensTekst);
        value->setKodeAktivPassiv(FKodeAktivPassiv);
        value->setAjourfoertDato(FAjourfoertDato->AsInteger());
        value->setAjourfoertInitialer(FAjourfoertInitialer);
        SetState(value);
        return;
    }
    const auto value = StateAs<kontoplanovrige::TSamleProduktionsgrensIntervalState>();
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
    FFraProduktionsGrensNummer = value->fraProduktionsGrensNummer();
    FFraProduktionsGrensTekst = value->fraProduktionsGrensTekst();
    FTilProduktionsGrensNummer = value->tilProduktionsGrensNummer();
    FTilProduktionsGrensTekst = value->tilProduktionsGrensTekst();
    FKodeAktivPassiv = value->kodeAktivPassiv();
    FAjourfoertInitialer = value->ajourfoertInitialer();
    if (Reloading() && IsRegistered())
        Notify(nullptr, KOVNotice::Changed, nullptr);
}

std::shared_ptr<kontoplanovrige::TSamleProduktionsgrensIntervalState> TSamleProduktionsgrensIntervalStateCO::GetState()
{
    RunCopyState(true);
    auto value = StateAs<kontoplanovrige::TSamleProduktionsgrensIntervalState>();
    SetState(nullptr);
    return value;
}
