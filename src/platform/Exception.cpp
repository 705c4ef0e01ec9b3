/*
 * Keeps a UTF-8 copy of the message, so what() can answer a pointer that lasts as long as the
 * exception.
 */
#include "platform/Exception.h"

Exception::Exception(QString Message)
    : FMessage(std::move(Message))
    , FUtf8(FMessage.toStdString())
{ }

Exception::~Exception() = default;

const char *Exception::what() const noexcept
{
    return FUtf8.c_str();
}
