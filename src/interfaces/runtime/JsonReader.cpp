#include "interfaces/runtime/JsonReader.h"

#include <boost/json/monotonic_resource.hpp>
#include <boost/json/parse.hpp>

#include "interfaces/runtime/WireCodec.h"

namespace Wire {

struct TJsonDocument::TData
{
    // The parsed values take somewhat more room than the text; one first block of that size is usually
    // all the arena needs.
    TData(std::string_view Text, boost::system::error_code &Error)
        : Arena(Text.size() + Text.size() / 2 + 1024)
        , Value(boost::json::parse(boost::json::string_view(Text.data(), Text.size()), Error, &Arena))
    { }

    // Declared first, so released last. A value refers to it through a storage pointer that does not
    // own it: Boost.JSON then skips the walk through the tree when the value goes.
    boost::json::monotonic_resource Arena;
    boost::json::value Value;
};

TJsonDocument::TJsonDocument(std::unique_ptr<TData> Data)
    : FData(std::move(Data))
{ }

TJsonDocument::TJsonDocument(TJsonDocument &&) noexcept = default;
TJsonDocument &TJsonDocument::operator=(TJsonDocument &&) noexcept = default;
TJsonDocument::~TJsonDocument() = default;

const boost::json::value &TJsonDocument::Value() const &
{
    return FData->Value;
}

const boost::json::object &TJsonDocument::Object() const &
{
    if (!FData->Value.is_object())
        throw EWireConvertError(QStringLiteral("The JSON document is no object"));
    return FData->Value.get_object();
}

TJsonDocument ParseJson(std::string_view Text, boost::system::error_code &Error)
{
    return TJsonDocument(std::make_unique<TJsonDocument::TData>(Text, Error));
}

} // namespace Wire
