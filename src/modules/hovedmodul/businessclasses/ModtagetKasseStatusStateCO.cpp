#include "modules/hovedmodul/businessclasses/ModtagetKasseStatusStateCO.h"

#include <QScopeGuard>

#include "interfaces/hovedmodul/dk_kov_q27_hovedmodul_i.h"
#include "kovtools/KOVClassBuilder.h"
#include "kovtools/KOVDate.h"

using TStatus = TModtagetKasseStatusStateCO;

KOV_BEGIN_CLASS(TModtagetKasseStatusStateCO, TQ27CorbaObject)
    .Property("systemNummer", &TStatus::systemNummer, &TStatus::SetsystemNummer)
    .Property("ejendomsNummer", &TStatus::ejendomsNummer, &TStatus::SetejendomsNummer)
    .Property("ejendomsEjerNavn", &TStatus::ejendomsEjerNavn, &TStatus::SetejendomsEjerNavn)
    .Property("hold", &TStatus::hold, &TStatus::Sethold)
    .Property("aar", &TStatus::aar, &TStatus::Setaar)
    .Property("modtagetType", &TStatus::modtagetType, &TStatus::SetmodtagetType)
    .Property("ajourfoertDato", &TStatus::ajourfoertDato, &TStatus::SetajourfoertDato)
    .Property("ajourfoertInitialer", &TStatus::ajourfoertInitialer, &TStatus::SetajourfoertInitialer);
KOV_END_CLASS

namespace {

// The screen reads a flag per month: a short list from the server or a caller counts the missing
// months as not received.
QList<bool> WithEveryMonth(QList<bool> Flags)
{
    while (Flags.size() < TModtagetKasseStatusStateCO::Maaneder)
        Flags.append(false);
    return Flags;
}

} // namespace

TModtagetKasseStatusStateCO::TModtagetKasseStatusStateCO()
    : FAjourfoertDato(std::make_unique<TKOVDate>(this, QStringLiteral("ajourfoertDato")))
{ }

TModtagetKasseStatusStateCO::~TModtagetKasseStatusStateCO() = default;

void TModtagetKasseStatusStateCO::CreateNew()
{
    inherited::CreateNew();
    FModtaget = WithEveryMonth({});
}

int TModtagetKasseStatusStateCO::systemNummer() const
{
    return Loaded(QStringLiteral("systemNummer"), FSystemNummer);
}

void TModtagetKasseStatusStateCO::SetsystemNummer(int Value)
{
    SetField(QStringLiteral("systemNummer"), FSystemNummer, Value);
}

int TModtagetKasseStatusStateCO::ejendomsNummer() const
{
    return Loaded(QStringLiteral("ejendomsNummer"), FEjendomsNummer);
}

void TModtagetKasseStatusStateCO::SetejendomsNummer(int Value)
{
    SetField(QStringLiteral("ejendomsNummer"), FEjendomsNummer, Value);
}

QString TModtagetKasseStatusStateCO::ejendomsEjerNavn() const
{
    return Loaded(QStringLiteral("ejendomsEjerNavn"), FEjendomsEjerNavn);
}

void TModtagetKasseStatusStateCO::SetejendomsEjerNavn(const QString &Value)
{
    SetField(QStringLiteral("ejendomsEjerNavn"), FEjendomsEjerNavn, Value);
}

QString TModtagetKasseStatusStateCO::hold() const
{
    return Loaded(QStringLiteral("hold"), FHold);
}

void TModtagetKasseStatusStateCO::Sethold(const QString &Value)
{
    SetField(QStringLiteral("hold"), FHold, Value);
}

int TModtagetKasseStatusStateCO::aar() const
{
    return Loaded(QStringLiteral("aar"), FAar);
}

void TModtagetKasseStatusStateCO::Setaar(int Value)
{
    SetField(QStringLiteral("aar"), FAar, Value);
}

int TModtagetKasseStatusStateCO::modtagetType() const
{
    return Loaded(QStringLiteral("modtagetType"), FModtagetType);
}

void TModtagetKasseStatusStateCO::SetmodtagetType(int Value)
{
    SetField(QStringLiteral("modtagetType"), FModtagetType, Value);
}

QList<bool> &TModtagetKasseStatusStateCO::modtaget()
{
    CheckLoaded(QStringLiteral("modtaget"));
    return FModtaget;
}

void TModtagetKasseStatusStateCO::Setmodtaget(const QList<bool> &Value)
{
    SetField(QStringLiteral("modtaget"), FModtaget, WithEveryMonth(Value));
}

TKOVDate *TModtagetKasseStatusStateCO::ajourfoertDato() const
{
    return Loaded(QStringLiteral("ajourfoertDato"), FAjourfoertDato).get();
}

void TModtagetKasseStatusStateCO::SetajourfoertDato(TKOVDate *Value)
{
    FAjourfoertDato->Assign(Value);
}

QString TModtagetKasseStatusStateCO::ajourfoertInitialer() const
{
    return Loaded(QStringLiteral("ajourfoertInitialer"), FAjourfoertInitialer);
}

void TModtagetKasseStatusStateCO::SetajourfoertInitialer(const QString &Value)
{
    SetField(QStringLiteral("ajourfoertInitialer"), FAjourfoertInitialer, Value);
}

void TModtagetKasseStatusStateCO::Assign(TObject *Source)
{
    auto *source = dynamic_cast<TStatus *>(Source);
    if (!source)
        return;
    inherited::Assign(Source);
    SetsystemNummer(source->systemNummer());
    SetejendomsNummer(source->ejendomsNummer());
    SetejendomsEjerNavn(source->ejendomsEjerNavn());
    Sethold(source->hold());
    Setaar(source->aar());
    SetmodtagetType(source->modtagetType());
    Setmodtaget(source->modtaget());
    SetajourfoertInitialer(source->ajourfoertInitialer());
}

void TModtagetKasseStatusStateCO::CopyState(bool Save)
{
    inherited::CopyState(Save);
    // Names are stored with "*" for a blank; the object holds them as shown.
    auto blanks = qScopeGuard([this] { FEjendomsEjerNavn.replace(QLatin1Char('*'), QLatin1Char(' ')); });
    if (Save) {
        auto value = std::make_shared<hovedmodul::TModtagetKasseStatusState>();
        value->setId(ObjectID());
        value->setSystemNummer(FSystemNummer);
        value->setModtagetType(FModtagetType);
        value->setAar(FAar);
        value->setEjendomsNummer(FEjendomsNummer);
        value->setEjendomsEjerNavn(FEjendomsEjerNavn);
        value->setHold(FHold);
        value->setModtaget(FModtaget);
        value->setAjourfoertDato(FAjourfoertDato->AsInteger());
        value->setAjourfoertInitialer(FAjourfoertInitialer);
        SetState(value);
        return;
    }
    const auto value = StateAs<hovedmodul::TModtagetKasseStatusState>();
    if (!value)
        return;
    SetObjectID(value->id());
    if (value->id().isEmpty())
        return;
    CopyFromState(*value);
    if (Reloading() && IsRegistered())
        Notify(nullptr, KOVNotice::Changed, nullptr);
}

void TModtagetKasseStatusStateCO::CopyFromState(const hovedmodul::TModtagetKasseStatusState &Value)
{
    // The date first: a date the calendar does not know stops the load before anything changed. It
    // is written like the fields, without an edit-log entry or a notice of its own.
    {
        const bool tracking = Tracking();
        SetTracking(false);
        auto restore = qScopeGuard([this, tracking] { SetTracking(tracking); });
        FAjourfoertDato->SetAsInteger(Value.ajourfoertDato());
    }
    FSystemNummer = Value.systemNummer();
    FModtagetType = Value.modtagetType();
    FAar = Value.aar();
    FEjendomsNummer = Value.ejendomsNummer();
    FEjendomsEjerNavn = Value.ejendomsEjerNavn();
    FHold = Value.hold();
    FModtaget = WithEveryMonth(Value.modtaget());
    FAjourfoertInitialer = Value.ajourfoertInitialer();
}

std::shared_ptr<hovedmodul::TModtagetKasseStatusState> TModtagetKasseStatusStateCO::GetState()
{
    RunCopyState(true);
    auto value = StateAs<hovedmodul::TModtagetKasseStatusState>();
    SetState(nullptr);
    return value;
}
