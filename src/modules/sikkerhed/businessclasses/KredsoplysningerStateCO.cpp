#include "modules/sikkerhed/businessclasses/KredsoplysningerStateCO.h"

#include <QScopeGuard>

#include "interfaces/sikkerhed/dk_kov_q27_sikkerhed_i.h"
#include "kovtools/KOVClassBuilder.h"
#include "kovtools/KOVDate.h"

using TKreds = TKredsoplysningerStateCO;

KOV_BEGIN_CLASS(TKredsoplysningerStateCO, TQ27CorbaObject)
    .Property("ajourfoertDato", &TKreds::ajourfoertDato, &TKreds::SetajourfoertDato)
    .Property("ajourfoertInitialer", &TKreds::ajourfoertInitialer, &TKreds::SetajourfoertInitialer)
    .Property("kredsID", &TKreds::kredsID, &TKreds::SetkredsID)
    .Property("kredsIDLandmand", &TKreds::kredsIDLandmand, &TKreds::SetkredsIDLandmand)
    .Property("kredsNummer", &TKreds::kredsNummer, &TKreds::SetkredsNummer)
    .Property("navn", &TKreds::navn, &TKreds::Setnavn)
    .Property("serviceKOV", &TKreds::serviceKOV, &TKreds::SetserviceKOV)
    .Property("serviceZJ", &TKreds::serviceZJ, &TKreds::SetserviceZJ)
    .Property("kredsensType", &TKreds::kredsensType, &TKreds::SetkredsensType)
    .Type("KredsType");
KOV_END_CLASS

TKredsoplysningerStateCO::TKredsoplysningerStateCO()
    : FAjourfoertDato(std::make_unique<TKOVDate>(this, QStringLiteral("ajourfoertDato")))
{ }

TKredsoplysningerStateCO::~TKredsoplysningerStateCO() = default;

TKOVDate *TKredsoplysningerStateCO::ajourfoertDato() const
{
    return Loaded(QStringLiteral("ajourfoertDato"), FAjourfoertDato).get();
}

void TKredsoplysningerStateCO::SetajourfoertDato(TKOVDate *Value)
{
    FAjourfoertDato->Assign(Value);
}

QString TKredsoplysningerStateCO::ajourfoertInitialer() const
{
    return Loaded(QStringLiteral("ajourfoertInitialer"), FAjourfoertInitialer);
}

void TKredsoplysningerStateCO::SetajourfoertInitialer(const QString &Value)
{
    SetField(QStringLiteral("ajourfoertInitialer"), FAjourfoertInitialer, Value);
}

QString TKredsoplysningerStateCO::kredsID() const
{
    return Loaded(QStringLiteral("kredsID"), FKredsID);
}

void TKredsoplysningerStateCO::SetkredsID(const QString &Value)
{
    SetField(QStringLiteral("kredsID"), FKredsID, Value);
}

QString TKredsoplysningerStateCO::kredsIDLandmand() const
{
    return Loaded(QStringLiteral("kredsIDLandmand"), FKredsIDLandmand);
}

void TKredsoplysningerStateCO::SetkredsIDLandmand(const QString &Value)
{
    SetField(QStringLiteral("kredsIDLandmand"), FKredsIDLandmand, Value);
}

int TKredsoplysningerStateCO::kredsNummer() const
{
    return Loaded(QStringLiteral("kredsNummer"), FKredsNummer);
}

void TKredsoplysningerStateCO::SetkredsNummer(int Value)
{
    SetField(QStringLiteral("kredsNummer"), FKredsNummer, Value);
}

QString TKredsoplysningerStateCO::navn() const
{
    return Loaded(QStringLiteral("navn"), FNavn);
}

void TKredsoplysningerStateCO::Setnavn(const QString &Value)
{
    SetField(QStringLiteral("navn"), FNavn, Value);
}

bool TKredsoplysningerStateCO::serviceKOV() const
{
    return Loaded(QStringLiteral("serviceKOV"), FServiceKOV);
}

void TKredsoplysningerStateCO::SetserviceKOV(bool Value)
{
    SetField(QStringLiteral("serviceKOV"), FServiceKOV, Value);
}

bool TKredsoplysningerStateCO::serviceZJ() const
{
    return Loaded(QStringLiteral("serviceZJ"), FServiceZJ);
}

void TKredsoplysningerStateCO::SetserviceZJ(bool Value)
{
    SetField(QStringLiteral("serviceZJ"), FServiceZJ, Value);
}

sikkerhed::KredsType TKredsoplysningerStateCO::kredsensType() const
{
    return Loaded(QStringLiteral("kredsensType"), FKredsensType);
}

void TKredsoplysningerStateCO::SetkredsensType(sikkerhed::KredsType Value)
{
    SetField(QStringLiteral("kredsensType"), FKredsensType, Value);
}

void TKredsoplysningerStateCO::Assign(TObject *Source)
{
    auto *source = dynamic_cast<TKreds *>(Source);
    if (!source)
        return;
    inherited::Assign(Source);
    SetajourfoertDato(source->ajourfoertDato());
    SetajourfoertInitialer(source->ajourfoertInitialer());
    SetkredsID(source->kredsID());
    SetkredsIDLandmand(source->kredsIDLandmand());
    SetkredsNummer(source->kredsNummer());
    Setnavn(source->navn());
    SetserviceKOV(source->serviceKOV());
    SetserviceZJ(source->serviceZJ());
    SetkredsensType(source->kredsensType());
}

void TKredsoplysningerStateCO::CopyState(bool Save)
{
    inherited::CopyState(Save);
    if (Save) {
        auto value = std::make_shared<sikkerhed::TKredsoplysningerState>();
        value->setId(ObjectID());
        value->setKredsensType(FKredsensType);
        value->setKredsNummer(FKredsNummer);
        value->setNavn(FNavn);
        value->setKredsID(FKredsID);
        value->setKredsIDLandmand(FKredsIDLandmand);
        value->setServiceZJ(FServiceZJ);
        value->setServiceKOV(FServiceKOV);
        value->setAjourfoertDato(FAjourfoertDato->AsInteger());
        value->setAjourfoertInitialer(FAjourfoertInitialer);
        SetState(value);
        return;
    }
    const auto value = StateAs<sikkerhed::TKredsoplysningerState>();
    if (!value)
        return;
    SetObjectID(value->id());
    if (value->id().isEmpty())
        return;
    // The date first: a date the calendar does not know stops the load before anything changed. It
    // is written like the fields, without an edit-log entry or a notice of its own.
    {
        const bool tracking = Tracking();
        SetTracking(false);
        auto restore = qScopeGuard([this, tracking] { SetTracking(tracking); });
        FAjourfoertDato->SetAsInteger(value->ajourfoertDato());
    }
    FAjourfoertInitialer = value->ajourfoertInitialer();
    FKredsID = value->kredsID();
    FKredsIDLandmand = value->kredsIDLandmand();
    FKredsNummer = value->kredsNummer();
    FNavn = value->navn();
    FServiceKOV = value->serviceKOV();
    FServiceZJ = value->serviceZJ();
    FKredsensType = value->kredsensType();
    if (Reloading() && IsRegistered())
        Notify(nullptr, KOVNotice::Changed, nullptr);
}

std::shared_ptr<sikkerhed::TKredsoplysningerState> TKredsoplysningerStateCO::GetState()
{
    RunCopyState(true);
    auto value = StateAs<sikkerhed::TKredsoplysningerState>();
    SetState(nullptr);
    return value;
}
