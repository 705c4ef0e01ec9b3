/*
 * Turns the exception member of a server answer into a thrown C++ exception, and tells afterwards
 * whether a caught one was a refusal. RaiseServerException takes the name from the answer, finds
 * its row in the module tables, reads the members into a record and lets the row throw the class
 * built from that record. A name found in no table still ends in a throw, as
 * EUnknownServerException. The constructors serve both that path, from a record, and code that
 * raises an exception from separate values. ErAfvisning looks only at the type and the error codes
 * of what was caught.
 */
#include "modules/main/ServerExceptions.h"

#include <algorithm>
#include <span>

#include <boost/json/object.hpp>

#include "interfaces/generel/dk_kov_q27_generel_c.h"
#include "interfaces/posteringer/dk_kov_q27_posteringer_c.h"
#include "interfaces/runtime/WireCodec.h"
#include "platform/Win1252.h"

namespace {

// The members an invalid-state failure shares with the others of its kind.
template<class TFejl>
void SaetFejlFelter(TFejl &Fejl, const QString &CName, const QString &ObjectID, const QString &PropertyName,
    int ErrorCode, const QString &ErrorText, const QStringList &AdditionalText)
{
    // TFejl needs only these six setters, so the exceptions and the plain state values of a list
    // can share the helper. Four of the arguments are strings: two of them swapped in a call would
    // still compile.
    Fejl.setCName(CName);
    Fejl.setObjectID(ObjectID);
    Fejl.setPropertyName(PropertyName);
    Fejl.setErrorCode(ErrorCode);
    Fejl.setErrorText(ErrorText);
    Fejl.setAdditionalText(AdditionalText);
}

} // namespace

// The empty one and the one from the generated record of its members, named by its class.
#define Q27_SERVER_EXCEPTION_CONSTRUCTORS(Cls, Members)                                                                \
    Cls::Cls()                                                                                                         \
        : EServerException(QStringLiteral(#Cls))                                                                       \
    { }                                                                                                                \
    Cls::Cls(const Members &M)                                                                                         \
        : EServerException(QStringLiteral(#Cls))                                                                       \
        , Members(M)                                                                                                   \
    { }

EServerException::EServerException()
    : Exception(QStringLiteral("EServerException"))
{ }

EServerException::EServerException(const QString &Message)
    : Exception(Message)
{ }

// The second macro argument must be a direct base of the class, since the macro uses it as a base
// initializer. The message is the class argument turned into text, so the two cannot drift apart.
Q27_SERVER_EXCEPTION_CONSTRUCTORS(EInvalidStateException, generel::TInvalidStateException)

EInvalidStateException::EInvalidStateException(const QString &CName, const QString &ObjectID,
    const QString &PropertyName, int ErrorCode, const QString &ErrorText, const QStringList &AdditionalText,
    generel::ErrorType ErrorOfType)
    : EServerException(QStringLiteral("EInvalidStateException"))
{
    SaetFejlFelter(*this, CName, ObjectID, PropertyName, ErrorCode, ErrorText, AdditionalText);
    // Set apart from the helper, whose six members do not include the error type.
    setErrorOfType(ErrorOfType);
}

Q27_SERVER_EXCEPTION_CONSTRUCTORS(EHomeNotFoundException, generel::THomeNotFoundException)

EHomeNotFoundException::EHomeNotFoundException(const QString &HomeClassname)
    : EServerException(QStringLiteral("EHomeNotFoundException"))
{
    setHomeClassname(HomeClassname);
}

Q27_SERVER_EXCEPTION_CONSTRUCTORS(EPosteringInvalidStateException, posteringer::TPosteringInvalidStateException)

EPosteringInvalidStateException::EPosteringInvalidStateException(const QString &CName,
    const posteringer::KontoNummer14CifretState &KontoNr14CifretState, const QStringList &AdditionalText,
    const QString &ErrorText, int ErrorCode, const QString &PropertyName, const QString &ObjectID)
    : EServerException(QStringLiteral("EPosteringInvalidStateException"))
{
    // The constructor takes these values in another order than the helper does, so they are
    // matched by name here, not by position.
    SaetFejlFelter(*this, CName, ObjectID, PropertyName, ErrorCode, ErrorText, AdditionalText);
    setKontoNr14CifretState(KontoNr14CifretState);
}

Q27_SERVER_EXCEPTION_CONSTRUCTORS(ETooManySessionsException, generel::TTooManySessionsException)

ETooManySessionsException::ETooManySessionsException(const QString &ErrorText)
    : EServerException(QStringLiteral("ETooManySessionsException"))
{
    setErrorText(ErrorText);
}

Q27_SERVER_EXCEPTION_CONSTRUCTORS(EApplicationExceptionState, generel::TApplicationExceptionState)
#undef Q27_SERVER_EXCEPTION_CONSTRUCTORS

EApplicationExceptionState::EApplicationExceptionState(const QString &ErrorText)
    : EServerException(QStringLiteral("EApplicationExceptionState"))
{
    setErrorText(ErrorText);
}

// Written out rather than made by the macro, because this class holds a list instead of deriving
// from its record.
EInvalidStateExceptionListState::EInvalidStateExceptionListState()
    : EServerException(QStringLiteral("EInvalidStateExceptionListState"))
{ }

EInvalidStateExceptionListState::EInvalidStateExceptionListState(
    const generel::TInvalidStateExceptionListState &Members)
    : EServerException(QStringLiteral("EInvalidStateExceptionListState"))
{
    // Each entry travels with the members of an InvalidStateException and becomes an invalid-state value.
    FInvalidStateExceptions.reserve(Members.invalidStateExceptions().size());
    // A new state is made for each entry, in the order of the record, so the exception does not
    // depend on the record once it is built.
    for (const generel::InvalidStateException &entry : Members.invalidStateExceptions()) {
        auto state = std::make_shared<generel::TInvalidStateState>();
        SaetFejlFelter(*state, entry->cName(), entry->objectID(), entry->propertyName(), entry->errorCode(),
            entry->errorText(), entry->additionalText());
        state->setErrorOfType(entry->errorOfType());
        FInvalidStateExceptions.append(std::move(state));
    }
}

// Copying the list copies its pointers, so the states themselves are shared with the caller.
EInvalidStateExceptionListState::EInvalidStateExceptionListState(
    const QList<generel::InvalidStateState> &InvalidStateExceptions)
    : EServerException(QStringLiteral("EInvalidStateExceptionListState"))
    , FInvalidStateExceptions(InvalidStateExceptions)
{ }

// With the name "Foo" and the text "Bar" the message is "Foo: Bar"; with an empty text it is just
// "Foo".
EUnknownServerException::EUnknownServerException(const QString &CName, const QString &ErrorText)
    : EServerException(ErrorText.isEmpty() ? CName : CName + QStringLiteral(": ") + ErrorText)
    , FCName(CName)
    , FErrorText(ErrorText)
{ }

// An error code of 0 means no refusal, and so does every exception type not tested here,
// EUnknownServerException among them.
bool ErAfvisning(const std::exception &E)
{
    if (const auto *e = dynamic_cast<const EInvalidStateException *>(&E))
        return e->errorCode() != 0;
    if (const auto *e = dynamic_cast<const EPosteringInvalidStateException *>(&E))
        return e->errorCode() != 0;
    // One entry that is null or has code 0 makes the whole list no refusal: codes 12 and 7 give
    // true, 12 and 0 give false. The test for an empty list is needed because all_of is true for
    // no elements.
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
    // The tables are searched in order, so a name present in both would be raised from the generel
    // one.
    for (const auto &table : tables) {
        for (const TServerExceptionClass &entry : table) {
            // The record read here is a temporary; RaiseServerExceptionAs copies it into the
            // exception it throws, which therefore outlives it. That throw is also what ends the
            // search.
            if (entry.Exception->Name == name)
                entry.Raise(*Wire::ReadException(*exception, *entry.Exception));
        }
    }
    // Reached when no row raised the name. The error text is read straight from the JSON, as there
    // is no record type to read the members into.
    throw EUnknownServerException(Win1252::NarrowUtf8(name), Wire::ReadExceptionErrorText(*exception));
}
