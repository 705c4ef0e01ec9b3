#include "modules/main/StubCall.h"

#include <memory>
#include <optional>

#include <boost/json/object.hpp>

#include <QThreadPool>

#include "interfaces/runtime/JsonReader.h"
#include "interfaces/runtime/JsonWriter.h"
#include "interfaces/runtime/WireCodec.h"
#include "modules/main/Json_Controller.h"
#include "modules/main/ServerExceptions.h"
#include "modules/main/ServerWait.h"
#include "modules/main/SystemKlasse.h"
#include "modules/main/TabtSvar.h"

namespace {

QString Latin1(std::string_view Text)
{
    return QString::fromLatin1(Text.data(), static_cast<qsizetype>(Text.size()));
}

// An answer of several megabytes, once read, is let go on a thread of the pool: giving its memory back to the
// system takes milliseconds that the caller, often a screen, need not wait for.
constexpr std::size_t kLargeAnswer = std::size_t(4) << 20;

void LetGo(std::optional<Wire::TJsonDocument> &Answer)
{
    if (!Answer || Answer->Text().size() < kLargeAnswer)
        return;
    auto held = std::make_shared<Wire::TJsonDocument>(std::move(*Answer));
    Answer.reset();
    QThreadPool::globalInstance()->start([held = std::move(held)]() mutable { held.reset(); });
}

} // namespace

void StubCall(const TWireOperation &Operation, void *const *Args, void *Result)
{
    if (TSystemKlasse *system = SystemKlasse(); system && !system->UseJson())
        throw EKOVFrameworkError(QStringLiteral("StubCall: the JSON transport is the only transport"));

    const TWireInterface &iface = *Operation.Interface;
    TJson_Controller::LogDebugLine(QString());
    TJson_Controller::LogDebugLine(
        QStringLiteral("-> prep call ") + Latin1(iface.ShortName) + QLatin1Char('.') + Latin1(Operation.Name));

    // The step reached, named in the failure report: one number per step, increasing along the call,
    // and unique within the facade: the operation's slot counts in millions.
    const std::ptrdiff_t slot = &Operation - iface.Operations;
    const bool inTable = slot >= 0 && std::size_t(slot) < iface.OperationCount;
    int marker = (inTable ? int(slot) + 1 : 0) * 1000000 + 1;
    std::optional<boost::json::object> request;
    std::optional<Wire::TJsonDocument> answer;
    const std::uint64_t besvaredeFoer = TabtSvar::Besvarede();
    const int tidsudloebFoer = TServerWait::TimedOutCalls();
    try {
        request = TJson_Controller::NewRequest(Latin1(iface.Name), Latin1(Operation.Name));
        Wire::WriteArgs(*request, Operation, Args, &marker);

        ++marker;
        const QString requestText = Wire::CompactQString(*request);
        // The log lines of a call are only built while the debug log is on: an answer of several
        // megabytes is not serialised again for nothing.
        if (TJson_Controller::DebugLogEnabled())
            TJson_Controller::LogDebugLine(QStringLiteral(" -> ")
                + (Operation.HasSecrets ? Wire::CompactQString(Wire::MaskedRequest(*request, Operation))
                                        : requestText));

        ++marker;
        {
            // Once a change is sent the server carries it out whatever the client does: a cancel would only
            // hide that it was, and the user's next try would store it twice. Nor is what the command goes on
            // to do cancelled (ServerWait.h). A wait that says why already keeps its own words.
            std::optional<TServerWait::TUncancellable> udenAfbrydelse;
            if (TabtSvar::RegelFor(TabtSvar::Kald(iface.ShortName, Operation.Name))) {
                TabtSvar::NoterAendringSendt();
                const QString note
                    = QString::fromUtf8("Serveren udfører ændringen. Ændringen kan ikke afbrydes undervejs.");
                if (TServerWait::UncancellableNote().isEmpty())
                    udenAfbrydelse.emplace(note);
                TServerWait::ChangeSent(note);
            }
            const TJson_Controller::TExpectedAnswer expected(Operation);
            answer = TJson_Controller::Send(requestText);
        }

        ++marker;
        if (TJson_Controller::DebugLogEnabled())
            TJson_Controller::LogDebugLine(QStringLiteral(" <- ")
                + Wire::CompactQString(
                    Operation.HasSecrets ? Wire::MaskedAnswer(answer->Object(), Operation) : answer->Object()));

        TabtSvar::NoterBesvaret();
        Wire::ReadAnswer(*answer, Operation, Args, Result, &marker);
        LetGo(answer);
    } catch (const EReconnected &) {
        // The server handed out another session and carried out nothing: no fault of the client's; the
        // caller makes the call again.
        TabtSvar::NoterNySession(besvaredeFoer);
        throw;
    } catch (const Exception &e) {
        // A refusal with its code is the server's answer to the user, shown or asked by the caller; one that
        // no screen handles is reported as an unhandled exception.
        if (ErAfvisning(e))
            throw;
        // An answer lost on a session's call is the connection's failure: the caller reconnects and finds
        // out whether the call was carried out, so it is no fault of the client's to report.
        if (const TSystemKlasse *system = SystemKlasse();
            TJson_Controller::IsNoAnswer(e) && system && !system->GetSessionCookie().isEmpty()) {
            TabtSvar::NoterTabt(iface.ShortName, Operation.Name, TServerWait::TimedOutCalls() != tidsudloebFoer);
            throw;
        }
        const QString text = QStringLiteral(" ** Exception after lineid %1 message %2 ClassName:%3\r\n")
                                 .arg(marker)
                                 .arg(e.Message(), e.ClassName());
        // The report must not replace the failure the caller is to receive. It names the operation and
        // its failure, never the arguments or the answer: they are the user's data (a file of megabytes,
        // a card's lines) and may hold what no report should.
        try {
            std::optional<boost::json::object> operation;
            if (request) {
                operation.emplace();
                for (const char *key : {"facadeClassName", "methodName"}) {
                    if (const boost::json::value *value = request->if_contains(key))
                        (*operation)[key] = *value;
                }
            }
            TJson_Controller::LogException(text, operation ? &*operation : nullptr, nullptr);
        } catch (...) { }
        throw;
    }
}
