// Log-on and log-off of the session's user, the locks on properties (kept with the sessions, so a
// session that logs off, ends or runs out takes its locks along), password changes and the download
// log of client updates.

#include <QDateTime>

#include <sqlite3.h>

#include "PasswordHash.h"
#include "StandinContext.h"
#include "StandinDatabase.h"
#include "StandinFault.h"
#include "StandinRows.h"
#include "modules/hovedmodul/Hovedmodul.h"
#include "modules/sikkerhed/Sikkerhed.h"
#include "platform/Kalender.h"

namespace Sikkerhed {
namespace {

constexpr const char *kSchema[] = {
    R"(CREATE TABLE IF NOT EXISTS download_log (
        id INTEGER PRIMARY KEY,
        bruger_id TEXT NOT NULL,
        klient_navn TEXT NOT NULL,
        dato1 INTEGER NOT NULL,
        tid1 TEXT NOT NULL,
        dato2 INTEGER NOT NULL,
        tid2 TEXT NOT NULL,
        registreret TEXT NOT NULL,
        opdateret TEXT NOT NULL DEFAULT ''))",
};

sikkerhed::LogonInfoState LogonInfo(sqlite3 *Db, const TUserRecord &User)
{
    auto info = std::make_shared<sikkerhed::TLogonInfoState>();
    info->setId(User.UserId);
    info->setBrugerType(User.UserType);
    info->setKredsNummer(User.KredsNr);
    if (User.KredsNr >= 0) {
        TSqlStatement kreds(Db,
            "SELECT kreds_id AS kredsID, kreds_id_landmand AS kredsIDLandmand FROM kreds_sikkerhed WHERE kreds_nr = "
            "?1");
        kreds.Bind(1, User.KredsNr);
        if (kreds.Step())
            ReadMembers(kreds, *info);
    }
    // Empty: the client keeps the user name it logged on with.
    info->setBrugernavn(QString());
    TSqlStatement antal(Db, "SELECT count(*) FROM legalisering WHERE bruger_id = ?1");
    antal.Bind(1, User.UserId);
    info->setAntalEjendomsLegaliseringer(antal.Step() ? int(antal.Int(0)) : 0);
    info->setDemoBruger(User.Demo);
    info->setBrugerEmail(User.Email);
    info->setAktuelEjendom(0);
    return info;
}

// What the log-on asks of the user before he may work: a temporary password or one that has run out
// must be changed; a password that runs out tomorrow may be changed now. Empty when nothing is asked.
generel::InvalidStateStates LogonSpoergsmaal(const TUserRecord &User)
{
    const int today = Hovedmodul::Today();
    const TFejl *fejl = nullptr;
    if (User.PasswordMidlertidigt)
        fejl = &kKodeMidlertidig;
    else if (User.SkiftKodeSenest != 0 && User.SkiftKodeSenest <= today)
        fejl = &kKodeUdloebet;
    else if (User.SkiftKodeSenest == Hovedmodul::Dato(Kalender::IDag().addDays(1)))
        fejl = &kKodeUdloeberIMorgen;
    if (!fejl)
        return {};
    auto state = std::make_shared<generel::TInvalidStateState>();
    state->setErrorCode(fejl->Code);
    state->setErrorText(QString::fromUtf8(fejl->Text));
    return {state};
}

// The system number of property EjendomsNummer, preferring the session's district; 0 for none.
int SystemNummerOf(sqlite3 *Db, int EjendomsNummer, int KredsNr)
{
    TSqlStatement q(Db,
        "SELECT system_nummer FROM ejendom WHERE ejendoms_nummer = ?1 ORDER BY kreds_nr = ?2 DESC, kreds_nr LIMIT 1");
    q.Bind(1, EjendomsNummer).Bind(2, KredsNr);
    return q.Step() ? int(q.Int(0)) : 0;
}

} // namespace

void CreateLogonSchema(sqlite3 *Db)
{
    for (const char *statement : kSchema)
        TStandinDatabase::Exec(Db, statement);
}

// Opening a property, for reading too, wants a legalisation on it; the district's staff with its update
// right open its properties without one (the screen that undoes the locks on a property's work holds it).
constexpr TAccess kLaasRet = TAccess::Change(
    Right::Property("laasSystemNummer", TLegalisation::Read).InOwnDistrictFor(UserGroup::DistrictUpdate));

void RegisterLogon(TFacade &Facade)
{
    // The stand-in keeps no property of the last log-on. A farmer who names a property he is legalised on
    // works there as the legalisation's user type, so that a read legalisation reads only.
    Facade.logPaa(TAccess::Own, [](TCall &C, TFacade::TLogPaa &A) {
        A.Result = C.Server.Db.Transaction([&C, &A](sqlite3 *Db) {
            const TUserRecord user = SessionUser(C, Db);
            TUserDirectory::NoteLogon(Db, user.UserId, Hovedmodul::Today());
            A.fejl = LogonSpoergsmaal(user);
            sikkerhed::LogonInfoState info = LogonInfo(Db, user);
            if (user.UserType >= 30 && A.ejendomsNummer > 0) {
                if (const int type = LegaliseringsType(Db, user.UserId, A.ejendomsNummer, user.KredsNr); type > 0)
                    info->setBrugerType(type);
            }
            return info;
        });
        C.Server.Sessions.SetKlient(C.SessionId, A.klientNavn);
    });

    Facade.hentLogonInfo(TAccess::Read, [](TCall &C, TFacade::THentLogonInfo &A) {
        A.Result = C.Server.Db.With([&C](sqlite3 *Db) { return LogonInfo(Db, SessionUser(C, Db)); });
    });

    // Ends the log-on as releasing the session does; its locks go with it.
    Facade.logAf(TAccess::Own, [](TCall &C, TFacade::TLogAf &) { C.Server.Sessions.LogOff(C.SessionId); });

    Facade.frigivEjendom(
        TAccess::Own, [](TCall &C, TFacade::TFrigivEjendom &) { C.Server.Sessions.UnlockAll(C.SessionId); });

    // System numbers of 0 or below stand for none. A refusal releases nothing either.
    Facade.laasEjendom(kLaasRet, [](TCall &C, TFacade::TLaasEjendom &A) {
        A.laast = false;
        A.Result.clear();
        std::optional<int> kreds;
        if (A.laasSystemNummer > 0) {
            kreds = C.Server.Db.With([&A](sqlite3 *Db) -> std::optional<int> {
                TSqlStatement q(Db, "SELECT kreds_nr FROM ejendom WHERE system_nummer = ?1");
                q.Bind(1, A.laasSystemNummer);
                if (!q.Step())
                    return std::nullopt;
                return int(q.Int(0));
            });
            if (!kreds)
                throw Refusal(kEjendomUkendt);
        }
        if (A.frigivSystemNummer > 0 && A.frigivSystemNummer != A.laasSystemNummer)
            C.Server.Sessions.Unlock(C.SessionId, A.frigivSystemNummer);
        if (!kreds)
            return;
        QString holder;
        A.laast = C.Server.Sessions.Lock(C.SessionId, A.laasSystemNummer, holder);
        A.Result = holder;
        // A property opened in another district (the change of district) moves the session there.
        C.Server.Sessions.SetKreds(C.SessionId, *kreds);
    });

    Facade.ejendomBruger(TAccess::Read, [](TCall &C, TFacade::TEjendomBruger &A) {
        const int systemNummer = C.Server.Db.With([&](sqlite3 *Db) {
            SessionUser(C, Db);
            return SystemNummerOf(Db, A.ejendomsNummer, C.User->KredsNr);
        });
        A.Result = systemNummer > 0 ? C.Server.Sessions.LockHolder(systemNummer) : QString();
    });

    // Whether the client asked because the server demanded the change (tvunget) makes no difference here.
    Facade.skiftPassword(TAccess::Own, [](TCall &C, TFacade::TSkiftPassword &A) {
        // The client sends an empty password as empty text, which is no cipher text.
        const QString ny = A.nyKode.isEmpty() ? QString() : Decipher(C, A.nyKode, "Den nye adgangskode");
        const QString bekraeft
            = A.bekraeftKode.isEmpty() ? QString() : Decipher(C, A.bekraeftKode, "Den gentagne adgangskode");
        if (ny != bekraeft)
            throw Refusal(kKodeForskellig);
        if (ny.size() < kMinKodeLaengde)
            throw Refusal(kKodeForKort);
        if (ny.size() > kMaxKodeLaengde)
            throw Refusal(kKodeForLang);
        // The hash takes its time outside the database lock.
        const TPasswordHash hash = TPasswordHash::Make(ny.toUtf8());
        C.Server.Db.Transaction([&](sqlite3 *Db) {
            const TUserRecord user = SessionUser(C, Db);
            // The service account's password is the configured one.
            if (C.Server.Users.IsServiceAccount(user.UserId))
                throw Refusal(kIngenAdgang);
            TUserDirectory::SetPassword(Db, user.UserId, hash);
            // A password that runs out runs out a period after it was changed; one that never does stays so.
            if (user.SkiftKodeSenest != 0)
                TUserDirectory::SetSkiftKodeSenest(
                    Db, user.UserId, Hovedmodul::Dato(Kalender::IDag().addDays(kKodeGyldigDage)));
        });
    });

    Facade.landmandLogDownload(TAccess::Own, [](TCall &C, TFacade::TLandmandLogDownload &A) {
        A.Result = C.Server.Db.Transaction([&](sqlite3 *Db) {
            const TUserRecord user = SessionUser(C, Db);
            TSqlStatement(Db,
                "INSERT INTO download_log (bruger_id, klient_navn, dato1, tid1, dato2, tid2, registreret) "
                "VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7)")
                .Bind(1, user.UserId)
                .Bind(2, A.klientNavn)
                .Bind(3, A.dato1)
                .Bind(4, A.tid1)
                .Bind(5, A.dato2)
                .Bind(6, A.tid2)
                .Bind(7, Kalender::NuUtc().toString(Qt::ISODate))
                .Run();
            return Hovedmodul::IdOfRow(sqlite3_last_insert_rowid(Db));
        });
    });

    // Only the user who recorded the download may mark it.
    Facade.landmandUpdateDownloadLog(TAccess::Own, [](TCall &C, TFacade::TLandmandUpdateDownloadLog &A) {
        C.Server.Db.Transaction([&](sqlite3 *Db) {
            const TUserRecord user = SessionUser(C, Db);
            TSqlStatement(Db, "UPDATE download_log SET opdateret = ?3 WHERE id = ?1 AND bruger_id = ?2")
                .Bind(1, Hovedmodul::RowOfId(A.logId))
                .Bind(2, user.UserId)
                .Bind(3, Kalender::NuUtc().toString(Qt::ISODate))
                .Run();
            if (sqlite3_changes(Db) == 0)
                throw Refusal(kDownloadLogUkendt);
        });
    });
}

} // namespace Sikkerhed
