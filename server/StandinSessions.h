#pragma once

// Sessions and identity log-on tokens, kept in memory: a restart forgets them, and the client then
// logs on again. A session is known by its ID, the JSESSIONID cookie of the wire.

#include <chrono>
#include <cstdint>
#include <map>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <unordered_map>

#include <QString>
#include <QStringList>

#include "StandinUsers.h"

class TSessionStore
{
public:
    using Clock = std::chrono::steady_clock;

    // MaxSessions: sessions open at once; MaxUserSessions: sessions one user holds at once; LockTakeOverIdle:
    // how long a session must have sent nothing before its program counts as gone (see Lock).
    TSessionStore(
        int MaxSessions, int MaxUserSessions, std::chrono::seconds DefaultIdle, std::chrono::seconds LockTakeOverIdle);
    // Twice the ten minutes after which an idle client sends its keep-alive notice.
    static constexpr std::chrono::seconds DefaultLockTakeOverIdle{1200};

    struct TSessionView
    {
        std::string Id;
        std::optional<TSessionUser> User; // none after a log-off or a refused log-on
    };

    // The session of Id with its idle time restarted; none when it is unknown or has run out.
    std::optional<TSessionView> Use(const std::string &Id);

    enum class TState {
        Unknown, // never opened, ended or run out
        Known, // nobody logged on in it
        LoggedOn,
    };
    // What the session of Id is, without counting this as a use of it.
    TState State(const std::string &Id);

    // Logs User on in the session Id when that is known and his (he opened it), else in a new
    // session, and answers the session's ID. His session that he is logged on in is replaced by a new one,
    // which takes its property locks along: his program logging on again, as after a lost connection.
    // Another user's session stays as it was, his log-on and locks too. Idle 0 takes the default idle limit. When the
    // user would hold more sessions than his limit, the one of his that has been idle the longest ends. Raises
    // EStandinFault ("TooManySessionsException") when a new session would pass the limit of all sessions.
    std::string LogOn(const std::string &Id, const TSessionUser &User, std::chrono::seconds Idle);
    // Ends the log-on; the session stays known, so a later log-on keeps its ID.
    void LogOff(const std::string &Id);

    // The district the logged-on session works in: his own from the log-on, then that of the property
    // the session last locked. Nothing for a session nobody is logged on in.
    void SetKreds(const std::string &Id, int KredsNr);

    // Values the client keeps in its session (Session.addProperty / getProperty).
    void SetProperty(const std::string &Id, const QString &Name, const QString &Value);
    QString Property(const std::string &Id, const QString &Name);

    int LoggedOnCount();
    QStringList LoggedOnUsers();

    // Locks on properties by system number. A lock belongs to the logged-on session that took it and
    // goes with that session's log-off, end or expiry.
    // Takes the lock on SystemNummer for the session Id when it is free or the session's already and
    // answers true; otherwise false with the holder's user ID in Holder. A lock held by an earlier log-on of
    // the same user from the same client passes to Id when that session's program is gone: it has sent
    // nothing for longer than LockTakeOverIdle (a program that ended without logging off, started anew); a
    // second copy of the program beside a working one is refused. Raises EStandinFault when the session
    // holds too many locks.
    bool Lock(const std::string &Id, int SystemNummer, QString &Holder);
    // Releases the lock on SystemNummer when the session Id holds it, or Lock would pass it to Id.
    void Unlock(const std::string &Id, int SystemNummer);
    // Releases every lock of the session Id.
    void UnlockAll(const std::string &Id);
    // The user ID of the session that holds the lock on SystemNummer; empty when it is free.
    QString LockHolder(int SystemNummer);
    // The log-on of the session Id came from the client Klient (its machine's name).
    void SetKlient(const std::string &Id, const QString &Klient);

    // A new session ID: 32 random bytes in hexadecimal.
    static std::string NewId();

private:
    struct TSession
    {
        std::optional<TSessionUser> User;
        // The user who opened it; only he logs on in it again, also after a log-off, so log-on and release
        // in turn cannot pass his limit.
        QString Owner;
        Clock::time_point LastUse;
        std::chrono::seconds Idle;
        std::map<QString, QString> Properties;
        std::set<int> Locks; // system numbers
        QString Klient; // the client the user logged on from; empty until he does
        std::uint64_t LogOnNumber = 0; // the order of the log-ons
    };

    // Drops the sessions that have run out; the lock is held.
    void PurgeLocked(Clock::time_point Now);
    // Ends a session with its property locks; the lock is held.
    std::unordered_map<std::string, TSession>::iterator EraseLocked(
        std::unordered_map<std::string, TSession>::iterator It);
    void DropPropertyLocksLocked(TSession &Session);
    TSession *FindLocked(const std::string &Id, Clock::time_point Now);
    // The session of Id without counting this as a use of it; one that has run out ends here.
    TSession *PeekLocked(const std::string &Id, Clock::time_point Now);
    // Ends Owner's sessions other than Keep that have been idle the longest, so that a further one
    // stays within his limit; the lock is held.
    void MakeRoomForOwnerLocked(const QString &Owner, const std::string &Keep);
    // Whether Holder is an earlier log-on of Session's user from Session's client whose program is gone.
    bool LeftByItsProgramLocked(const TSession &Holder, const TSession &Session, Clock::time_point Now) const;

    std::mutex FLock;
    std::unordered_map<std::string, TSession> FSessions;
    std::unordered_map<int, std::string> FPropertyLocks; // system number -> session ID
    const std::size_t FMaxSessions;
    const std::size_t FMaxUserSessions;
    const std::chrono::seconds FDefaultIdle;
    const std::chrono::seconds FLockTakeOverIdle;
    Clock::time_point FNextPurge;
    std::uint64_t FLogOns = 0;
};

// Tokens of the identity log-on page: the page hands out a token and its verifier for a user who
// passed its form; "createTimeOutSessionFromToken" redeems them once, within a few minutes.
class TIdentityTokens
{
public:
    struct TToken
    {
        std::string Id;
        std::string Verifier;
    };

    TToken Issue(const TSessionUser &User);
    // The user of a token whose verifier matches; the token is used up either way.
    std::optional<TSessionUser> Redeem(const std::string &Id, const std::string &Verifier);

    static constexpr std::chrono::minutes Lifetime{5};

private:
    struct TEntry
    {
        std::string Verifier;
        TSessionUser User;
        TSessionStore::Clock::time_point Expires;
    };

    std::mutex FLock;
    std::unordered_map<std::string, TEntry> FTokens;
};
