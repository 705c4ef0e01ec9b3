/*
 * Keeps log-on sessions, property locks and one-time identity tokens in memory, so that calls from
 * several threads work on one shared state. Each of the two classes has its own mutex; the methods
 * ending in Locked expect the caller to hold it, and since it is not recursive they must not call
 * a public method that takes it. A request enters with a session ID, which FindLocked turns into a
 * live session with its idle time restarted, while PeekLocked looks without that effect. A
 * property lock is recorded twice, in the session's Locks and in FPropertyLocks, and both records
 * must change together. A token from Issue yields its user through Redeem, and that user can then
 * be passed to LogOn.
 */
#include "StandinSessions.h"

#include <algorithm>
#include <vector>

#include <openssl/crypto.h>
#include <openssl/rand.h>

#include "StandinFault.h"

namespace {

// Bounds the distinct names in one session; a new value for a name already stored is still taken
// at the limit.
constexpr std::size_t kMaxProperties = 64;
// A client holds the lock of the property it has open; this only bounds what one session can take.
constexpr std::size_t kMaxPropertyLocks = 100;
// Bounds the tokens waiting to be redeemed; Issue drops one to make room instead of refusing.
constexpr std::size_t kMaxTokens = 1000;
// Walking all sessions on every call would be costly; between two purges FindLocked and PeekLocked
// still check the one session they look up.
constexpr auto kPurgeInterval = std::chrono::seconds(30);

// Answers two upper-case digits per byte, so 16 bytes give 32 characters. It throws when the
// random generator fails, so no predictable ID is ever handed out.
std::string RandomHex(int Bytes)
{
    unsigned char raw[64];
    if (Bytes > int(sizeof raw) || RAND_bytes(raw, Bytes) != 1)
        throw EStandinFault::Application(QStringLiteral("Ingen tilfældige tal til en sessions-ID"));
    static constexpr char digits[] = "0123456789ABCDEF";
    std::string text;
    text.reserve(size_t(Bytes) * 2);
    for (int i = 0; i < Bytes; ++i) {
        // High half first: the byte 0xA7 becomes "A7".
        text += digits[raw[i] >> 4];
        text += digits[raw[i] & 15];
    }
    return text;
}

} // namespace

// -- TSessionStore ---------------------------------------------------------------------------------------

TSessionStore::TSessionStore(
    int MaxSessions, int MaxUserSessions, std::chrono::seconds DefaultIdle, std::chrono::seconds LockTakeOverIdle)
    : FMaxSessions(std::size_t(std::max(1, MaxSessions)))
    , FMaxUserSessions(std::size_t(std::max(1, MaxUserSessions)))
    , FDefaultIdle(DefaultIdle)
    , FLockTakeOverIdle(LockTakeOverIdle)
{ }

std::string TSessionStore::NewId()
{
    return RandomHex(32);
}

// Erases by system number without comparing the session ID. This is right only while Locks names
// nothing that FPropertyLocks assigns to another session, so whoever passes a lock on must take it
// out of the old holder's Locks.
void TSessionStore::DropPropertyLocksLocked(TSession &Session)
{
    for (const int systemNummer : Session.Locks)
        FPropertyLocks.erase(systemNummer);
    Session.Locks.clear();
}

std::unordered_map<std::string, TSessionStore::TSession>::iterator TSessionStore::EraseLocked(
    std::unordered_map<std::string, TSession>::iterator It)
{
    DropPropertyLocksLocked(It->second);
    return FSessions.erase(It);
}

void TSessionStore::PurgeLocked(Clock::time_point Now)
{
    // Erasing invalidates the iterator, so the loop goes on from the one EraseLocked returns. A
    // session idle for exactly its limit survives; the same strict comparison is used wherever
    // expiry is tested.
    for (auto it = FSessions.begin(); it != FSessions.end();) {
        if (Now - it->second.LastUse > it->second.Idle)
            it = EraseLocked(it);
        else
            ++it;
    }
    FNextPurge = Now + kPurgeInterval;
}

// The pointer is good only while FLock is held and the session is not erased. As this may purge, a
// pointer to another session obtained earlier may dangle after the call.
TSessionStore::TSession *TSessionStore::FindLocked(const std::string &Id, Clock::time_point Now)
{
    if (Now >= FNextPurge)
        PurgeLocked(Now);
    const auto it = FSessions.find(Id);
    if (it == FSessions.end())
        return nullptr;
    if (Now - it->second.LastUse > it->second.Idle) {
        EraseLocked(it);
        return nullptr;
    }
    it->second.LastUse = Now;
    return &it->second;
}

// Ends at most the session asked for and never purges, so Lock can call it while holding a pointer
// to another session.
TSessionStore::TSession *TSessionStore::PeekLocked(const std::string &Id, Clock::time_point Now)
{
    const auto it = FSessions.find(Id);
    if (it == FSessions.end())
        return nullptr;
    if (Now - it->second.LastUse > it->second.Idle) {
        EraseLocked(it);
        return nullptr;
    }
    return &it->second;
}

std::optional<TSessionStore::TSessionView> TSessionStore::Use(const std::string &Id)
{
    std::lock_guard guard(FLock);
    TSession *session = FindLocked(Id, Clock::now());
    if (!session)
        return std::nullopt;
    return TSessionView{Id, session->User};
}

TSessionStore::TState TSessionStore::State(const std::string &Id)
{
    std::lock_guard guard(FLock);
    const auto it = FSessions.find(Id);
    // A session that has run out is reported as unknown but left in the map for a later purge or
    // lookup.
    if (it == FSessions.end() || Clock::now() - it->second.LastUse > it->second.Idle)
        return TState::Unknown;
    return it->second.User ? TState::LoggedOn : TState::Known;
}

// Leaves room for one session, either the new one or Keep, which is not counted. With a limit of 3
// and five others the surplus is 5 - 3 + 1 = 3, so two remain and the next makes three.
void TSessionStore::MakeRoomForOwnerLocked(const QString &Owner, const std::string &Keep)
{
    std::vector<std::unordered_map<std::string, TSession>::iterator> owned;
    for (auto it = FSessions.begin(); it != FSessions.end(); ++it) {
        if (it->second.Owner == Owner && it->first != Keep)
            owned.push_back(it);
    }
    if (owned.size() < FMaxUserSessions)
        return;
    const std::size_t surplus = owned.size() - FMaxUserSessions + 1;
    // Only the surplus needs ordering, longest idle first. Erasing one element of an unordered_map
    // leaves the iterators to the others valid.
    std::partial_sort(owned.begin(), owned.begin() + std::ptrdiff_t(surplus), owned.end(),
        [](const auto &A, const auto &B) { return A->second.LastUse < B->second.LastUse; });
    for (std::size_t i = 0; i < surplus; ++i)
        EraseLocked(owned[i]);
}

// Three outcomes: a session still logged on gets a new ID, one logged off keeps its ID, and
// otherwise a new session is opened. Only the last is held to the limit of all sessions, as the
// other two add none.
std::string TSessionStore::LogOn(const std::string &Id, const TSessionUser &User, std::chrono::seconds Idle)
{
    const auto idle = Idle.count() > 0 ? Idle : FDefaultIdle;
    const Clock::time_point now = Clock::now();
    std::lock_guard guard(FLock);
    TSession *known = Id.empty() ? nullptr : FindLocked(Id, now);
    // Only the user whose session it is logs on in it again. Anyone else who carries its cookie gets a
    // session of his own: the program that holds it must not go on as him, nor lose its locks.
    if (known && known->Owner != User.UserId)
        known = nullptr;
    // Passing Id as Keep ensures that the session known points to is not ended here.
    MakeRoomForOwnerLocked(User.UserId, known ? Id : std::string());
    if (known && known->User) {
        // His program logs on again in the session it holds, as after a lost connection: a new session
        // replaces that one and keeps its locks. A second copy of the program never holds it.
        auto node = FSessions.extract(Id);
        std::string id = NewId();
        node.key() = id;
        TSession &session = node.mapped();
        session.User = User;
        session.Idle = idle;
        session.Properties.clear();
        session.Klient.clear();
        session.LogOnNumber = ++FLogOns;
        // The lock table still names the old ID; without this the locks would belong to a session
        // that no longer exists.
        for (const int systemNummer : session.Locks)
            FPropertyLocks[systemNummer] = id;
        FSessions.insert(std::move(node));
        return id;
    }
    if (known) {
        // His log-on after a log-off, which took the locks; it starts without the client of the one before.
        known->User = User;
        known->Idle = idle;
        known->Klient.clear();
        known->LogOnNumber = ++FLogOns;
        return Id;
    }
    // Sessions that have run out may still fill the map between purges, so they are cleared before
    // a log-on is refused. known is null here, so the purge leaves no pointer dangling.
    if (FSessions.size() >= FMaxSessions)
        PurgeLocked(now);
    if (FSessions.size() >= FMaxSessions)
        throw EStandinFault::TooManySessions(
            QStringLiteral("Der er for mange samtidige sessioner - prøv igen senere."));
    std::string id = NewId();
    FSessions.emplace(id, TSession{User, User.UserId, now, idle, {}, {}, {}, ++FLogOns});
    return id;
}

// Must follow LogOn, which clears Klient; until it is set, this session cannot take over a lock.
void TSessionStore::SetKlient(const std::string &Id, const QString &Klient)
{
    std::lock_guard guard(FLock);
    TSession *session = FindLocked(Id, Clock::now());
    if (session && session->User)
        session->Klient = Klient;
}

// Both sessions must have a User, which the callers check first. The log-on number gives the
// takeover one direction: log-on 9 can take from 7, never 7 from 9. With a limit of 1200 seconds,
// a holder silent for exactly 1200 keeps its lock. An empty Klient matches nothing, so two
// sessions of unknown origin never count as the same client.
bool TSessionStore::LeftByItsProgramLocked(const TSession &Holder, const TSession &Session, Clock::time_point Now) const
{
    return !Session.Klient.isEmpty() && Holder.Klient == Session.Klient && Holder.User->UserId == Session.User->UserId
        && Holder.LogOnNumber < Session.LogOnNumber && Now - Holder.LastUse > FLockTakeOverIdle;
}

void TSessionStore::LogOff(const std::string &Id)
{
    std::lock_guard guard(FLock);
    if (TSession *session = FindLocked(Id, Clock::now())) {
        // Owner stays, which is what lets the same user log on under this ID again.
        session->User.reset();
        session->Properties.clear();
        DropPropertyLocksLocked(*session);
    }
}

void TSessionStore::SetKreds(const std::string &Id, int KredsNr)
{
    std::lock_guard guard(FLock);
    TSession *session = FindLocked(Id, Clock::now());
    if (session && session->User)
        session->User->KredsNr = KredsNr;
}

// Needs a known session but no log-on; for an unknown one the value is silently dropped.
void TSessionStore::SetProperty(const std::string &Id, const QString &Name, const QString &Value)
{
    std::lock_guard guard(FLock);
    TSession *session = FindLocked(Id, Clock::now());
    if (!session)
        return;
    if (session->Properties.size() >= kMaxProperties && !session->Properties.count(Name))
        throw EStandinFault::Application(QStringLiteral("Sessionen har ikke plads til flere egenskaber"));
    session->Properties[Name] = Value;
}

QString TSessionStore::Property(const std::string &Id, const QString &Name)
{
    std::lock_guard guard(FLock);
    TSession *session = FindLocked(Id, Clock::now());
    if (!session)
        return QString();
    const auto it = session->Properties.find(Name);
    return it == session->Properties.end() ? QString() : it->second;
}

int TSessionStore::LoggedOnCount()
{
    std::lock_guard guard(FLock);
    // Without the purge, sessions that have run out since the last one would still be counted.
    PurgeLocked(Clock::now());
    int count = 0;
    for (const auto &entry : FSessions)
        count += entry.second.User ? 1 : 0;
    return count;
}

QStringList TSessionStore::LoggedOnUsers()
{
    std::lock_guard guard(FLock);
    PurgeLocked(Clock::now());
    QStringList users;
    for (const auto &entry : FSessions) {
        if (entry.second.User && !users.contains(entry.second.User->UserId))
            users.append(entry.second.User->UserId);
    }
    users.sort();
    return users;
}

bool TSessionStore::Lock(const std::string &Id, int SystemNummer, QString &Holder)
{
    Holder.clear();
    // Taken before waiting for the mutex, so another thread may have set a later LastUse. The
    // difference is then negative and the session counts as in use.
    const Clock::time_point now = Clock::now();
    std::lock_guard guard(FLock);
    TSession *session = FindLocked(Id, now);
    if (!session || !session->User)
        throw EStandinFault::InvalidState(QStringLiteral("Der er ikke logget på - log på først."));
    if (session->Locks.count(SystemNummer))
        return true;
    // A holder that has run out takes its locks along here; one that lives keeps the lock unless its
    // program is gone.
    TSession *holder = nullptr;
    if (const auto held = FPropertyLocks.find(SystemNummer); held != FPropertyLocks.end()) {
        // Copied because PeekLocked may end the holder, which erases the entry that held points
        // to.
        const std::string holderId = held->second;
        holder = PeekLocked(holderId, now);
        if (holder && holder->User && !LeftByItsProgramLocked(*holder, *session, now)) {
            Holder = holder->User->UserId;
            return false;
        }
    }
    // Checked before the old holder is touched, so a refusal leaves its lock in place.
    if (session->Locks.size() >= kMaxPropertyLocks)
        throw EStandinFault::Application(QStringLiteral("Sessionen har for mange ejendomme låst"));
    // Otherwise the old session's end would erase the lock that now belongs to this one.
    if (holder)
        holder->Locks.erase(SystemNummer);
    session->Locks.insert(SystemNummer);
    FPropertyLocks[SystemNummer] = Id;
    return true;
}

// Does not count as a use of either session, and does nothing when the lock is free or rightly
// held by another.
void TSessionStore::Unlock(const std::string &Id, int SystemNummer)
{
    const Clock::time_point now = Clock::now();
    std::lock_guard guard(FLock);
    const auto held = FPropertyLocks.find(SystemNummer);
    if (held == FPropertyLocks.end())
        return;
    const auto holder = FSessions.find(held->second);
    if (held->second != Id) {
        // A program that reconnected gives free what its old session held, as Lock would pass it on.
        const auto session = FSessions.find(Id);
        // The order matters: both sessions must exist and have a User before
        // LeftByItsProgramLocked reads them.
        if (holder == FSessions.end() || session == FSessions.end() || !holder->second.User || !session->second.User
            || !LeftByItsProgramLocked(holder->second, session->second, now))
            return;
    }
    if (holder != FSessions.end())
        holder->second.Locks.erase(SystemNummer);
    FPropertyLocks.erase(held);
}

void TSessionStore::UnlockAll(const std::string &Id)
{
    std::lock_guard guard(FLock);
    if (const auto it = FSessions.find(Id); it != FSessions.end())
        DropPropertyLocksLocked(it->second);
}

// Asking does not prolong the holder's session; if that has run out, it ends here with all its
// locks and the property is reported free.
QString TSessionStore::LockHolder(int SystemNummer)
{
    std::lock_guard guard(FLock);
    const auto held = FPropertyLocks.find(SystemNummer);
    if (held == FPropertyLocks.end())
        return QString();
    const std::string holderId = held->second;
    const TSession *holder = PeekLocked(holderId, Clock::now());
    return holder && holder->User ? holder->User->UserId : QString();
}

// -- TIdentityTokens ---------------------------------------------------------------------------------------

TIdentityTokens::TToken TIdentityTokens::Issue(const TSessionUser &User)
{
    TToken token{RandomHex(16), RandomHex(24)};
    const auto now = TSessionStore::Clock::now();
    std::lock_guard guard(FLock);
    // Tokens never redeemed are cleared only here, on the next Issue.
    for (auto it = FTokens.begin(); it != FTokens.end();) {
        if (it->second.Expires <= now)
            it = FTokens.erase(it);
        else
            ++it;
    }
    if (FTokens.size() >= kMaxTokens) {
        // All tokens have the same lifetime, so the one that expires first is the oldest. The map
        // is not empty here, so begin() can be read.
        auto oldest = FTokens.begin();
        for (auto it = FTokens.begin(); it != FTokens.end(); ++it) {
            if (it->second.Expires < oldest->second.Expires)
                oldest = it;
        }
        FTokens.erase(oldest);
    }
    FTokens.emplace(token.Id, TEntry{token.Verifier, User, now + Lifetime});
    return token;
}

std::optional<TSessionUser> TIdentityTokens::Redeem(const std::string &Id, const std::string &Verifier)
{
    std::lock_guard guard(FLock);
    const auto it = FTokens.find(Id);
    if (it == FTokens.end())
        return std::nullopt;
    // Moved out before the erase destroys it. Erasing ahead of the checks means a wrong verifier
    // also uses up the token, so each token allows a single try.
    const TEntry entry = std::move(it->second);
    FTokens.erase(it);
    if (entry.Expires <= TSessionStore::Clock::now())
        return std::nullopt;
    // The lengths must agree first, as CRYPTO_memcmp reads the same number of bytes from both. Its
    // running time does not depend on where the contents differ.
    if (entry.Verifier.size() != Verifier.size()
        || CRYPTO_memcmp(entry.Verifier.data(), Verifier.data(), Verifier.size()) != 0)
        return std::nullopt;
    return entry.User;
}
