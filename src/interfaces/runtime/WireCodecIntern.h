#pragma once

// What the two answer readers of the wire share (the one of a parsed document and the one of the parser's
// events): the reading of one JSON value as a value of a type, so that both follow the same rules and
// raise the same errors.

#include <cstdint>
#include <string_view>

#include <boost/json/kind.hpp>
#include <boost/json/string_view.hpp>

#include "interfaces/runtime/WireTypes.h"

namespace Wire::Intern {

// A JSON value as the readers see it: its kind and, for a scalar, its content. Arrays and objects carry
// their kind only.
struct TScalar
{
    boost::json::kind Kind = boost::json::kind::null;
    std::int64_t Int64 = 0;
    std::uint64_t UInt64 = 0;
    double Double = 0;
    bool Bool = false;
    std::string_view Text;
};

// A text of the JSON library as a standard view.
inline std::string_view View(boost::json::string_view Text)
{
    return {Text.data(), Text.size()};
}

// The kinds whose values are one JSON scalar: Long, LongLong, Double, Boolean, String, WString, Char, Octets.
inline bool IsScalar(TWireKind Kind)
{
    return Kind <= TWireKind::Octets;
}

// Reads a present JSON value other than null as a value of Type, a type of a scalar kind; raises
// EWireConvertError where the value cannot be read so.
void DecodeScalar(const TWireType &Type, const TScalar &Json, void *Value, unsigned Policy);

// The ordinal that the "value" of an enumeration object gives.
int EnumOrdinal(const TWireType &Type, const TScalar &Value);

// Whether Text is well-formed UTF-8 throughout (no overlong forms, no surrogates, nothing above U+10FFFF):
// then every string in it is, and the parser's own check of the strings can be left out.
bool IsUtf8(std::string_view Text);

} // namespace Wire::Intern
