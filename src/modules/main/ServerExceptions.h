#pragma once

// The server exceptions that the JSON transport raises from an answer's "exception" member. Each one's
// message is its own class name. Their members are declared in the IDL (generel.idl, posteringer.idl):
// a class derives from the generated record of its members, or is made from it, and the generated
// tables from "cName" to the class (ServerExceptionClasses[] of a module's "_c" unit) raise it.

#include <QList>
#include <QString>
#include <QStringList>

#include <boost/json/fwd.hpp>

#include "interfaces/generel/dk_kov_q27_generel_i.h"
#include "interfaces/posteringer/dk_kov_q27_posteringer_i.h"
#include "platform/Exception.h"

// Common base of the server exceptions.
class EServerException : public Exception
{
    Q27_EXCEPTION_CLASS(EServerException)
public:
    EServerException();

protected:
    // Subclasses set their class name as the message once constructed.
    explicit EServerException(const QString &Message);
};

class EInvalidStateException : public EServerException, public generel::TInvalidStateException
{
    Q27_EXCEPTION_CLASS(EInvalidStateException)
public:
    EInvalidStateException();
    explicit EInvalidStateException(const generel::TInvalidStateException &Members);
    EInvalidStateException(const QString &CName, const QString &ObjectID, const QString &PropertyName, int ErrorCode,
        const QString &ErrorText, const QStringList &AdditionalText, generel::ErrorType ErrorOfType);
};

class EHomeNotFoundException : public EServerException, public generel::THomeNotFoundException
{
    Q27_EXCEPTION_CLASS(EHomeNotFoundException)
public:
    EHomeNotFoundException();
    explicit EHomeNotFoundException(const generel::THomeNotFoundException &Members);
    explicit EHomeNotFoundException(const QString &HomeClassname);
};

class EPosteringInvalidStateException : public EServerException, public posteringer::TPosteringInvalidStateException
{
    Q27_EXCEPTION_CLASS(EPosteringInvalidStateException)
public:
    EPosteringInvalidStateException();
    explicit EPosteringInvalidStateException(const posteringer::TPosteringInvalidStateException &Members);
    EPosteringInvalidStateException(const QString &CName,
        const posteringer::KontoNummer14CifretState &KontoNr14CifretState, const QStringList &AdditionalText,
        const QString &ErrorText, int ErrorCode, const QString &PropertyName, const QString &ObjectID);
};

class ETooManySessionsException : public EServerException, public generel::TTooManySessionsException
{
    Q27_EXCEPTION_CLASS(ETooManySessionsException)
public:
    ETooManySessionsException();
    explicit ETooManySessionsException(const generel::TTooManySessionsException &Members);
    explicit ETooManySessionsException(const QString &ErrorText);
};

class EApplicationExceptionState : public EServerException, public generel::TApplicationExceptionState
{
    Q27_EXCEPTION_CLASS(EApplicationExceptionState)
public:
    EApplicationExceptionState();
    explicit EApplicationExceptionState(const generel::TApplicationExceptionState &Members);
    explicit EApplicationExceptionState(const QString &ErrorText);
};

// Its list holds the client's invalid-state values, so it is made from the record rather than being one.
class EInvalidStateExceptionListState : public EServerException
{
    Q27_EXCEPTION_CLASS(EInvalidStateExceptionListState)
public:
    EInvalidStateExceptionListState();
    explicit EInvalidStateExceptionListState(const generel::TInvalidStateExceptionListState &Members);
    explicit EInvalidStateExceptionListState(const QList<generel::InvalidStateState> &InvalidStateExceptions);

    const QList<generel::InvalidStateState> &invalidStateExceptions() const { return FInvalidStateExceptions; }

private:
    QList<generel::InvalidStateState> FInvalidStateExceptions;
};

// A server exception whose "cName" the client does not know: the call failed all the same. The
// message names the server class and its error text.
class EUnknownServerException : public EServerException
{
    Q27_EXCEPTION_CLASS(EUnknownServerException)
public:
    EUnknownServerException(const QString &CName, const QString &ErrorText);

    const QString &cName() const { return FCName; }
    const QString &errorText() const { return FErrorText; }

private:
    QString FCName;
    QString FErrorText;
};

// A row of the generated tables from "cName" to the client exception class.
struct TServerExceptionClass
{
    const TWireException *Exception; // the name and the record type of its members
    void (*Raise)(const TValueState &Members); // raises the client exception made from the record
};

template<class E, class TRecord>
[[noreturn]] void RaiseServerExceptionAs(const TValueState &Members)
{
    throw E(static_cast<const TRecord &>(Members));
}

// True for the server's refusal of what was asked, each with the code of its error for the user (a question
// among them): the server answered as it should, whatever the caller does with it.
bool ErAfvisning(const std::exception &E);

// Raises the client exception of an answer's "exception" member. Answers normally when the member is
// absent, null, an empty object or has an empty "cName"; raises EWireError when it cannot be read, and
// EUnknownServerException for a "cName" the client does not know.
void RaiseServerException(const boost::json::object &Answer);
