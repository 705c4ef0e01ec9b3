#include "modules/hovedmodul/businessclasses/KredsAfdKontaktStateCO.h"

#include <QScopeGuard>

#include "interfaces/hovedmodul/dk_kov_q27_hovedmodul_i.h"
#include "kovtools/KOVClassBuilder.h"
#include "kovtools/KOVDate.h"

using TKontakt = TKredsAfdKontaktStateCO;

KOV_BEGIN_CLASS(TKredsAfdKontaktStateCO, TQ27CorbaObject)
    .Property("kredsNr", &TKontakt::kredsNr, &TKontakt::SetkredsNr)
    .Property("navn", &TKontakt::navn, &TKontakt::Setnavn)
    .Property("funktion", &TKontakt::funktion, &TKontakt::Setfunktion)
    .Property("noter", &TKontakt::noter, &TKontakt::Setnoter)
    .Property("tlfNr", &TKontakt::tlfNr, &TKontakt::SettlfNr)
    .Property("mailAdresse", &TKontakt::mailAdresse, &TKontakt::SetmailAdresse)
    .Property("ajourfoertDato", &TKontakt::ajourfoertDato, &TKontakt::SetajourfoertDato)
    .Property("ajourfoertInitialer", &TKontakt::ajourfoertInitialer, &TKontakt::SetajourfoertInitialer)
    .Property("afdNr", &TKontakt::afdNr, &TKontakt::SetafdNr);
KOV_END_CLASS

TKredsAfdKontaktStateCO::TKredsAfdKontaktStateCO()
    : FAjourfoertDato(std::make_unique<TKOVDate>(this, QStringLiteral("ajourfoertDato")))
{ }

TKredsAfdKontaktStateCO::~TKredsAfdKontaktStateCO() = default;

int TKredsAfdKontaktStateCO::kredsNr() const
{
    return Loaded(QStringLiteral("kredsNr"), FKredsNr);
}

void TKredsAfdKontaktStateCO::SetkredsNr(int Value)
{
    SetField(QStringLiteral("kredsNr"), FKredsNr, Value);
}

int TKredsAfdKontaktStateCO::afdNr() const
{
    return Loaded(QStringLiteral("afdNr"), FAfdNr);
}

void TKredsAfdKontaktStateCO::SetafdNr(int Value)
{
    SetField(QStringLiteral("afdNr"), FAfdNr, Value);
}

QString TKredsAfdKontaktStateCO::navn() const
{
    return Loaded(QStringLiteral("navn"), FNavn);
}

void TKredsAfdKontaktStateCO::Setnavn(const QString &Value)
{
    SetField(QStringLiteral("navn"), FNavn, Value);
}

QString TKredsAfdKontaktStateCO::funktion() const
{
    return Loaded(QStringLiteral("funktion"), FFunktion);
}

void TKredsAfdKontaktStateCO::Setfunktion(const QString &Value)
{
    SetField(QStringLiteral("funktion"), FFunktion, Value);
}

QString TKredsAfdKontaktStateCO::noter() const
{
    return Loaded(QStringLiteral("noter"), FNoter);
}

void TKredsAfdKontaktStateCO::Setnoter(const QString &Value)
{
    SetField(QStringLiteral("noter"), FNoter, Value);
}

int TKredsAfdKontaktStateCO::tlfNr() const
{
    return Loaded(QStringLiteral("tlfNr"), FTlfNr);
}

void TKredsAfdKontaktStateCO::SettlfNr(int Value)
{
    SetField(QStringLiteral("tlfNr"), FTlfNr, Value);
}

QString TKredsAfdKontaktStateCO::mailAdresse() const
{
    return Loaded(QStringLiteral("mailAdresse"), FMailAdresse);
}

void TKredsAfdKontaktStateCO::SetmailAdresse(const QString &Value)
{
    SetField(QStringLiteral("mailAdresse"), FMailAdresse, Value);
}

TKOVDate *TKredsAfdKontaktStateCO::ajourfoertDato() const
{
    return Loaded(QStringLiteral("ajourfoertDato"), FAjourfoertDato).get();
}

void TKredsAfdKontaktStateCO::SetajourfoertDato(TKOVDate *Value)
{
    FAjourfoertDato->Assign(Value);
}

QString TKredsAfdKontaktStateCO::ajourfoertInitialer() const
{
    return Loaded(QStringLiteral("ajourfoertInitialer"), FAjourfoertInitialer);
}

void TKredsAfdKontaktStateCO::SetajourfoertInitialer(const QString &Value)
{
    SetField(QStringLiteral("ajourfoertInitialer"), FAjourfoertInitialer, Value);
}

void TKredsAfdKontaktStateCO::Assign(TObject *Source)
{
    auto *source = dynamic_cast<TKontakt *>(Source);
    if (!source)
        return;
    inherited::Assign(Source);
    SetkredsNr(source->kredsNr());
    Setnavn(source->navn());
    Setfunktion(source->funktion());
    Setnoter(source->noter());
    SettlfNr(source->tlfNr());
    SetmailAdresse(source->mailAdresse());
    SetajourfoertDato(source->ajourfoertDato());
    SetajourfoertInitialer(source->ajourfoertInitialer());
    SetafdNr(source->afdNr());
}

void TKredsAfdKontaktStateCO::CopyState(bool Save)
{
    inherited::CopyState(Save);
    if (Save) {
        auto value = std::make_shared<hovedmodul::TKredsAfdKontaktState>();
        value->setId(ObjectID());
        value->setKredsNr(FKredsNr);
        value->setNavn(FNavn);
        value->setFunktion(FFunktion);
        value->setNoter(FNoter);
        value->setTlfNr(FTlfNr);
        value->setMailAdresse(FMailAdresse);
        value->setAjourfoertDato(FAjourfoertDato->AsInteger());
        value->setAjourfoertInitialer(FAjourfoertInitialer);
        value->setAfdNr(FAfdNr);
        SetState(value);
        return;
    }
    const auto value = StateAs<hovedmodul::TKredsAfdKontaktState>();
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
    FKredsNr = value->kredsNr();
    FNavn = value->navn();
    FFunktion = value->funktion();
    FNoter = value->noter();
    FTlfNr = value->tlfNr();
    FMailAdresse = value->mailAdresse();
    FAjourfoertInitialer = value->ajourfoertInitialer();
    FAfdNr = value->afdNr();
    if (Reloading() && IsRegistered())
        Notify(nullptr, KOVNotice::Changed, nullptr);
}

std::shared_ptr<hovedmodul::TKredsAfdKontaktState> TKredsAfdKontaktStateCO::GetState()
{
    RunCopyState(true);
    auto value = StateAs<hovedmodul::TKredsAfdKontaktState>();
    SetState(nullptr);
    return value;
}
