#include "modules/hovedmodul/businessclasses/KredsAfdStateCO.h"

#include <QScopeGuard>

#include "interfaces/hovedmodul/dk_kov_q27_hovedmodul_i.h"
#include "kovtools/KOVClassBuilder.h"
#include "kovtools/KOVDate.h"
#include "kovtools/KOVSENumber.h"

using TAfd = TKredsAfdStateCO;

KOV_BEGIN_CLASS(TKredsAfdStateCO, TQ27CorbaObject)
    .Property("kredsNr", &TAfd::kredsNr, &TAfd::SetkredsNr)
    .Property("afdNr", &TAfd::afdNr, &TAfd::SetafdNr)
    .Property("navn", &TAfd::navn, &TAfd::Setnavn)
    .Property("seNr", &TAfd::seNr, &TAfd::SetseNr)
    .Property("tastselvId", &TAfd::tastselvId, &TAfd::SettastselvId)
    .Property("tastselvAdgang", &TAfd::tastselvAdgang, &TAfd::SettastselvAdgang)
    .Property("ajourfoertDato", &TAfd::ajourfoertDato, &TAfd::SetajourfoertDato)
    .Property("ajourfoertInitialer", &TAfd::ajourfoertInitialer, &TAfd::SetajourfoertInitialer)
    .Property("kredsId", &TAfd::kredsId, &TAfd::SetkredsId)
    .Property("arkivMail", &TAfd::arkivMail, &TAfd::SetarkivMail);
KOV_END_CLASS

TKredsAfdStateCO::TKredsAfdStateCO()
    : FSeNr(std::make_unique<TKOVSENumber>(this, QStringLiteral("seNr")))
    , FAjourfoertDato(std::make_unique<TKOVDate>(this, QStringLiteral("ajourfoertDato")))
{
    FSeNr->Validation()->CheckLength = false;
    FSeNr->Validation()->CheckModulus = false;
}

TKredsAfdStateCO::~TKredsAfdStateCO() = default;

int TKredsAfdStateCO::kredsNr() const
{
    return Loaded(QStringLiteral("kredsNr"), FKredsNr);
}

void TKredsAfdStateCO::SetkredsNr(int Value)
{
    SetField(QStringLiteral("kredsNr"), FKredsNr, Value);
}

int TKredsAfdStateCO::afdNr() const
{
    return Loaded(QStringLiteral("afdNr"), FAfdNr);
}

void TKredsAfdStateCO::SetafdNr(int Value)
{
    SetField(QStringLiteral("afdNr"), FAfdNr, Value);
}

QString TKredsAfdStateCO::navn() const
{
    return Loaded(QStringLiteral("navn"), FNavn);
}

void TKredsAfdStateCO::Setnavn(const QString &Value)
{
    SetField(QStringLiteral("navn"), FNavn, Value);
}

TKOVSENumber *TKredsAfdStateCO::seNr() const
{
    return Loaded(QStringLiteral("seNr"), FSeNr).get();
}

void TKredsAfdStateCO::SetseNr(TKOVSENumber *Value)
{
    FSeNr->Assign(Value);
}

QString TKredsAfdStateCO::tastselvId() const
{
    return Loaded(QStringLiteral("tastselvId"), FTastselvId);
}

void TKredsAfdStateCO::SettastselvId(const QString &Value)
{
    SetField(QStringLiteral("tastselvId"), FTastselvId, Value);
}

QString TKredsAfdStateCO::tastselvAdgang() const
{
    return Loaded(QStringLiteral("tastselvAdgang"), FTastselvAdgang);
}

void TKredsAfdStateCO::SettastselvAdgang(const QString &Value)
{
    SetField(QStringLiteral("tastselvAdgang"), FTastselvAdgang, Value);
}

QString TKredsAfdStateCO::kredsId() const
{
    return Loaded(QStringLiteral("kredsId"), FKredsId);
}

void TKredsAfdStateCO::SetkredsId(const QString &Value)
{
    SetField(QStringLiteral("kredsId"), FKredsId, Value);
}

QString TKredsAfdStateCO::arkivMail() const
{
    return Loaded(QStringLiteral("arkivMail"), FArkivMail);
}

void TKredsAfdStateCO::SetarkivMail(const QString &Value)
{
    SetField(QStringLiteral("arkivMail"), FArkivMail, Value);
}

TKOVDate *TKredsAfdStateCO::ajourfoertDato() const
{
    return Loaded(QStringLiteral("ajourfoertDato"), FAjourfoertDato).get();
}

void TKredsAfdStateCO::SetajourfoertDato(TKOVDate *Value)
{
    FAjourfoertDato->Assign(Value);
}

QString TKredsAfdStateCO::ajourfoertInitialer() const
{
    return Loaded(QStringLiteral("ajourfoertInitialer"), FAjourfoertInitialer);
}

void TKredsAfdStateCO::SetajourfoertInitialer(const QString &Value)
{
    SetField(QStringLiteral("ajourfoertInitialer"), FAjourfoertInitialer, Value);
}

void TKredsAfdStateCO::Assign(TObject *Source)
{
    auto *source = dynamic_cast<TAfd *>(Source);
    if (!source)
        return;
    inherited::Assign(Source);
    SetkredsNr(source->kredsNr());
    SetafdNr(source->afdNr());
    Setnavn(source->navn());
    SetseNr(source->seNr());
    SettastselvId(source->tastselvId());
    SettastselvAdgang(source->tastselvAdgang());
    SetajourfoertDato(source->ajourfoertDato());
    SetajourfoertInitialer(source->ajourfoertInitialer());
    SetkredsId(source->kredsId());
    SetarkivMail(source->arkivMail());
}

void TKredsAfdStateCO::CopyState(bool Save)
{
    inherited::CopyState(Save);
    if (Save) {
        auto value = std::make_shared<hovedmodul::TKredsAfdState>();
        value->setId(ObjectID());
        value->setKredsNr(FKredsNr);
        value->setAfdNr(FAfdNr);
        value->setNavn(FNavn);
        value->setSeNr(FSeNr->AsInteger());
        value->setTastselvId(FTastselvId);
        value->setTastselvAdgang(FTastselvAdgang);
        value->setAjourfoertDato(FAjourfoertDato->AsInteger());
        value->setAjourfoertInitialer(FAjourfoertInitialer);
        value->setKredsId(FKredsId);
        value->setArkivMail(FArkivMail);
        SetState(value);
        return;
    }
    const auto value = StateAs<hovedmodul::TKredsAfdState>();
    if (!value)
        return;
    SetObjectID(value->id());
    if (value->id().isEmpty())
        return;
    // The date first: a date the calendar does not know stops the load before anything changed. The
    // typed values are written like the fields, without an edit-log entry or a notice of their own.
    {
        const bool tracking = Tracking();
        SetTracking(false);
        auto restore = qScopeGuard([this, tracking] { SetTracking(tracking); });
        FAjourfoertDato->SetAsInteger(value->ajourfoertDato());
        FSeNr->SetAsInteger(value->seNr());
    }
    FKredsNr = value->kredsNr();
    FAfdNr = value->afdNr();
    FNavn = value->navn();
    FTastselvId = value->tastselvId();
    FTastselvAdgang = value->tastselvAdgang();
    FAjourfoertInitialer = value->ajourfoertInitialer();
    FKredsId = value->kredsId();
    FArkivMail = value->arkivMail();
    if (Reloading() && IsRegistered())
        Notify(nullptr, KOVNotice::Changed, nullptr);
}

std::shared_ptr<hovedmodul::TKredsAfdState> TKredsAfdStateCO::GetState()
{
    RunCopyState(true);
    auto value = StateAs<hovedmodul::TKredsAfdState>();
    SetState(nullptr);
    return value;
}
