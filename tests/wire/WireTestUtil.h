#pragma once

// Helpers of the wire tests: a value encoded to its compact text, a value decoded from JSON text.

#include <optional>
#include <string>

#include <boost/json/parse.hpp>
#include <boost/json/value.hpp>

#include "interfaces/runtime/JsonWriter.h"
#include "interfaces/runtime/WireCodec.h"

namespace wiretests {

template<class T>
std::string Encoded(const TWireType &Type, const T &Value)
{
    boost::json::value out;
    Wire::Encode(Type, &Value, out);
    return Wire::CompactText(out);
}

// Json is the text of the member's value; nullopt stands for an absent member.
template<class T>
T Decoded(const TWireType &Type, const std::optional<std::string> &Json, unsigned Policy = rpDefault)
{
    T value{};
    if (!Json) {
        Wire::Decode(Type, nullptr, &value, Policy);
        return value;
    }
    const boost::json::value parsed = boost::json::parse(*Json);
    Wire::Decode(Type, &parsed, &value, Policy);
    return value;
}

template<class T>
T DecodedResult(const TWireType &Type, const std::optional<std::string> &Json, unsigned Policy = rpDefault)
{
    T value{};
    if (!Json) {
        Wire::DecodeResult(Type, nullptr, &value, Policy);
        return value;
    }
    const boost::json::value parsed = boost::json::parse(*Json);
    Wire::DecodeResult(Type, &parsed, &value, Policy);
    return value;
}

inline boost::json::object ParseObject(const std::string &Text)
{
    return boost::json::parse(Text).as_object();
}

} // namespace wiretests
