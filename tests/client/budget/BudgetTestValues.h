#pragma once

// Budget records made from their member tables: each member with a value of its own, so that a record that
// comes back as it went has kept every member in its place.

#include <string>

#include <boost/json/value.hpp>

#include <gtest/gtest.h>

#include "interfaces/runtime/JsonWriter.h"
#include "interfaces/runtime/WireTypes.h"

namespace budgettest {

// A JSON value of its own for member I of a record: numbers and texts that differ from member to member, time
// stamps beyond 32 bits, wide text outside the 8-bit code page; a sequence of records holds Depth levels of
// one record each.
inline boost::json::value Sample(const TWireType &Type, int I, int Depth = 1)
{
    switch (Type.Kind) {
    case TWireKind::Long:
        return 1000 + I;
    case TWireKind::LongLong:
        return 3000000000LL + I;
    case TWireKind::Double:
        return I + 0.5;
    case TWireKind::Boolean:
        return I % 2 == 0;
    case TWireKind::String:
        return boost::json::string("tø" + std::to_string(I));
    case TWireKind::WString:
        return boost::json::string("wΩ" + std::to_string(I));
    case TWireKind::Char:
        return boost::json::string(1, static_cast<char>('A' + I % 26));
    case TWireKind::Octets:
        return boost::json::string("YWJj");
    case TWireKind::Enum:
        return boost::json::object{{"value", 1 + I % 2}};
    case TWireKind::Struct: {
        boost::json::object record;
        for (std::size_t m = 0; m < Type.Struct->MemberCount; ++m) {
            const TWireMember &member = Type.Struct->Members[m];
            record[member.Key] = Sample(*member.Type, I + static_cast<int>(m), Depth);
        }
        return record;
    }
    case TWireKind::Sequence: {
        boost::json::array items;
        if (Type.Element->Kind != TWireKind::Struct)
            items.push_back(Sample(*Type.Element, I, 0));
        else if (Depth > 0)
            items.push_back(Sample(*Type.Element, I, Depth - 1));
        return items;
    }
    default:
        ADD_FAILURE() << "a budget member of an unexpected kind";
        return nullptr;
    }
}

// The text of a record of type T, its members numbered from Seed.
template<class T>
std::string Record(int Seed)
{
    return Wire::CompactText(Sample(T::WireType, Seed));
}

} // namespace budgettest
