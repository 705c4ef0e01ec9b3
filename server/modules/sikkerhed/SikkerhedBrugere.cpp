// Users, farmers' user types and legalisations (the right of a user to work on a property). A user's
// id is his user ID; his district identifier and user ID travel enciphered and his password never
// leaves the server. A legalisation's id is its row; it names its user in clear.

#include <algorithm>
#include <set>
#include <utility>

#include <sqlite3.h>

#include "PasswordHash.h"
#include "StandinContext.h"
#include "StandinDatabase.h"
#include "StandinFault.h"
#include "StandinRows.h"
#include "modules/hovedmodul/Hovedmodul.h"
#include "modules/sikkerhed/Sikkerhed.h"

namespace Sikkerhed {
namespace {

constexpr const char *kBrugerSchema[] = {
    R"(CREATE TABLE IF NOT EXISTS landmandsbrugertype (
        id INTEGER PRIMARY KEY,
        bruger_type INTEGER NOT NULL,
        linie_nr INTEGER NOT NULL,
        tekst TEXT NOT NULL,
        UNIQUE (bruger_type, linie_nr)))",
};

struct TDemoLinie
{
    int BrugerType;
    int LinieNummer;
    const char *Tekst;
};

constexpr TDemoLinie kDemoLinier[] = {
    {30, 1, "Landmand med adgang til egen ejendom:"},
    {30, 2, "kasseregistrering, budget og udskrifter."},
    {31, 1, "Landmand med læseadgang til egen ejendom."},
};

bool IsNewId(const QString &Id)
{
    return Id.isEmpty() || Id.startsWith(QLatin1String("[NEW]"));
}

// The district of a user: by its number when one is given, else by its district identifier; -1 for
// none.
int KredsOfBruger(sqlite3 *Db, int KredsNummer, const QString &KredsId)
{
    if (KredsNummer > 0) {
        if (!KredsFindes(Db, KredsNummer))
            throw Refusal(kKredsUkendt);
        return KredsNummer;
    }
    if (KredsId.isEmpty())
        return -1;
    TSqlStatement q(Db, "SELECT kreds_nr FROM kreds_sikkerhed WHERE upper(kreds_id) = upper(?1)");
    q.Bind(1, KredsId);
    if (!q.Step())
        throw Refusal(kKredsUkendt);
    return int(q.Int(0));
}

// The user administrators: the system administrator and the national administrator keep every district's
// users, a district administrator and a district-level administrator those of their own district; a
// consultant keeps none.
constexpr int kLandsadministrator = 12;
constexpr int kKonsulent = 10;
constexpr int kDistriktsniveauAdministrator = 22;
// The type of the users a district-level administrator creates.
constexpr int kDistriktsniveauBruger = 999;
// The lowest type a district's own administrators may give; the types below it hold national rights.
constexpr int kLavesteKredsBrugertype = 20;
// The users' administrators: the system and national administrators everywhere, a district's
// administrators in their district (RequireMayKeep judges the district).
constexpr unsigned kBrugerAdministratorer = UserGroup::System | UserGroup::National | UserGroup::DistrictAdmin;

bool IsLandsBrugeradministrator(const TUserRecord &User)
{
    return User.UserType == kSystemAdministrator || User.UserType == kLandsadministrator;
}

bool IsKredsBrugeradministrator(const TUserRecord &User)
{
    return User.UserType == kKredsAdministrator || User.UserType == kDistriktsniveauAdministrator;
}

// The users' lists are read by their administrators and by the consultants, who see every district's
// users but change none.
bool SerAlleBrugere(const TUserRecord &User)
{
    return IsLandsBrugeradministrator(User) || User.UserType == kKonsulent;
}

void RequireBrugerlaeser(const TUserRecord &User)
{
    if (!SerAlleBrugere(User) && !(IsKredsBrugeradministrator(User) && User.KredsNr >= 0))
        throw Refusal(kIngenAdgang);
}

// Whether Me may keep a user of district KredsNr with type BrugerType: nobody but a system administrator
// gives or touches type 1, a district's administrators keep their own district below the national
// types, and a district-level administrator only the users he creates.
void RequireMayKeep(const TUserRecord &Me, int KredsNr, int BrugerType)
{
    if (BrugerType == kSystemAdministrator)
        RequireSystemAdministrator(Me);
    if (IsLandsBrugeradministrator(Me))
        return;
    if (!IsKredsBrugeradministrator(Me) || KredsNr < 0 || Me.KredsNr != KredsNr || BrugerType < kLavesteKredsBrugertype
        || (Me.UserType == kDistriktsniveauAdministrator && BrugerType != kDistriktsniveauBruger))
        throw Refusal(kIngenAdgang);
}

// Who may change or delete a stored user (RequireMayKeep). The service account is nobody's to maintain.
void RequireMayMaintain(const TCall &Call, const TUserRecord &Me, const TUserRecord &User)
{
    if (Call.Server.Users.IsServiceAccount(User.UserId))
        throw Refusal(kIngenAdgang);
    RequireMayKeep(Me, User.KredsNr, User.UserType);
}

// -- legalisations

constexpr const char *kSelectLegalisering
    = "SELECT l.rowid, e.kreds_nr AS kredsNummer, coalesce(b.kreds_nr, 0) AS brugerKredsNummer, "
      "coalesce(bs.kreds_id, '') AS brugerKredsID, coalesce(bk.navn, '') AS brugerKredsNavn, l.bruger_id AS brugerID, "
      "l.bruger_type AS brugerType, e.ejendoms_nummer AS ejendomsNummer, e.navn AS ejendomNavn, "
      "coalesce(b.navn, '') AS brugerNavn, b.bruger_id IS NOT NULL AS brugerFindes, coalesce(k.navn, '') AS kredsNavn "
      "FROM legalisering l JOIN ejendom e ON e.system_nummer = l.system_nummer "
      "LEFT JOIN bruger b ON b.bruger_id = l.bruger_id LEFT JOIN kreds_sikkerhed bs ON bs.kreds_nr = b.kreds_nr "
      "LEFT JOIN kreds bk ON bk.kreds_nr = b.kreds_nr LEFT JOIN kreds k ON k.kreds_nr = e.kreds_nr ";
// The user key of the legalisation operations: district identifier (of the staff or of the farmers)
// followed by user ID.
constexpr const char *kBrugerNoegle = "(upper(coalesce(bs.kreds_id, '') || l.bruger_id) = upper(?1) "
                                      "OR upper(coalesce(bs.kreds_id_landmand, '') || l.bruger_id) = upper(?1))";

sikkerhed::BrugerLegaliseringState Legalisering(const TSqlStatement &Q)
{
    auto l = RowValue<sikkerhed::TBrugerLegaliseringState>(Q);
    l->setId(Hovedmodul::IdOfRow(Q.Int(0)));
    return l;
}

sikkerhed::BrugerLegaliseringStateArray Legaliseringer(sqlite3 *Db, const std::string &Where,
    const QList<std::pair<int, QString>> &Texts, const QList<std::pair<int, qint64>> &Numbers)
{
    TSqlStatement q(
        Db, std::string(kSelectLegalisering) + Where + " ORDER BY e.kreds_nr, e.ejendoms_nummer, l.bruger_id");
    for (const auto &[index, text] : Texts)
        q.Bind(index, text);
    for (const auto &[index, number] : Numbers)
        q.Bind(index, number);
    sikkerhed::BrugerLegaliseringStateArray result;
    while (q.Step())
        result.append(Legalisering(q));
    return result;
}

struct TStoredLegalisering
{
    qint64 Row = 0;
    int KredsNr = 0;
    QString BrugerId;
};

std::optional<TStoredLegalisering> FindLegalisering(sqlite3 *Db, qint64 Row)
{
    TSqlStatement q(Db,
        "SELECT l.rowid, e.kreds_nr, l.bruger_id FROM legalisering l "
        "JOIN ejendom e ON e.system_nummer = l.system_nummer WHERE l.rowid = ?1");
    q.Bind(1, Row);
    if (!q.Step())
        return std::nullopt;
    return TStoredLegalisering{q.Int(0), int(q.Int(1)), q.Text(2)};
}

// Whether Key names the session user himself in one of the forms his client builds: his district
// identifier and the three characters from the sixth of his user ID (a specialist consultant's
// chooser), the farmer district identifier and what follows its length in the user ID (anybody
// else's chooser), or the district identifier and the whole user ID (the maintenance).
bool IsOwnKey(sqlite3 *Db, const TUserRecord &Me, const QString &Key)
{
    TSqlStatement q(Db, "SELECT kreds_id, kreds_id_landmand FROM kreds_sikkerhed WHERE kreds_nr = ?1");
    q.Bind(1, Me.KredsNr);
    if (Key.isEmpty() || !q.Step())
        return false;
    const QString kredsId = q.Text(0);
    const QString kredsIdLandmand = q.Text(1);
    const QString forms[]
        = {kredsId + Me.UserId, kredsId + Me.UserId.mid(5, 3), kredsIdLandmand + Me.UserId.mid(kredsIdLandmand.size())};
    for (const QString &form : forms) {
        if (!form.isEmpty() && Key.compare(form, Qt::CaseInsensitive) == 0)
            return true;
    }
    return false;
}

struct TEjendom
{
    int SystemNummer = 0;
    int KredsNr = 0;
};

// The property of a legalisation by its district and number; a new legalisation that names no district
// takes the property of the session's district before any other. Refuses an unknown one.
TEjendom EjendomOf(sqlite3 *Db, int KredsNr, int EjendomsNummer, int SessionKreds)
{
    TSqlStatement q(Db,
        "SELECT system_nummer, kreds_nr FROM ejendom WHERE ejendoms_nummer = ?2 AND (?1 <= 0 OR kreds_nr = ?1) "
        "ORDER BY kreds_nr = ?3 DESC, kreds_nr LIMIT 1");
    q.Bind(1, KredsNr).Bind(2, EjendomsNummer).Bind(3, SessionKreds);
    if (!q.Step())
        throw Refusal(kEjendomUkendt);
    return TEjendom{int(q.Int(0)), int(q.Int(1))};
}

// A user key's district ID, when one is given, must be that of the user's district (for staff or for
// farmers).
void KontrollerBrugersKreds(sqlite3 *Db, const TUserRecord &User, const QString &KredsId)
{
    if (KredsId.trimmed().isEmpty())
        return;
    TSqlStatement q(Db,
        "SELECT 1 FROM kreds_sikkerhed WHERE kreds_nr = ?1 AND (upper(kreds_id) = upper(?2) "
        "OR upper(kreds_id_landmand) = upper(?2))");
    q.Bind(1, User.KredsNr).Bind(2, KredsId.trimmed());
    if (!q.Step())
        throw Refusal(kBrugerUkendt);
}

// The user of a legalisation's out parameter: the stored one, or an empty one when he is gone.
sikkerhed::BrugerState BrugerOut(const TCall &Call, sqlite3 *Db, const QString &BrugerId)
{
    const std::optional<TUserRecord> user = TUserDirectory::Read(Db, BrugerId);
    return user ? BrugerStateOf(Call, Db, *user) : std::make_shared<sikkerhed::TBrugerState>();
}

} // namespace

void CreateBrugerSchema(sqlite3 *Db)
{
    for (const char *statement : kBrugerSchema)
        TStandinDatabase::Exec(Db, statement);
}

void SeedBrugerDemo(sqlite3 *Db)
{
    for (const TDemoLinie &l : kDemoLinier) {
        TSqlStatement(Db, "INSERT INTO landmandsbrugertype (bruger_type, linie_nr, tekst) VALUES (?1, ?2, ?3)")
            .Bind(1, l.BrugerType)
            .Bind(2, l.LinieNummer)
            .Bind(3, QString::fromUtf8(l.Tekst))
            .Run();
    }
}

void RegisterBrugere(TFacade &Facade)
{
    // The system administrator and the national levels see every user, a district's administrators
    // those of their district.
    Facade.listBrugere(TAccess::Read, [](TCall &C, TFacade::TListBrugere &A) {
        A.Result = C.Server.Db.With([&C](sqlite3 *Db) {
            const TUserRecord me = SessionUser(C, Db);
            RequireBrugerlaeser(me);
            sikkerhed::BrugerStateArray result;
            for (const TUserRecord &user : TUserDirectory::List(Db, SerAlleBrugere(me) ? -1 : me.KredsNr)) {
                if (!C.Server.Users.IsServiceAccount(user.UserId))
                    result.append(BrugerStateOf(C, Db, user));
            }
            return result;
        });
    });

    // A new user (id empty or "[NEW]...") needs a password; a stored one keeps his unless a new one
    // comes. Refusals come as exceptions; the list of invalid states stays empty.
    Facade.gemBruger(TAccess::Change(Right::District("bruger.kredsNummer", kBrugerAdministratorer)
                                         .AnywhereFor(UserGroup::System | UserGroup::National)),
        [](TCall &C, TFacade::TGemBruger &A) {
            const sikkerhed::TBrugerState &bruger = Hovedmodul::Given(A.bruger, "Brugeren");
            A.fejl.clear();
            const QString brugerId = bruger.brugerID().isEmpty()
                ? QString()
                : TUserDirectory::NormalisedId(Decipher(C, bruger.brugerID(), "Brugerens bruger-ID"));
            if (brugerId.isEmpty())
                throw Refusal(kBrugerIdMangler);
            const QString kredsId
                = bruger.kredsID().isEmpty() ? QString() : Decipher(C, bruger.kredsID(), "Brugerens kreds-ID");
            const QString password
                = bruger.password().isEmpty() ? QString() : Decipher(C, bruger.password(), "Brugerens adgangskode");
            if (!password.isEmpty() && password.size() < kMinKodeLaengde)
                throw Refusal(kKodeForKort);
            if (password.size() > kMaxKodeLaengde)
                throw Refusal(kKodeForLang);
            if (bruger.brugerType() <= 0)
                throw Refusal(kBrugertypeUgyldig);
            // The hash takes its time outside the database lock.
            std::optional<TPasswordHash> hash;
            if (!password.isEmpty())
                hash = TPasswordHash::Make(password.toUtf8());

            A.Result = C.Server.Db.Transaction([&](sqlite3 *Db) {
                const TUserRecord me = SessionUser(C, Db);
                const std::optional<TUserRecord> stored = TUserDirectory::Read(Db, brugerId);
                if (IsNewId(bruger.id())) {
                    if (stored || C.Server.Users.IsServiceAccount(brugerId))
                        throw Refusal(kBrugerFindes);
                    if (!hash)
                        throw Refusal(kBrugerKodeMangler);
                } else {
                    if (TUserDirectory::NormalisedId(bruger.id()) != brugerId)
                        throw Refusal(kBrugerIdAendret);
                    if (!stored)
                        throw Refusal(kBrugerUkendt);
                    RequireMayMaintain(C, me, *stored);
                }
                TUserRecord user;
                user.UserId = brugerId;
                user.Name = bruger.navn();
                user.UserType = bruger.brugerType();
                user.KredsNr = KredsOfBruger(Db, bruger.kredsNummer(), kredsId);
                RequireMayKeep(me, user.KredsNr, user.UserType);
                user.Email = bruger.eMailAdr();
                user.Administrator = user.UserType == kSystemAdministrator;
                user.PasswordMidlertidigt = bruger.passwordMidlertidigt();
                user.SidsteLogonDato = stored ? stored->SidsteLogonDato : 0; // the server's to keep
                user.LogonForsoeg = bruger.logonForsoeg();
                user.SkiftKodeSenest = bruger.skiftKodeSenest();
                // -1 names the legalisations, which the server counts itself.
                user.EjendomsNummer = std::max(bruger.ejendomsNummer(), 0);
                user.Inaktiv = bruger.inaktivBruger();
                user.Demo = bruger.demoBruger();
                user.AjourDato = Hovedmodul::Today();
                user.AjourInit = me.UserId;
                TUserDirectory::Save(Db, user, hash ? &*hash : nullptr);
                return BrugerStateOf(C, Db, *TUserDirectory::Read(Db, brugerId));
            });
        });

    // The client sends both ids in clear. A user goes with his legalisations.
    Facade.sletBruger(TAccess::Change(Right::Types(kBrugerAdministratorer)), [](TCall &C, TFacade::TSletBruger &A) {
        C.Server.Db.Transaction([&](sqlite3 *Db) {
            const TUserRecord me = SessionUser(C, Db);
            const std::optional<TUserRecord> user = TUserDirectory::Read(Db, A.brugerID);
            if (!user
                || (!A.kredsID.isEmpty() && A.kredsID.compare(KredsIdOf(Db, user->KredsNr), Qt::CaseInsensitive) != 0))
                throw Refusal(kBrugerUkendt);
            RequireMayMaintain(C, me, *user);
            if (user->UserId == me.UserId)
                throw Refusal(kEgenBruger);
            TSqlStatement(Db, "DELETE FROM legalisering WHERE bruger_id = ?1").Bind(1, user->UserId).Run();
            TUserDirectory::Delete(Db, user->UserId);
        });
    });

    Facade.listLandmandsbrugertyper(TAccess::Read, [](TCall &C, TFacade::TListLandmandsbrugertyper &A) {
        A.Result = C.Server.Db.With([](sqlite3 *Db) {
            TSqlStatement q(Db,
                "SELECT id, bruger_type AS brugerType, linie_nr AS linieNummer, tekst AS tekst "
                "FROM landmandsbrugertype ORDER BY bruger_type, linie_nr");
            sikkerhed::LandmandsbrugertypeStateArray result;
            while (q.Step()) {
                auto l = RowValue<sikkerhed::TLandmandsbrugertypeState>(q);
                l->setId(Hovedmodul::IdOfRow(q.Int(0)));
                result.append(l);
            }
            return result;
        });
    });

    // The lines given replace every line of their user types; other types stay as they are.
    Facade.gemLandmandsbrugertype(
        TAccess::Change(Right::Types(UserGroup::System)), [](TCall &C, TFacade::TGemLandmandsbrugertype &A) {
            std::set<int> typer;
            std::set<std::pair<int, int>> linier;
            for (const sikkerhed::LandmandsbrugertypeState &l : A.linier) {
                const sikkerhed::TLandmandsbrugertypeState &linie = Hovedmodul::Given(l, "Linjen");
                if (linie.brugerType() <= 0)
                    throw Refusal(kBrugertypeUgyldig);
                if (!linier.insert({linie.brugerType(), linie.linieNummer()}).second)
                    throw Refusal(kLinieDobbelt);
                typer.insert(linie.brugerType());
            }
            C.Server.Db.Transaction([&](sqlite3 *Db) {
                RequireSystemAdministrator(SessionUser(C, Db));
                for (const int type : typer)
                    TSqlStatement(Db, "DELETE FROM landmandsbrugertype WHERE bruger_type = ?1").Bind(1, type).Run();
                for (const sikkerhed::LandmandsbrugertypeState &l : A.linier) {
                    TSqlStatement(
                        Db, "INSERT INTO landmandsbrugertype (bruger_type, linie_nr, tekst) VALUES (?1, ?2, ?3)")
                        .Bind(1, l->brugerType())
                        .Bind(2, l->linieNummer())
                        .Bind(3, l->tekst())
                        .Run();
                }
            });
        });

    Facade.sletLandmandsbrugertype(
        TAccess::Change(Right::Types(UserGroup::System)), [](TCall &C, TFacade::TSletLandmandsbrugertype &A) {
            C.Server.Db.Transaction([&](sqlite3 *Db) {
                RequireSystemAdministrator(SessionUser(C, Db));
                TSqlStatement(Db, "DELETE FROM landmandsbrugertype WHERE bruger_type = ?1").Bind(1, A.brugerType).Run();
                if (sqlite3_changes(Db) == 0)
                    throw Refusal(kBrugertypeUkendt);
            });
        });

    // By user key and/or property number (empty or 0 and below: any). Every user lists his own
    // legalisations by his own key; beyond that a system administrator sees all, a district's
    // administrator those on his district's properties or of his district's users.
    Facade.listLegaliseringer(TAccess::Read, [](TCall &C, TFacade::TListLegaliseringer &A) {
        A.Result = C.Server.Db.With([&](sqlite3 *Db) {
            const TUserRecord me = SessionUser(C, Db);
            std::string where = "WHERE 1";
            QList<std::pair<int, QString>> texts;
            QList<std::pair<int, qint64>> numbers;
            if (A.ejendomsNummer > 0) {
                where += " AND e.ejendoms_nummer = ?2";
                numbers.append({2, A.ejendomsNummer});
            }
            if (IsOwnKey(Db, me, A.bruger)) {
                texts.append({1, me.UserId});
                return Legaliseringer(Db, where + " AND l.bruger_id = ?1", texts, numbers);
            }
            RequireAdministrator(me);
            if (!A.bruger.isEmpty()) {
                where += std::string(" AND ") + kBrugerNoegle;
                texts.append({1, A.bruger});
            }
            if (me.UserType != kSystemAdministrator) {
                where += " AND (e.kreds_nr = ?3 OR b.kreds_nr = ?3)";
                numbers.append({3, me.KredsNr});
            }
            return Legaliseringer(Db, where, texts, numbers);
        });
    });

    // A new legalisation of a user on a property he has one on already changes that one.
    Facade.gemLegalisering(
        TAccess::Change(Right::District("legalisering.kredsNummer", UserGroup::System | UserGroup::DistrictAdmin)),
        [](TCall &C, TFacade::TGemLegalisering &A) {
            const sikkerhed::TBrugerLegaliseringState &legalisering
                = Hovedmodul::Given(A.legalisering, "Legaliseringen");
            if (legalisering.brugerType() <= 0)
                throw Refusal(kBrugertypeUgyldig);
            C.Server.Db.Transaction([&](sqlite3 *Db) {
                const TUserRecord me = SessionUser(C, Db);
                const std::optional<TUserRecord> user = TUserDirectory::Read(Db, legalisering.brugerID());
                if (!user || C.Server.Users.IsServiceAccount(user->UserId))
                    throw Refusal(kBrugerUkendt);
                KontrollerBrugersKreds(Db, *user, legalisering.brugerKredsID());
                const TEjendom ejendom
                    = EjendomOf(Db, legalisering.kredsNummer(), legalisering.ejendomsNummer(), C.User->KredsNr);
                const int systemNummer = ejendom.SystemNummer;
                RequireKredsAdministrator(me, ejendom.KredsNr);
                qint64 row = 0;
                if (!IsNewId(legalisering.id())) {
                    const std::optional<TStoredLegalisering> stored
                        = FindLegalisering(Db, Hovedmodul::RowOfId(legalisering.id()));
                    if (!stored)
                        throw Refusal(kLegaliseringUkendt);
                    RequireKredsAdministrator(me, stored->KredsNr);
                    row = stored->Row;
                }
                TSqlStatement taget(Db, "SELECT rowid FROM legalisering WHERE bruger_id = ?1 AND system_nummer = ?2");
                taget.Bind(1, user->UserId).Bind(2, systemNummer);
                const qint64 andenRow = taget.Step() ? taget.Int(0) : 0;
                if (row == 0)
                    row = andenRow;
                else if (andenRow != 0 && andenRow != row)
                    throw Refusal(kLegaliseringFindes);
                if (row == 0) {
                    TSqlStatement(
                        Db, "INSERT INTO legalisering (bruger_id, system_nummer, bruger_type) VALUES (?1, ?2, ?3)")
                        .Bind(1, user->UserId)
                        .Bind(2, systemNummer)
                        .Bind(3, legalisering.brugerType())
                        .Run();
                    row = sqlite3_last_insert_rowid(Db);
                } else {
                    TSqlStatement(Db,
                        "UPDATE legalisering SET bruger_id = ?2, system_nummer = ?3, bruger_type = ?4 WHERE rowid = ?1")
                        .Bind(1, row)
                        .Bind(2, user->UserId)
                        .Bind(3, systemNummer)
                        .Bind(4, legalisering.brugerType())
                        .Run();
                }
                const sikkerhed::BrugerLegaliseringStateArray saved
                    = Legaliseringer(Db, "WHERE l.rowid = ?1", {}, {{1, row}});
                if (saved.isEmpty())
                    throw Refusal(kLegaliseringUkendt);
                A.Result = saved.first();
                A.bruger = BrugerStateOf(C, Db, *user);
            });
        });

    Facade.sletLegalisering(
        TAccess::Change(Right::District("legalisering.kredsNummer", UserGroup::System | UserGroup::DistrictAdmin)),
        [](TCall &C, TFacade::TSletLegalisering &A) {
            const sikkerhed::TBrugerLegaliseringState &legalisering
                = Hovedmodul::Given(A.legalisering, "Legaliseringen");
            C.Server.Db.Transaction([&](sqlite3 *Db) {
                const TUserRecord me = SessionUser(C, Db);
                const std::optional<TStoredLegalisering> stored
                    = FindLegalisering(Db, Hovedmodul::RowOfId(legalisering.id()));
                if (!stored)
                    throw Refusal(kLegaliseringUkendt);
                RequireKredsAdministrator(me, stored->KredsNr);
                TSqlStatement(Db, "DELETE FROM legalisering WHERE rowid = ?1").Bind(1, stored->Row).Run();
                A.bruger = BrugerOut(C, Db, stored->BrugerId);
            });
        });

    // The session user's type on the property, of the session's district first; 0 without a
    // legalisation.
    Facade.findBrugerLegalisering(TAccess::Read, [](TCall &C, TFacade::TFindBrugerLegalisering &A) {
        A.Result = C.Server.Db.With([&](sqlite3 *Db) {
            return LegaliseringsType(Db, SessionUser(C, Db).UserId, A.ejendomsNummer, C.User->KredsNr);
        });
    });

    Facade.findBrugersLegaliseringer(TAccess::Read, [](TCall &C, TFacade::TFindBrugersLegaliseringer &A) {
        A.Result = C.Server.Db.With([&C](sqlite3 *Db) {
            return Legaliseringer(Db, "WHERE l.bruger_id = ?1", {{1, SessionUser(C, Db).UserId}}, {});
        });
    });

    Facade.findAntalLegaliseringer(TAccess::Read, [](TCall &C, TFacade::TFindAntalLegaliseringer &A) {
        A.Result = C.Server.Db.With([&](sqlite3 *Db) {
            RequireBrugerlaeser(SessionUser(C, Db));
            TSqlStatement q(Db,
                std::string("SELECT count(*) FROM legalisering l LEFT JOIN bruger b ON b.bruger_id = l.bruger_id "
                            "LEFT JOIN kreds_sikkerhed bs ON bs.kreds_nr = b.kreds_nr WHERE ")
                    + kBrugerNoegle);
            q.Bind(1, A.bruger);
            return q.Step() ? int(q.Int(0)) : 0;
        });
    });
}

} // namespace Sikkerhed
