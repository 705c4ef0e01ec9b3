#include "modules/sikkerhed/businessclasses/BrugerStateCO.h"

#include <QScopeGuard>

#include "interfaces/sikkerhed/dk_kov_q27_sikkerhed_i.h"
#include "kovtools/KOVClassBuilder.h"
#include "kovtools/KOVDate.h"
#include "modules/main/FacadeCalls.h"
#include "modules/main/SystemKlasse.h"
#include "modules/sikkerhed/businessclasses/SikkerhedFacadeCO.h"

using TBruger = TBrugerStateCO;

KOV_BEGIN_CLASS(TBrugerStateCO, TQ27CorbaObject)
    .Property("ajourfoertDato", &TBruger::ajourfoertDato, &TBruger::SetajourfoertDato)
    .Property("ajourfoertInitialer", &TBruger::ajourfoertInitialer, &TBruger::SetajourfoertInitialer)
    .Property("brugerID", &TBruger::brugerID, &TBruger::SetbrugerID)
    .Property("brugerType", &TBruger::brugerType, &TBruger::SetbrugerType)
    .Property("ejendomsNummer", &TBruger::ejendomsNummer, &TBruger::SetejendomsNummer)
    .Property("eMailAdr", &TBruger::eMailAdr, &TBruger::SeteMailAdr)
    .Property("inaktivBruger", &TBruger::inaktivBruger, &TBruger::SetinaktivBruger)
    .Property("kredsID", &TBruger::kredsID, &TBruger::SetkredsID)
    .Property("kredsNummer", &TBruger::kredsNummer, &TBruger::SetkredsNummer)
    .Property("logonForsoeg", &TBruger::logonForsoeg, &TBruger::SetlogonForsoeg)
    .Property("navn", &TBruger::navn, &TBruger::Setnavn)
    .Property("password", &TBruger::password, &TBruger::Setpassword)
    .Property("passwordMidlertidigt", &TBruger::passwordMidlertidigt, &TBruger::SetpasswordMidlertidigt)
    .Property("sidsteLogonDato", &TBruger::sidsteLogonDato, &TBruger::SetsidsteLogonDato)
    .Property("skiftKodeSenest", &TBruger::skiftKodeSenest, &TBruger::SetskiftKodeSenest)
    .Property("demoBruger", &TBruger::demoBruger, &TBruger::SetdemoBruger);
KOV_END_CLASS

namespace {

// The user type a new user gets from the user who creates it; 0 leaves it unset.
int NyBrugertype(const TSystemKlasse &System)
{
    switch (System.aktuelBrugertype()) {
    case 10:
        return System.systemAdministrator() ? 21 : 10;
    case 12:
        return 12;
    case 21:
        return 20;
    default:
        return 0;
    }
}

} // namespace

TBrugerStateCO::TBrugerStateCO()
    : FAjourfoertDato(std::make_unique<TKOVDate>(this, QStringLiteral("ajourfoertDato")))
    , FSidsteLogonDato(std::make_unique<TKOVDate>(this, QStringLiteral("sidsteLogonDato")))
    , FSkiftKodeSenest(std::make_unique<TKOVDate>(this, QStringLiteral("skiftKodeSenest")))
{ }

TBrugerStateCO::~TBrugerStateCO() = default;

void TBrugerStateCO::CreateNew()
{
    // Read before the object is registered, so that a missing system object leaves nothing behind.
    const int brugertype = NyBrugertype(FacadeCalls::System());
    inherited::CreateNew();
    if (brugertype != 0)
        SetbrugerType(brugertype);
    FEjendomsNummer = NullInt;
}

TKOVDate *TBrugerStateCO::ajourfoertDato() const
{
    return Loaded(QStringLiteral("ajourfoertDato"), FAjourfoertDato).get();
}

void TBrugerStateCO::SetajourfoertDato(TKOVDate *Value)
{
    FAjourfoertDato->Assign(Value);
}

QString TBrugerStateCO::ajourfoertInitialer() const
{
    return Loaded(QStringLiteral("ajourfoertInitialer"), FAjourfoertInitialer);
}

void TBrugerStateCO::SetajourfoertInitialer(const QString &Value)
{
    SetField(QStringLiteral("ajourfoertInitialer"), FAjourfoertInitialer, Value);
}

QString TBrugerStateCO::brugerID() const
{
    return Loaded(QStringLiteral("brugerID"), FBrugerID);
}

void TBrugerStateCO::SetbrugerID(const QString &Value)
{
    SetField(QStringLiteral("brugerID"), FBrugerID, Value);
}

int TBrugerStateCO::brugerType() const
{
    return Loaded(QStringLiteral("brugerType"), FBrugerType);
}

void TBrugerStateCO::SetbrugerType(int Value)
{
    SetField(QStringLiteral("brugerType"), FBrugerType, Value);
}

int TBrugerStateCO::ejendomsNummer() const
{
    return Loaded(QStringLiteral("ejendomsNummer"), FEjendomsNummer);
}

void TBrugerStateCO::SetejendomsNummer(int Value)
{
    SetField(QStringLiteral("ejendomsNummer"), FEjendomsNummer, Value);
}

QString TBrugerStateCO::eMailAdr() const
{
    return Loaded(QStringLiteral("eMailAdr"), FEMailAdr);
}

void TBrugerStateCO::SeteMailAdr(const QString &Value)
{
    SetField(QStringLiteral("eMailAdr"), FEMailAdr, Value);
}

bool TBrugerStateCO::inaktivBruger() const
{
    return Loaded(QStringLiteral("inaktivBruger"), FInaktivBruger);
}

void TBrugerStateCO::SetinaktivBruger(bool Value)
{
    SetField(QStringLiteral("inaktivBruger"), FInaktivBruger, Value);
}

QString TBrugerStateCO::kredsID() const
{
    return Loaded(QStringLiteral("kredsID"), FKredsID);
}

void TBrugerStateCO::SetkredsID(const QString &Value)
{
    SetField(QStringLiteral("kredsID"), FKredsID, Value);
}

int TBrugerStateCO::kredsNummer() const
{
    return Loaded(QStringLiteral("kredsNummer"), FKredsNummer);
}

void TBrugerStateCO::SetkredsNummer(int Value)
{
    SetField(QStringLiteral("kredsNummer"), FKredsNummer, Value);
}

int TBrugerStateCO::logonForsoeg() const
{
    return Loaded(QStringLiteral("logonForsoeg"), FLogonForsoeg);
}

void TBrugerStateCO::SetlogonForsoeg(int Value)
{
    SetField(QStringLiteral("logonForsoeg"), FLogonForsoeg, Value);
}

QString TBrugerStateCO::navn() const
{
    return Loaded(QStringLiteral("navn"), FNavn);
}

void TBrugerStateCO::Setnavn(const QString &Value)
{
    SetField(QStringLiteral("navn"), FNavn, Value);
}

QString TBrugerStateCO::password() const
{
    return Loaded(QStringLiteral("password"), FPassword);
}

void TBrugerStateCO::Setpassword(const QString &Value)
{
    SetField(QStringLiteral("password"), FPassword, Value);
}

bool TBrugerStateCO::passwordMidlertidigt() const
{
    return Loaded(QStringLiteral("passwordMidlertidigt"), FPasswordMidlertidigt);
}

void TBrugerStateCO::SetpasswordMidlertidigt(bool Value)
{
    SetField(QStringLiteral("passwordMidlertidigt"), FPasswordMidlertidigt, Value);
}

TKOVDate *TBrugerStateCO::sidsteLogonDato() const
{
    return Loaded(QStringLiteral("sidsteLogonDato"), FSidsteLogonDato).get();
}

void TBrugerStateCO::SetsidsteLogonDato(TKOVDate *Value)
{
    FSidsteLogonDato->Assign(Value);
}

TKOVDate *TBrugerStateCO::skiftKodeSenest() const
{
    return Loaded(QStringLiteral("skiftKodeSenest"), FSkiftKodeSenest).get();
}

void TBrugerStateCO::SetskiftKodeSenest(TKOVDate *Value)
{
    FSkiftKodeSenest->Assign(Value);
}

bool TBrugerStateCO::demoBruger() const
{
    return Loaded(QStringLiteral("demoBruger"), FDemoBruger);
}

void TBrugerStateCO::SetdemoBruger(bool Value)
{
    SetField(QStringLiteral("demoBruger"), FDemoBruger, Value);
}

void TBrugerStateCO::Assign(TObject *Source)
{
    auto *source = dynamic_cast<TBruger *>(Source);
    if (!source)
        return;
    inherited::Assign(Source);
    SetajourfoertDato(source->ajourfoertDato());
    SetajourfoertInitialer(source->ajourfoertInitialer());
    SetbrugerID(source->brugerID());
    SetbrugerType(source->brugerType());
    SetejendomsNummer(source->ejendomsNummer());
    SeteMailAdr(source->eMailAdr());
    SetinaktivBruger(source->inaktivBruger());
    SetkredsID(source->kredsID());
    SetkredsNummer(source->kredsNummer());
    SetlogonForsoeg(source->logonForsoeg());
    Setnavn(source->navn());
    // The copy sends what the source would send: its stored password, or the one typed into it.
    FServerPassword = source->FServerPassword;
    Setpassword(source->password());
    SetpasswordMidlertidigt(source->passwordMidlertidigt());
    SetsidsteLogonDato(source->sidsteLogonDato());
    SetskiftKodeSenest(source->skiftKodeSenest());
    SetdemoBruger(source->demoBruger());
}

void TBrugerStateCO::CopyState(bool Save)
{
    inherited::CopyState(Save);
    if (Save) {
        auto value = std::make_shared<sikkerhed::TBrugerState>();
        value->setId(ObjectID());
        value->setKredsID(TSikkerhedFacadeCO::EnCryptString(FKredsID));
        value->setBrugerID(TSikkerhedFacadeCO::EnCryptString(FBrugerID));
        value->setKredsNummer(IntFromNull(FKredsNummer));
        value->setBrugerType(FBrugerType);
        value->setPassword(FPassword.isEmpty() ? FServerPassword : TSikkerhedFacadeCO::EnCryptString(FPassword));
        value->setPasswordMidlertidigt(FPasswordMidlertidigt);
        value->setSidsteLogonDato(FSidsteLogonDato->AsInteger());
        value->setLogonForsoeg(FLogonForsoeg);
        value->setSkiftKodeSenest(FSkiftKodeSenest->AsInteger());
        value->setEjendomsNummer(IntFromNull(FEjendomsNummer));
        value->setNavn(FNavn);
        value->setEMailAdr(FEMailAdr);
        value->setInaktivBruger(FInaktivBruger);
        value->setDemoBruger(FDemoBruger);
        value->setAjourfoertDato(FAjourfoertDato->AsInteger());
        value->setAjourfoertInitialer(FAjourfoertInitialer);
        SetState(value);
        return;
    }
    const auto value = StateAs<sikkerhed::TBrugerState>();
    if (!value)
        return;
    SetObjectID(value->id());
    if (value->id().isEmpty())
        return;
    // The ids and dates first: a user id that does not decipher or a date the calendar does not know
    // stops the load before a field changed, so no enciphered text is ever held as a clear one.
    const QString brugerID = TSikkerhedFacadeCO::DeCryptString(value->brugerID());
    const QString kredsID
        = value->kredsID().isEmpty() ? QString() : TSikkerhedFacadeCO::DeCryptString(value->kredsID());
    {
        const bool tracking = Tracking();
        SetTracking(false);
        auto restore = qScopeGuard([this, tracking] { SetTracking(tracking); });
        FAjourfoertDato->SetAsInteger(value->ajourfoertDato());
        FSidsteLogonDato->SetAsInteger(value->sidsteLogonDato());
        FSkiftKodeSenest->SetAsInteger(value->skiftKodeSenest());
    }
    FAjourfoertInitialer = value->ajourfoertInitialer();
    FBrugerID = brugerID;
    FBrugerType = value->brugerType();
    FEjendomsNummer = IntToNull(value->ejendomsNummer());
    FEMailAdr = value->eMailAdr();
    FInaktivBruger = value->inaktivBruger();
    FKredsID = kredsID;
    FKredsNummer = IntToNull(value->kredsNummer());
    FLogonForsoeg = value->logonForsoeg();
    FNavn = value->navn();
    FServerPassword = value->password();
    FPassword.clear();
    FPasswordMidlertidigt = value->passwordMidlertidigt();
    FDemoBruger = value->demoBruger();
    if (Reloading() && IsRegistered())
        Notify(nullptr, KOVNotice::Changed, nullptr);
}

std::shared_ptr<sikkerhed::TBrugerState> TBrugerStateCO::GetState()
{
    RunCopyState(true);
    auto value = StateAs<sikkerhed::TBrugerState>();
    SetState(nullptr);
    return value;
}
