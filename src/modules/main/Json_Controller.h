#pragma once

// The one transport of every server operation: builds the request object, enciphers the compact
// request text, posts it to the client API endpoint, maps a server exception in the answer to its
// client exception, and keeps the debug log and the failure report.

#include <exception>
#include <functional>

#include <QByteArray>
#include <QString>

#include <boost/json/object.hpp>

#include "interfaces/runtime/JsonReader.h"

class TJson_Controller
{
public:
    TJson_Controller() = default;
    TJson_Controller(const TJson_Controller &) = delete;
    TJson_Controller &operator=(const TJson_Controller &) = delete;
    virtual ~TJson_Controller();

    // The three replaceable operations dispatch through the controller in use (Current), so that a
    // derived controller may replace the cipher, the request frame or the exchange itself.

    // The Base64 text of the enciphered request text, with CR LF after every 76 characters.
    static QByteArray EncryptContent(const QString &Text);
    // {"facadeClassName": InterfaceName, "methodName": OperationName}
    static boost::json::object NewRequest(const QString &InterfaceName, const QString &OperationName);
    // Posts the compact request text and answers the parsed answer, whose root is an object. Raises "BAD
    // RETURNCODE FROM REQUEST: <status>" (status 0 when no HTTP exchange took place), EReconnected when
    // the server handed out another session, the mapped server exception, or a parse failure; inside a
    // wait scope (TServerWait) that was cancelled, EServerWaitCancelled.
    static Wire::TJsonDocument Send(const QString &RequestText);
    // Closes the connections that calls keep open for the next call; the next call opens a new one.
    static void CloseConnections();
    // True for Send's failure without an answer (status 0: no connection, time-out, connection closed):
    // the request may or may not have reached the server. Other statuses and failures are false.
    static bool IsNoAnswer(const std::exception &E);
    // The parsed answer of an answer body as Send reads it: raises a parse failure, an answer that is
    // no object, or the mapped server exception of its "exception" member. The document keeps the body
    // and builds its values only when asked for them, so that the stub can read the answer from its text.
    static Wire::TJsonDocument ParseAnswer(QByteArrayView Body);
    static Wire::TJsonDocument ParseAnswer(const QByteArray &Body);

    // While one lives on a thread, the next answer ParseAnswer reads there is also read as an answer of
    // Operation in the same pass, for Wire::ReadAnswer (the stub routine sets one around Send).
    class TExpectedAnswer
    {
    public:
        explicit TExpectedAnswer(const TWireOperation &Operation);
        ~TExpectedAnswer();
        TExpectedAnswer(const TExpectedAnswer &) = delete;
        TExpectedAnswer &operator=(const TExpectedAnswer &) = delete;

    private:
        const TWireOperation *FPrevious;
    };

    // Octet sequences on the wire: Base64 with CR LF line breaks; decoding skips every character
    // outside the alphabet.
    static QByteArray Base64ToBytes(const QString &Text);
    static QString BytesToBase64(const QByteArray &Bytes);

    // The debug log is written while Q27LOGENABLED is exactly "YES".
    static bool DebugLogEnabled();
    // One line of "mylog.txt" while the debug log is enabled. Lines from other threads are
    // queued and written by the GUI thread in order; the caller never waits for the GUI thread.
    static void LogDebugLine(const QString &Text);
    // Writes the failure report to the debug log and hands it to the report sender. Request and
    // Answer may be null. A report that fails, or a failure met while a report is being sent, is not
    // reported again.
    static void LogException(
        const QString &Text, const boost::json::object *Request, const boost::json::object *Answer);

    // Text without any CR LF pair.
    static QString RemoveLineBreaks(const QString &Text);
    static QByteArray RemoveLineBreaks(const QByteArray &Text);
    // Flag 1: replace every occurrence (else the first); flag 2: ignore case. An empty Pattern leaves
    // Text unchanged.
    static constexpr int rfReplaceAll = 1;
    static constexpr int rfIgnoreCase = 2;
    static QString ReplaceText(const QString &Text, const QString &Pattern, const QString &Replacement, int Flags);

    // The controller the static operations dispatch to; null restores the plain transport. The caller
    // keeps ownership and restores the previous controller before freeing its own.
    static TJson_Controller *Current();
    static void SetCurrent(TJson_Controller *Controller);

    // Where the failure report goes to the server (the master-data facade's logMirtaKlientFejl).
    // Without a sender the report is only logged.
    using TErrorReportSender = std::function<void(const QString &Report)>;
    static void SetErrorReportSender(TErrorReportSender Sender);

    // The compact JSON text of an object as it is logged and reported.
    static QString CompactText(const boost::json::object &Object);

    // The debug log: "mylog.txt" beside the program when that folder is writable, else in the user's
    // state folder. A path set here (tests) wins; an empty one restores the choice.
    static QString DebugLogPath();
    static void SetDebugLogPath(const QString &Path);
    // The folder chosen for a program folder: ProgramDir when writable, else the state folder.
    static QString DebugLogFolderFor(const QString &ProgramDir);
    // Writes the lines queued by other threads; the GUI thread does this on its own.
    static void FlushDebugLog();

    // The report text of LogException without sending it.
    static QString ErrorReportText(
        const QString &Text, const boost::json::object *Request, const boost::json::object *Answer);

protected:
    // The Base64 text of the enciphered request text; LineBreaks asks for the CR LF after every 76
    // characters. Send asks without them and removes any that a replacement writes all the same.
    virtual QByteArray DoEncryptContent(const QString &Text, bool LineBreaks);
    virtual boost::json::object DoNewRequest(const QString &InterfaceName, const QString &OperationName);
    virtual Wire::TJsonDocument DoSend(const QString &RequestText);

    // The HTTP body {"content": "<Base64 without line breaks>"} of a request text.
    QByteArray RequestBody(const QString &RequestText);
};
