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
std::string Encoded(const TWireType &type, const T &value)
{
    boost::json::value out;
    Wire::Encode(type, &value, out);
    return Wire::CompactText(out);
}

// Json is the text of the member's value; nullopt stands for an absent member.
template<class T>
T Decoded(const TWireType &type, const std::optional<std::string> &json, unsigned policy = rpDefault)
{
    T value{};
    if (!json) {
        Wire::Decode(type, nullptr, &value, policy);
        return value;
    }
    const boost::json::value parsed = boost::json::parse(*json);
    Wire::Decode(type, &parsed, &value, policy);
    return value;
}

template<class T>
T DecodedResult(const TWireType &type, const std::optional<std::string> &json, unsigned policy = rpDefault)
{
    T value{};
    if (!json) {
        Wire::DecodeResult(type, nullptr, &value, policy);
        return value;
    }
    const boost::json::value parsed = boost::json::parse(*json);
    Wire::DecodeResult(type, &parsed, &value, policy);
    return value;
}

inline boost::json::object ParseObject(const std::string &text)
{
    return boost::json::parse(text).as_object();
}

} // namespace wiretests
