#pragma once

// Base of every client facade object T<Module>FacadeCO: the shared mapping of failed server calls to
// what the screens expect (an error on the object and EKOVSaveException, a reconnect and
// EReconnected, or ENoConnection), and the two steps every save performs on success.
//
// A facade method calls its stub through Guarded, which hands a failure to one helper from inside the
// catch block (a helper that passes the failure on rethrows the exception being handled):
//
//     return Guarded(&HandleCallError, true, [&] { return GetObjectFromState(...stub call...); });

#include <cstdint>
#include <exception>
#include <memory>
#include <string>
#include <type_traits>

#include <QList>
#include <QString>

#include "modules/main/KOVCorbaObject.h"
#include "platform/Exception.h"

class TKOVCorbaSession;
class TValueState;

namespace generel {
class TInvalidStateState;
}

// An operating-system failure that maps to no exception class of its own; counts as a lost
// connection.
class EExternalException : public Exception
{
    Q27_EXCEPTION_CLASS(EExternalException)
public:
    using Exception::Exception;
};

// A failure of the remote-object layer below the transport; counts as a lost connection.
class ESystemException : public Exception
{
    Q27_EXCEPTION_CLASS(ESystemException)
public:
    using Exception::Exception;
};

// A save's answer that lacks the stored value or its id.
class EFaultyAnswer : public Exception
{
    Q27_EXCEPTION_CLASS(EFaultyAnswer)
public:
    using Exception::Exception;
};

class TQ27CorbaFacade : public TKOVCorbaFacade
{
    KOV_CLASS(TQ27CorbaFacade, TKOVCorbaFacade)

public:
    // Built-in errors of the helpers.
    static constexpr int ErrConnectionLost = 1002;
    static constexpr int ErrUnknownServerError = 1003;
    // A new built-in error of one of those codes, with its text; the caller owns it.
    static TKOVError *NewError(int Code);
    // The text of the EReconnected raised once the session was opened anew: it reaches the user when the
    // caller's one repeat meets yet another reconnect.
    static QString ReconnectedText();

    TQ27CorbaFacade();

    // The constructor that binds a facade object to a given server session; only facades that work
    // on a separate session implement it, the base raises.
    virtual void CreateNewOnSession(TKOVCorbaSession *Session);
    // A new facade object of Class on Session, with one reference for the caller.
    static TQ27CorbaFacade *CreateOnSession(const TKOVClass *Class, TKOVCorbaSession *Session);

    // The failures the helpers treat as a lost connection, a call on a session the transport gave up
    // without an answer among them ("BAD RETURNCODE FROM REQUEST: 0"); another status, parse errors not.
    static bool IsConnectionLost(const std::exception &E);
    // True while the program is being closed or a client update has started: the helpers then
    // return without raising, so the facade method returns its default result.
    static bool IsClosing();

    // After a failed save or delete of Obj (null allowed). Raises EKOVSaveException (or what the
    // reconnect raises) unless the program is closing.
    static void HandleSaveError(const std::exception &E, TKOVForretningsKlasse *Obj);
    // The same for a server-bound object: its stored flag follows its id instead of the
    // being-deleted mark being cleared.
    static void HandleObjectSaveError(const std::exception &E, TKOVCorbaObject *Obj);
    // After a failed read or other call: a server validation failure becomes EKOVSaveException with
    // its error; a lost connection (or any failure when Reraise is false) reconnects; anything else is
    // rethrown unchanged.
    static void HandleCallError(const std::exception &E, bool Reraise);
    // From inside a catch block: a lost connection reconnects as after a failed call (HandleCallError),
    // anything else is rethrown unchanged.
    static void PassUnlessConnectionLost(const std::exception &E);
    // Reconnects and raises EReconnected (the caller's caller repeats the call once) or ENoConnection;
    // after Lost, a changing operation whose answer was lost, ETabtSvar instead of EReconnected, or when
    // whether it was kept cannot be told (also whenever the time-out gave it up, TimedOut), EKOVSaveException
    // with the text that the server may have kept it.
    static void HandleConnectionError(const std::string &Lost = std::string(), bool TimedOut = false);
    // Reconnects, gives Obj error 1002 and raises EKOVSaveException for it; MaybeKept says that the lost
    // call may have stored its change, which the error's text then tells.
    static void RaiseConnectionLost(TKOVForretningsKlasse *Obj, bool MaybeKept = false);
    static void HandleObjectConnectionLost(TKOVCorbaObject *Obj, bool MaybeKept = false);

    // Runs Body; a TCaught it raises goes to Handler(E) from inside the catch block. A guard narrower than
    // std::exception still sends a lost connection to the reconnect (PassUnlessConnectionLost), for the change
    // may stand while the screen would tell of a failure; any other exception passes untouched. Gives Body's
    // result, or a value-initialised one when the handler returns (as the helpers do while the program closes);
    // for a void Body, whether it ran through.
    // A new session that the server handed out to Body's first call goes once more: it carried out nothing. So does
    // Body, once, where it sent no change and the handler's reconnect made a new session (ReadAgainAfterReconnect):
    // whatever door the screen writes around the read, it is made once more on the new session, and only once.
    template<class TCaught = std::exception, class THandler, class TBody>
    static auto Guarded(THandler &&Handler, TBody &&Body)
    {
        using TResult = decltype(Body());
        bool readAgain = false;
        for (bool first = true;; first = false) {
            const std::uint64_t before = AnsweredCalls();
            const std::uint64_t sent = ChangesSent();
            try {
                if constexpr (std::is_void_v<TResult>) {
                    Body();
                    return true;
                } else {
                    return Body();
                }
            } catch (const std::exception &E) {
                if (first && IsNewSession(E, before))
                    continue;
                try {
                    if constexpr (std::is_same_v<TCaught, std::exception>)
                        Handler(E);
                    else if (const auto *caught = dynamic_cast<const TCaught *>(&E))
                        Handler(*caught);
                    else
                        PassUnlessConnectionLost(E);
                } catch (const std::exception &Reconnected) {
                    if (!ReadAgainAfterReconnect(Reconnected, sent, readAgain))
                        throw;
                    readAgain = true;
                    continue;
                }
            }
            if constexpr (std::is_void_v<TResult>)
                return false;
            else
                return TResult{};
        }
    }
    // The calls answered on this thread so far, and whether E is the new session handed out to the first
    // call after Before of them.
    static std::uint64_t AnsweredCalls();
    static bool IsNewSession(const std::exception &E, std::uint64_t Before);
    // The changing calls this thread has sent so far, the reconnect's own not counted.
    static std::uint64_t ChangesSent();
    // From inside the catch of E, what a handler raised: whether the body that sent no change after Sent goes once
    // more, E being the new session the reconnect made (EReconnected, or the lost connection's error 1002 that a
    // save's handler raises after it), not a change's lost answer (ETabtSvar), and no TNoReadAgain standing. Where the
    // body went once more already (Again), E goes on marked as such (Gentaget), so that no caller repeats it a second
    // time; else false, and E goes on as it is.
    static bool ReadAgainAfterReconnect(const std::exception &E, std::uint64_t Sent, bool Again);
    // While one stands, a read of this thread that meets the reconnect is not made once more by the facade: the
    // caller's own rule for it holds (a logo fetched across the reconnect counts as none, a call its screen does
    // not repeat).
    class TNoReadAgain
    {
    public:
        TNoReadAgain();
        ~TNoReadAgain();
        TNoReadAgain(const TNoReadAgain &) = delete;
        TNoReadAgain &operator=(const TNoReadAgain &) = delete;
    };
    // The same with Handler(E, Arg); Arg is read when the failure is handled, not before Body runs.
    template<class TCaught = std::exception, class THandler, class TArg, class TBody>
    static auto Guarded(THandler &&Handler, TArg &&Arg, TBody &&Body)
    {
        return Guarded<TCaught>([&](const TCaught &E) { Handler(E, Arg); }, Body);
    }

    // The live client object of Class for one server value, refreshed from it when already live, with
    // one reference for the caller; null for an empty id.
    static TKOVForretningsKlasse *GetObjectFromState(
        const TKOVClass *Class, const QString &ObjectID, const std::shared_ptr<TValueState> &State);
    template<class T>
    static T *GetObjectFromState(const QString &ObjectID, const std::shared_ptr<TValueState> &State)
    {
        return static_cast<T *>(GetObjectFromState(T::StaticClass(), ObjectID, State));
    }
    // Takes the saved server value into Obj: under a new id it is re-keyed; then it is reloaded from the
    // value. An answer without the value or its id stored nothing the client can show: it raises
    // EFaultyAnswer, which the save's failure mapping makes error 1003 on Obj, kept with its edits.
    static void UpdateFromSavedState(
        TKOVCorbaObject *Obj, const QString &NewID, const std::shared_ptr<TValueState> &State);
    // Takes the value that stands after the server deleted Obj or one of its versions: no value or an
    // empty id means nothing stands, and Obj is deleted on the client; otherwise as UpdateFromSavedState.
    static void UpdateFromRemainingState(
        TKOVCorbaObject *Obj, const QString &NewID, const std::shared_ptr<TValueState> &State);
    // UpdateFromSavedState after attaching the server's invalid states to Obj as questions; with invalid
    // states and nothing stored Obj stays as it was.
    static void UpdateFromSaveResult(TKOVCorbaObject *Obj, const QString &NewID,
        const std::shared_ptr<TValueState> &State,
        const QList<std::shared_ptr<generel::TInvalidStateState>> &InvalidStates);

protected:
    ~TQ27CorbaFacade() override;
};
