/*
 * Keeps the users in two tables: bruger with the log-on data and bruger_opl with the maintenance
 * data, joined on the user ID. The constructor creates the second table, so a TUserDirectory must
 * have been made before the static functions touch it. IDs pass through NormalisedId on their way
 * in, so one spelling reaches the SQL. Authenticate and EnsureServiceAccount fetch a connection
 * from FDb themselves, while the static functions use the handle they are given, so a caller can
 * join several of them in one transaction.
 */
#include "StandinUsers.h"

#include <sqlite3.h>

#include "StandinDatabase.h"
#include "platform/Exception.h"

namespace {

// What the user maintenance keeps beyond the shared user table; a user without a row here has the
// defaults.
constexpr const char *kSchema = R"(CREATE TABLE IF NOT EXISTS bruger_opl (
        bruger_id TEXT PRIMARY KEY REFERENCES bruger ON DELETE CASCADE,
        password_midlertidigt INTEGER NOT NULL DEFAULT 0,
        sidste_logon_dato INTEGER NOT NULL DEFAULT 0,
        logon_forsoeg INTEGER NOT NULL DEFAULT 0,
        skift_kode_senest INTEGER NOT NULL DEFAULT 0,
        ejendoms_nummer INTEGER NOT NULL DEFAULT 0,
        inaktiv INTEGER NOT NULL DEFAULT 0,
        demo INTEGER NOT NULL DEFAULT 0,
        ajour_dato INTEGER NOT NULL DEFAULT 0,
        ajour_init TEXT NOT NULL DEFAULT ''))";

// UserOf and Find read these columns by position, 0 to 17, so a change of order must be made there
// too. The left join keeps a user without a bruger_opl row, and coalesce gives him the table's
// defaults. The trailing space lets callers append WHERE or ORDER BY.
constexpr const char *kSelectUser
    = "SELECT b.bruger_id, b.navn, b.bruger_type, b.kreds_nr, b.email, b.administrator, "
      "coalesce(o.password_midlertidigt, 0), coalesce(o.sidste_logon_dato, 0), coalesce(o.logon_forsoeg, 0), "
      "coalesce(o.skift_kode_senest, 0), coalesce(o.ejendoms_nummer, 0), coalesce(o.inaktiv, 0), "
      "coalesce(o.demo, 0), coalesce(o.ajour_dato, 0), coalesce(o.ajour_init, ''), b.password_salt, "
      "b.password_hash, b.password_iterationer FROM bruger b LEFT JOIN bruger_opl o ON o.bruger_id = b.bruger_id ";

TUserRecord UserOf(const TSqlStatement &Q)
{
    TUserRecord u;
    u.UserId = Q.Text(0);
    u.Name = Q.Text(1);
    u.UserType = int(Q.Int(2));
    // NULL stands for no district and becomes -1 in memory; Save turns a negative number back into
    // NULL.
    u.KredsNr = Q.IsNull(3) ? -1 : int(Q.Int(3));
    u.Email = Q.Text(4);
    u.Administrator = Q.Int(5) != 0;
    u.PasswordMidlertidigt = Q.Int(6) != 0;
    u.SidsteLogonDato = int(Q.Int(7));
    u.LogonForsoeg = int(Q.Int(8));
    u.SkiftKodeSenest = int(Q.Int(9));
    u.EjendomsNummer = int(Q.Int(10));
    u.Inaktiv = Q.Int(11) != 0;
    u.Demo = Q.Int(12) != 0;
    u.AjourDato = int(Q.Int(13));
    u.AjourInit = Q.Text(14);
    return u;
}

// Pairs a user with his hash for use inside this file; the records handed out carry no hash.
struct TStoredUser
{
    TUserRecord User;
    TPasswordHash Hash;
};

// UserId must already be normalised, since the comparison is exact. The row is copied out, so the
// caller can check the hash after With has returned.
std::optional<TStoredUser> Find(TStandinDatabase &Db, const QString &UserId)
{
    return Db.With([&](sqlite3 *Db) -> std::optional<TStoredUser> {
        TSqlStatement q(Db, std::string(kSelectUser) + "WHERE b.bruger_id = ?1");
        q.Bind(1, UserId);
        if (!q.Step())
            return std::nullopt;
        TStoredUser s;
        s.User = UserOf(q);
        s.Hash.Salt = q.Blob(15);
        s.Hash.Hash = q.Blob(16);
        s.Hash.Iterations = int(q.Int(17));
        return s;
    });
}

// Sets one column of the user's maintenance data, adding his row when he has none.
void SetOpl(sqlite3 *Db, const QString &UserId, const char *Column, int Value)
{
    // A column name cannot be a bound parameter, so it is joined into the SQL; both callers pass a
    // fixed name. A newly added row leaves the other columns at their defaults.
    TSqlStatement(Db,
        std::string("INSERT INTO bruger_opl (bruger_id, ") + Column
            + ") VALUES (?1, ?2) ON CONFLICT (bruger_id) DO UPDATE SET " + Column + " = ?2")
        .Bind(1, UserId)
        .Bind(2, Value)
        .Run();
}

} // namespace

TUserDirectory::TUserDirectory(TStandinDatabase &Db)
    : FDb(Db)
{
    FDb.With([](sqlite3 *Db) { TStandinDatabase::Exec(Db, kSchema); });
}

QString TUserDirectory::NormalisedId(const QString &UserId)
{
    // " ab1 " becomes "AB1". A blank ID becomes empty, which Authenticate and EnsureServiceAccount
    // treat as no user.
    return UserId.trimmed().toUpper();
}

std::optional<TSessionUser> TUserDirectory::Authenticate(const QString &UserId, const QString &Password)
{
    const QByteArray password = Password.toUtf8();
    const QString id = NormalisedId(UserId);
    std::optional<TStoredUser> stored;
    if (!id.isEmpty())
        stored = Find(FDb, id);
    // An unknown or blank ID ends here, after Burn has been given the password in place of a
    // comparison with a stored hash.
    if (!stored) {
        TPasswordHash::Burn(password);
        return std::nullopt;
    }
    // The user grid writes the passwords an administrator gives in capitals: such a password holds as the
    // user was told it, in whatever case; one the user chose himself holds only as he chose it.
    const QString store = Password.toUpper();
    // With "SOMMER7" stored, "sommer7" fails the first comparison and passes the second. With
    // "Sommer7" stored it fails both. Input already in capitals is not hashed a second time.
    const bool passer = stored->Hash.Matches(password) || (store != Password && stored->Hash.Matches(store.toUtf8()));
    // The inactive mark counts only after the password check, and gives the caller the same empty
    // answer as a wrong password.
    if (!passer || stored->User.Inaktiv)
        return std::nullopt;
    const TUserRecord &u = stored->User;
    return TSessionUser{u.UserId, u.Name, u.UserType, u.KredsNr, u.Administrator};
}

void TUserDirectory::Save(sqlite3 *Db, const TUserRecord &User, const QString &Password)
{
    const TPasswordHash hash = TPasswordHash::Make(Password.toUtf8());
    Save(Db, User, &hash);
}

void TUserDirectory::Save(sqlite3 *Db, const TUserRecord &User, const TPasswordHash *Hash)
{
    const QString id = NormalisedId(User.UserId);
    // With a hash the row is added or overwritten in one statement. Without one only an UPDATE is
    // possible, because a new row would lack a password.
    if (Hash) {
        TSqlStatement q(Db,
            "INSERT INTO bruger (bruger_id, navn, bruger_type, kreds_nr, email, administrator, password_salt, "
            "password_hash, password_iterationer) VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8, ?9) "
            "ON CONFLICT (bruger_id) DO UPDATE SET navn = excluded.navn, bruger_type = excluded.bruger_type, "
            "kreds_nr = excluded.kreds_nr, email = excluded.email, administrator = excluded.administrator, "
            "password_salt = excluded.password_salt, password_hash = excluded.password_hash, "
            "password_iterationer = excluded.password_iterationer");
        q.BindBlob(7, Hash->Salt).BindBlob(8, Hash->Hash).Bind(9, Hash->Iterations);
        q.Bind(1, id).Bind(2, User.Name).Bind(3, User.UserType);
        if (User.KredsNr < 0)
            q.BindNull(4);
        else
            q.Bind(4, User.KredsNr);
        q.Bind(5, User.Email).Bind(6, User.Administrator ? 1 : 0);
        q.Run();
    } else {
        TSqlStatement q(Db,
            "UPDATE bruger SET navn = ?2, bruger_type = ?3, kreds_nr = ?4, email = ?5, administrator = ?6 "
            "WHERE bruger_id = ?1");
        q.Bind(1, id).Bind(2, User.Name).Bind(3, User.UserType);
        if (User.KredsNr < 0)
            q.BindNull(4);
        else
            q.Bind(4, User.KredsNr);
        q.Bind(5, User.Email).Bind(6, User.Administrator ? 1 : 0);
        q.Run();
        // SQLite counts matched rows even when their values stay the same, so 0 means that the ID
        // does not exist. The throw comes before bruger_opl is written.
        if (sqlite3_changes(Db) == 0)
            throw Exception(QStringLiteral("The new user %1 has no password").arg(id));
    }
    // Every maintenance column is overwritten from User, so a record not filled by Read first
    // would reset such values as the last log-on date.
    TSqlStatement(Db,
        "INSERT INTO bruger_opl (bruger_id, password_midlertidigt, sidste_logon_dato, logon_forsoeg, "
        "skift_kode_senest, ejendoms_nummer, inaktiv, demo, ajour_dato, ajour_init) "
        "VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8, ?9, ?10) ON CONFLICT (bruger_id) DO UPDATE SET "
        "password_midlertidigt = ?2, sidste_logon_dato = ?3, logon_forsoeg = ?4, skift_kode_senest = ?5, "
        "ejendoms_nummer = ?6, inaktiv = ?7, demo = ?8, ajour_dato = ?9, ajour_init = ?10")
        .Bind(1, id)
        .Bind(2, User.PasswordMidlertidigt ? 1 : 0)
        .Bind(3, User.SidsteLogonDato)
        .Bind(4, User.LogonForsoeg)
        .Bind(5, User.SkiftKodeSenest)
        .Bind(6, User.EjendomsNummer)
        .Bind(7, User.Inaktiv ? 1 : 0)
        .Bind(8, User.Demo ? 1 : 0)
        .Bind(9, User.AjourDato)
        .Bind(10, User.AjourInit)
        .Run();
}

void TUserDirectory::SetPassword(sqlite3 *Db, const QString &UserId, const TPasswordHash &Hash)
{
    // An unknown ID changes nothing and raises no error. A user without a bruger_opl row needs
    // none here, as a missing row already reads as not temporary.
    TSqlStatement(
        Db, "UPDATE bruger SET password_salt = ?2, password_hash = ?3, password_iterationer = ?4 WHERE bruger_id = ?1")
        .Bind(1, NormalisedId(UserId))
        .BindBlob(2, Hash.Salt)
        .BindBlob(3, Hash.Hash)
        .Bind(4, Hash.Iterations)
        .Run();
    // A password the user chose himself is no longer the temporary one an administrator gave.
    TSqlStatement(Db, "UPDATE bruger_opl SET password_midlertidigt = 0 WHERE bruger_id = ?1")
        .Bind(1, NormalisedId(UserId))
        .Run();
}

void TUserDirectory::SetSkiftKodeSenest(sqlite3 *Db, const QString &UserId, int Dato)
{
    SetOpl(Db, NormalisedId(UserId), "skift_kode_senest", Dato);
}

std::optional<TUserRecord> TUserDirectory::Read(sqlite3 *Db, const QString &UserId)
{
    TSqlStatement q(Db, std::string(kSelectUser) + "WHERE b.bruger_id = ?1");
    q.Bind(1, NormalisedId(UserId));
    if (!q.Step())
        return std::nullopt;
    return UserOf(q);
}

QList<TUserRecord> TUserDirectory::List(sqlite3 *Db, int KredsNr)
{
    // The parameter ?1 exists only in the text with WHERE, so the bind below depends on the same
    // test. District 0 is a filter like any other.
    TSqlStatement q(Db,
        std::string(kSelectUser)
            + (KredsNr < 0 ? "ORDER BY b.bruger_id" : "WHERE b.kreds_nr = ?1 ORDER BY b.bruger_id"));
    if (KredsNr >= 0)
        q.Bind(1, KredsNr);
    QList<TUserRecord> users;
    while (q.Step())
        users.append(UserOf(q));
    return users;
}

bool TUserDirectory::Delete(sqlite3 *Db, const QString &UserId)
{
    // The maintenance row goes first because it refers to the user. The user's own DELETE must
    // stay last, since sqlite3_changes reports on the latest statement only.
    TSqlStatement(Db, "DELETE FROM bruger_opl WHERE bruger_id = ?1").Bind(1, NormalisedId(UserId)).Run();
    TSqlStatement(Db, "DELETE FROM bruger WHERE bruger_id = ?1").Bind(1, NormalisedId(UserId)).Run();
    return sqlite3_changes(Db) > 0;
}

void TUserDirectory::NoteLogon(sqlite3 *Db, const QString &UserId, int Date)
{
    SetOpl(Db, NormalisedId(UserId), "sidste_logon_dato", Date);
}

void TUserDirectory::EnsureServiceAccount(const QString &UserId, const QString &Password)
{
    const QString id = NormalisedId(UserId);
    // Set before the early returns, so that IsServiceAccount also knows an account that needs no
    // change.
    FServiceUser = id;
    if (id.isEmpty())
        return;
    // A matching, active account is left as it is. Otherwise Save below writes it anew, which also
    // makes an inactive one active and resets its other fields to the defaults.
    if (const auto stored = Find(FDb, id); stored && stored->Hash.Matches(Password.toUtf8()) && !stored->User.Inaktiv)
        return;
    TUserRecord service;
    service.UserId = id;
    service.Name = QStringLiteral("Serviceadgang");
    FDb.With([&](sqlite3 *Db) { Save(Db, service, Password); });
}

bool TUserDirectory::IsServiceAccount(const QString &UserId) const
{
    // With no service account configured, an empty ID must not count as one.
    return !FServiceUser.isEmpty() && NormalisedId(UserId) == FServiceUser;
}
