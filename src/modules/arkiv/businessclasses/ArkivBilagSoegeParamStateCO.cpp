#include "modules/arkiv/businessclasses/ArkivBilagSoegeParamStateCO.h"

#include <QScopeGuard>

#include "interfaces/arkiv/dk_kov_q27_arkiv_i.h"
#include "kovtools/KOVClassBuilder.h"
#include "kovtools/KOVDate.h"

using TSelf = TArkivBilagSoegeParamStateCO;
using arkiv::BilagSoegSortOrder;

KOV_BEGIN_CLASS(TArkivBilagSoegeParamStateCO, TQ27CorbaObject)
    .Property("systemNummer", &TSelf::systemNummer, &TSelf::SetsystemNummer)
    .Property("fraDato", &TSelf::fraDato, &TSelf::SetfraDato)
    .Property("tilDato", &TSelf::tilDato, &TSelf::SettilDato)
    .Property("fraBeloeb", &TSelf::fraBeloeb, &TSelf::SetfraBeloeb)
    .Property("tilBeloeb", &TSelf::tilBeloeb, &TSelf::SettilBeloeb)
    .Property("visRegnskabsBilag", &TSelf::visRegnskabsBilag, &TSelf::SetvisRegnskabsBilag)
    .Property("friTekst", &TSelf::friTekst, &TSelf::SetfriTekst)
    .Property("tags", &TSelf::tags, &TSelf::Settags)
    .Property("fraDatoArkiv", &TSelf::fraDatoArkiv, &TSelf::SetfraDatoArkiv)
    .Property("tilDatoArkiv", &TSelf::tilDatoArkiv, &TSelf::SettilDatoArkiv)
    .Property("sortOrder", &TSelf::sortOrder, &TSelf::SetsortOrder)
    .Type("BilagSoegSortOrder");
KOV_END_CLASS

TArkivBilagSoegeParamStateCO::TArkivBilagSoegeParamStateCO()
    : FFraDato(std::make_unique<TKOVDate>(this, QStringLiteral("fraDato")))
    , FTilDato(std::make_unique<TKOVDate>(this, QStringLiteral("tilDato")))
    , FFraDatoArkiv(std::make_unique<TKOVDate>(this, QStringLiteral("fraDatoArkiv")))
    , FTilDatoArkiv(std::make_unique<TKOVDate>(this, QStringLiteral("tilDatoArkiv")))
    , FSortOrder(static_cast<int>(BilagSoegSortOrder::BILAG_DESC))
{ }

TArkivBilagSoegeParamStateCO::~TArkivBilagSoegeParamStateCO() = default;

TKOVDate *TArkivBilagSoegeParamStateCO::fraDato() const
{
    return Loaded(QStringLiteral("fraDato"), FFraDato).get();
}

void TArkivBilagSoegeParamStateCO::SetfraDato(TKOVDate *Value)
{
    FFraDato->Assign(Value);
}

TKOVDate *TArkivBilagSoegeParamStateCO::tilDato() const
{
    return Loaded(QStringLiteral("tilDato"), FTilDato).get();
}

void TArkivBilagSoegeParamStateCO::SettilDato(TKOVDate *Value)
{
    FTilDato->Assign(Value);
}

TKOVDate *TArkivBilagSoegeParamStateCO::fraDatoArkiv() const
{
    return Loaded(QStringLiteral("fraDatoArkiv"), FFraDatoArkiv).get();
}

void TArkivBilagSoegeParamStateCO::SetfraDatoArkiv(TKOVDate *Value)
{
    FFraDatoArkiv->Assign(Value);
}

TKOVDate *TArkivBilagSoegeParamStateCO::tilDatoArkiv() const
{
    return Loaded(QStringLiteral("tilDatoArkiv"), FTilDatoArkiv).get();
}

void TArkivBilagSoegeParamStateCO::SettilDatoArkiv(TKOVDate *Value)
{
    FTilDatoArkiv->Assign(Value);
}

BilagSoegSortOrder TArkivBilagSoegeParamStateCO::sortOrder() const
{
    return static_cast<BilagSoegSortOrder>(Loaded(QStringLiteral("sortOrder"), FSortOrder));
}

void TArkivBilagSoegeParamStateCO::SetsortOrder(BilagSoegSortOrder Value)
{
    SetField(QStringLiteral("sortOrder"), FSortOrder, static_cast<int>(Value));
}

void TArkivBilagSoegeParamStateCO::Assign(TObject *Source)
{
    auto *source = dynamic_cast<TSelf *>(Source);
    if (!source || source == this)
        return;
    inherited::Assign(Source);
    SetsystemNummer(source->systemNummer());
    SetfraDato(source->fraDato());
    SettilDato(source->tilDato());
    SetfraBeloeb(source->fraBeloeb());
    SettilBeloeb(source->tilBeloeb());
    SetvisRegnskabsBilag(source->visRegnskabsBilag());
    SetfriTekst(source->friTekst());
    Settags(source->tags());
    SetfraDatoArkiv(source->fraDatoArkiv());
    SettilDatoArkiv(source->tilDatoArkiv());
    SetsortOrder(source->sortOrder());
}

void TArkivBilagSoegeParamStateCO::CopyState(bool Save)
{
    inherited::CopyState(Save);
    if (Save) {
        auto value = std::make_shared<arkiv::TArkivBilagSoegeParamState>();
        value->setId(ObjectID());
        value->setSystemNummer(FSystemNummer);
        value->setFraDato(FFraDato->AsInteger());
        value->setTilDato(FTilDato->AsInteger());
        value->setFraBeloeb(FloatFromNull(FFraBeloeb));
        value->setTilBeloeb(FloatFromNull(FTilBeloeb));
        value->setVisRegnskabsBilag(FVisRegnskabsBilag);
        value->setFriTekst(FFriTekst);
        value->setTags(FTags);
        value->setFraDatoArkiv(FFraDatoArkiv->AsInteger());
        value->setTilDatoArkiv(FTilDatoArkiv->AsInteger());
        value->setSortOrder(static_cast<BilagSoegSortOrder>(FSortOrder));
        SetState(value);
        return;
    }
    const auto value = StateAs<arkiv::TArkivBilagSoegeParamState>();
    if (!value)
        return;
    SetObjectID(value->id());
    if (value->id().isEmpty())
        return;
    // The dates first: one the calendar refuses stops the load before anything changed. They are
    // written like the fields, without an edit-log entry or a notice of their own.
    {
        const bool tracking = Tracking();
        SetTracking(false);
        auto restore = qScopeGuard([this, tracking] { SetTracking(tracking); });
        FFraDato->SetAsInteger(value->fraDato());
        FTilDato->SetAsInteger(value->tilDato());
        FFraDatoArkiv->SetAsInteger(value->fraDatoArkiv());
        FTilDatoArkiv->SetAsInteger(value->tilDatoArkiv());
    }
    FSystemNummer = value->systemNummer();
    FFraBeloeb = value->fraBeloeb();
    FTilBeloeb = value->tilBeloeb();
    FVisRegnskabsBilag = value->visRegnskabsBilag();
    FFriTekst = value->friTekst();
    FTags = value->tags();
    FSortOrder = static_cast<int>(value->sortOrder());
    if (Reloading() && IsRegistered())
        Notify(nullptr, KOVNotice::Changed, nullptr);
}

std::shared_ptr<arkiv::TArkivBilagSoegeParamState> TArkivBilagSoegeParamStateCO::GetState()
{
    RunCopyState(true);
    auto value = StateAs<arkiv::TArkivBilagSoegeParamState>();
    SetState(nullptr);
    return value;
}
