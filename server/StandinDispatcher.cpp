#include "StandinDispatcher.h"

#include <utility>

#include "StandinContext.h"
#include "StandinFault.h"
#include "interfaces/runtime/WireCodec.h"

namespace {

QString Latin1(std::string_view Text)
{
    return QString::fromLatin1(Text.data(), qsizetype(Text.size()));
}

std::string_view Text(const boost::json::object &Request, std::string_view Key)
{
    const boost::json::string &s = Request.at(Key).get_string();
    return {s.data(), s.size()};
}

} // namespace

// -- TCallArgs -------------------------------------------------------------------------------------------

TCallArgs::TCallArgs(const TWireOperation &Operation)
    : FOperation(Operation)
{
    FSlots.reserve(Operation.ParamCount);
    try {
        for (std::size_t i = 0; i < Operation.ParamCount; ++i)
            FSlots.push_back(Operation.Params[i].Type->Create());
        if (Operation.Result)
            FResult = Operation.Result->Create();
    } catch (...) {
        for (std::size_t i = 0; i < FSlots.size(); ++i)
            Operation.Params[i].Type->Destroy(FSlots[i]);
        throw;
    }
}

TCallArgs::~TCallArgs()
{
    for (std::size_t i = 0; i < FSlots.size(); ++i)
        FOperation.Params[i].Type->Destroy(FSlots[i]);
    if (FResult)
        FOperation.Result->Destroy(FResult);
}

// -- TStandinSkeleton ------------------------------------------------------------------------------------

TStandinSkeleton::TStandinSkeleton(const TWireInterface &Interface)
    : FInterface(Interface)
    , FServed(Interface.OperationCount)
{ }

TStandinSkeleton::~TStandinSkeleton() = default;

const TStandinSkeleton::TServed *TStandinSkeleton::Served(std::size_t Index) const
{
    return Index < FServed.size() && FServed[Index].Run ? &FServed[Index] : nullptr;
}

void TStandinSkeleton::Set(std::size_t Index, const TServed &Served)
{
    if (FServed[Index].Run)
        throw EKOVFrameworkError(QStringLiteral("TStandinSkeleton.Serve: %1.%2 has a handler already")
                                     .arg(Latin1(FInterface.ShortName), Latin1(FInterface.Operations[Index].Name)));
    FServed[Index] = Served;
}

// -- TDispatcher -----------------------------------------------------------------------------------------

const TStandinSkeleton *TDispatcher::FindSkeleton(std::string_view Name) const
{
    for (const auto &skeleton : FSkeletons) {
        if (skeleton->Interface().Name == Name)
            return skeleton.get();
    }
    return nullptr;
}

TStandinSkeleton *TDispatcher::KnownSkeleton(std::string_view Name)
{
    return const_cast<TStandinSkeleton *>(std::as_const(*this).FindSkeleton(Name));
}

TDispatcher::TResult TDispatcher::Call(
    TStandinContext &Server, const boost::json::object &Request, const std::string &SessionCookie) const
{
    const std::string_view facade = Text(Request, "facadeClassName");
    const std::string_view method = Text(Request, "methodName");
    const TStandinSkeleton *skeleton = FindSkeleton(facade);
    const TWireInterface *iface = skeleton ? &skeleton->Interface() : nullptr;
    const TWireOperation *op = iface ? Wire::FindOperation(*iface, method) : nullptr;

    TResult result;
    result.Operation = std::string(iface ? iface->ShortName : facade) + '.' + std::string(method);

    const auto fail = [&result](const EStandinFault &Fault, const QString &Outcome) {
        result.Answer = Fault.Answer();
        result.SetCookie.clear();
        result.Outcome = Outcome;
    };

    // A session the server does not know (it restarted, or the session ran out) carries out nothing; the
    // new cookie makes the client log on again and repeat the call.
    std::optional<TSessionStore::TSessionView> session;
    if (!SessionCookie.empty()) {
        session = Server.Sessions.Use(SessionCookie);
        if (!session) {
            fail(EStandinFault::UnknownSession(), QStringLiteral("unknown session: new cookie"));
            result.SetCookie = TSessionStore::NewId();
            return result;
        }
    }

    if (!op) {
        const QString name = Latin1(facade) + QLatin1Char('.') + Latin1(method);
        fail(EStandinFault::Application(QStringLiteral("Ukendt operation: %1").arg(name)),
            QStringLiteral("unknown operation"));
        return result;
    }
    const TStandinSkeleton::TServed *served = skeleton->Served(std::size_t(op - iface->Operations));
    if (!served) {
        fail(EStandinFault::Application(
                 QStringLiteral("Operationen %1 findes ikke på stand-in-serveren").arg(Latin1(result.Operation))),
            QStringLiteral("operation without handler"));
        return result;
    }
    if (served->Access == TAccess::Session && !(session && session->User)) {
        fail(EStandinFault::InvalidState(QStringLiteral("Der er ikke logget på - log på først.")),
            session ? QStringLiteral("refused: session not logged on") : QStringLiteral("refused: no session"));
        return result;
    }

    TCall call{Server, *op, session ? session->Id : std::string(), session ? session->User : std::nullopt, {}};
    try {
        TCallArgs args(*op);
        // The client writes every value in its declared JSON kind; anything else is a faulty request.
        TWireOperation strict = *op;
        strict.Policy = (op->Policy & ~unsigned(rpNullAsEmpty)) | rpStrictKinds;
        try {
            Wire::ReadArgs(Request, strict, args.Pointers());
        } catch (const EWireError &e) {
            // A secret argument's text must not reach the answer or the log.
            const QString detail = op->HasSecrets ? QString() : QStringLiteral(": ") + e.Message();
            throw EStandinFault::Application(
                QStringLiteral("Argumenterne til %1 kunne ikke læses%2").arg(Latin1(result.Operation), detail));
        }
        served->Invoke(call, args.Pointers(), args.ResultPointer());
        boost::json::object answer;
        Wire::WriteAnswer(answer, *op, args.Pointers(), args.ResultPointer());
        result.Answer = std::move(answer);
        result.SetCookie = call.SetCookie;
        result.Unanswered = call.Unanswered;
        result.Outcome = call.Unanswered ? QStringLiteral("ok, connection dropped unanswered") : QStringLiteral("ok");
        if (call.User)
            result.Outcome += QStringLiteral(" user=") + call.User->UserId;
        ++Server.OperationsCarriedOut;
    } catch (const EStandinFault &e) {
        fail(e, QStringLiteral("exception %1: %2").arg(e.cName(), e.Message()));
    } catch (const Exception &e) {
        fail(EStandinFault::Application(QStringLiteral("Fejl i stand-in-serveren: %1").arg(e.Message())),
            QStringLiteral("failed: %1: %2").arg(e.ClassName(), e.Message()));
    } catch (const std::exception &e) {
        fail(EStandinFault::Application(QStringLiteral("Intern fejl i stand-in-serveren")),
            QStringLiteral("failed: %1").arg(QString::fromLocal8Bit(e.what())));
    }
    return result;
}
