#pragma once

// The users who may open sessions, with their salted password hashes and what the user maintenance
// keeps of them. The service account the client uses while nobody is logged on is a user like the
// others, except that the maintenance neither shows nor changes it.

#include <optional>

#include <QList>
#include <QString>

#include "PasswordHash.h"

struct sqlite3;
class TStandinDatabase;

// Who a session belongs to.
struct TSessionUser
{
    QString UserId; // upper case
    QString Name;
    int UserType = 0;
    int KredsNr = -1; // the district the session works in (TSessionStore::SetKreds); -1: none
    bool Administrator = false;
};

// A user as the user maintenance sees him; the password hash is kept apart.
struct TUserRecord
{
    QString UserId;
    QString Name;
    int UserType = 0;
    int KredsNr = -1; // -1: none
    QString Email;
    bool Administrator = false;
    bool PasswordMidlertidigt = false;
    int SidsteLogonDato = 0; // yyyymmdd, 0: none
    int LogonForsoeg = 0;
    int SkiftKodeSenest = 0; // yyyymmdd, 0: none
    int EjendomsNummer = 0;
    bool Inaktiv = false;
    bool Demo = false;
    int AjourDato = 0; // yyyymmdd
    QString AjourInit;
};

class TUserDirectory
{
public:
    // Brings the table of the users' maintenance data in place next to the shared user table.
    explicit TUserDirectory(TStandinDatabase &Db);

    // User IDs compare without regard to case; they are kept in upper case.
    static QString NormalisedId(const QString &UserId);

    // The user when Password is his and he is not inactive; none for an unknown user or a wrong
    // password, which take the same time. The hash is worked out outside the database lock.
    std::optional<TSessionUser> Authenticate(const QString &UserId, const QString &Password);

    // The functions below run on a connection the caller holds.

    // Adds the user, or replaces the one with that ID, with a fresh hash of Password.
    static void Save(sqlite3 *Db, const TUserRecord &User, const QString &Password);
    // Adds or replaces the user; a null Hash keeps the stored one, and a new user without one raises
    // Exception.
    static void Save(sqlite3 *Db, const TUserRecord &User, const TPasswordHash *Hash);
    static void SetPassword(sqlite3 *Db, const QString &UserId, const TPasswordHash &Hash);
    // The day (yyyymmdd) by which the user must change his password.
    static void SetSkiftKodeSenest(sqlite3 *Db, const QString &UserId, int Dato);
    static std::optional<TUserRecord> Read(sqlite3 *Db, const QString &UserId);
    // The users of district KredsNr (-1: of every district and of none), by user ID.
    static QList<TUserRecord> List(sqlite3 *Db, int KredsNr);
    // Removes the user; false when there was none. His legalisations must be gone first.
    static bool Delete(sqlite3 *Db, const QString &UserId);
    static void NoteLogon(sqlite3 *Db, const QString &UserId, int Date);

    // Makes sure the service account exists and that its password is the configured one.
    void EnsureServiceAccount(const QString &UserId, const QString &Password);
    // True for the service account's ID (set once at start, before requests are served).
    bool IsServiceAccount(const QString &UserId) const;

private:
    TStandinDatabase &FDb;
    QString FServiceUser;
};
