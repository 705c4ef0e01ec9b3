#pragma once

// A failure of a call that the stand-in answers in the wire's "exception" form: the server exception
// class the client maps ("cName") and its error text. Handlers raise it; the dispatcher answers it.

#include <QString>

#include <boost/json/object.hpp>

#include "platform/Exception.h"

class EStandinFault : public Exception
{
    Q27_EXCEPTION_CLASS(EStandinFault)
public:
    EStandinFault(const QString &CName, const QString &ErrorText, int ErrorCode = 0);

    // Refusals the client shows to the user ("InvalidStateException").
    static EStandinFault InvalidState(const QString &ErrorText, int ErrorCode = 0);
    // Failures of the call itself ("ApplicationExceptionState").
    static EStandinFault Application(const QString &ErrorText);
    static EStandinFault TooManySessions(const QString &ErrorText);

    const QString &cName() const { return FcName; }
    int errorCode() const { return FerrorCode; }

    // {"exception": {...}} with the members the client reads for this class.
    boost::json::object Answer() const;

private:
    QString FcName;
    int FerrorCode = 0;
};
