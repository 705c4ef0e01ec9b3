#pragma once

// Parsing of an answer text. The parsed values live in one arena that the document owns and releases
// at once with them, so that an answer of many small values is neither allocated nor freed value by
// value.

#include <memory>
#include <string_view>

#include <boost/json/value.hpp>
#include <boost/system/error_code.hpp>

namespace Wire {

// A parsed JSON text and the arena its values live in. The values refer to the arena without owning
// it, and so does every copy made of them (a Boost.JSON copy keeps the storage of its source): nothing
// taken from a document may outlive it. What must live longer is copied into a container of its own
// storage (boost::json::object(Object, boost::json::storage_ptr())), or into a container whose storage
// is fixed already (assignment keeps the storage of the target). The accessors refuse a temporary
// document for that reason.
class TJsonDocument
{
public:
    TJsonDocument(TJsonDocument &&) noexcept;
    TJsonDocument &operator=(TJsonDocument &&) noexcept;
    ~TJsonDocument();

    const boost::json::value &Value() const &;
    const boost::json::value &Value() const && = delete;
    // The root object; fails with EWireConvertError when the root is no object.
    const boost::json::object &Object() const &;
    const boost::json::object &Object() const && = delete;

private:
    friend TJsonDocument ParseJson(std::string_view Text, boost::system::error_code &Error);
    struct TData;
    explicit TJsonDocument(std::unique_ptr<TData> Data);

    std::unique_ptr<TData> FData;
};

// The JSON document of UTF-8 text; Error is set (and the value null) when the text is no JSON.
TJsonDocument ParseJson(std::string_view Text, boost::system::error_code &Error);

} // namespace Wire
