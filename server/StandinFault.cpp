/*
 * Pairs a record of exception members with its wire descriptor and later encodes the two as the
 * JSON answer to a failed call. Each factory fills a fresh record and passes the same text on as
 * the exception's message. Descriptor and record must be of one type, since Answer hands them to
 * the codec together.
 */
#include "StandinFault.h"

#include "interfaces/generel/dk_kov_q27_generel_i.h"
#include "interfaces/runtime/WireCodec.h"

// Only the address of Type is kept, so the descriptor must outlive the fault; the factories pass
// static members. Copies of a fault share one const record.
EStandinFault::EStandinFault(
    const TWireException &Type, std::shared_ptr<const TValueState> Members, const QString &Message)
    : Exception(Message)
    , FType(&Type)
    , FMembers(std::move(Members))
{ }

EStandinFault EStandinFault::InvalidState(const QString &ErrorText, int ErrorCode)
{
    auto members = std::make_shared<generel::TInvalidStateException>();
    members->setErrorCode(ErrorCode);
    members->setErrorText(ErrorText);
    return EStandinFault(generel::TInvalidStateException::WireException, std::move(members), ErrorText);
}

EStandinFault EStandinFault::UnknownSession()
{
    return InvalidState(QStringLiteral("Sessionen findes ikke længere - log på igen."));
}

EStandinFault EStandinFault::Application(const QString &ErrorText)
{
    auto members = std::make_shared<generel::TApplicationExceptionState>();
    members->setErrorText(ErrorText);
    return EStandinFault(generel::TApplicationExceptionState::WireException, std::move(members), ErrorText);
}

EStandinFault EStandinFault::TooManySessions(const QString &ErrorText)
{
    auto members = std::make_shared<generel::TTooManySessionsException>();
    members->setErrorText(ErrorText);
    return EStandinFault(generel::TTooManySessionsException::WireException, std::move(members), ErrorText);
}

EStandinFault EStandinFault::UnreadableArguments(const TWireOperation &Operation, const QString &Detail)
{
    const std::string_view facade = Operation.Interface->ShortName;
    const QString name = QString::fromLatin1(facade.data(), qsizetype(facade.size())) + QLatin1Char('.')
        + QString::fromLatin1(Operation.Name.data(), qsizetype(Operation.Name.size()));
    EStandinFault fault = Application(QStringLiteral("Argumenterne til %1 kunne ikke læses.").arg(name));
    // Answer does not read this field, so the reader's words stay out of the reply.
    fault.FLogDetail = Detail;
    return fault;
}

QString EStandinFault::cName() const
{
    return QString::fromLatin1(FType->Name.data(), qsizetype(FType->Name.size()));
}

boost::json::object EStandinFault::Answer() const
{
    boost::json::object answer;
    Wire::WriteException(answer, *FType, FMembers.get());
    return answer;
}
