// The session framework: the session broker opens sessions from credentials or an identity token, the
// session answers its ID and keeps the client's properties, and the administration interface reports
// on sessions and the database to administrators.

#include <chrono>

#include <sqlite3.h>

#include "StandinContext.h"
#include "StandinDatabase.h"
#include "StandinFault.h"
#include "interfaces/corbafw/dk_kov_vobel_corbafw_s.h"
#include "modules/StandinModules.h"
#include "platform/RndCrypt.h"

namespace Corbafw {

namespace {

// Longest idle time a client may ask for, in seconds.
constexpr int kMaxTimeOut = 24 * 60 * 60;

// Returns the fault for the caller to throw. Undecodable credentials, a wrong password and a token
// that cannot be redeemed end in the same text, so a client cannot tell which of them it was.
EStandinFault Refused()
{
    return EStandinFault::InvalidState(QStringLiteral("Forkert bruger-ID eller adgangskode."));
}

// The user of credentials in the client's wire encoding; none when they do not decode or do not match.
std::optional<TSessionUser> CheckCredentials(TStandinContext &Server, const QString &UserName, const QString &Password)
{
    QString user;
    QString password;
    // Both fields are decoded in one block, so a failure in either gives the same empty answer as
    // a wrong password, and Authenticate then never runs.
    try {
        user = RndCrypt::DeCryptString(UserName, Server.CredentialsKey);
        password = RndCrypt::DeCryptString(Password, Server.CredentialsKey);
    } catch (const Exception &) {
        return std::nullopt;
    }
    return Server.Users.Authenticate(user, password);
}

// Logs User on in the call's session (a new one when the call came without) and hands the session out.
void OpenSession(TCall &Call, const std::optional<TSessionUser> &User, int TimeOut)
{
    // Shared by the three ways of opening a session, so the counting and the refusal of a missing
    // user are found in one place. Call.SetCookie and Call.User are set only once the log-on has
    // gone through.
    TStandinContext &server = Call.Server;
    // Counted before the outcome is known: after three attempts of which one is refused,
    // SessionsRequested has grown by 3 and SessionsRejected by 1.
    ++server.SessionsRequested;
    if (!User) {
        ++server.SessionsRejected;
        // A refused log-on changes no session, the one it carries neither.
        throw Refused();
    }
    // Zero and negative times become 0, longer ones are cut to a day: 900 stays 900, 100000
    // becomes 86400, -5 becomes 0.
    const int idle = TimeOut <= 0 ? 0 : std::min(TimeOut, kMaxTimeOut);
    // LogOn can itself refuse a user whose credentials were right. That counts as a rejection too,
    // and the fault goes on to the client unchanged.
    try {
        Call.SetCookie = server.Sessions.LogOn(Call.SessionId, *User, std::chrono::seconds(idle));
    } catch (const EStandinFault &) {
        ++server.SessionsRejected;
        throw;
    }
    Call.User = User;
}

// The token of an identity URL the log-on page handed out: the text after its last "/nimbid/token/".
std::string TokenOfUrl(const QString &Url)
{
    // A URL ending in /nimbid/token/3FA9 gives 3FA9. A missing marker, nothing after it,
    // lower-case letters as in 3fa9, or a trailing slash or query give an empty string, which the
    // caller takes as no token.
    static const QString marker = QStringLiteral("/nimbid/token/");
    const qsizetype at = Url.lastIndexOf(marker);
    if (at < 0)
        return {};
    const QString token = Url.mid(at + marker.size());
    for (const QChar c : token) {
        if (!c.isDigit() && !(c >= QLatin1Char('A') && c <= QLatin1Char('F')))
            return {};
    }
    return token.toStdString();
}

// Throws unless the call has a logged-on user who is an administrator. The administration handlers
// are registered with the same TAccess::Read as ordinary session operations, so each calls this
// before it reads anything; a new one must do the same.
void RequireAdministrator(const TCall &Call)
{
    if (!Call.User || !Call.User->Administrator)
        throw EStandinFault::InvalidState(QStringLiteral("Kun en administrator har adgang til administrationen."));
}

int DatabaseKilobytes(TStandinDatabase &Db)
{
    return Db.With([](sqlite3 *Db) {
        TSqlStatement pages(Db, "PRAGMA page_count");
        TSqlStatement size(Db, "PRAGMA page_size");
        const qint64 count = pages.Step() ? pages.Int(0) : 0;
        const qint64 bytes = size.Step() ? size.Int(0) : 0;
        return int(count * bytes / 1024);
    });
}

// The handlers capture nothing from here and reach the server through the call they are given.
// They answer by filling A.Result and refuse by throwing.
void RegisterHandlers(TDispatcher &D)
{
    auto &broker = D.Serve<corbafw::TSessionBrokerSkeleton>();
    using TBroker = corbafw::TSessionBrokerSkeleton;
    broker.createSession(TAccess::OpensSession, [](TCall &C, TBroker::TCreateSession &A) {
        OpenSession(C, CheckCredentials(C.Server, A.userName, A.password), 0);
    });
    broker.createTimeOutSession(TAccess::OpensSession, [](TCall &C, TBroker::TCreateTimeOutSession &A) {
        OpenSession(C, CheckCredentials(C.Server, A.userName, A.password), A.timeOut);
    });
    broker.createTimeOutSessionFromToken(
        TAccess::OpensSession, [](TCall &C, TBroker::TCreateTimeOutSessionFromToken &A) {
            const std::string token = TokenOfUrl(A.identityUrl);
            std::optional<TSessionUser> user;
            // An empty token is not offered for redemption. The empty user still goes to
            // OpenSession, which counts the attempt and refuses it.
            if (!token.empty())
                user = C.Server.Tokens.Redeem(token, A.verifier.toStdString());
            OpenSession(C, user, A.timeOut);
        });
    // Only checks the credentials: no session is opened, no user is set on the call and neither
    // session counter moves. The administration operations therefore still depend on the user of
    // their own call.
    broker.getAdmin(TAccess::Public, [](TCall &C, TBroker::TGetAdmin &A) {
        const auto user = CheckCredentials(C.Server, A.userName, A.password);
        if (!user)
            throw Refused();
        if (!user->Administrator)
            throw EStandinFault::InvalidState(QStringLiteral("Kun en administrator har adgang til administrationen."));
    });

    auto &session = D.Serve<corbafw::TSessionSkeleton>();
    using TSession = corbafw::TSessionSkeleton;
    // Releasing ends the log-on; a call without a session has nothing to release.
    const auto release = [](TCall &C, auto &) {
        if (!C.SessionId.empty())
            C.Server.Sessions.LogOff(C.SessionId);
    };
    // The lambda's auto parameter fits both request types, so the two operations end the log-on in
    // exactly the same way.
    session.release(TAccess::Public, release);
    session.releaseNoNotification(TAccess::Public, release);
    // Answers the call without doing anything.
    session.newObject(TAccess::Read, [](TCall &, TSession::TNewObject &) {});
    session.addProperty(TAccess::Own,
        [](TCall &C, TSession::TAddProperty &A) { C.Server.Sessions.SetProperty(C.SessionId, A.name, A.value); });
    session.getProperty(TAccess::Read,
        [](TCall &C, TSession::TGetProperty &A) { A.Result = C.Server.Sessions.Property(C.SessionId, A.name); });
    session.getSessionID(
        TAccess::Read, [](TCall &C, TSession::TGetSessionID &A) { A.Result = QString::fromStdString(C.SessionId); });

    auto &admin = D.Serve<corbafw::TAdminSkeleton>();
    using TAdmin = corbafw::TAdminSkeleton;
    admin.getNoOfSessionInUse(TAccess::Read, [](TCall &C, TAdmin::TGetNoOfSessionInUse &A) {
        RequireAdministrator(C);
        A.Result = C.Server.Sessions.LoggedOnCount();
    });
    admin.getNoOfSessionsRequested(TAccess::Read, [](TCall &C, TAdmin::TGetNoOfSessionsRequested &A) {
        RequireAdministrator(C);
        A.Result = C.Server.SessionsRequested.load();
    });
    admin.getNoOfSessionsRequestRejected(TAccess::Read, [](TCall &C, TAdmin::TGetNoOfSessionsRequestRejected &A) {
        RequireAdministrator(C);
        A.Result = C.Server.SessionsRejected.load();
    });
    admin.getDBUseCount(TAccess::Read, [](TCall &C, TAdmin::TGetDBUseCount &A) {
        RequireAdministrator(C);
        A.Result = C.Server.OperationsCarriedOut.load();
    });
    admin.getDBSize(TAccess::Read, [](TCall &C, TAdmin::TGetDBSize &A) {
        RequireAdministrator(C);
        A.Result = DatabaseKilobytes(C.Server.Db);
    });
    // Only the user name is filled in; the other fields of the entry keep their defaults.
    admin.getCurrentUsers(TAccess::Read, [](TCall &C, TAdmin::TGetCurrentUsers &A) {
        RequireAdministrator(C);
        for (const QString &id : C.Server.Sessions.LoggedOnUsers()) {
            auto info = std::make_shared<corbafw::TActiveUserInfo>();
            info->setUserName(id);
            A.Result.append(info);
        }
    });
    admin.getAdditionalInfo(TAccess::Read, [](TCall &C, TAdmin::TGetAdditionalInfo &A) {
        RequireAdministrator(C);
        const auto add = [&A](const QString &Name, const QString &Value) {
            auto info = std::make_shared<corbafw::TPropertyInfo>();
            info->setName(Name);
            info->setValue(Value);
            A.Result.append(info);
        };
        add(QStringLiteral("version"), QStringLiteral(Q27_VERSION));
        add(QStringLiteral("address"), C.Server.BaseUrl);
    });
    admin.getDBVerification(TAccess::Read, [](TCall &C, TAdmin::TGetDBVerification &A) {
        RequireAdministrator(C);
        // SQLite answers a single row "ok" when it finds nothing wrong, otherwise one row for each
        // problem. Only the first row is returned, so a damaged database may have more problems
        // than the text shows. The check reads through the database and takes longer as it grows.
        A.Result = C.Server.Db.With([](sqlite3 *Db) {
            TSqlStatement check(Db, "PRAGMA quick_check");
            return check.Step() ? check.Text(0) : QString();
        });
    });
}

} // namespace

} // namespace Corbafw

// A const object at namespace scope is local to its unit in C++; this prior declaration gives it
// external linkage, so that other units can refer to it.
extern const TStandinModule CorbafwModule;
// The two null entries stand where other modules give their schema and demo data functions; no
// tables are created here.
const TStandinModule CorbafwModule = {"corbafw", &Corbafw::RegisterHandlers, nullptr, nullptr};
