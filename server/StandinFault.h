#pragma once

// A failure of a call that the stand-in answers in the wire's "exception" form: a server exception of
// the IDL and the record of its members. Handlers raise it; the dispatcher answers it.

#include <memory>

#include <QString>

#include <boost/json/object.hpp>

#include "interfaces/runtime/WireOperation.h"
#include "platform/Exception.h"

class TValueState;

class EStandinFault : public Exception
{
    Q27_EXCEPTION_CLASS(EStandinFault)
public:
    // The exception Type with the members of Members (its record type); Message is its error text.
    EStandinFault(const TWireException &Type, std::shared_ptr<const TValueState> Members, const QString &Message);

    // Refusals the client shows to the user ("InvalidStateException").
    static EStandinFault InvalidState(const QString &ErrorText, int ErrorCode = 0);
    // The refusal of a call in a session the server does not know; the client logs on again.
    static EStandinFault UnknownSession();
    // Failures of the call itself ("ApplicationExceptionState").
    static EStandinFault Application(const QString &ErrorText);
    static EStandinFault TooManySessions(const QString &ErrorText);
    // The refusal of arguments of Operation that cannot be read, in Danish; Detail (empty for none) says why
    // in the reader's words, for the log only.
    static EStandinFault UnreadableArguments(const TWireOperation &Operation, const QString &Detail);

    QString cName() const;
    // What the log says of the refusal besides its text; empty for most.
    const QString &LogDetail() const { return FLogDetail; }

    // {"exception": {...}}: the exception's name and members.
    boost::json::object Answer() const;

private:
    const TWireException *FType;
    std::shared_ptr<const TValueState> FMembers;
    QString FLogDetail;
};
