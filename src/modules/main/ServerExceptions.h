#pragma once

// The server exceptions that the JSON transport raises from an answer's "exception" object. Each
// one's message is its own class name.

#include <memory>

#include <QList>
#include <QString>
#include <QStringList>

#include <boost/json/fwd.hpp>

#include "platform/Exception.h"

namespace generel {
enum class ErrorType : int;
class TInvalidStateState;
using InvalidStateState = std::shared_ptr<TInvalidStateState>;
} // namespace generel

namespace posteringer {
class TKontoNummer14CifretState;
using KontoNummer14CifretState = std::shared_ptr<TKontoNummer14CifretState>;
} // namespace posteringer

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

class EInvalidStateException : public EServerException
{
    Q27_EXCEPTION_CLASS(EInvalidStateException)
public:
    EInvalidStateException();
    EInvalidStateException(const QString &cName, const QString &objectID, const QString &propertyName, int errorCode,
        const QString &errorText, const QStringList &additionalText, generel::ErrorType errorOfType);

    const QString &cName() const { return FcName; }
    const QString &objectID() const { return FobjectID; }
    const QString &propertyName() const { return FpropertyName; }
    int errorCode() const { return FerrorCode; }
    const QString &errorText() const { return FerrorText; }
    const QStringList &additionalText() const { return FadditionalText; }
    generel::ErrorType errorOfType() const { return FerrorOfType; }

private:
    QString FcName;
    QString FobjectID;
    QString FpropertyName;
    int FerrorCode = 0;
    QString FerrorText;
    QStringList FadditionalText;
    generel::ErrorType FerrorOfType{};
};

class EHomeNotFoundException : public EServerException
{
    Q27_EXCEPTION_CLASS(EHomeNotFoundException)
public:
    EHomeNotFoundException();
    explicit EHomeNotFoundException(const QString &homeClassname);

    const QString &homeClassname() const { return FhomeClassname; }

private:
    QString FhomeClassname;
};

class EPosteringInvalidStateException : public EServerException
{
    Q27_EXCEPTION_CLASS(EPosteringInvalidStateException)
public:
    EPosteringInvalidStateException();
    EPosteringInvalidStateException(const QString &cName,
        const posteringer::KontoNummer14CifretState &kontoNr14CifretState, const QStringList &additionalText,
        const QString &errorText, int errorCode, const QString &propertyName, const QString &objectID);

    const QString &cName() const { return FcName; }
    const QString &objectID() const { return FobjectID; }
    const QString &propertyName() const { return FpropertyName; }
    int errorCode() const { return FerrorCode; }
    const QString &errorText() const { return FerrorText; }
    const QStringList &additionalText() const { return FadditionalText; }
    const posteringer::KontoNummer14CifretState &kontoNr14CifretState() const { return FkontoNr14CifretState; }

private:
    QString FcName;
    QString FobjectID;
    QString FpropertyName;
    int FerrorCode = 0;
    QString FerrorText;
    QStringList FadditionalText;
    posteringer::KontoNummer14CifretState FkontoNr14CifretState;
};

class ETooManySessionsException : public EServerException
{
    Q27_EXCEPTION_CLASS(ETooManySessionsException)
public:
    ETooManySessionsException();
    explicit ETooManySessionsException(const QString &errorText);

    const QString &errorText() const { return FerrorText; }

private:
    QString FerrorText;
};

class EApplicationExceptionState : public EServerException
{
    Q27_EXCEPTION_CLASS(EApplicationExceptionState)
public:
    EApplicationExceptionState();
    explicit EApplicationExceptionState(const QString &errorText);

    const QString &errorText() const { return FerrorText; }

private:
    QString FerrorText;
};

class EInvalidStateExceptionListState : public EServerException
{
    Q27_EXCEPTION_CLASS(EInvalidStateExceptionListState)
public:
    EInvalidStateExceptionListState();
    explicit EInvalidStateExceptionListState(const QList<generel::InvalidStateState> &invalidStateExceptions);

    const QList<generel::InvalidStateState> &invalidStateExceptions() const { return FinvalidStateExceptions; }

private:
    QList<generel::InvalidStateState> FinvalidStateExceptions;
};

// A server exception whose "cName" the client does not know: the call failed all the same. The
// message names the server class and its error text.
class EUnknownServerException : public EServerException
{
    Q27_EXCEPTION_CLASS(EUnknownServerException)
public:
    EUnknownServerException(const QString &cName, const QString &errorText);

    const QString &cName() const { return FcName; }
    const QString &errorText() const { return FerrorText; }

private:
    QString FcName;
    QString FerrorText;
};

// Raises the client exception of an answer's "exception" object. Answers normally when the object is
// empty or its "cName" is empty or absent.
void RaiseServerException(const boost::json::object &ExceptionObject);
