#pragma once

// A server session of its own beside the global one, for a background job. It runs on the one JSON
// transport: the session keeps its own session and route cookies, and the calls a thread makes while
// the session is bound to it (TBinding) carry those instead of the global session's.

#include <memory>

#include <QString>

#include "platform/Exception.h"

// The server handed the calls of a separate session another session: it ended on the server. The job
// opens a new one if it wants to go on.
class ESeparateSessionLost : public Exception
{
    Q27_EXCEPTION_CLASS(ESeparateSessionLost)
public:
    using Exception::Exception;
};

class TKOVCorbaSession
{
public:
    // Opens a session with the encoded user name and password (a time-out session of TimeOut seconds,
    // 0: none). Raises what the session start raises.
    static std::unique_ptr<TKOVCorbaSession> CreateSeparate(
        const QString &UserName, int TimeOut, const QString &PassWord);
    // Ends the session on the server; a failure there is of no matter to the job that is done.
    ~TKOVCorbaSession();
    TKOVCorbaSession(const TKOVCorbaSession &) = delete;
    TKOVCorbaSession &operator=(const TKOVCorbaSession &) = delete;

    // While it lives, the calls of the current thread go on Session.
    class TBinding
    {
    public:
        explicit TBinding(TKOVCorbaSession &Session);
        ~TBinding();
        TBinding(const TBinding &) = delete;
        TBinding &operator=(const TBinding &) = delete;

    private:
        TKOVCorbaSession *FPrevious;
    };
    // The session bound to the current thread, or null: the global session.
    static TKOVCorbaSession *Bound();

    // Used by the transport on the bound thread only.
    QString SessionCookie;
    QString RouteCookie;

private:
    TKOVCorbaSession() = default;
};
