#include "modules/sikkerhed/businessclasses/BrugerLegaliseringStateCO.h"

#include <QScopeGuard>

#include "interfaces/sikkerhed/dk_kov_q27_sikkerhed_i.h"
#include "kovtools/KOVClassBuilder.h"
#include "kovtools/KOVDate.h"

using TLegalisering = TBrugerLegaliseringStateCO;

KOV_BEGIN_CLASS(TBrugerLegaliseringStateCO, TQ27CorbaObject)
    .Property("ajourfoertDato", &TLegalisering::ajourfoertDato, &TLegalisering::SetajourfoertDato)
    .Property("ajourfoertInitialer", &TLegalisering::ajourfoertInitialer, &TLegalisering::SetajourfoertInitialer)
    .Property("kredsNummer", &TLegalisering::kredsNummer, &TLegalisering::SetkredsNummer)
    .Property("brugerKredsNummer", &TLegalisering::brugerKredsNummer, &TLegalisering::SetbrugerKredsNummer)
    .Property("brugerKredsID", &TLegalisering::brugerKredsID, &TLegalisering::SetbrugerKredsID)
    .Property("brugerKredsNavn", &TLegalisering::brugerKredsNavn, &TLegalisering::SetbrugerKredsNavn)
    .Property("brugerID", &TLegalisering::brugerID, &TLegalisering::SetbrugerID)
    .Property("brugerType", &TLegalisering::brugerType, &TLegalisering::SetbrugerType)
    .Property("ejendomsNummer", &TLegalisering::ejendomsNummer, &TLegalisering::SetejendomsNummer)
    .Property("ejendomNavn", &TLegalisering::ejendomNavn, &TLegalisering::SetejendomNavn)
    .Property("brugerNavn", &TLegalisering::brugerNavn, &TLegalisering::SetbrugerNavn)
    .Property("kredsNavn", &TLegalisering::kredsNavn, &TLegalisering::SetkredsNavn)
    .Property("brugerFindes", &TLegalisering::brugerFindes, &TLegalisering::SetbrugerFindes)
    .Property("fraSikUser", &TLegalisering::fraSikUser, &TLegalisering::SetfraSikUser);
KOV_END_CLASS

TBrugerLegaliseringStateCO::TBrugerLegaliseringStateCO()
    : FAjourfoertDato(std::make_unique<TKOVDate>(this, QStringLiteral("ajourfoertDato")))
{ }

TBrugerLegaliseringStateCO::~TBrugerLegaliseringStateCO() = default;

TKOVDate *TBrugerLegaliseringStateCO::ajourfoertDato() const
{
    return Loaded(QStringLiteral("ajourfoertDato"), FAjourfoertDato).get();
}

void TBrugerLegaliseringStateCO::SetajourfoertDato(TKOVDate *Value)
{
    FAjourfoertDato->Assign(Value);
}

QString TBrugerLegaliseringStateCO::ajourfoertInitialer() const
{
    return Loaded(QStringLiteral("ajourfoertInitialer"), FAjourfoertInitialer);
}

void TBrugerLegaliseringStateCO::SetajourfoertInitialer(const QString &Value)
{
    SetField(QStringLiteral("ajourfoertInitialer"), FAjourfoertInitialer, Value);
}

int TBrugerLegaliseringStateCO::kredsNummer() const
{
    return Loaded(QStringLiteral("kredsNummer"), FKredsNummer);
}

void TBrugerLegaliseringStateCO::SetkredsNummer(int Value)
{
    SetField(QStringLiteral("kredsNummer"), FKredsNummer, Value);
}

int TBrugerLegaliseringStateCO::brugerKredsNummer() const
{
    return Loaded(QStringLiteral("brugerKredsNummer"), FBrugerKredsNummer);
}

void TBrugerLegaliseringStateCO::SetbrugerKredsNummer(int Value)
{
    SetField(QStringLiteral("brugerKredsNummer"), FBrugerKredsNummer, Value);
}

QString TBrugerLegaliseringStateCO::brugerKredsID() const
{
    return Loaded(QStringLiteral("brugerKredsID"), FBrugerKredsID);
}

void TBrugerLegaliseringStateCO::SetbrugerKredsID(const QString &Value)
{
    SetField(QStringLiteral("brugerKredsID"), FBrugerKredsID, Value);
}

QString TBrugerLegaliseringStateCO::brugerKredsNavn() const
{
    return Loaded(QStringLiteral("brugerKredsNavn"), FBrugerKredsNavn);
}

void TBrugerLegaliseringStateCO::SetbrugerKredsNavn(const QString &Value)
{
    SetField(QStringLiteral("brugerKredsNavn"), FBrugerKredsNavn, Value);
}

QString TBrugerLegaliseringStateCO::brugerID() const
{
    return Loaded(QStringLiteral("brugerID"), FBrugerID);
}

void TBrugerLegaliseringStateCO::SetbrugerID(const QString &Value)
{
    SetField(QStringLiteral("brugerID"), FBrugerID, Value);
}

int TBrugerLegaliseringStateCO::brugerType() const
{
    return Loaded(QStringLiteral("brugerType"), FBrugerType);
}

void TBrugerLegaliseringStateCO::SetbrugerType(int Value)
{
    SetField(QStringLiteral("brugerType"), FBrugerType, Value);
}

int TBrugerLegaliseringStateCO::ejendomsNummer() const
{
    return Loaded(QStringLiteral("ejendomsNummer"), FEjendomsNummer);
}

void TBrugerLegaliseringStateCO::SetejendomsNummer(int Value)
{
    SetField(QStringLiteral("ejendomsNummer"), FEjendomsNummer, Value);
}

QString TBrugerLegaliseringStateCO::ejendomNavn() const
{
    return Loaded(QStringLiteral("ejendomNavn"), FEjendomNavn);
}

void TBrugerLegaliseringStateCO::SetejendomNavn(const QString &Value)
{
    SetField(QStringLiteral("ejendomNavn"), FEjendomNavn, Value);
}

QString TBrugerLegaliseringStateCO::brugerNavn() const
{
    return Loaded(QStringLiteral("brugerNavn"), FBrugerNavn);
}

void TBrugerLegaliseringStateCO::SetbrugerNavn(const QString &Value)
{
    SetField(QStringLiteral("brugerNavn"), FBrugerNavn, Value);
}

QString TBrugerLegaliseringStateCO::kredsNavn() const
{
    return Loaded(QStringLiteral("kredsNavn"), FKredsNavn);
}

void TBrugerLegaliseringStateCO::SetkredsNavn(const QString &Value)
{
    SetField(QStringLiteral("kredsNavn"), FKredsNavn, Value);
}

bool TBrugerLegaliseringStateCO::brugerFindes() const
{
    return Loaded(QStringLiteral("brugerFindes"), FBrugerFindes);
}

void TBrugerLegaliseringStateCO::SetbrugerFindes(bool Value)
{
    SetField(QStringLiteral("brugerFindes"), FBrugerFindes, Value);
}

bool TBrugerLegaliseringStateCO::fraSikUser() const
{
    return Loaded(QStringLiteral("fraSikUser"), FFraSikUser);
}

void TBrugerLegaliseringStateCO::SetfraSikUser(bool Value)
{
    SetField(QStringLiteral("fraSikUser"), FFraSikUser, Value);
}

void TBrugerLegaliseringStateCO::Assign(TObject *Source)
{
    auto *source = dynamic_cast<TLegalisering *>(Source);
    if (!source)
        return;
    inherited::Assign(Source);
    SetajourfoertDato(source->ajourfoertDato());
    SetajourfoertInitialer(source->ajourfoertInitialer());
    SetkredsNummer(source->kredsNummer());
    SetbrugerKredsNummer(source->brugerKredsNummer());
    SetbrugerKredsID(source->brugerKredsID());
    SetbrugerKredsNavn(source->brugerKredsNavn());
    SetbrugerID(source->brugerID());
    SetbrugerType(source->brugerType());
    SetejendomsNummer(source->ejendomsNummer());
    SetejendomNavn(source->ejendomNavn());
    SetbrugerNavn(source->brugerNavn());
    SetkredsNavn(source->kredsNavn());
    SetbrugerFindes(source->brugerFindes());
    SetfraSikUser(source->fraSikUser());
}

void TBrugerLegaliseringStateCO::CopyState(bool Save)
{
    inherited::CopyState(Save);
    if (Save) {
        auto value = std::make_shared<sikkerhed::TBrugerLegaliseringState>();
        value->setId(ObjectID());
        value->setKredsNummer(FKredsNummer);
        value->setBrugerKredsNummer(FBrugerKredsNummer);
        value->setBrugerKredsID(FBrugerKredsID);
        value->setBrugerKredsNavn(FBrugerKredsNavn);
        value->setBrugerID(FBrugerID);
        value->setBrugerType(FBrugerType);
        value->setEjendomsNummer(FEjendomsNummer);
        value->setEjendomNavn(FEjendomNavn);
        value->setBrugerNavn(FBrugerNavn);
        value->setBrugerFindes(FBrugerFindes);
        value->setKredsNavn(FKredsNavn);
        value->setAjourfoertDato(FAjourfoertDato->AsInteger());
        value->setAjourfoertInitialer(FAjourfoertInitialer);
        value->setFraSikUser(FFraSikUser);
        SetState(value);
        return;
    }
    const auto value = StateAs<sikkerhed::TBrugerLegaliseringState>();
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
    FKredsNummer = value->kredsNummer();
    FBrugerKredsNummer = value->brugerKredsNummer();
    FBrugerKredsID = value->brugerKredsID();
    FBrugerKredsNavn = value->brugerKredsNavn();
    FBrugerID = value->brugerID();
    FBrugerType = value->brugerType();
    FEjendomsNummer = value->ejendomsNummer();
    FEjendomNavn = value->ejendomNavn();
    FBrugerNavn = value->brugerNavn();
    FBrugerFindes = value->brugerFindes();
    FKredsNavn = value->kredsNavn();
    FAjourfoertInitialer = value->ajourfoertInitialer();
    FFraSikUser = value->fraSikUser();
    if (Reloading() && IsRegistered())
        Notify(nullptr, KOVNotice::Changed, nullptr);
}

std::shared_ptr<sikkerhed::TBrugerLegaliseringState> TBrugerLegaliseringStateCO::GetState()
{
    RunCopyState(true);
    auto value = StateAs<sikkerhed::TBrugerLegaliseringState>();
    SetState(nullptr);
    return value;
}
