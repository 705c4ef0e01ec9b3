#include "StandinFault.h"

#include <boost/json/array.hpp>

namespace {

boost::json::string Utf8(const QString &Text)
{
    const QByteArray utf8 = Text.toUtf8();
    return boost::json::string(utf8.constData(), size_t(utf8.size()));
}

} // namespace

EStandinFault::EStandinFault(const QString &CName, const QString &ErrorText, int ErrorCode)
    : Exception(ErrorText)
    , FcName(CName)
    , FerrorCode(ErrorCode)
{ }

EStandinFault EStandinFault::InvalidState(const QString &ErrorText, int ErrorCode)
{
    return EStandinFault(QStringLiteral("InvalidStateException"), ErrorText, ErrorCode);
}

EStandinFault EStandinFault::Application(const QString &ErrorText)
{
    return EStandinFault(QStringLiteral("ApplicationExceptionState"), ErrorText);
}

EStandinFault EStandinFault::TooManySessions(const QString &ErrorText)
{
    return EStandinFault(QStringLiteral("TooManySessionsException"), ErrorText);
}

boost::json::object EStandinFault::Answer() const
{
    boost::json::object e;
    e["cName"] = Utf8(FcName);
    if (FcName == QLatin1String("InvalidStateException")) {
        e["objectID"] = "";
        e["propertyName"] = "";
        e["errorCode"] = FerrorCode;
        e["errorText"] = Utf8(Message());
        e["additionalText"] = boost::json::array();
        e["errorOfType"] = boost::json::object{{"value", 0}};
    } else {
        e["errorText"] = Utf8(Message());
    }
    boost::json::object answer;
    answer["exception"] = std::move(e);
    return answer;
}
