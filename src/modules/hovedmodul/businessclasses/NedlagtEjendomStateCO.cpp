#include "modules/hovedmodul/businessclasses/NedlagtEjendomStateCO.h"

#include <QScopeGuard>

#include "interfaces/hovedmodul/dk_kov_q27_hovedmodul_i.h"
#include "kovtools/KOVClassBuilder.h"
#include "kovtools/KOVDate.h"

using TNedlagt = TNedlagtEjendomStateCO;

KOV_BEGIN_CLASS(TNedlagtEjendomStateCO, TQ27CorbaObject)
    .Property("id", &TNedlagt::id, &TNedlagt::Setid)
    .Property("systemNummer", &TNedlagt::systemNummer, &TNedlagt::SetsystemNummer)
    .Property("kredsNummer", &TNedlagt::kredsNummer, &TNedlagt::SetkredsNummer)
    .Property("ejendomsNummer", &TNedlagt::ejendomsNummer, &TNedlagt::SetejendomsNummer)
    .Property("datoSlet", &TNedlagt::datoSlet, &TNedlagt::SetdatoSlet);
KOV_END_CLASS

TNedlagtEjendomStateCO::TNedlagtEjendomStateCO()
    : FDatoSlet(std::make_unique<TKOVDate>(this, QStringLiteral("datoSlet")))
{ }

TNedlagtEjendomStateCO::~TNedlagtEjendomStateCO() = default;

QString TNedlagtEjendomStateCO::id() const
{
    return Loaded(QStringLiteral("id"), FId);
}

void TNedlagtEjendomStateCO::Setid(const QString &Value)
{
    SetField(QStringLiteral("id"), FId, Value);
}

int TNedlagtEjendomStateCO::systemNummer() const
{
    return Loaded(QStringLiteral("systemNummer"), FSystemNummer);
}

void TNedlagtEjendomStateCO::SetsystemNummer(int Value)
{
    SetField(QStringLiteral("systemNummer"), FSystemNummer, Value);
}

int TNedlagtEjendomStateCO::kredsNummer() const
{
    return Loaded(QStringLiteral("kredsNummer"), FKredsNummer);
}

void TNedlagtEjendomStateCO::SetkredsNummer(int Value)
{
    SetField(QStringLiteral("kredsNummer"), FKredsNummer, Value);
}

int TNedlagtEjendomStateCO::ejendomsNummer() const
{
    return Loaded(QStringLiteral("ejendomsNummer"), FEjendomsNummer);
}

void TNedlagtEjendomStateCO::SetejendomsNummer(int Value)
{
    SetField(QStringLiteral("ejendomsNummer"), FEjendomsNummer, Value);
}

TKOVDate *TNedlagtEjendomStateCO::datoSlet() const
{
    return Loaded(QStringLiteral("datoSlet"), FDatoSlet).get();
}

void TNedlagtEjendomStateCO::SetdatoSlet(TKOVDate *Value)
{
    FDatoSlet->Assign(Value);
}

void TNedlagtEjendomStateCO::Assign(TObject *Source)
{
    auto *source = dynamic_cast<TNedlagt *>(Source);
    if (!source)
        return;
    inherited::Assign(Source);
    Setid(source->id());
    SetsystemNummer(source->systemNummer());
    SetkredsNummer(source->kredsNummer());
    SetejendomsNummer(source->ejendomsNummer());
}

void TNedlagtEjendomStateCO::CopyState(bool Save)
{
    inherited::CopyState(Save);
    if (Save) {
        auto value = std::make_shared<hovedmodul::TNedlagtEjendomState>();
        // The id property, not the ObjectID, is sent: a new object goes out with an empty id.
        value->setId(FId);
        value->setSystemNummer(FSystemNummer);
        value->setKredsNummer(FKredsNummer);
        value->setEjendomsNummer(FEjendomsNummer);
        value->setDatoSlet(FDatoSlet->AsInteger());
        SetState(value);
        return;
    }
    const auto value = StateAs<hovedmodul::TNedlagtEjendomState>();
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
        FDatoSlet->SetAsInteger(value->datoSlet());
    }
    FId = value->id();
    FSystemNummer = value->systemNummer();
    FKredsNummer = value->kredsNummer();
    FEjendomsNummer = value->ejendomsNummer();
    if (Reloading() && IsRegistered())
        Notify(nullptr, KOVNotice::Changed, nullptr);
}

std::shared_ptr<hovedmodul::TNedlagtEjendomState> TNedlagtEjendomStateCO::GetState()
{
    RunCopyState(true);
    auto value = StateAs<hovedmodul::TNedlagtEjendomState>();
    SetState(nullptr);
    return value;
}
