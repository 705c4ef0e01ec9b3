#pragma once

// Operations dispatched by facade and operation name from the IDL's descriptor tables. A module
// registers one handler per operation it serves; the dispatcher reads the arguments into their C++
// storage, checks the session, runs the handler and writes the answer, or answers a failure in the
// "exception" form. Nothing a request holds can make it fail other than with such an answer.

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <unordered_map>
#include <vector>

#include <QByteArray>
#include <QChar>
#include <QString>

#include <boost/json/object.hpp>

#include "StandinUsers.h"
#include "interfaces/runtime/WireOperation.h"
#include "interfaces/runtime/WireTypes.h"
#include "platform/Exception.h"

struct TStandinContext;

// The arguments and result of one call in the C++ storage of their IDL types: an int for a long, a
// QString for a string, the value class's std::shared_ptr for a structure, a QList for a sequence.
class TCallArgs
{
public:
    explicit TCallArgs(const TWireOperation &Operation);
    ~TCallArgs();
    TCallArgs(const TCallArgs &) = delete;
    TCallArgs &operator=(const TCallArgs &) = delete;

    // Parameter Index (in "args" order) as an in or in-out value.
    template<class T>
    const T &In(std::size_t Index) const
    {
        return *static_cast<const T *>(Slot<T>(Index, false));
    }
    // Parameter Index as an out or in-out value to fill.
    template<class T>
    T &Out(std::size_t Index)
    {
        return *static_cast<T *>(Slot<T>(Index, true));
    }
    template<class T>
    T &Result()
    {
        if (!FOperation.Result || !FResult)
            throw EKOVFrameworkError(QStringLiteral("TCallArgs.Result: the operation has no result"));
        CheckType<T>(*FOperation.Result);
        return *static_cast<T *>(FResult);
    }

    void *const *Pointers() const { return FSlots.data(); }
    void *ResultPointer() const { return FResult; }

private:
    template<class T>
    void *Slot(std::size_t Index, bool Writing) const
    {
        if (Index >= FOperation.ParamCount)
            throw EKOVFrameworkError(QStringLiteral("TCallArgs: the operation has no parameter %1").arg(Index));
        const TWireParam &param = FOperation.Params[Index];
        if (Writing ? param.Direction == TWireDirection::In : param.Direction == TWireDirection::Out)
            throw EKOVFrameworkError(QStringLiteral("TCallArgs: parameter %1 has the wrong direction").arg(Index));
        CheckType<T>(*param.Type);
        return FSlots[Index];
    }

    // A handler that reads a value as another C++ type than its IDL type would corrupt memory.
    template<class T>
    static void CheckType(const TWireType &Type)
    {
        bool fits = true;
        if constexpr (std::is_same_v<T, QString>)
            fits = Type.Kind == TWireKind::String || Type.Kind == TWireKind::WString;
        else if constexpr (std::is_same_v<T, int>)
            fits = Type.Kind == TWireKind::Long;
        else if constexpr (std::is_same_v<T, qint64>)
            fits = Type.Kind == TWireKind::LongLong;
        else if constexpr (std::is_same_v<T, double>)
            fits = Type.Kind == TWireKind::Double;
        else if constexpr (std::is_same_v<T, bool>)
            fits = Type.Kind == TWireKind::Boolean;
        else if constexpr (std::is_same_v<T, QChar>)
            fits = Type.Kind == TWireKind::Char;
        else if constexpr (std::is_same_v<T, QByteArray>)
            fits = Type.Kind == TWireKind::Octets;
        else
            fits = Type.Kind == TWireKind::Struct || Type.Kind == TWireKind::Sequence || Type.Kind == TWireKind::Enum
                || Type.Kind == TWireKind::Interval || Type.Kind == TWireKind::Interface;
        if (!fits)
            throw EKOVFrameworkError(QStringLiteral("TCallArgs: a value of type %1 is read as another type")
                                         .arg(QLatin1String(Type.Name.data(), qsizetype(Type.Name.size()))));
    }

    const TWireOperation &FOperation;
    std::vector<void *> FSlots;
    void *FResult = nullptr;
};

// Who may call an operation.
enum class TAccess {
    Session, // a session with a logged-on user
    Public, // also without a session (calls the client makes before it logs on)
    OpensSession, // the session broker's log-on operations
};

// One call as its handler sees it.
struct TCall
{
    TStandinContext &Server;
    const TWireOperation &Operation;
    std::string SessionId; // the known session the request came with; empty without one
    std::optional<TSessionUser> User; // the logged-on user of that session
    std::string SetCookie; // a session ID to hand out with the answer
};

using THandler = std::function<void(TCall &Call, TCallArgs &Args)>;

class TDispatcher
{
public:
    // The interfaces of a module (its generated WireInterfaces[]).
    void AddInterfaces(const TWireInterface *const *Interfaces, std::size_t Count);
    // Raises EKOVFrameworkError when the IDL has no such operation, so a misspelt handler stops the
    // server at its start.
    void Handle(std::string_view Facade, std::string_view Operation, TAccess Access, THandler Handler);

    struct TResult
    {
        boost::json::object Answer;
        std::string SetCookie; // empty: no Set-Cookie line
        std::string Operation; // "<interface>.<operation>" for the request log
        QString Outcome; // "ok" or what went wrong, for the request log
    };

    // Carries out a request object ("facadeClassName" and "methodName" already checked to be texts).
    // SessionCookie is the JSESSIONID value the request came with, empty when none.
    TResult Call(TStandinContext &Server, const boost::json::object &Request, const std::string &SessionCookie) const;

private:
    struct TEntry
    {
        TAccess Access;
        THandler Handler;
    };

    const TWireInterface *FindInterface(std::string_view Name) const;

    std::vector<const TWireInterface *> FInterfaces;
    std::unordered_map<const TWireOperation *, TEntry> FHandlers;
};
