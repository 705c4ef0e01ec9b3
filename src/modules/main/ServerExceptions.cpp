#include "modules/main/ServerExceptions.h"

#include <algorithm>
#include <span>

#include <boost/json/object.hpp>

#include "interfaces/generel/dk_kov_q27_generel_c.h"
#include "interfaces/posteringer/dk_kov_q27_posteringer_c.h"
#include "interfaces/runtime/WireCodec.h"
#include "platform/Win1252.h"

EServerException::EServerException()
    : Exception(QStringLiteral("EServerException"))
{ }

EServerException::EServerException(const QString &Message)
    : Exception(Message)
{ }

EInvalidStateException::EInvalidStateException()
    : EServerException(QStringLiteral("EInvalidStateException"))
{ }

EInvalidStateException::EInvalidStateException(const generel::TInvalidStateException &Members)
    : EServerException(QStringLiteral("EInvalidStateException"))
    , generel::TInvalidStateException(Members)
{ }

EInvalidStateException::EInvalidStateException(const QString &CName, const QString &ObjectID,
    const QString &PropertyName, int ErrorCode, const QString &ErrorText, const QStringList &AdditionalText,
    generel::ErrorType ErrorOfType)
    : EServerException(QStringLiteral("EInvalidStateException"))
{
    setCName(CName);
    setObjectID(ObjectID);
    setPropertyName(PropertyName);
    setErrorCode(ErrorCode);
    setErrorText(ErrorText);
    setAdditionalText(AdditionalText);
    setErrorOfType(ErrorOfType);
}

EHomeNotFoundException::EHomeNotFoundException()
    : EServerException(QStringLiteral("EHomeNotFoundException"))
{ }

EHomeNotFoundException::EHomeNotFoundException(const generel::THomeNotFoundException &Members)
    : EServerException(QStringLiteral("EHomeNotFoundException"))
    , generel::THomeNotFoundException(Members)
{ }

EHomeNotFoundException::EHomeNotFoundException(const QString &HomeClassname)
    : EServerException(QStringLiteral("EHomeNotFoundException"))
{
    setHomeClassname(HomeClassname);
}

EPosteringInvalidStateException::EPosteringInvalidStateException()
    : EServerException(QStringLiteral("EPosteringInvalidStateException"))
{ }

EPosteringInvalidStateException::EPosteringInvalidStateException(
    const posteringer::TPosteringInvalidStateException &Members)
    : EServerException(QStringLiteral("EPosteringInvalidStateException"))
    , posteringer::TPosteringInvalidStateException(Members)
{ }

EPosteringInvalidStateException::EPosteringInvalidStateException(const QString &CName,
    const posteringer::KontoNummer14CifretState &KontoNr14CifretState, const QStringList &AdditionalText,
    const QString &ErrorText, int ErrorCode, const QString &PropertyName, const QString &ObjectID)
    : EServerException(QStringLiteral("EPosteringInvalidStateException"))
{
    setCName(CName);
    setObjectID(ObjectID);
    setPropertyName(PropertyName);
    setErrorCode(ErrorCode);
    setErrorText(ErrorText);
    setAdditionalText(AdditionalText);
    setKontoNr14CifretState(KontoNr14CifretState);
}

ETooManySessionsException::ETooManySessionsException()
    : EServerException(QStringLiteral("ETooManySessionsException"))
{ }

ETooManySessionsException::ETooManySessionsException(const generel::TTooManySessionsException &Members)
    : EServerException(QStringLiteral("ETooManySessionsException"))
    , generel::TTooManySessionsException(Members)
{ }

ETooManySessionsException::ETooManySessionsException(const QString &ErrorText)
    : EServerException(QStringLiteral("ETooManySessionsException"))
{
    setErrorText(ErrorText);
}

EApplicationExceptionState::EApplicationExceptionState()
    : EServerException(QStringLiteral("EApplicationExceptionState"))
{ }

EApplicationExceptionState::EApplicationExceptionState(const generel::TApplicationExceptionState &Members)
    : EServerException(QStringLiteral("EApplicationExceptionState"))
    , generel::TApplicationExceptionState(Members)
{ }

EApplicationExceptionState::EApplicationExceptionState(const QString &ErrorText)
    : EServerException(QStringLiteral("EApplicationExceptionState"))
{
    setErrorText(ErrorText);
}

EInvalidStateExceptionListState::EInvalidStateExceptionListState()
    : EServerException(QStringLiteral("EInvalidStateExceptionListState"))
{ }

EInvalidStateExceptionListState::EInvalidStateExceptionListState(
    const generel::TInvalidStateExceptionListState &Members)
    : EServerException(QStringLiteral("EInvalidStateExceptionListState"))
{
    // Each entry travels with the members of an InvalidStateException and becomes an invalid-state value.
    FInvalidStateExceptions.reserve(Members.invalidStateExceptions().size());
    for (const generel::InvalidStateException &entry : Members.invalidStateExceptions()) {
        auto state = std::make_shared<generel::TInvalidStateState>();
        state->setCName(entry->cName());
        state->setObjectID(entry->objectID());
        state->setPropertyName(entry->propertyName());
        state->setErrorCode(entry->errorCode());
        state->setErrorText(entry->errorText());
        state->setAdditionalText(entry->additionalText());
        state->setErrorOfType(entry->errorOfType());
        FInvalidStateExceptions.append(std::move(state));
    }
}

EInvalidStateExceptionListState::EInvalidStateExceptionListState(
    const QList<generel::InvalidStateState> &InvalidStateExceptions)
    : EServerException(QStringLiteral("EInvalidStateExceptionListState"))
    , FInvalidStateExceptions(InvalidStateExceptions)
{ }

EUnknownServerException::EUnknownServerException(const QString &CName, const QString &ErrorText)
    : EServerException(ErrorText.isEmpty() ? CName : CName + QStringLiteral(": ") + ErrorText)
    , FCName(CName)
    , FErrorText(ErrorText)
{ }

bool ErAfvisning(const std::exception &E)
{
    if (const auto *e = dynamic_cast<const EInvalidStateException *>(&E))
        return e->errorCode() != 0;
    if (const auto *e = dynamic_cast<const EPosteringInvalidStateException *>(&E))
        return e->errorCode() != 0;
    if (const auto *e = dynamic_cast<const EInvalidStateExceptionListState *>(&E)) {
        const auto &liste = e->invalidStateExceptions();
        return !liste.isEmpty()
            && std::all_of(liste.begin(), liste.end(), [](const auto &F) { return F && F->errorCode() != 0; });
    }
    return false;
}

void RaiseServerException(const boost::json::object &Answer)
{
    const boost::json::object *exception = Wire::AnswerException(Answer);
    if (!exception)
        return;
    const std::string_view name = Wire::ExceptionName(*exception);
    // The modules whose IDL declares server exceptions.
    const std::span<const TServerExceptionClass> tables[] = {
        {generel::ServerExceptionClasses, generel::ServerExceptionClassCount},
        {posteringer::ServerExceptionClasses, posteringer::ServerExceptionClassCount},
    };
    for (const auto &table : tables) {
        for (const TServerExceptionClass &entry : table) {
            if (entry.Exception->Name == name)
                entry.Raise(*Wire::ReadException(*exception, *entry.Exception));
        }
    }
    throw EUnknownServerException(Win1252::NarrowUtf8(name), Wire::ReadExceptionErrorText(*exception));
}
