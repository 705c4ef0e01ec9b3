#pragma once

// The users who may open sessions, with their salted password hashes. The service account the client
// uses while nobody is logged on is a user like the others.

#include <optional>

#include <QString>

struct sqlite3;
class TStandinDatabase;

// Who a session belongs to.
struct TSessionUser
{
    QString UserId; // upper case
    QString Name;
    int UserType = 0;
    int KredsNr = -1; // -1: none
    bool Administrator = false;
};

struct TNewUser
{
    QString UserId;
    QString Name;
    int UserType = 0;
    int KredsNr = -1;
    QString Email;
    bool Administrator = false;
};

class TUserDirectory
{
public:
    explicit TUserDirectory(TStandinDatabase &Db);

    // User IDs compare without regard to case; they are kept in upper case.
    static QString NormalisedId(const QString &UserId);

    // The user when Password is his; none for an unknown user or a wrong password, which take the same
    // time. The hash is worked out outside the database lock.
    std::optional<TSessionUser> Authenticate(const QString &UserId, const QString &Password);

    // Adds the user, or replaces the one with that ID, with a fresh hash of Password. Runs on a
    // connection the caller holds.
    static void Save(sqlite3 *Db, const TNewUser &User, const QString &Password);

    // Makes sure the service account exists and that its password is the configured one.
    void EnsureServiceAccount(const QString &UserId, const QString &Password);

private:
    TStandinDatabase &FDb;
};
