#include "modules/opgoerelse/businessclasses/StatusBilledeStateCO.h"

#include <QScopeGuard>

#include "interfaces/opgoerelse/dk_kov_q27_opgoerelse_i.h"
#include "kovtools/KOVClassBuilder.h"
#include "kovtools/KOVDate.h"

using TStatusBillede = TStatusBilledeStateCO;

KOV_BEGIN_CLASS(TStatusBilledeStateCO, TQ27CorbaObject)
    .ReadOnly("bfaerdigAccepteredeNotater", &TStatusBillede::bfaerdigAccepteredeNotater)
    .ReadOnly("bfaerdigAabneNotater", &TStatusBillede::bfaerdigAabneNotater)
    .Property("driftStatus", &TStatusBillede::driftStatus, &TStatusBillede::SetdriftStatus)
    .Property("faerdigTilstandDrift", &TStatusBillede::faerdigTilstandDrift, &TStatusBillede::SetfaerdigTilstandDrift)
    .Property("faerdigTilstandLikv", &TStatusBillede::faerdigTilstandLikv, &TStatusBillede::SetfaerdigTilstandLikv)
    .Property("faerdigTilstandMoms", &TStatusBillede::faerdigTilstandMoms, &TStatusBillede::SetfaerdigTilstandMoms)
    .Property("faerdigTilstandSkat", &TStatusBillede::faerdigTilstandSkat, &TStatusBillede::SetfaerdigTilstandSkat)
    .Property("fraDato", &TStatusBillede::fraDato, &TStatusBillede::SetfraDato)
    .Property("likviditetStatus", &TStatusBillede::likviditetStatus, &TStatusBillede::SetlikviditetStatus)
    .Property("momsStatus", &TStatusBillede::momsStatus, &TStatusBillede::SetmomsStatus)
    .Property("skatStatus", &TStatusBillede::skatStatus, &TStatusBillede::SetskatStatus)
    .Property("tilDato", &TStatusBillede::tilDato, &TStatusBillede::SettilDato);
KOV_END_CLASS

TStatusBilledeStateCO::TStatusBilledeStateCO()
    : FFraDato(std::make_unique<TKOVDate>(this, QStringLiteral("fraDato")))
    , FTilDato(std::make_unique<TKOVDate>(this, QStringLiteral("tilDato")))
{ }

TStatusBilledeStateCO::~TStatusBilledeStateCO() = default;

TKOVDate *TStatusBilledeStateCO::fraDato() const
{
    return Loaded(QStringLiteral("fraDato"), FFraDato).get();
}

void TStatusBilledeStateCO::SetfraDato(TKOVDate *Value)
{
    FFraDato->Assign(Value);
}

TKOVDate *TStatusBilledeStateCO::tilDato() const
{
    return Loaded(QStringLiteral("tilDato"), FTilDato).get();
}

void TStatusBilledeStateCO::SettilDato(TKOVDate *Value)
{
    FTilDato->Assign(Value);
}

void TStatusBilledeStateCO::GenberegnOptaellinger(const TStatusBilledeTilstandStateCO::TValgte &Valgte)
{
    TStatusBilledeTilstandStateCO::Optael(
        Valgte, faerdigAccepteredeNotater(), faerdigAabneNotater(), FBFaerdigAccepteredeNotater, FBFaerdigAabneNotater);
    Notify(nullptr, KOVNotice::Changed, nullptr);
}

void TStatusBilledeStateCO::Assign(TObject *Source)
{
    auto *source = dynamic_cast<TStatusBillede *>(Source);
    if (!source)
        return;
    inherited::Assign(Source);
    SetdriftStatus(source->driftStatus());
    SetfaerdigAccepteredeNotater(source->faerdigAccepteredeNotater());
    SetfaerdigTilstandDrift(source->faerdigTilstandDrift());
    SetfaerdigTilstandLikv(source->faerdigTilstandLikv());
    SetfaerdigTilstandMoms(source->faerdigTilstandMoms());
    SetfaerdigTilstandSkat(source->faerdigTilstandSkat());
    SetfaerdigAabneNotater(source->faerdigAabneNotater());
    SetfraDato(source->fraDato());
    SetlikviditetStatus(source->likviditetStatus());
    SetmomsStatus(source->momsStatus());
    SetskatStatus(source->skatStatus());
    SettilDato(source->tilDato());
}

void TStatusBilledeStateCO::CopyState(bool Save)
{
    inherited::CopyState(Save);
    if (Save) {
        auto value = std::make_shared<opgoerelse::TStatusBilledeState>();
        value->setId(ObjectID());
        value->setFraDato(FFraDato->AsInteger());
        value->setTilDato(FTilDato->AsInteger());
        value->setDriftStatus(FDriftStatus);
        value->setLikviditetStatus(FLikviditetStatus);
        value->setMomsStatus(FMomsStatus);
        value->setSkatStatus(FSkatStatus);
        value->setFaerdigTilstandMoms(FFaerdigTilstandMoms);
        value->setFaerdigTilstandSkat(FFaerdigTilstandSkat);
        value->setFaerdigTilstanddrift(FFaerdigTilstandDrift);
        value->setFaerdigTilstandLikv(FFaerdigTilstandLikv);
        value->setFaerdigAabneNotater(FFaerdigAabneNotater);
        value->setFaerdigAccepteredeNotater(FFaerdigAccepteredeNotater);
        SetState(value);
        return;
    }
    const auto value = StateAs<opgoerelse::TStatusBilledeState>();
    if (!value)
        return;
    SetObjectID(value->id());
    if (value->id().isEmpty())
        return;
    {
        // The dates are loaded, not edited: their changes stay out of the edit log.
        const bool tracking = Tracking();
        SetTracking(false);
        auto restore = qScopeGuard([this, tracking] { SetTracking(tracking); });
        FFraDato->SetAsInteger(value->fraDato());
        FTilDato->SetAsInteger(value->tilDato());
    }
    FDriftStatus = value->driftStatus();
    FLikviditetStatus = value->likviditetStatus();
    FMomsStatus = value->momsStatus();
    FSkatStatus = value->skatStatus();
    FFaerdigTilstandMoms = value->faerdigTilstandMoms();
    FFaerdigTilstandSkat = value->faerdigTilstandSkat();
    FFaerdigTilstandDrift = value->faerdigTilstanddrift();
    FFaerdigTilstandLikv = value->faerdigTilstandLikv();
    FFaerdigAabneNotater = value->faerdigAabneNotater();
    FFaerdigAccepteredeNotater = value->faerdigAccepteredeNotater();
    if (Reloading() && IsRegistered())
        Notify(nullptr, KOVNotice::Changed, nullptr);
}
