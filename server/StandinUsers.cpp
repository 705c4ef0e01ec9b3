#include "StandinUsers.h"

#include "PasswordHash.h"
#include "StandinDatabase.h"

namespace {

struct TStoredUser
{
    TSessionUser User;
    TPasswordHash Hash;
};

std::optional<TStoredUser> Find(TStandinDatabase &Db, const QString &UserId)
{
    return Db.With([&](sqlite3 *Db) -> std::optional<TStoredUser> {
        TSqlStatement q(Db,
            "SELECT bruger_id, navn, bruger_type, kreds_nr, administrator, password_salt, password_hash, "
            "password_iterationer FROM bruger WHERE bruger_id = ?1");
        q.Bind(1, UserId);
        if (!q.Step())
            return std::nullopt;
        TStoredUser s;
        s.User.UserId = q.Text(0);
        s.User.Name = q.Text(1);
        s.User.UserType = int(q.Int(2));
        s.User.KredsNr = q.IsNull(3) ? -1 : int(q.Int(3));
        s.User.Administrator = q.Int(4) != 0;
        s.Hash.Salt = q.Blob(5);
        s.Hash.Hash = q.Blob(6);
        s.Hash.Iterations = int(q.Int(7));
        return s;
    });
}

} // namespace

TUserDirectory::TUserDirectory(TStandinDatabase &Db)
    : FDb(Db)
{ }

QString TUserDirectory::NormalisedId(const QString &UserId)
{
    return UserId.trimmed().toUpper();
}

std::optional<TSessionUser> TUserDirectory::Authenticate(const QString &UserId, const QString &Password)
{
    const QByteArray password = Password.toUtf8();
    const QString id = NormalisedId(UserId);
    std::optional<TStoredUser> stored;
    if (!id.isEmpty())
        stored = Find(FDb, id);
    if (!stored) {
        TPasswordHash::Burn(password);
        return std::nullopt;
    }
    if (!stored->Hash.Matches(password))
        return std::nullopt;
    return stored->User;
}

void TUserDirectory::Save(sqlite3 *Db, const TNewUser &User, const QString &Password)
{
    const TPasswordHash hash = TPasswordHash::Make(Password.toUtf8());
    TSqlStatement q(Db,
        "INSERT INTO bruger (bruger_id, navn, bruger_type, kreds_nr, email, administrator, password_salt, "
        "password_hash, password_iterationer) VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8, ?9) "
        "ON CONFLICT (bruger_id) DO UPDATE SET navn = excluded.navn, bruger_type = excluded.bruger_type, "
        "kreds_nr = excluded.kreds_nr, email = excluded.email, administrator = excluded.administrator, "
        "password_salt = excluded.password_salt, password_hash = excluded.password_hash, "
        "password_iterationer = excluded.password_iterationer");
    q.Bind(1, NormalisedId(User.UserId)).Bind(2, User.Name).Bind(3, User.UserType);
    if (User.KredsNr < 0)
        q.BindNull(4);
    else
        q.Bind(4, User.KredsNr);
    q.Bind(5, User.Email).Bind(6, User.Administrator ? 1 : 0);
    q.BindBlob(7, hash.Salt).BindBlob(8, hash.Hash).Bind(9, hash.Iterations);
    q.Run();
}

void TUserDirectory::EnsureServiceAccount(const QString &UserId, const QString &Password)
{
    const QString id = NormalisedId(UserId);
    if (id.isEmpty())
        return;
    if (const auto stored = Find(FDb, id); stored && stored->Hash.Matches(Password.toUtf8()))
        return;
    TNewUser service;
    service.UserId = id;
    service.Name = QStringLiteral("Serviceadgang");
    FDb.With([&](sqlite3 *Db) { Save(Db, service, Password); });
}
