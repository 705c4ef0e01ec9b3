// The security facade: log-on and the lock on the selected property, password changes, districts,
// users, farmers' user types, legalisations and new properties. Every operation wants a logged-on
// session; maintenance wants an administrator (server type 1, or type 21 for his own district).

#include <sqlite3.h>

#include "StandinContext.h"
#include "StandinDatabase.h"
#include "StandinFault.h"
#include "modules/StandinModules.h"
#include "modules/sikkerhed/Sikkerhed.h"
#include "platform/RndCrypt.h"

namespace Sikkerhed {

// Decides who may call what in the security module and offers the lookups and conversions its
// handlers share. A handler turns the call into a stored user with SessionUser and passes that
// record to a Require function, which returns quietly or throws the exception built by Refusal.
// RequireKredsRet does both steps itself, starting from a property. The rest puts stored users
// into the form in which they travel, and joins the units' schemas, demo data and handlers into
// one module record.
EStandinFault Refusal(const TFejl &Fejl)
{
    return EStandinFault::InvalidState(QString::fromUtf8(Fejl.Text), Fejl.Code);
}

TUserRecord SessionUser(const TCall &Call, sqlite3 *Db)
{
    // Read from the database again rather than taken from the session, so a changed type or
    // district, or a deactivation, counts from the next call.
    std::optional<TUserRecord> user;
    if (Call.User)
        user = TUserDirectory::Read(Db, Call.User->UserId);
    if (!user || user->Inaktiv)
        throw Refusal(kBrugerUkendt);
    return *user;
}

bool IsKredsAdministrator(const TUserRecord &User, int KredsNr)
{
    // A user without a district has -1, so without the KredsNr >= 0 test he would match a property
    // or user that has none either.
    return User.UserType == kSystemAdministrator
        || (User.UserType == kKredsAdministrator && KredsNr >= 0 && User.KredsNr == KredsNr);
}

void RequireSystemAdministrator(const TUserRecord &User)
{
    if (User.UserType != kSystemAdministrator)
        throw Refusal(kIngenAdgang);
}

void RequireKredsAdministrator(const TUserRecord &User, int KredsNr)
{
    if (!IsKredsAdministrator(User, KredsNr))
        throw Refusal(kIngenAdgang);
}

void RequireAdministrator(const TUserRecord &User)
{
    // Checks the type only. The caller must still narrow a district administrator to his own
    // district, as listLegaliseringer does in its WHERE.
    if (User.UserType != kSystemAdministrator && User.UserType != kKredsAdministrator)
        throw Refusal(kIngenAdgang);
}

void RequireKredsRet(const TCall &Call, sqlite3 *Db, int SystemNummer)
{
    const TUserRecord user = SessionUser(Call, Db);
    if (user.UserType == kSystemAdministrator)
        return;
    TSqlStatement q(Db, "SELECT kreds_nr FROM ejendom WHERE system_nummer = ?1");
    q.Bind(1, SystemNummer);
    // An unknown property gives -1 and is refused like a foreign one. In the property's own
    // district types 10 and 21 pass, while 20 and 30 do not.
    const int kreds = q.Step() ? int(q.Int(0)) : -1;
    if (user.UserType >= 30 || user.UserType == kKredsMedarbejder || kreds < 0 || user.KredsNr != kreds)
        throw Refusal(kIngenAdgang);
}

QString KredsIdOf(sqlite3 *Db, int KredsNr)
{
    TSqlStatement q(Db, "SELECT kreds_id FROM kreds_sikkerhed WHERE kreds_nr = ?1");
    q.Bind(1, KredsNr);
    return q.Step() ? q.Text(0) : QString();
}

bool KredsFindes(sqlite3 *Db, int KredsNr)
{
    TSqlStatement q(Db, "SELECT 1 FROM kreds WHERE kreds_nr = ?1");
    q.Bind(1, KredsNr);
    return q.Step();
}

int LegaliseringsType(sqlite3 *Db, const QString &BrugerId, int EjendomsNummer, int KredsNr)
{
    // The comparison sorts as 1 or 0, so DESC puts the wanted district first and the lowest number
    // decides otherwise. With legalisations in districts 3, 5 and 7, KredsNr 5 picks 5 and KredsNr
    // 9 picks 3.
    TSqlStatement q(Db,
        "SELECT l.bruger_type FROM legalisering l JOIN ejendom e ON e.system_nummer = l.system_nummer "
        "WHERE l.bruger_id = ?1 AND e.ejendoms_nummer = ?2 ORDER BY e.kreds_nr = ?3 DESC, e.kreds_nr LIMIT 1");
    q.Bind(1, BrugerId).Bind(2, EjendomsNummer).Bind(3, KredsNr);
    return q.Step() ? int(q.Int(0)) : 0;
}

QString Encipher(const TCall &Call, const QString &Text)
{
    return RndCrypt::EnCryptString(Text, Call.Server.CredentialsKey);
}

QString Decipher(const TCall &Call, const QString &Text, const char *What)
{
    try {
        // A decoding failure is turned into an application fault that names the field through
        // What, not the text received.
        return RndCrypt::DeCryptString(Text, Call.Server.CredentialsKey);
    } catch (const Exception &) {
        throw EStandinFault::Application(QStringLiteral("%1 kunne ikke læses.").arg(QString::fromUtf8(What)));
    }
}

sikkerhed::BrugerState BrugerStateOf(const TCall &Call, sqlite3 *Db, const TUserRecord &User)
{
    auto b = std::make_shared<sikkerhed::TBrugerState>();
    b->setId(User.UserId);
    const QString kredsId = User.KredsNr < 0 ? QString() : KredsIdOf(Db, User.KredsNr);
    b->setKredsID(kredsId.isEmpty() ? QString() : Encipher(Call, kredsId));
    b->setBrugerID(Encipher(Call, User.UserId));
    // No district is -1 in the database but 0 in the state sent; KredsOfBruger turns 0 back into
    // -1 when the user is saved.
    b->setKredsNummer(User.KredsNr < 0 ? 0 : User.KredsNr);
    b->setBrugerType(User.UserType);
    b->setPasswordMidlertidigt(User.PasswordMidlertidigt);
    b->setSidsteLogonDato(User.SidsteLogonDato);
    b->setLogonForsoeg(User.LogonForsoeg);
    b->setSkiftKodeSenest(User.SkiftKodeSenest);
    b->setEjendomsNummer(User.EjendomsNummer);
    // A user tied to no one property but legalised to some works through his legalisations.
    if (User.EjendomsNummer == 0) {
        TSqlStatement legaliseret(Db, "SELECT 1 FROM legalisering WHERE bruger_id = ?1 LIMIT 1");
        legaliseret.Bind(1, User.UserId);
        if (legaliseret.Step())
            b->setEjendomsNummer(-1);
    }
    b->setNavn(User.Name);
    b->setEMailAdr(User.Email);
    b->setInaktivBruger(User.Inaktiv);
    b->setDemoBruger(User.Demo);
    b->setAjourfoertDato(User.AjourDato);
    b->setAjourfoertInitialer(User.AjourInit);
    return b;
}

namespace {

void RegisterHandlers(TDispatcher &D)
{
    auto &facade = D.Serve<Sikkerhed::TFacade>();
    Sikkerhed::RegisterLogon(facade);
    Sikkerhed::RegisterKredse(facade);
    Sikkerhed::RegisterBrugere(facade);
    Sikkerhed::RegisterEjendomme(facade);
}

void CreateSchema(sqlite3 *Db)
{
    Sikkerhed::CreateKredsSchema(Db);
    Sikkerhed::CreateLogonSchema(Db);
    Sikkerhed::CreateBrugerSchema(Db);
    Sikkerhed::CreateEjendomSchema(Db);
}

void SeedDemo(sqlite3 *Db)
{
    Sikkerhed::SeedKredsDemo(Db);
    Sikkerhed::SeedBrugerDemo(Db);
}

} // namespace

} // namespace Sikkerhed

// A const at namespace scope has internal linkage by default; this declaration makes the
// definition below visible to other units.
extern const TStandinModule SikkerhedModule;
const TStandinModule SikkerhedModule
    = {"sikkerhed", &Sikkerhed::RegisterHandlers, &Sikkerhed::CreateSchema, &Sikkerhed::SeedDemo};
