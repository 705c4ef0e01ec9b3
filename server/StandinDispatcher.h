#pragma once

// Operations dispatched by facade and operation name from the IDL's descriptor tables. A module sets,
// on the generated skeleton of an interface, one handler per operation it serves; the dispatcher reads
// the arguments into their C++ storage, checks the session, runs the handler and writes the answer, or
// answers a failure in the "exception" form. Nothing a request holds can make it fail other than with
// such an answer.

#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <QString>

#include <boost/json/object.hpp>

#include "StandinRights.h"
#include "StandinUsers.h"
#include "interfaces/runtime/WireOperation.h"
#include "interfaces/runtime/WireTypes.h"
#include "platform/Exception.h"

struct TStandinContext;

// The arguments and result of one call in the C++ storage of their IDL types, made from the operation's
// descriptor: an int for a long, a QString for a string, the value class's std::shared_ptr for a
// structure, a QList for a sequence. A skeleton's arguments record binds its members to them.
class TCallArgs
{
public:
    explicit TCallArgs(const TWireOperation &Operation);
    ~TCallArgs();
    TCallArgs(const TCallArgs &) = delete;
    TCallArgs &operator=(const TCallArgs &) = delete;

    void *const *Pointers() const { return FSlots.data(); }
    void *ResultPointer() const { return FResult; }

private:
    const TWireOperation &FOperation;
    std::vector<void *> FSlots;
    void *FResult = nullptr;
};

// Who may call an operation, and whether it changes anything. Every operation that changes data,
// takes or releases a lock, or reads a secret declares its right (StandinRights.h).
class TAccess
{
public:
    enum class TKind {
        Read, // a read by a session with a logged-on user
        Change, // a change by a session with a logged-on user who has the right
        Public, // also without a session (calls the client makes before it logs on)
        OpensSession, // the session broker's log-on operations
    };

    static const TAccess Read;
    // A change of the caller's own session or data, or one that every user may make.
    static const TAccess Own;
    static const TAccess Public;
    static const TAccess OpensSession;
    static constexpr TAccess Change(const TRight &Right) { return TAccess(TKind::Change, Right); }
    // A read of a secret: refused, as a change is, to a user without the right.
    static constexpr TAccess Secret(const TRight &Right) { return TAccess(TKind::Read, Right); }

    TKind Kind() const { return FKind; }
    const std::optional<TRight> &Right() const { return FRight; }
    bool NeedsUser() const { return FKind == TKind::Read || FKind == TKind::Change; }

private:
    constexpr explicit TAccess(TKind Kind)
        : FKind(Kind)
    { }
    constexpr TAccess(TKind Kind, const TRight &Right)
        : FKind(Kind)
        , FRight(Right)
    { }

    TKind FKind;
    std::optional<TRight> FRight;
};

inline constexpr TAccess TAccess::Read{TAccess::TKind::Read};
inline constexpr TAccess TAccess::Own{TAccess::TKind::Change, TRight{}};
inline constexpr TAccess TAccess::Public{TAccess::TKind::Public};
inline constexpr TAccess TAccess::OpensSession{TAccess::TKind::OpensSession};

// One call as its handler sees it.
struct TCall
{
    TStandinContext &Server;
    const TWireOperation &Operation;
    std::string SessionId; // the known session the request came with; empty without one
    std::optional<TSessionUser> User; // the logged-on user of that session
    std::string SetCookie; // a session ID to hand out with the answer
    bool Unanswered = false; // the handler did its work; the connection closes without an answer
    // The beginning of the answer up to and with the result, when the handler wrote the result itself (a
    // list of tens of thousands of rows, written straight from the database) after
    // TDispatcher::ResultFrame; empty: the answer writes the result value.
    std::string ResultText;
    // The rest of the result after ResultText, when the handler wrote it in pieces (a list written by
    // threads of their own): the answer sends them one after the other rather than copying them into one.
    std::vector<std::string> ResultPieces;
};

// The handlers of one interface's operations. The generated skeletons (<unit>_s.h) derive from it: one
// arguments record per operation, whose members are bound by IDL name to the call's storage, and one
// setter per operation that a module calls for each operation it serves.
class TStandinSkeleton
{
public:
    virtual ~TStandinSkeleton();
    TStandinSkeleton(const TStandinSkeleton &) = delete;
    TStandinSkeleton &operator=(const TStandinSkeleton &) = delete;

    const TWireInterface &Interface() const { return FInterface; }

    // A served operation: who may call it, the module's handler and the routine that binds its
    // arguments record.
    struct TServed
    {
        using THandler = void (*)();
        TAccess Access = TAccess::Read;
        THandler Handler; // void (*)(TCall &, <arguments record> &)
        void (*Run)(THandler Handler, TCall &Call, void *const *Slots, void *ResultSlot);

        void Invoke(TCall &Call, void *const *Slots, void *ResultSlot) const { Run(Handler, Call, Slots, ResultSlot); }
    };
    // The handler of the operation at Index (slot order); null when the stand-in does not serve it.
    const TServed *Served(std::size_t Index) const;

    // What a property's data must allow for any change of it by this interface besides the change's right
    // (invoicing: the property's master data let it invoice): Sql answers a value other than 0 for the
    // property's system number (?1); a change of a property it does not is refused with Refusal.
    struct TPropertyCondition
    {
        const char *Sql = nullptr;
        TRefusal Refusal = kNoAccess;
    };
    void RequireOfProperty(const TPropertyCondition &Condition) { FPropertyCondition = Condition; }
    const TPropertyCondition &PropertyCondition() const { return FPropertyCondition; }
    // Refuses a change of property SystemNr (above 0) that Condition does not allow: for a handler that finds
    // the property in the stored rows its call names, where the dispatcher sees none.
    static void RequirePropertyCondition(sqlite3 *Db, const TPropertyCondition &Condition, int SystemNr);

protected:
    explicit TStandinSkeleton(const TWireInterface &Interface);

    // Handlers are plain functions (lambdas without captures): what they need comes with the call. Per
    // operation only the small Run<TArgs> is instantiated, which keeps thousands of operations cheap to
    // compile.
    template<class TArgs>
    void Serve(std::size_t Index, TAccess Access, void (*Handler)(TCall &, TArgs &))
    {
        Set(Index, TServed{Access, reinterpret_cast<TServed::THandler>(Handler), &Run<TArgs>});
    }

private:
    template<class TArgs>
    static void Run(TServed::THandler Handler, TCall &Call, void *const *Slots, void *ResultSlot)
    {
        TArgs args(Slots, ResultSlot);
        reinterpret_cast<void (*)(TCall &, TArgs &)>(Handler)(Call, args);
    }

    // Raises EKOVFrameworkError when the operation has a handler already (two modules serve it) or when
    // its right names an argument the operation does not have.
    void Set(std::size_t Index, const TServed &Served);

    const TWireInterface &FInterface;
    std::vector<TServed> FServed;
    TPropertyCondition FPropertyCondition;
};

class TDispatcher
{
public:
    // The skeleton of an interface (a generated T<Interface>Skeleton), made on first use; a module sets
    // on it the handlers of the operations it serves.
    template<class TSkeleton>
    TSkeleton &Serve()
    {
        if (TStandinSkeleton *known = KnownSkeleton(TSkeleton::Described->Name)) {
            if (auto *typed = dynamic_cast<TSkeleton *>(known))
                return *typed;
            throw EKOVFrameworkError(QStringLiteral("TDispatcher.Serve: two skeletons of one interface"));
        }
        auto skeleton = std::make_unique<TSkeleton>();
        TSkeleton &result = *skeleton;
        FSkeletons.push_back(std::move(skeleton));
        return result;
    }

    // The skeleton of the interface of that "facadeClassName"; null when no module serves it.
    const TStandinSkeleton *FindSkeleton(std::string_view Name) const;
    // The served operation an option names, as the request log writes it ("<interface>.<operation>"): a name
    // of that form, or a bare operation name that one interface alone serves. Empty, with Error saying why,
    // when it names none or several.
    std::string ResolveOperation(std::string_view Name, QString &Error) const;

    struct TResult
    {
        std::string Answer; // the answer's JSON text, or its beginning when AnswerRest is not empty
        std::vector<std::string> AnswerRest; // the rest of the text, piece by piece
        std::string SetCookie; // empty: no Set-Cookie line
        std::string Operation; // "<interface>.<operation>" for the request log
        QString Outcome; // "ok" or what went wrong, for the request log
        bool Unanswered = false; // close the connection without an answer
    };

    // Carries out a request object ("facadeClassName" and "methodName" already checked to be texts).
    // SessionCookie is the JSESSIONID value the request came with, empty when none.
    TResult Call(TStandinContext &Server, const boost::json::object &Request, const std::string &SessionCookie) const;

    // The text of an answer ("returnValue" and "returnOutparameters") as the wire's compact writer gives
    // it for Wire::WriteAnswer, written straight from the values: a page of a thousand postings is
    // answered without a value tree.
    // ResultText, when not empty, is the answer's beginning with the result already written
    // (TCall::ResultText); the answer goes on in its buffer.
    static std::string AnswerText(
        const TWireOperation &Operation, void *const *Args, const void *Result, std::string ResultText = {});
    // What AnswerText writes after a result already written, appended to Text.
    static void AppendAnswerEnd(std::string &Text, const TWireOperation &Operation, void *const *Args);

    // What an answer's text holds before the result of Operation (which returns a value): a handler that
    // writes its result itself writes it after this, so that the answer need not move it.
    static std::string_view ResultFrame(const TWireOperation &Operation);

    // A value of Type as the answer writes it (Wire::AppendCompact of Wire::Encode's value).
    static void AppendValue(std::string &Out, const TWireType &Type, const void *Value);

private:
    TStandinSkeleton *KnownSkeleton(std::string_view Name);

    std::vector<std::unique_ptr<TStandinSkeleton>> FSkeletons;
};
