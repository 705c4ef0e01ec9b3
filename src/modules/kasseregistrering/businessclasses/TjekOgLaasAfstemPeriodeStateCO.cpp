#include "modules/kasseregistrering/businessclasses/TjekOgLaasAfstemPeriodeStateCO.h"

#include <QScopeGuard>

#include "interfaces/kasseregistrering/dk_kov_q27_kasseregistrering_i.h"
#include "kovtools/KOVClassBuilder.h"
#include "kovtools/KOVDate.h"

using TSelf = TTjekOgLaasAfstemPeriodeStateCO;

KOV_BEGIN_CLASS(TTjekOgLaasAfstemPeriodeStateCO, TQ27CorbaObject)
    .Property("fraDato", &TSelf::fraDato, &TSelf::SetfraDato)
    .Property("tilDato", &TSelf::tilDato, &TSelf::SettilDato)
    .Property("tilstandKassePostering", &TSelf::tilstandKassePostering, &TSelf::SettilstandKassePostering)
    .Property("erMarkeretKassePostering", &TSelf::erMarkeretKassePostering, &TSelf::SeterMarkeretKassePostering)
    .Property("erLaastKassePostering", &TSelf::erLaastKassePostering, &TSelf::SeterLaastKassePostering)
    .Property("tilstandOmPostering", &TSelf::tilstandOmPostering, &TSelf::SettilstandOmPostering)
    .Property("erMarkeretOmPostering", &TSelf::erMarkeretOmPostering, &TSelf::SeterMarkeretOmPostering)
    .Property("erLaastOmPostering", &TSelf::erLaastOmPostering, &TSelf::SeterLaastOmPostering)
    .Property("tilstandRetPostering", &TSelf::tilstandRetPostering, &TSelf::SettilstandRetPostering)
    .Property("erMarkeretRetPostering", &TSelf::erMarkeretRetPostering, &TSelf::SeterMarkeretRetPostering)
    .Property("erLaastRetPostering", &TSelf::erLaastRetPostering, &TSelf::SeterLaastRetPostering)
    .Property("tilstandInternPostering", &TSelf::tilstandInternPostering, &TSelf::SettilstandInternPostering)
    .Property("erMarkeretInternPostering", &TSelf::erMarkeretInternPostering, &TSelf::SeterMarkeretInternPostering)
    .Property("erLaastInternPostering", &TSelf::erLaastInternPostering, &TSelf::SeterLaastInternPostering);
KOV_END_CLASS

TTjekOgLaasAfstemPeriodeStateCO::TTjekOgLaasAfstemPeriodeStateCO()
    : FFraDato(std::make_unique<TKOVDate>(this, QStringLiteral("fraDato")))
    , FTilDato(std::make_unique<TKOVDate>(this, QStringLiteral("tilDato")))
{ }

TTjekOgLaasAfstemPeriodeStateCO::~TTjekOgLaasAfstemPeriodeStateCO() = default;

TKOVDate *TTjekOgLaasAfstemPeriodeStateCO::fraDato() const
{
    return Loaded(QStringLiteral("fraDato"), FFraDato).get();
}

void TTjekOgLaasAfstemPeriodeStateCO::SetfraDato(TKOVDate *Value)
{
    FFraDato->Assign(Value);
}

TKOVDate *TTjekOgLaasAfstemPeriodeStateCO::tilDato() const
{
    return Loaded(QStringLiteral("tilDato"), FTilDato).get();
}

void TTjekOgLaasAfstemPeriodeStateCO::SettilDato(TKOVDate *Value)
{
    FTilDato->Assign(Value);
}

void TTjekOgLaasAfstemPeriodeStateCO::Assign(TObject *Source)
{
    auto *source = dynamic_cast<TSelf *>(Source);
    if (!source || source == this)
        return;
    inherited::Assign(Source);
    SetfraDato(source->fraDato());
    SettilDato(source->tilDato());
    SettilstandKassePostering(source->tilstandKassePostering());
    SeterMarkeretKassePostering(source->erMarkeretKassePostering());
    SeterLaastKassePostering(source->erLaastKassePostering());
    SettilstandOmPostering(source->tilstandOmPostering());
    SeterMarkeretOmPostering(source->erMarkeretOmPostering());
    SeterLaastOmPostering(source->erLaastOmPostering());
    SettilstandRetPostering(source->tilstandRetPostering());
    SeterMarkeretRetPostering(source->erMarkeretRetPostering());
    SeterLaastRetPostering(source->erLaastRetPostering());
    SettilstandInternPostering(source->tilstandInternPostering());
    SeterMarkeretInternPostering(source->erMarkeretInternPostering());
    SeterLaastInternPostering(source->erLaastInternPostering());
}

void TTjekOgLaasAfstemPeriodeStateCO::CopyState(bool Save)
{
    inherited::CopyState(Save);
    if (Save) {
        auto value = std::make_shared<kasseregistrering::TTjekOgLaasAfstemPeriodeState>();
        value->setId(ObjectID());
        value->setFraDato(FFraDato->AsInteger());
        value->setTilDato(FTilDato->AsInteger());
        value->setTilstandKassePostering(FTilstandKassePostering);
        value->setErMarkeretKassePostering(FErMarkeretKassePostering);
        value->setErLaastKassePostering(FErLaastKassePostering);
        value->setTilstandOmPostering(FTilstandOmPostering);
        value->setErMarkeretOmPostering(FErMarkeretOmPostering);
        value->setErLaastOmPostering(FErLaastOmPostering);
        value->setTilstandRetPostering(FTilstandRetPostering);
        value->setErMarkeretRetPostering(FErMarkeretRetPostering);
        value->setErLaastRetPostering(FErLaastRetPostering);
        value->setTilstandInternPostering(FTilstandInternPostering);
        value->setErMarkeretInternPostering(FErMarkeretInternPostering);
        value->setErLaastInternPostering(FErLaastInternPostering);
        SetState(value);
        return;
    }
    const auto value = StateAs<kasseregistrering::TTjekOgLaasAfstemPeriodeState>();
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
        FFraDato->SetAsInteger(value->fraDato());
        FTilDato->SetAsInteger(value->tilDato());
    }
    FTilstandKassePostering = value->tilstandKassePostering();
    FErMarkeretKassePostering = value->erMarkeretKassePostering();
    FErLaastKassePostering = value->erLaastKassePostering();
    FTilstandOmPostering = value->tilstandOmPostering();
    FErMarkeretOmPostering = value->erMarkeretOmPostering();
    FErLaastOmPostering = value->erLaastOmPostering();
    FTilstandRetPostering = value->tilstandRetPostering();
    FErMarkeretRetPostering = value->erMarkeretRetPostering();
    FErLaastRetPostering = value->erLaastRetPostering();
    FTilstandInternPostering = value->tilstandInternPostering();
    FErMarkeretInternPostering = value->erMarkeretInternPostering();
    FErLaastInternPostering = value->erLaastInternPostering();
    if (Reloading() && IsRegistered())
        Notify(nullptr, KOVNotice::Changed, nullptr);
}

std::shared_ptr<kasseregistrering::TTjekOgLaasAfstemPeriodeState> TTjekOgLaasAfstemPeriodeStateCO::GetState()
{
    RunCopyState(true);
    auto value = StateAs<kasseregistrering::TTjekOgLaasAfstemPeriodeState>();
    SetState(nullptr);
    return value;
}

bool TTjekOgLaasAfstemPeriodeStateCO::HasSameTilstand(TTjekOgLaasAfstemPeriodeStateCO *Other) const
{
    return fraDato()->AsInteger() == Other->fraDato()->AsInteger()
        && tilDato()->AsInteger() == Other->tilDato()->AsInteger()
        && tilstandKassePostering() == Other->tilstandKassePostering()
        && tilstandOmPostering() == Other->tilstandOmPostering()
        && tilstandRetPostering() == Other->tilstandRetPostering()
        && tilstandInternPostering() == Other->tilstandInternPostering()
        && erMarkeretKassePostering() == Other->erMarkeretKassePostering()
        && erMarkeretOmPostering() == Other->erMarkeretOmPostering()
        && erMarkeretRetPostering() == Other->erMarkeretRetPostering()
        && erMarkeretInternPostering() == Other->erMarkeretInternPostering();
}
