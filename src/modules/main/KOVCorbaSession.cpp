/*
 * Opens and ends a separate server session, binding it to the current thread around each server
 * call. Bindings nest: each remembers the session bound before it and puts that back, so they must
 * end in reverse order on the thread that made them.
 */
#include "modules/main/KOVCorbaSession.h"

#include "interfaces/corbafw/dk_kov_vobel_corbafw_c.h"

namespace {

thread_local TKOVCorbaSession *tBound = nullptr;

} // namespace

std::unique_ptr<TKOVCorbaSession> TKOVCorbaSession::CreateSeparate(
    const QString &UserName, int TimeOut, const QString &PassWord)
{
    std::unique_ptr<TKOVCorbaSession> session(new TKOVCorbaSession);
    const TBinding binding(*session);
    corbafw::TSessionBrokerStub broker;
    if (TimeOut > 0)
        broker.createTimeOutSession(UserName, PassWord, TimeOut);
    else
        broker.createSession(UserName, PassWord);
    return session;
}

TKOVCorbaSession::~TKOVCorbaSession()
{
    // Without a cookie no server session is known, as after a failed create, so nothing is
    // released.
    if (SessionCookie.isEmpty())
        return;
    try {
        const TBinding binding(*this);
        corbafw::TSessionStub().release();
    } catch (const std::exception &) {
        // The session runs out on the server by itself.
    }
}

TKOVCorbaSession::TBinding::TBinding(TKOVCorbaSession &Session)
    : FPrevious(std::exchange(tBound, &Session))
{ }

TKOVCorbaSession::TBinding::~TBinding()
{
    tBound = FPrevious;
}

TKOVCorbaSession *TKOVCorbaSession::Bound()
{
    return tBound;
}
