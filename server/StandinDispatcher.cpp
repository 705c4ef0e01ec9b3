/*
 * Carries out a JSON request through the handler registered for it and writes the answer as
 * compact JSON text straight from C++ storage. TDispatcher::Call finds skeleton and operation by
 * name, settles the session and lets TCallArgs make the storage that the request's arguments are
 * read into. Once the rights are checked, the handler works on that storage, and AnswerText or
 * AppendAnswerEnd turns it into text; an exception from these steps becomes a fault answer.
 * FSkeletons and each skeleton's FServed are read without a lock, so handlers have to be set
 * before calls run on several threads.
 */
#include "StandinDispatcher.h"

#include <cstdio>
#include <cstdlib>

#include <charconv>
#include <chrono>
#include <thread>
#include <utility>
#include <vector>

#include <QStringList>

#include "RequestLog.h"
#include "StandinContext.h"
#include "StandinDatabase.h"
#include "StandinFault.h"
#include "interfaces/runtime/JsonWriter.h"
#include "interfaces/runtime/ValueState.h"
#include "interfaces/runtime/WireCodec.h"
#include "platform/Base64.h"
#include "platform/Win1252.h"

namespace {

QString Latin1(std::string_view Text)
{
    return QString::fromLatin1(Text.data(), qsizetype(Text.size()));
}

// The view borrows from Request, which has to outlive it. Key must be present and hold a string:
// Call uses this ahead of its try block, so an exception from at() would leave Call instead of
// becoming an answer.
std::string_view Text(const boost::json::object &Request, std::string_view Key)
{
    const boost::json::string &s = Request.at(Key).get_string();
    return {s.data(), s.size()};
}

template<class Int>
void AppendInteger(std::string &Out, Int Value)
{
    // A signed 64-bit number takes at most 20 characters, sign included. std::to_chars writes no
    // terminating null, so the end of the text is the pointer it returns.
    char buffer[24];
    Out.append(buffer, std::to_chars(buffer, buffer + sizeof buffer, Value).ptr);
}

// Text in quotes as UTF-8 when each of its characters goes unchanged and unescaped: no control
// character, quote or backslash, and below Limit (0x100 for 8-bit text, of which 0x80 to 0x9F take the
// code page's way, 0xD800 for wide text, whose surrogates do). False, with nothing written, otherwise.
bool AppendPlainText(std::string &Out, const QString &Text, char16_t Limit)
{
    // Remembered so that a character met halfway can undo the opening quote and all that was
    // copied before it.
    const std::size_t start = Out.size();
    Out.push_back('"');
    for (const QChar qc : Text) {
        const char16_t c = qc.unicode();
        if (c < 0x80 && c >= 0x20 && c != u'"' && c != u'\\') {
            Out.push_back(char(c));
        } else if (c >= 0xA0 && c < Limit) {
            // Two bytes reach up to 0x7FF, three cover the rest below Limit. 0xE6 gives 0xC3 0xA6;
            // 0x20AC gives 0xE2 0x82 0xAC, whose last byte comes from the push shared by both
            // branches.
            if (c >= 0x800) {
                Out.push_back(char(0xE0 | (c >> 12)));
                Out.push_back(char(0x80 | ((c >> 6) & 0x3F)));
            } else {
                Out.push_back(char(0xC0 | (c >> 6)));
            }
            Out.push_back(char(0x80 | (c & 0x3F)));
        } else {
            // The caller writes the whole text again in its own way after a false, so anything
            // left here would stand in the answer twice.
            Out.resize(start);
            return false;
        }
    }
    Out.push_back('"');
    return true;
}

void AppendUtf8(std::string &Out, const QByteArray &Utf8)
{
    Wire::AppendString(Out, std::string_view(Utf8.constData(), std::size_t(Utf8.size())));
}

// The items of a sequence whose size foretells the rest's.
constexpr qsizetype kSequenceSample = 16;

// A value as Wire::Encode makes it, written as Wire::AppendCompact writes that.
void AppendValue(std::string &Out, const TWireType &Type, const void *Value)
{
    // The casts are unchecked: Value has to point at the C++ type that belongs to Type.Kind.
    // Structures and sequences call this function again for their members and items, so the depth
    // of recursion follows the nesting of the value.
    switch (Type.Kind) {
    case TWireKind::Long:
        AppendInteger(Out, *static_cast<const int *>(Value));
        break;
    case TWireKind::LongLong:
        AppendInteger(Out, std::int64_t(*static_cast<const qint64 *>(Value)));
        break;
    case TWireKind::Double:
        Wire::AppendDouble(Out, *static_cast<const double *>(Value));
        break;
    case TWireKind::Boolean:
        Out.append(*static_cast<const bool *>(Value) ? "true" : "false");
        break;
    case TWireKind::String: {
        const auto &text = *static_cast<const QString *>(Value);
        // 0x20AC is plain enough for wide text but lies above this limit, so an 8-bit text holding
        // it goes through Win1252::Narrow as a whole.
        if (!AppendPlainText(Out, text, 0x100))
            AppendUtf8(Out, Win1252::Narrow(text).toUtf8());
        break;
    }
    case TWireKind::WString: {
        const auto &text = *static_cast<const QString *>(Value);
        if (!AppendPlainText(Out, text, 0xD800))
            AppendUtf8(Out, text.toUtf8());
        break;
    }
    case TWireKind::Char: {
        // Most characters are plain ASCII: written without making a text of them.
        const char16_t c = static_cast<const QChar *>(Value)->unicode();
        if (c < 0x80 && c >= 0x20 && c != u'"' && c != u'\\') {
            const char plain[] = {'"', char(c), '"'};
            Out.append(plain, sizeof plain);
            break;
        }
        const QString text(*static_cast<const QChar *>(Value));
        if (!AppendPlainText(Out, text, 0xD800))
            AppendUtf8(Out, text.toUtf8());
        break;
    }
    case TWireKind::Octets:
        AppendUtf8(Out, TBase64::encode(*static_cast<const QByteArray *>(Value)));
        break;
    case TWireKind::Interval: {
        const auto &pair = *static_cast<const Wire::Interval *>(Value);
        Out.push_back('[');
        AppendInteger(Out, pair[0]);
        Out.push_back(',');
        AppendInteger(Out, pair[1]);
        Out.push_back(']');
        break;
    }
    case TWireKind::Enum:
        Out.append("{\"value\":");
        AppendInteger(Out, Type.EnumGet(Value));
        Out.push_back('}');
        break;
    case TWireKind::Struct: {
        const TWireStruct &desc = *Type.Struct;
        // A structure that has no value is written with the members of its descriptor's
        // EmptyValue, not as null.
        const TValueState *source = desc.SlotValue(Value);
        // The const is cast away to suit member.Field; the members are just read here.
        auto *members = const_cast<TValueState *>(source ? source : desc.EmptyValue());
        Out.push_back('{');
        for (std::size_t i = 0; i < desc.MemberCount; ++i) {
            if (i > 0)
                Out.push_back(',');
            const TWireMember &member = desc.Members[i];
            // A member's key is an IDL name, which needs no escape.
            Out.push_back('"');
            Out.append(member.Key);
            Out.append("\":", 2);
            AppendValue(Out, *member.Type, member.Field(members));
        }
        Out.push_back('}');
        break;
    }
    case TWireKind::Sequence: {
        const qsizetype count = Type.SeqSize(Value);
        // Items lie one after the other, ElementSize bytes apart, so item i is found by byte
        // offset without knowing its C++ type. With a count of 0 the pointer is not used and the
        // text is [].
        const auto *data = static_cast<const char *>(Type.SeqData(Value));
        Out.push_back('[');
        const std::size_t start = Out.size();
        for (qsizetype i = 0; i < count; ++i) {
            if (i > 0)
                Out.push_back(',');
            AppendValue(Out, *Type.Element, data + std::size_t(i) * Type.ElementSize);
            // A long sequence makes room for the rest at once, by the size of its first items, rather
            // than copying the text each time it outgrows its buffer.
            if (i == kSequenceSample - 1 && count > 4 * kSequenceSample) {
                // The average includes the commas, and a quarter plus one byte is added for longer
                // items. With 1000 items whose first 16 took 1600 bytes, each is 100 and room is
                // made for 126 * 984 = 123984 more bytes. A low estimate costs a further
                // reallocation, not correctness.
                const std::size_t each = (Out.size() - start) / std::size_t(kSequenceSample);
                Out.reserve(Out.size() + (each + each / 4 + 1) * std::size_t(count - kSequenceSample));
            }
        }
        Out.push_back(']');
        break;
    }
    case TWireKind::Interface:
        Out.append("null");
        break;
    }
}

// A result or out parameter as Wire::EncodeResult makes it: a sequence as [null, items].
void AppendResult(std::string &Out, const TWireType &Type, const void *Value)
{
    // The pair is closed again after the value. AppendValue itself writes a bare array, so a
    // sequence nested inside a structure or another sequence does not get the null in front.
    if (Type.Kind == TWireKind::Sequence)
        Out.append("[null,");
    AppendValue(Out, Type, Value);
    if (Type.Kind == TWireKind::Sequence)
        Out.push_back(']');
}

// The out parameters of an answer, after its result when there is one.
void AppendOutParameters(std::string &Text, const TWireOperation &Operation, void *const *Args, bool AfterResult)
{
    // Stays true when the operation has no out parameter; then neither the key nor its brackets
    // are written.
    bool first = true;
    for (std::size_t i = 0; i < Operation.ParamCount; ++i) {
        const TWireParam &param = Operation.Params[i];
        // Parameters that go both ways are written too. The index still counts the skipped ones,
        // because Args has a slot for each parameter and not just for those answered.
        if (param.Direction == TWireDirection::In)
            continue;
        if (first)
            Text.append(AfterResult ? ",\"returnOutparameters\":[" : "\"returnOutparameters\":[");
        else
            Text.push_back(',');
        first = false;
        // A 64-bit number goes as [null, n], as Wire::EncodeOutParameter writes it.
        if (param.Type->Kind == TWireKind::LongLong)
            Text.append("[null,");
        // With an int 3, a 64-bit 5 and a sequence of 1 and 2 as out parameters the list reads
        // [3,[null,5],[null,[1,2]]].
        AppendResult(Text, *param.Type, Args[i]);
        if (param.Type->Kind == TWireKind::LongLong)
            Text.push_back(']');
    }
    if (!first)
        Text.push_back(']');
}

// Refuses, before the handler runs, a call by a user who lacks the operation's right.
void CheckRight(
    TStandinContext &Server, const TRight &Right, const TWireOperation &Operation, const TCall &Call, void *const *Args)
{
    // The user is read afresh from the database instead of relying on the session, so one removed
    // or made Inaktiv after logging on is refused at the next checked call. Call.User must be set;
    // Call has seen to that, since the access kinds that carry a right also need a user.
    const bool allowed = Server.Db.With([&](sqlite3 *Db) {
        const std::optional<TUserRecord> user = TUserDirectory::Read(Db, Call.User->UserId);
        return user && !user->Inaktiv && CallAllowed(Db, Right, *user, Operation, Args);
    });
    if (!allowed)
        throw EStandinFault::InvalidState(QString::fromUtf8(Right.Refusal.Text), Right.Refusal.Code);
}

void CheckPropertyCondition(TStandinContext &Server, const TStandinSkeleton::TPropertyCondition &Condition,
    const TRight &Right, const TWireOperation &Operation, void *const *Args)
{
    // Most of the cost lies in the database access, so an interface without a condition returns
    // before it.
    if (!Condition.Sql)
        return;
    Server.Db.With([&](sqlite3 *Db) {
        TStandinSkeleton::RequirePropertyCondition(Db, Condition, PlaceOf(Db, Right, Operation, Args).SystemNr);
    });
}

} // namespace

// -- TCallArgs -------------------------------------------------------------------------------------------

TCallArgs::TCallArgs(const TWireOperation &Operation)
    : FOperation(Operation)
{
    FSlots.reserve(Operation.ParamCount);
    // The destructor does not run for an object whose constructor throws, so the slots made so far
    // are released here. Because of the reserve above, push_back cannot fail between a Create and
    // the storing of its pointer. The result comes last and needs no release: if its Create
    // throws, FResult is still null.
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

// Each slot goes back to the type that created it. FOperation is a reference, so the descriptor
// has to outlive this object.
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

void TStandinSkeleton::RequirePropertyCondition(sqlite3 *Db, const TPropertyCondition &Condition, int SystemNr)
{
    // A SystemNr of 0 or below means that no property is known here, and the condition then lets
    // the call pass.
    if (!Condition.Sql || SystemNr <= 0)
        return;
    TSqlStatement q(Db, Condition.Sql);
    q.Bind(1, SystemNr);
    // A query without a row refuses just as a 0 does, so a property the query does not find cannot
    // be changed.
    if (!q.Step() || q.Int(0) == 0)
        throw EStandinFault::InvalidState(QString::fromUtf8(Condition.Refusal.Text), Condition.Refusal.Code);
}

const TStandinSkeleton::TServed *TStandinSkeleton::Served(std::size_t Index) const
{
    // The vector value-initialises its entries, so Run is null until Set fills the entry. An index
    // past the end also gives null.
    return Index < FServed.size() && FServed[Index].Run ? &FServed[Index] : nullptr;
}

void TStandinSkeleton::Set(std::size_t Index, const TServed &Served)
{
    // Both checks come before the assignment, so a refused registration leaves the table as it
    // was. Index itself is not checked and has to be below the interface's OperationCount.
    if (FServed[Index].Run)
        throw EKOVFrameworkError(QStringLiteral("TStandinSkeleton.Serve: %1.%2 has a handler already")
                                     .arg(Latin1(FInterface.ShortName), Latin1(FInterface.Operations[Index].Name)));
    if (const std::optional<TRight> &right = Served.Access.Right()) {
        if (const std::optional<QString> wrong = RightMismatch(*right, FInterface.Operations[Index]))
            throw EKOVFrameworkError(
                QStringLiteral("TStandinSkeleton.Serve: the right of %1.%2 %3")
                    .arg(Latin1(FInterface.ShortName), Latin1(FInterface.Operations[Index].Name), *wrong));
    }
    FServed[Index] = Served;
}

// -- TDispatcher -----------------------------------------------------------------------------------------

const TStandinSkeleton *TDispatcher::FindSkeleton(std::string_view Name) const
{
    // Compares the full Name, as a request carries it, whereas ResolveOperation compares
    // ShortName. The pointer stays valid when more skeletons are added, since the vector holds
    // them by unique_ptr.
    for (const auto &skeleton : FSkeletons) {
        if (skeleton->Interface().Name == Name)
            return skeleton.get();
    }
    return nullptr;
}

std::string TDispatcher::ResolveOperation(std::string_view Name, QString &Error) const
{
    // The last dot divides the name: A.B.op gives facade A.B and method op. Without a dot, or with
    // nothing before it, the facade is empty and all interfaces are searched.
    const std::size_t dot = Name.rfind('.');
    const std::string_view facade = dot == std::string_view::npos ? std::string_view() : Name.substr(0, dot);
    const std::string_view method = Name.substr(dot == std::string_view::npos ? 0 : dot + 1);
    std::vector<std::string> found;
    for (const auto &skeleton : FSkeletons) {
        const TWireInterface &iface = skeleton->Interface();
        if (!facade.empty() && iface.ShortName != facade)
            continue;
        const TWireOperation *op = Wire::FindOperation(iface, method);
        // An operation that is declared but has no handler does not count, so a bare name shared
        // by two interfaces is still unique when one of them serves it.
        if (op && skeleton->Served(std::size_t(op - iface.Operations)))
            found.push_back(std::string(iface.ShortName) + '.' + std::string(method));
    }
    if (found.size() == 1)
        return found.front();
    const QString name = QString::fromUtf8(Name.data(), qsizetype(Name.size()));
    if (found.empty()) {
        Error = QStringLiteral("%1 names no operation the stand-in serves").arg(name);
    } else {
        QStringList calls;
        for (const std::string &call : found)
            calls << QString::fromStdString(call);
        Error = QStringLiteral("%1 is served by several facades (%2): name it Facade.operation")
                    .arg(name, calls.join(QStringLiteral(", ")));
    }
    return {};
}

TStandinSkeleton *TDispatcher::KnownSkeleton(std::string_view Name)
{
    // The cast is sound because the skeletons are held as non-const objects and this member is
    // itself non-const; it spares a second copy of the search.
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
    // This is also the key under which SlowAnswers, DropAnswers and EndAfterStore are looked up
    // below, so its form has to match what ResolveOperation returns.
    result.Operation = std::string(iface ? iface->ShortName : facade) + '.' + std::string(method);

    // Clears the cookie as well, so a caller that wants to send one with a fault has to set it
    // afterwards, as the unknown-session case does.
    const auto fail = [&result](const EStandinFault &Fault, const QString &Outcome) {
        result.Answer = Wire::CompactText(Fault.Answer());
        result.SetCookie.clear();
        result.Outcome = Outcome;
    };

    // Found before the session is looked at, because the check below has to know whether this is a
    // log-on. An unknown or unserved operation is reported after it, so a request with an unknown
    // session gets the new cookie first, whatever it names.
    const TStandinSkeleton::TServed *served = op ? skeleton->Served(std::size_t(op - iface->Operations)) : nullptr;
    // A session the server does not know (it restarted, or the session ran out) carries out nothing; the
    // new cookie makes the client log on again and repeat the call. A log-on needs no session: it opens one.
    std::optional<TSessionStore::TSessionView> session;
    if (!SessionCookie.empty()) {
        session = Server.Sessions.Use(SessionCookie);
        if (!session && !(served && served->Access.Kind() == TAccess::TKind::OpensSession)) {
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
    if (!served) {
        fail(EStandinFault::Application(
                 QStringLiteral("Operationen %1 findes ikke på stand-in-serveren").arg(Latin1(result.Operation))),
            QStringLiteral("operation without handler"));
        return result;
    }
    // A known session is not enough: it may exist without a user. Past this point, Read and Change
    // operations have a user in session->User.
    if (served->Access.NeedsUser() && !(session && session->User)) {
        fail(EStandinFault::InvalidState(QStringLiteral("Der er ikke logget på - log på først.")),
            session ? QStringLiteral("refused: session not logged on") : QStringLiteral("refused: no session"));
        return result;
    }

    TCall call{
        Server, *op, session ? session->Id : std::string(), session ? session->User : std::nullopt, {}, false, {}, {}};
    try {
        TCallArgs args(*op);
        // The client writes every value in its declared JSON kind; anything else is a faulty request.
        TWireOperation strict = *op;
        // Changed on a copy, because the descriptor belongs to the interface's tables and is
        // shared by other calls.
        strict.Policy = (op->Policy & ~unsigned(rpNullAsEmpty)) | rpStrictKinds;
        try {
            Wire::ReadArgs(Request, strict, args.Pointers());
        } catch (const EWireError &e) {
            // A secret argument's text must not reach the answer or the log.
            throw EStandinFault::UnreadableArguments(*op, op->HasSecrets ? QString() : e.Message());
        }
        // A right marked InAnswer is not checked here. When RightAsked says no for these
        // arguments, the property condition is skipped together with the right. Both need the
        // arguments read and both come before the handler, so a refused call has changed nothing
        // through it.
        if (const std::optional<TRight> &right = served->Access.Right();
            right && !right->InAnswer && RightAsked(*right, *op, args.Pointers())) {
            CheckRight(Server, *right, *op, call, args.Pointers());
            if (served->Access.Kind() == TAccess::TKind::Change)
                CheckPropertyCondition(Server, skeleton->PropertyCondition(), *right, *op, args.Pointers());
        }
        // The wait comes after the checks, so a refused call is answered without it. It holds up
        // the thread that carries out the call.
        if (const auto slow = Server.SlowAnswers.find(result.Operation); slow != Server.SlowAnswers.end())
            std::this_thread::sleep_for(std::chrono::milliseconds(slow->second));
        served->Invoke(call, args.Pointers(), args.ResultPointer());
        if (const auto drop = Server.DropAnswers.find(result.Operation); drop != Server.DropAnswers.end()) {
            // fetch_add gives the count before this call. With Skip 2 and Drop 1 the first two
            // calls are answered, the third is dropped and the fourth is answered again. Calls
            // that threw do not reach this and are not counted; an Unanswered set by the handler
            // is kept.
            const int kald = drop->second.Calls.fetch_add(1);
            call.Unanswered
                = call.Unanswered || (kald >= drop->second.Skip && kald < drop->second.Skip + drop->second.Drop);
        }
        // The name is compared before the counter is touched, so calls of other operations do not
        // use up the skips. With EndAfterStoreSkip 0 the first matching call ends the process.
        if (!Server.EndAfterStore.empty() && Server.EndAfterStore == result.Operation
            && Server.EndAfterStoreCalls.fetch_add(1) == Server.EndAfterStoreSkip) {
            RequestLog::Message(
                QStringLiteral("ended after carrying out %1, before its answer").arg(Latin1(result.Operation)));
            // std::_Exit runs no destructors or exit handlers and need not write out buffered
            // streams, so the log line could be lost without this.
            std::fflush(nullptr);
            std::_Exit(3);
        }
        if (call.ResultPieces.empty()) {
            result.Answer = AnswerText(*op, args.Pointers(), args.ResultPointer(), std::move(call.ResultText));
        } else {
            result.Answer = std::move(call.ResultText);
            result.AnswerRest = std::move(call.ResultPieces);
            // The end of the answer goes into a new last piece, which leaves the handler's own
            // pieces uncopied.
            AppendAnswerEnd(result.AnswerRest.emplace_back(), *op, args.Pointers());
        }
        result.SetCookie = call.SetCookie;
        result.Unanswered = call.Unanswered;
        result.Outcome = call.Unanswered ? QStringLiteral("ok, connection dropped unanswered") : QStringLiteral("ok");
        // Taken from the call and not from the session, so a user that the handler itself put
        // there is named as well.
        if (call.User)
            result.Outcome += QStringLiteral(" user=") + call.User->UserId;
        ++Server.OperationsCarriedOut;
    } catch (const EStandinFault &e) {
        fail(e,
            QStringLiteral("exception %1: %2").arg(e.cName(), e.Message())
                + (e.LogDetail().isEmpty() ? QString() : QStringLiteral(" (") + e.LogDetail() + QLatin1Char(')')));
    } catch (const Exception &e) {
        fail(EStandinFault::Application(QStringLiteral("Fejl i stand-in-serveren: %1").arg(e.Message())),
            QStringLiteral("failed: %1: %2").arg(e.ClassName(), e.Message()));
    } catch (const std::exception &e) {
        // The client gets a general text here; what() goes to the log alone, unlike the message of
        // an Exception above.
        fail(EStandinFault::Application(QStringLiteral("Intern fejl i stand-in-serveren")),
            QStringLiteral("failed: %1").arg(QString::fromLocal8Bit(e.what())));
    }
    return result;
}

// The leading colons in the body choose the function of the unnamed namespace; without them this
// member would call itself.
void TDispatcher::AppendValue(std::string &Out, const TWireType &Type, const void *Value)
{
    ::AppendValue(Out, Type, Value);
}

std::string_view TDispatcher::ResultFrame(const TWireOperation &Operation)
{
    // Has to agree with the beginning AnswerText writes itself and with the bracket
    // AppendAnswerEnd closes. The view points at a literal, so it does not expire.
    return Operation.Result->Kind == TWireKind::Sequence ? "{\"returnValue\":[null," : "{\"returnValue\":";
}

std::string TDispatcher::AnswerText(
    const TWireOperation &Operation, void *const *Args, const void *Result, std::string ResultText)
{
    // Without a value to return the key is left out, and a ResultText is ignored. Such an
    // operation with no out parameters answers {}.
    if (!Operation.Result || Operation.Result->Kind == TWireKind::Interface) {
        std::string text = "{";
        AppendOutParameters(text, Operation, Args, false);
        text.push_back('}');
        return text;
    }
    if (!ResultText.empty()) {
        AppendAnswerEnd(ResultText, Operation, Args);
        return ResultText;
    }
    // A result of 7 and one int out parameter of 3 give
    // {"returnValue":7,"returnOutparameters":[3]}.
    std::string text = "{\"returnValue\":";
    AppendResult(text, *Operation.Result, Result);
    AppendOutParameters(text, Operation, Args, true);
    text.push_back('}');
    return text;
}

void TDispatcher::AppendAnswerEnd(std::string &Text, const TWireOperation &Operation, void *const *Args)
{
    // Closes the [null, pair that ResultFrame opened, so the handler must have written its items'
    // own closing bracket already. Operation.Result must not be null.
    if (Operation.Result->Kind == TWireKind::Sequence)
        Text.push_back(']');
    AppendOutParameters(Text, Operation, Args, true);
    Text.push_back('}');
}
