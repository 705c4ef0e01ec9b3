// The session framework: the session broker opens sessions from credentials or an identity token, the
// session answers its ID and keeps the client's properties, and the administration interface reports
// on sessions and the database to administrators.

#include <chrono>

#include <sqlite3.h>

#include "StandinContext.h"
#include "StandinDatabase.h"
#include "StandinFault.h"
#include "interfaces/corbafw/dk_kov_vobel_corbafw_i.h"
#include "modules/StandinModules.h"
#include "platform/RndCrypt.h"

namespace {

// Puts the handlers of three wire interfaces on the dispatcher. The operations that open a session
// first turn their arguments into an optional user, and OpenSession then counts the request and
// either refuses it or logs the user on. The user it leaves in the call is what the administration
// handlers test before they answer. The log-on and rejection counters, the sessions and the
// database all live in the shared server context, so the functions here keep no state of their
// own.
constexpr std::string_view kBroker = "dk.kov.vobel.corbafw.SessionBroker";
constexpr std::string_view kSession = "dk.kov.vobel.corbafw.Session";
constexpr std::string_view kAdmin = "dk.kov.vobel.corbafw.Admin";

// Longest idle time a client may ask for, in seconds.
constexpr int kMaxTimeOut = 24 * 60 * 60;

// One text for every log-on without a user: credentials that do not decode, credentials that do
// not match and a token that gives no one. The client cannot tell from it which of them it was.
EStandinFault Refused()
{
    return EStandinFault::InvalidState(QStringLiteral("Forkert bruger-ID eller adgangskode."));
}

// The user of credentials in the client's wire encoding; none when they do not decode or do not match.
std::optional<TSessionUser> CheckCredentials(TStandinContext &Server, const QString &UserName, const QString &Password)
{
    QString user;
    QString password;
    // The exception has to end here. This function runs while OpenSession's arguments are being
    // evaluated, so one that escaped would leave the request out of both counters and give the
    // client another fault than Refused.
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
    TStandinContext &server = Call.Server;
    // Counted before the user is looked at, so the requested total includes the rejected ones.
    ++server.SessionsRequested;
    if (!User) {
        ++server.SessionsRejected;
        // A refused log-on leaves no one logged on in the session it came with.
        if (!Call.SessionId.empty())
            server.Sessions.LogOff(Call.SessionId);
        throw Refused();
    }
    // Zero and negative times both become 0, and longer ones are cut to the limit: 600 stays 600,
    // while 100000 becomes 86400.
    const int idle = TimeOut <= 0 ? 0 : std::min(TimeOut, kMaxTimeOut);
    // LogOn can refuse as well. Its fault counts as a rejection and goes on to the client
    // unchanged.
    try {
        Call.SetCookie = server.Sessions.LogOn(Call.SessionId, *User, std::chrono::seconds(idle));
    } catch (const EStandinFault &) {
        ++server.SessionsRejected;
        throw;
    }
    // Reached only when LogOn has returned, so a refused call never gets the user set here.
    Call.User = User;
}

// The token of an identity URL the log-on page handed out: the text after its last "/nimbid/token/".
std::string TokenOfUrl(const QString &Url)
{
    static const QString marker = QStringLiteral("/nimbid/token/");
    const qsizetype at = Url.lastIndexOf(marker);
    if (at < 0)
        return {};
    const QString token = Url.mid(at + marker.size());
    // A single character outside the accepted set voids the whole token instead of cutting it
    // short: a URL ending in "/nimbid/token/1A2F" gives 1A2F, but one ending in "1A2f" or "1A2F/"
    // gives an empty string.
    for (const QChar c : token) {
        if (!c.isDigit() && !(c >= QLatin1Char('A') && c <= QLatin1Char('F')))
            return {};
    }
    return token.toStdString();
}

// Each kAdmin handler calls this first, before it reads or writes a result, because their
// registered access level is the same as that of ordinary session operations. A new handler there
// needs the call too.
void RequireAdministrator(const TCall &Call)
{
    if (!Call.User || !Call.User->Administrator)
        throw EStandinFault::InvalidState(QStringLiteral("Kun en administrator har adgang til administrationen."));
}

int DatabaseKilobytes(TStandinDatabase &Db)
{
    return Db.With([](sqlite3 *db) {
        TSqlStatement pages(db, "PRAGMA page_count");
        TSqlStatement size(db, "PRAGMA page_size");
        const qint64 count = pages.Step() ? pages.Int(0) : 0;
        const qint64 bytes = size.Step() ? size.Int(0) : 0;
        return int(count * bytes / 1024);
    });
}

void RegisterHandlers(TDispatcher &D)
{
    D.AddInterfaces(corbafw::WireInterfaces, corbafw::WireInterfaceCount);

    D.Handle(kBroker, "createSession", TAccess::OpensSession, [](TCall &C, TCallArgs &A) {
        OpenSession(C, CheckCredentials(C.Server, A.In<QString>(0), A.In<QString>(1)), 0);
    });
    D.Handle(kBroker, "createTimeOutSession", TAccess::OpensSession, [](TCall &C, TCallArgs &A) {
        OpenSession(C, CheckCredentials(C.Server, A.In<QString>(0), A.In<QString>(1)), A.In<int>(2));
    });
    D.Handle(kBroker, "createTimeOutSessionFromToken", TAccess::OpensSession, [](TCall &C, TCallArgs &A) {
        const std::string token = TokenOfUrl(A.In<QString>(0));
        std::optional<TSessionUser> user;
        // An empty token is never redeemed. The user then stays unset, and OpenSession refuses and
        // counts the call like any other failed log-on.
        if (!token.empty())
            user = C.Server.Tokens.Redeem(token, A.In<QString>(1).toStdString());
        OpenSession(C, user, A.In<int>(2));
    });
    // Only checks the credentials: it opens no session, touches neither counter and returns no
    // value. The kAdmin operations do not build on it, as they test the user of their own call.
    D.Handle(kBroker, "getAdmin", TAccess::Public, [](TCall &C, TCallArgs &A) {
        const auto user = CheckCredentials(C.Server, A.In<QString>(0), A.In<QString>(1));
        if (!user)
            throw Refused();
        if (!user->Administrator)
            throw EStandinFault::InvalidState(QStringLiteral("Kun en administrator har adgang til administrationen."));
    });

    // Releasing ends the log-on; a call without a session has nothing to release.
    const auto release = [](TCall &C, TCallArgs &) {
        if (!C.SessionId.empty())
            C.Server.Sessions.LogOff(C.SessionId);
    };
    D.Handle(kSession, "release", TAccess::Public, release);
    D.Handle(kSession, "releaseNoNotification", TAccess::Public, release);
    D.Handle(kSession, "newObject", TAccess::Session, [](TCall &, TCallArgs &) {});
    D.Handle(kSession, "addProperty", TAccess::Session,
        [](TCall &C, TCallArgs &A) { C.Server.Sessions.SetProperty(C.SessionId, A.In<QString>(0), A.In<QString>(1)); });
    D.Handle(kSession, "getProperty", TAccess::Session, [](TCall &C, TCallArgs &A) {
        A.Result<QString>() = C.Server.Sessions.Property(C.SessionId, A.In<QString>(0));
    });
    D.Handle(kSession, "getSessionID", TAccess::Session,
        [](TCall &C, TCallArgs &A) { A.Result<QString>() = QString::fromStdString(C.SessionId); });

    D.Handle(kAdmin, "getNoOfSessionInUse", TAccess::Session, [](TCall &C, TCallArgs &A) {
        RequireAdministrator(C);
        A.Result<int>() = C.Server.Sessions.LoggedOnCount();
    });
    D.Handle(kAdmin, "getNoOfSessionsRequested", TAccess::Session, [](TCall &C, TCallArgs &A) {
        RequireAdministrator(C);
        A.Result<int>() = C.Server.SessionsRequested.load();
    });
    D.Handle(kAdmin, "getNoOfSessionsRequestRejected", TAccess::Session, [](TCall &C, TCallArgs &A) {
        RequireAdministrator(C);
        A.Result<int>() = C.Server.SessionsRejected.load();
    });
    D.Handle(kAdmin, "getDBUseCount", TAccess::Session, [](TCall &C, TCallArgs &A) {
        RequireAdministrator(C);
        A.Result<int>() = C.Server.OperationsCarriedOut.load();
    });
    D.Handle(kAdmin, "getDBSize", TAccess::Session, [](TCall &C, TCallArgs &A) {
        RequireAdministrator(C);
        A.Result<int>() = DatabaseKilobytes(C.Server.Db);
    });
    D.Handle(kAdmin, "getCurrentUsers", TAccess::Session, [](TCall &C, TCallArgs &A) {
        RequireAdministrator(C);
        auto &users = A.Result<corbafw::ActiveUserInfoArray>();
        // Only the name is filled in; the other fields of an entry keep their defaults.
        for (const QString &id : C.Server.Sessions.LoggedOnUsers()) {
            auto info = std::make_shared<corbafw::TActiveUserInfo>();
            info->setUserName(id);
            users.append(info);
        }
    });
    D.Handle(kAdmin, "getAdditionalInfo", TAccess::Session, [](TCall &C, TCallArgs &A) {
        RequireAdministrator(C);
        auto &list = A.Result<corbafw::PropertyInfoArray>();
        const auto add = [&list](const QString &Name, const QString &Value) {
            auto info = std::make_shared<corbafw::TPropertyInfo>();
            info->setName(Name);
            info->setValue(Value);
            list.append(info);
        };
        add(QStringLiteral("version"), QStringLiteral(Q27_VERSION));
        add(QStringLiteral("address"), C.Server.BaseUrl);
    });
    D.Handle(kAdmin, "getDBVerification", TAccess::Session, [](TCall &C, TCallArgs &A) {
        RequireAdministrator(C);
        A.Result<QString>() = C.Server.Db.With([](sqlite3 *db) {
            // SQLite answers a single row "ok" when it finds no fault, and otherwise one row per
            // problem, of which only the first is returned. The quick form skips comparing the
            // indexes with their tables, which makes it faster than integrity_check.
            TSqlStatement check(db, "PRAGMA quick_check");
            return check.Step() ? check.Text(0) : QString();
        });
    });
}

} // namespace

// A const object at namespace scope has internal linkage in C++. This declaration ahead of the
// definition makes it external, so that other source files can refer to the module.
extern const TStandinModule CorbafwModule;
const TStandinModule CorbafwModule = {"corbafw", &RegisterHandlers, nullptr, nullptr};
